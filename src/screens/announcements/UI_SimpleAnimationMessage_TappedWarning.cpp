/*
 * Runs the warning that waits for a tap: its bar slides in, and a tap sends a copy of its icon to
 * the place the warning is about before the scene moves on. Control passes along a chain of
 * callbacks, from the slide's end that sets finished, through the first tap after it, to the pop,
 * the flight, the glow and the close. The icon in the bar stays put and gives the start position
 * for the copy, which is a child of the layer. Each branch of the chain ends in moveSceneOn, so a
 * warning without an icon or a reachable target does not hold up the scene.
 */
#include "engine/Engine.h"
#include "model/OM_Country.h"
#include "scene/SceneRefs.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/announcements/UI_SimpleAnimationMessage.h"
#include "widgets/UI_Common.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <algorithm>

namespace {

constexpr float kFlightSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kShineSeconds = 0.5f;
constexpr int kNoMenu = -1;
// The icon of a warning about the towers flies to just above their balloon.
constexpr Point kAboveTowerBalloon{0, 48};

// The icon flies to a button of the main menu or of one of its sub-menus; without a menu, to the defense tower.
struct IconTarget {
    WarningIcon icon = WarningIcon::None;
    std::string_view frame;
    int menu = kNoMenu;
    int subMenu = kNoMenu;
};

// Rows are found by their icon and not by position, so their order is free. A row with a menu but
// no sub-menu, such as Quest, points at the main menu's own button; Shop points at sub-menu 1 of
// menu 1.
constexpr IconTarget kIconTargets[] = {
    {WarningIcon::Buildings, "ui_basic_menu_2D_buildings.png", 6, 0},
    {WarningIcon::DefenseTower, "9_ui_TouchSign.png"},
    {WarningIcon::DefenseTower2, "9_ui_TouchSign.png"},
    {WarningIcon::NewLands, "ui_basic_menu_2D_pioneer.png", 5, 2},
    {WarningIcon::Manage, "ui_basic_menu_1D_manage.png", 4},
    {WarningIcon::Quest, "ui_basic_menu_1D_quest.png", 2},
    {WarningIcon::Shop, "ui_basic_menu_2D_shop.png", 1, 1},
    {WarningIcon::Dungeons, "ui_basic_menu_2D_monster.png", 5, 1},
    {WarningIcon::Kingdoms, "ui_basic_menu_2D_emperors.png", 5, 0},
    {WarningIcon::SixthLand, "ui_basic_menu_2D_Island05.png", 5, 3},
};

const IconTarget* targetOf(WarningIcon icon) {
    for (const IconTarget& target : kIconTargets)
        if (target.icon == icon)
            return &target;
    // WarningIcon::None has no row, so callers must be ready for null.
    return nullptr;
}

// Opens the sub-menu that the button lies in.
Point revealTarget(const IconTarget& target) {
    if (target.menu == kNoMenu)
        return getDefenseTowerBallonPosition() + kAboveTowerBalloon;
    if (target.subMenu == kNoMenu)
        return getMainMenuPosition(target.menu);
    // The sub-menu is opened before the position of its button is asked for.
    up2DepthMenu(target.menu, 0);
    return getSubMenuPosition(target.menu, target.subMenu);
}

void moveSceneOn() {
    hideAndNextCityStatus();
}

} // namespace

UI_SimpleAnimationMessage* UI_SimpleAnimationMessage::allocUI_TappedWarningMessage(std::string_view text,
                                                                                   WarningIcon icon, int colour) {
    return makeInit(&UI_SimpleAnimationMessage::initUI_TappedWarningMessage, text, icon, colour);
}

void UI_SimpleAnimationMessage::initUI_TappedWarningMessage(std::string_view text, WarningIcon icon, int colour) {
    initModal(kTransparent, TouchPriority::Overlay);
    setPositionedByAnchor(true);
    setAnchor(kAnchorBottomLeft);
    toastStyle_ = ToastStyle::FromRight;
    // The icon kind has to be set before the view is made, which looks up the picture by it.
    iconKind_ = icon;
    makeTappedWarningMessage(text, rgb(colour));
    startActionForTappedWarning();
}

