/*
 * Shows the player's world followed by the other one, with a button that moves there. The labels
 * are chained from left to right, and the other world is named only when the move is possible. The
 * move itself is handed to the server change of the world that the player is not on.
 */
#include "screens/options/pages/UI_OptionUnitWorld.h"

#include "model/OM_User.h"
#include "model/local/AccountRecords.h"
#include "scene/SceneRefs.h"
#include "screens/options/OptionsDoor.h"
#include "screens/worlds/WorldsDoor.h"
#include "widgets/UI_Common.h"

namespace {

constexpr Color3B kOtherWorldColour{153, 153, 153};

// Without a user this is false, which the callers treat as being on the other world.
bool isOnFenmoor() {
    return g_User && g_User->worldFlag == World::Fenmoor;
}

} // namespace

UI_OptionUnitWorld* UI_OptionUnitWorld::allocUI_OptionUnitWorld(std::string_view title, bool withDivider) {
    return makeInit(&UI_OptionUnitWorld::initUI_OptionUnitWorld, title, withDivider);
}

void UI_OptionUnitWorld::initUI_OptionUnitWorld(std::string_view title, bool withDivider) {
    initUI_OptionUnitBase(withDivider);
    UI_Button* button = addPageButton("tOption_ChangeWorld", {this, &UI_OptionUnitWorld::selectorChangeWorld});

    Point left{kSubLabelColumn, middleOf(button)};
    const auto append = [&](std::string_view text, Color3B colour) {
        // Each label starts where the one before it ended, so the order of the calls is the order
        // on screen.
        left.x = rightOf(UI_Common::addLabel(this, text, kAnchorLeft, left, {.size = 22, .colour = colour}));
    };
    append(g_User ? g_User->getWorld() : "", kWhite);

    // Tessily takes no new players.
    const bool canChange = !isOnFenmoor() || loadFoundTessilyId();
    // Only a player on Fenmoor needs a Tessily id that was found before; the way to Fenmoor has no
    // such condition.
    button->setVisible(canChange);
    if (canChange) {
        append("  ▶  ", kWhite);
        append(isOnFenmoor() ? "Tessily" : "Fenmoor", kOtherWorldColour);
    }
    cursor_ += heightOf(button) + kSpacingBelowButton;
    finishPage(title, button);
}

void UI_OptionUnitWorld::selectorChangeWorld() {
    if (!g_User || !g_CurrentScene)
        return;
    g_User->worldChangePending = true;
    if (isOnFenmoor())
        changeServerToTessily(true);
    else
        changeServerToFenmoor(true);
}

void UI_OptionUnitWorld::selectorWorldList() {
    showSelectGameServer(kWorldListFromOptions);
}
