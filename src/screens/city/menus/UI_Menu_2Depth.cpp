/*
 * Runs one column of entries that slides up from behind a main menu button and down again. toggle
 * picks show or hide, and each ends, at once or after its slide, in a finishing method that sets
 * shown_ and ready_; between them ready_ is false and taps on the main button are ignored. Entries
 * can be pressed only while the column is fully up. The battle column also has a sixth land entry,
 * whose ticker keeps its picture and countdown in step with the weekly plan.
 */
#include "screens/city/menus/UI_Menu_2Depth.h"

#include "core/GameTime.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Script.h"
#include "screens/quests/QuestDoor.h"
#include "screens/shared/TutorialSupport.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/layers/ExLayer.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr float kFoot = 30; // hidden behind the main button
constexpr float kEntrySide = 92;
constexpr float kEntryGap = 4;
constexpr float kSlideSeconds = 0.1f;
constexpr float kCountdownSeconds = 0.5f;
constexpr int kEntryPriority = -132;
// In this guide mode the guide's type is the index of an entry in the column; see
// focusGuidedEntry.
constexpr int kSubMenuGuideMode = 6;
constexpr int kDaysPerWeek = 7;

// Kinds that are not daily events, such as NewHeroes, give false, as does a missing country.
bool isEventOn(MenuBadge event) {
    if (!g_Country)
        return false;
    switch (event) {
    case MenuBadge::DiscountSale: return g_Country->isOnDiscountSale();
    case MenuBadge::DungeonEvent: return g_Country->isOnDungeonEvent();
    case MenuBadge::PvpEvent: return g_Country->isOnPvpEvent();
    default: return false;
    }
}

// Weekdays count from 1, Sunday.
int sixthLandPlan(int weekday) {
    // The seven plans are settings in a row: Sunday, 1, reads the first and Saturday, 7, the one
    // six places on.
    return setting(Setting::SixthLandOpenDayFirst + (weekday - 1));
}

// 0 when every day of the week is like today.
std::int64_t secondsToSixthLandChange(std::int64_t now) {
    const int today = getDayOfWeek(now);
    for (int ahead = 1; ahead < kDaysPerWeek; ++ahead) {
        // Wraps round the week while counting from 1: from Saturday, 7, one day ahead is (7 - 1 +
        // 1) % 7 + 1 = 1, Sunday.
        const int day = (today - 1 + ahead) % kDaysPerWeek + 1;
        if (sixthLandPlan(day) != sixthLandPlan(today))
            return getTargetTimeOfNextDayOfWeek(day, now) - now;
    }
    return 0;
}

} // namespace

bool isSixthLandOffered() {
    return isOn(Setting::SixthLand) && isOn(Setting::SixthLandUnlocked);
}

UI_Menu_2Depth* UI_Menu_2Depth::allocUI_Menu_2Depth(std::span<const Entry> entries, ExLayer* backdrop,
                                                    const MenuHandler& handler) {
    return makeInit(&UI_Menu_2Depth::initUI_Menu_2Depth, entries, backdrop, handler);
}

void UI_Menu_2Depth::initUI_Menu_2Depth(std::span<const Entry> entries, ExLayer* backdrop, const MenuHandler& handler) {
    backdrop_ = backdrop;
    const int count = std::min(static_cast<int>(entries.size()), kMaxEntries);
    // Three entries make 30 + 92 * 3 + 4 * 2 = 314. Entries beyond kMaxEntries are dropped.
    const float height = kFoot + kEntrySide * count + kEntryGap * (count - 1);
    UI_Common::addVerticalStretchingBox(this, "ui_basic_2Dmenu_back", height);
    for (int index = 0; index < count; ++index) {
        const float y = kFoot + (kEntrySide + kEntryGap) * index;
        addEntry(entries[index], y, handler);
        if (index + 1 < count)
            addSprite(this, "ui_basic_2Dmenu_devider.png", kAnchorBottomLeft, {0, y + kEntrySide});
    }
    // Stays so until selectorShowFinished, so a column that has not come up takes no presses.
    setEntriesEnabled(false);
    setContentSize({kEntrySide, height});
}