void UI_SimpleAnimationMessage::makeTappedWarningMessage(std::string_view text, Color3B colour) {
    const IconTarget* target = targetOf(iconKind_);
    Sprite* icon = target ? Sprite::fromFrame(target->frame) : nullptr;
    messageIcon_ = icon;
    downAll2DepthMainMenu();

    // Room is kept for the icon at its popped size. An icon 60 wide takes 90, so the label starts
    // at 90 - 16 = 74, just right of the resting icon, which spans 8 to 68.
    const float iconRoom = iconPopScale_ * widthOf(icon);
    const float labelX = iconRoom - 2 * kBarPadding;
    Node* label = makeLabel(text, {.size = 22, .colour = colour, .width = contentWidth() - iconRoom - 2 * kBarPadding});
    const float height = std::max(heightOf(icon), heightOf(label)) + 2 * kBarPadding;

    Node* content = makeNode({labelX + widthOf(label), height});
    placeInside(content, icon, kAnchorLeft, {kBarPadding, 0});
    placeInside(content, label, kAnchorLeft, {labelX, 0});
    addBar({contentWidth(), height}, content);
    placeBarBeyondRightEdge();

    if (icon) {
        // The copy hangs on the layer and not in the bar, so it can leave the bar and is spared
        // the bar's fade. It stays hidden until the tap.
        flyingIcon_ = UI_Common::copySprite(icon);
        flyingIcon_->setVisible(false);
        addChild(flyingIcon_.get(), 1);
    }
}

void UI_SimpleAnimationMessage::startActionForTappedWarning() {
    // The bar is as wide as the layer, so this move brings it exactly into place. Taps count only
    // after 0.3 + 0.5 = 0.8 seconds, when finished is set.
    barNode_->runAction(sequence(moveBy(0.3f, {-contentWidth(), 0}), delay(0.5f),
                                 call(this, &UI_SimpleAnimationMessage::endActionForTappedWarning)));
    runAction(fadeIn(kFadeSeconds));
}

bool UI_SimpleAnimationMessage::onTouchBegan(const Touch&) {
    if (!isVisible())
        return false;
    if (waitsForTap()) {
        // Set before the icon starts, so that further taps cannot start a second flight.
        tapped_ = true;
        moveIconForTappedWariningMessage();
    }
    // Early and repeated taps are taken as well, though they do nothing, so they do not reach what
    // lies below.
    return true;
}

// Lays the copy exactly over the bar's icon.
void UI_SimpleAnimationMessage::placeFlyingIcon(Point anchor) {
    flyingIcon_->setVisible(true);
    flyingIcon_->setAnchor(anchor);
    // A world point is used directly as a position in this layer, which requires the layer's
    // origin to lie at the world's origin.
    flyingIcon_->setPosition(messageIcon_->toWorld(messageIcon_->contentSize().at(anchor)));
}

void UI_SimpleAnimationMessage::moveIconForTappedWariningMessage() {
    // Without an icon there is nothing to fly, and the tap moves the scene on at once.
    if (!flyingIcon_)
        return moveSceneOn();
    placeFlyingIcon(kAnchorCentre);
    flyingIcon_->runAction(sequence(scaleTo(0.2f, iconPopScale_), delay(0.2f),
                                    call(this, &UI_SimpleAnimationMessage::move2TargetPosition)));
}

// Only the bar fades: the copy of its icon flies on at full strength.
void UI_SimpleAnimationMessage::move2TargetPosition() {
    barNode_->runAction(fadeOut(kFadeSeconds));
    // The lookup cannot give null here: this step is reached only with a flying icon, which exists
    // only when a row was found.
    const IconTarget& target = *targetOf(iconKind_);
    const bool toTower = target.menu == kNoMenu;
    // A flight to the tower also needs a country that has one; without it, or without a scene, the
    // flight is left out.
    if (!g_GameScene || (toTower && !(g_Country && g_Country->getDefenseTower())))
        return moveSceneOn();

    const Point destination = revealTarget(target);
    // The copy is laid over the bar's icon again with the anchor that fits the destination: its
    // centre for the tower, its bottom left corner for a menu button.
    placeFlyingIcon(toTower ? kAnchorCentre : kAnchorBottomLeft);
    // Runs at the same time as the move and for as long, so the icon is back at normal size when
    // it lands.
    flyingIcon_->runAction(scaleTo(kFlightSeconds, 1));
    flyingIcon_->runAction(
        sequence(moveTo(kFlightSeconds, destination), call(this, &UI_SimpleAnimationMessage::shinyIcon)));
}

void UI_SimpleAnimationMessage::shinyIcon() {
    // The glow goes to the icon's centre whichever anchor it flew with, converted from world to
    // layer coordinates.
    addGlow(this, toLocal(flyingIcon_->toWorld(flyingIcon_->contentSize().centre())));
    runAfter(kShineSeconds, {this, &UI_SimpleAnimationMessage::finishMove2TargetPosition});
}

void UI_SimpleAnimationMessage::finishMove2TargetPosition() {
    // The menus are lowered only now, because the icon may have landed on a button inside a
    // sub-menu that revealTarget opened.
    downAll2DepthMainMenu();
    moveSceneOn();
}
