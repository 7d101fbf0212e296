/*
 * Adds three buttons that share one handler, selectorMenu, which hides the sub-window and
 * deselects the building before it acts on the sender's tag. The heroes' button is added to the
 * menu itself, not to the bar, and refreshAllianceHeroInfoButton alone decides here whether it
 * shows.
 */
#include "screens/city/menus/UI_Menu_VisitGuild.h"
#include "screens/alliance/AllianceDoor.h"

#include "core/GameStatus.h"
#include "engine/Engine.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"

namespace {

// selectorMenu compares these values with the tapped button's tag, and initUI_Menu_VisitGuild adds
// the buttons in this same order, so keep the two in step.
enum Button { Alliance, Return, Heroes };

constexpr float kBarWidth = 360;
constexpr float kAllianceButtonX = 80;
constexpr float kButtonGap = 40;
// The allied heroes' button stands apart, at the left of the screen.
constexpr float kHeroesButtonX = 20;

} // namespace

UI_Menu_VisitGuild* UI_Menu_VisitGuild::allocUI_Menu_VisitGuild() {
    return makeInit(&UI_Menu_VisitGuild::initUI_Menu_VisitGuild);
}

void UI_Menu_VisitGuild::initUI_Menu_VisitGuild() {
    initMenuBar(kBarWidth);
    const MenuHandler handler{this, &UI_Menu_VisitGuild::selectorMenu};
    const Node* alliance = addMenuButton(bar(), "ui_basic_menu_1D_alliance", kAllianceButtonX, handler);
    addMenuButton(bar(), "ui_basic_menu_1D_return", rightOf(alliance) + kButtonGap, handler);
    addMenuButton(this, "ui_basic_heroAlliance", kHeroesButtonX, handler);
}

void UI_Menu_VisitGuild::refreshAllianceHeroInfoButton(bool show) {
    // All three conditions must hold. A later call with one of them false hides the button again.
    buttonAt(Heroes)->setVisible(show && isOn(Setting::AllianceHeroInfo) && hasGameStatus(GameStatus::Visiting));
}

void UI_Menu_VisitGuild::selectorMenu(Node* sender) {
    if (!g_GameScene)
        return;
    hideSubWindow();
    deselectBuilding();
    switch (tagOf(sender)) {
    case Alliance: selectorMenu_MyCity_Alliance(); break;
    case Return: selectorMenu_goto_MyCountry(); break;
    case Heroes: requestAllianceCityInfo("city.info.hero", MsgFlags::Busy | MsgFlags::SecondPath); break;
    }
}