void UI_Menu_2Depth::addEntry(const Entry& entry, float y, const MenuHandler& handler) {
    Slot slot{.image = std::string(entry.image), .button = {}, .badgeKind = entry.badge, .badge = {}};
    slot.button = UI_Common::addButtonForMainMenu(this, entry.image, handler, kAnchorBottomLeft, {0, y},
                                                  {.tag = entry.tag, .priority = kEntryPriority});
    const Point corner{0, y + kEntrySide};
    if (entry.badge == MenuBadge::NewHeroes)
        slot.badge = addNewQuestMark(this, kAnchorTopLeft, corner);
    else if (entry.badge != MenuBadge::None)
        slot.badge = UI_ProductionCostResource::addOnDailyEventBadge(this, kAnchorTopLeft, corner);
    if (slot.badge) {
        slot.badge->setZOrder(1);
        slot.badge->setVisible(false);
    }
    // The place in this list is the index that buttonAt takes. The button's tag is the entry's own
    // and need not be the same number.
    slots_.push_back(std::move(slot));
}

std::string UI_Menu_2Depth::getMenuTextResourceName(std::string_view image) {
    return UI_Button::getMenuTextResourceName(image);
}

void UI_Menu_2Depth::refreshLanguage() {
    for (const Slot& slot : slots_)
        slot.button->replaceImageForMainMenu(getMenuTextResourceName(slot.image));
}

UI_Button* UI_Menu_2Depth::buttonAt(int index) const {
    return index >= 0 && index < std::ssize(slots_) ? slots_[index].button.get() : nullptr;
}

void UI_Menu_2Depth::setEntriesEnabled(bool enabled) {
    for (const Slot& slot : slots_)
        slot.button->setEnabled(enabled);
}

// ---- Sliding

void UI_Menu_2Depth::setOriginPos(Point position) {
    origin_ = position;
    setPosition(position);
}

void UI_Menu_2Depth::toggle(bool animated) {
    hideSubWindow();
    // A slide is still running, so a second tap cannot turn the column round halfway.
    if (!ready_)
        return;
    // During a tutorial the column is never closed here. If it is up already, show takes the short
    // way and still moves the script on.
    const bool inTutorial = isAnyTutorialRunning();
    if (shown_ && !inTutorial) {
        hide(animated);
    } else {
        setDisableBG(true);
        show(animated);
    }
    if (!inTutorial)
        focusGuidedEntry();
}

void UI_Menu_2Depth::focusGuidedEntry() {
    const int guide = g_nQuickQuestGuideNumber;
    // -1 means that no guide is running.
    if (guide == -1 || getQuickQuestGuideMode(guide) != kSubMenuGuideMode)
        return;
    if (UI_Button* button = buttonAt(getQuickQuestGuideType(guide)))
        setFocusSpriteForQuickQuestGuideWithButton(button);
}

void UI_Menu_2Depth::show(bool animated) {
    ready_ = false;
    stopAllActions();
    // A column that is already up is only put back in its place; sliding it in again would make it
    // jump down first.
    if (!animated || shown_) {
        setPosition(origin_);
        selectorShowFinished();
        return;
    }
    const Point rise{0, contentHeight()};
    setVisible(true);
    // Starts one height below the origin, so that the move ends exactly on it: with a height of
    // 314, from -314 to 0.
    setPosition(origin_ - rise);
    runAction(sequence(moveBy(kSlideSeconds, rise), call(this, &UI_Menu_2Depth::selectorShowFinished)));
}

void UI_Menu_2Depth::selectorShowFinished() {
    setEntriesEnabled(true);
    regist6thLandTimeAction();
    setVisible(true);
    shown_ = ready_ = true;
    // The script waits for the column to be up, because its next step may point at an entry.
    if (isAnyTutorialRunning())
        doNextScript();
}

void UI_Menu_2Depth::hide(bool animated) {
    ready_ = false;
    // Comes before the slide, so that an entry on its way down cannot be pressed.
    setEntriesEnabled(false);
    stopAllActions();
    const Point fall{0, -contentHeight()};
    if (!animated || !shown_) {
        setPosition(origin_ + fall);
        selectorHideFinished();
        return;
    }
    setVisible(true);
    setPosition(origin_);
    runAction(sequence(moveBy(kSlideSeconds, fall), call(this, &UI_Menu_2Depth::selectorHideFinished)));
}

