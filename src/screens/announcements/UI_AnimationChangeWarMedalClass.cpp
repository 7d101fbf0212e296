/*
 * Plays the change of war-medal class as a chain of timed steps on one layer. doAnimation places
 * the emblems, changeNewStar swaps them, showNewStar adds the heading and showPrestigeMessage
 * lists the differences. endPrestigeMessage then sets finished, after which a tap, or the tutorial
 * by itself, starts moveNewStar. The emblem flies to the country panel, the panel is refreshed and
 * the layer is hidden. Nodes are held weakly, so the steps check that they still exist.
 */
#include "screens/announcements/UI_AnimationChangeWarMedalClass.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/UiScale.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/city/CityDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/actions/FadeActions.h"

#include <string>
#include <vector>

namespace {

constexpr float kStep = 0.5f;
constexpr Color3B kPromotionColour{255, 255, 0};

// A class without a present row counts as 0, so the two classes can still be subtracted.
int presentValue(int warMedalClass) {
    const Row present = baseTable().getBasePresentInfoWithWarMedalClass(warMedalClass);
    return present ? present.getInt(PresentCol::Value) : 0;
}

} // namespace

UI_AnimationChangeWarMedalClass* UI_AnimationChangeWarMedalClass::allocUI_Animation(Color4B colour, Row newClass,
                                                                                    Row previousClass) {
    return makeInit(&UI_AnimationChangeWarMedalClass::initUI_Animation, colour, newClass, previousClass);
}

void UI_AnimationChangeWarMedalClass::initUI_Animation(Color4B colour, Row newRow, Row oldRow) {
    initWithColor(colour, TouchPriority::Overlay);
    // Taps do not start the closing flight until endPrestigeMessage sets this.
    finished = false;
    setTouchEnabled(true);
    setContentSize(windowSize());
    doAnimation(newRow, oldRow);
}

void UI_AnimationChangeWarMedalClass::doAnimation(Row newRow, Row oldRow) {
    const Size window = contentSize();
    // A missing row gives class -1 and zero values, so the later comparisons still work without
    // it.
    oldClass_ = oldRow ? oldRow.getInt(WarMedalClassCol::Class) : -1;
    newClass_ = newRow ? newRow.getInt(WarMedalClassCol::Class) : -1;
    oldValues_ = {oldRow ? oldRow.getInt(4) : 0, oldRow ? oldRow.getInt(5) : 0};
    newValues_ = {newRow ? newRow.getInt(4) : 0, newRow ? newRow.getInt(5) : 0};
    Node* previous = oldRow ? addWarMedalClass(this, oldRow, kAnchorCentre, window.centre()) : nullptr;
    oldEmblem_ = previous;
    if (Sprite* trophy = addSprite(this, "bg_event_bigtrophy.png", kAnchorCentre, window.centre(), 0)) {
        trophy->setVisible(false);
        trophy_ = trophy;
    }
    // The new emblem waits hidden at the left edge, one level above the trophy, so that it is
    // drawn in front when both stand in the centre.
    if (Node* next = newRow ? addWarMedalClass(this, newRow, kAnchorCentre, {0, window.height / 2}) : nullptr) {
        next->setVisible(false);
        next->setZOrder(1);
        newEmblem_ = next;
    }
    runAfter(kStep, {this, &UI_AnimationChangeWarMedalClass::changeNewStar});
}

void UI_AnimationChangeWarMedalClass::changeNewStar() {
    const Size window = contentSize();
    if (Node* previous = oldEmblem_.get()) {
        // The old emblem leaves to the right, to 100 scaled units past the edge, and fades as it
        // goes.
        previous->runAction(moveTo(0.2f, {window.width + 100 * uiScale(), previous->position().y}));
        previous->runAction(fadeOut(0.3f));
    }
    Node* next = newEmblem_.get();
    // Without a new emblem there is nothing to list, but finished must still be set or a tap could
    // never close the layer.
    if (!next) {
        endPrestigeMessage();
        return;
    }
    next->setVisible(true);
    next->runAction(sequence(moveTo(0.1f, {window.width / 2, next->position().y}),
                             call(this, &UI_AnimationChangeWarMedalClass::showNewStar)));
}

void UI_AnimationChangeWarMedalClass::showNewStar() {
    Node* next = newEmblem_.get();
    if (!next)
        return;
    // Only a rise in class brings out the trophy and the particles; a drop goes straight to the
    // label.
    if (oldClass_ < newClass_) {
        if (Node* trophy = trophy_.get()) {
            trophy->setVisible(true);
            // This turns without end, at 60 degrees a second, until moveNewStar stops it.
            trophy->runAction(repeatForever(rotateBy(1, 60)));
        }
        startHarvestParticle(this, next->position(), 0);
    }
    promotionLabel_ = UI_Common::addLabel(
        this, getStringForIPhone_DBFirst("tST_20141125_005"), {0.5f, 1},
        {next->position().x, next->position().y + next->contentHeight() * next->scale() + 32 * uiScale()},
        {.size = static_cast<float>(static_cast<unsigned>(36 * uiScale())), .colour = kPromotionColour});
    next->runAction(sequence(delay(kStep), call(this, &UI_AnimationChangeWarMedalClass::showPrestigeMessage)));
}