void UI_Menu_2Depth::selectorHideFinished() {
    setVisible(false);
    shown_ = false;
    ready_ = true;
    // This only clears dimmed_; the backdrop's opacity is not touched.
    setDisableBG(false);
}

// The main menu clears the backdrop itself, whenever it closes or switches columns.
void UI_Menu_2Depth::setDisableBG(bool on) {
    dimmed_ = on;
    if (on && backdrop_)
        backdrop_->setOpacity(kDialogDim.a);
}

// ---- Badges

void UI_Menu_2Depth::showBadges(MenuBadge kind, bool visible) {
    for (const Slot& slot : slots_)
        if (slot.badge && slot.badgeKind == kind)
            slot.badge->setVisible(visible);
}

void UI_Menu_2Depth::refreshEventBadge(MenuBadge event) {
    if (!g_bTutorial) {
        showBadges(event, isEventOn(event));
        return;
    }
    // In the tutorial the badges of all kinds are hidden, NewHeroes included, not just those of
    // the event asked about.
    for (const Slot& slot : slots_)
        callIf(slot.badge, &Node::setVisible, false);
}

void UI_Menu_2Depth::refreshNewHeroesBadge(bool visible) {
    showBadges(MenuBadge::NewHeroes, visible);
}

// ---- The 6th land

void UI_Menu_2Depth::setBattleMenu() {
    // Without this entry regist6thLandTimeAction does nothing, so it has to be set before the
    // column is shown.
    sixthLandEntry_ = buttonAt(kSixthLandEntry);
}

void UI_Menu_2Depth::resetBattleMenu() {
    // The ticker stops before the entry is let go, because refresh6thLandTime uses the entry
    // without testing it.
    sixthLandTicker_.stop();
    sixthLandEntry_ = nullptr;
}

void UI_Menu_2Depth::regist6thLandTimeAction() {
    if (sixthLandEntry_)
        sixthLandTicker_.start(sixthLandEntry_, kCountdownSeconds, [this] { refresh6thLandTime(); });
}

void UI_Menu_2Depth::refresh6thLandTime() {
    if (!isSixthLandOffered()) {
        stop6thLandCountdown();
        return;
    }
    const std::int64_t now = serverNow();
    show6thLandOpen(sixthLandPlan(getDayOfWeek(now)) != 0);
    // 0 means that the plan is the same all week, so there is nothing to count down to.
    if (const std::int64_t seconds = secondsToSixthLandChange(now); seconds > 0)
        show6thLandCountdown(seconds);
    else
        stop6thLandCountdown();
}

void UI_Menu_2Depth::show6thLandOpen(bool open) {
    // The ticker comes by every half second; the picture is replaced only when the state changes.
    if (open == sixthLandOpen_)
        return;
    sixthLandOpen_ = open;
    sixthLandEntry_->replaceNormalImage(std::string(kSixthLandImage) + (open ? "" : "_disable"));
}

void UI_Menu_2Depth::show6thLandCountdown(std::int64_t seconds) {
    if (sixthLandCountdown_) {
        sixthLandCountdown_->setTime(seconds);
        return;
    }
    sixthLandCountdown_ =
        placeInside(sixthLandEntry_, UI_RemainTime::allocUI_RemainTime(seconds), kAnchorBottom, {}, 1);
    sixthLandCountdown_->setScale(0.85f);
}

void UI_Menu_2Depth::stop6thLandCountdown() {
    // The ticker ends with the countdown. The next show starts it again and the plan is looked at
    // afresh.
    sixthLandTicker_.stop();
    sixthLandEntry_->removeChild(sixthLandCountdown_);
    sixthLandCountdown_ = nullptr;
}

// ---- Where the entries are

Point UI_Menu_2Depth::getSubMenuPosition(int index) const {
    const UI_Button* button = buttonAt(index);
    return button ? button->toWorld({}) : Point();
}

Point UI_Menu_2Depth::getFocusSubMenuPosition(int index) const {
    return takeTutorialFocus(buttonAt(index), kAnchorLeft);
}

Size UI_Menu_2Depth::getFocusSubMenuSize(int index) const {
    return tutorialFocusSize(buttonAt(index));
}