// What the new class changes, line by line; each slides in from the right edge.
void UI_AnimationChangeWarMedalClass::showPrestigeMessage() {
    const Node* next = newEmblem_.get();
    if (oldClass_ == newClass_ || !next) {
        endPrestigeMessage();
        return;
    }
    const Size window = contentSize();
    // Differences are new minus old: from 10 to 15 gives 5, shown as +5, and from 15 to 10 gives
    // -5, whose sign the number brings itself. Zero differences get no line.
    const int bonus = newValues_[0] - oldValues_[0];
    const int percent = newValues_[1] - oldValues_[1];
    const int presents = presentValue(newClass_) - presentValue(oldClass_);
    std::vector<std::string> texts;
    if (bonus != 0)
        texts.push_back(
            formatText(bonus > 0 ? "%s +%d" : "%s %d", getStringForIPhone_DBFirst("tST_20150210_001"), bonus));
    if (percent != 0)
        texts.push_back(
            formatText(percent > 0 ? "%s +%d%%" : "%s %d%%", getStringForIPhone_DBFirst("tST_20150210_002"), percent));
    // For presents only the direction is shown, not the amount.
    if (presents != 0)
        texts.push_back(formatText(presents > 0 ? "%s ▲" : "%s ▼", getStringForIPhone_DBFirst("tST_20150210_003")));
    float y = next->position().y - next->contentHeight() / 2 - 16 * uiScale();
    for (std::size_t k = 0; k < texts.size(); ++k) {
        ExLabelTTF* line = UI_Common::addLabel(this, texts[k], kAnchorTopLeft, {window.width, y},
                                               {.size = static_cast<float>(static_cast<unsigned>(30 * uiScale()))});
        if (!line)
            continue;
        // At most three texts are collected above, which is exactly what changeLines_ can hold; a
        // fourth kind of line needs a larger array.
        changeLines_[k] = line;
        // Lines start 0.5 seconds apart. Each begins with its left edge on the right border and
        // ends centred: in a window 640 wide, a line of 200 moves by 420 and covers 220 to 420.
        line->runAction(sequence(delay(static_cast<float>(k + 1) * kStep),
                                 moveBy(0.3f, {-(window.width / 2 + line->contentWidth() / 2), 0})));
        y -= line->contentHeight() + 8 * uiScale();
    }
    // Waits until the last line has arrived: with three lines it starts at 1.5 seconds, stops at
    // 1.8, and this fires at 2. Without lines it fires after 0.5.
    runAfter(static_cast<float>(texts.size() + 1) * kStep,
             {this, &UI_AnimationChangeWarMedalClass::endPrestigeMessage});
}

void UI_AnimationChangeWarMedalClass::endPrestigeMessage() {
    finished = true;
    // The tutorial takes no taps on this layer, so the flight has to start by itself.
    if (g_bNewTutorial)
        runAfter(kStep, {this, &UI_AnimationChangeWarMedalClass::moveNewStar});
}

bool UI_AnimationChangeWarMedalClass::onTouchBegan(const Touch&) {
    if (g_bNewTutorial)
        return false;
    if (finished)
        runAfter(0.1f, {this, &UI_AnimationChangeWarMedalClass::moveNewStar});
    // Touches are accepted even before the messages are over, although they start nothing then.
    return true;
}

void UI_AnimationChangeWarMedalClass::moveNewStar() {
    // A second tap while the emblem flies changes nothing.
    if (moving_)
        return;
    moving_ = true;
    if (Node* trophy = trophy_.get()) {
        trophy->stopAllActions();
        trophy->setVisible(false);
    }
    if (Node* label = promotionLabel_.get())
        label->setVisible(false);
    for (const Weak<Node>& line : changeLines_)
        if (line)
            line->setVisible(false);
    Node* next = newEmblem_.get();
    // With no emblem to move or no scene to fly to, the layer closes at once.
    if (!next || !g_GameScene) {
        hideAnimation();
        return;
    }
    // The panel's star position is converted into this layer's coordinates, in which the emblem
    // moves.
    next->runAction(sequence(moveTo(0.2f, toLocal(getStarPositionOfCountryPannel())),
                             call(this, &UI_AnimationChangeWarMedalClass::refreshCountryInfoPannel)));
}

void UI_AnimationChangeWarMedalClass::refreshCountryInfoPannel() {
    if (Node* next = newEmblem_.get()) {
        // Growing and fading run side by side for 0.1 seconds, and the layer is hidden only when
        // the growth is done.
        next->runAction(sequence(scaleTo(0.1f, 3.0f), call(this, &UI_AnimationChangeWarMedalClass::hideAnimation)));
        next->runAction(fadeOut(0.1f));
    } else {
        hideAnimation();
    }
    refreshCountryPannel();
}

void UI_AnimationChangeWarMedalClass::hideAnimation() {
    // Hiding removes this layer: nothing is read after it.
    setChangeWarMedalAnimationFlag(false);
    ::hideAnimation();
}
