// The rented equipment set in the hero popup's title bar: what is lent and for how long, the time left with the
// button that extends it, and what happens when the time runs out.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_EquipmentRental.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_FullPopupManageHero.h"
#include "screens/heroes/UI_SetEquipContents.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"
#include "widgets/layout/StretchBox.h"
#include "widgets/time/UI_RemainTime.h"
#include <algorithm>

namespace {

using Popup = UI_FullPopupManageHero;

// The mark's bottom edge sits at this height in the line. The caption, time and button hang from
// the mark's vertical centre instead, so a mark 20 high puts them at 12 + 10 = 22.
constexpr float kMarkY = 12;
constexpr float kBandMargin = 8;

} // namespace

// Rebuilds the line from scratch, so it can be called again whenever the rental changes. The old
// line goes first, and each early return then leaves the title bar without one.
void UI_FullPopupManageHero::refreshEquipExperienceUI() {
    if (Node* old = rentalLine_.get())
        old->removeFromParent();
    // Cleared before the early returns, so that the countdown methods find no time widget and do
    // nothing when no new line is made.
    rentalLine_ = nullptr;
    rentalTime_ = nullptr;
    UI_FullPopupTitleBar* bar = titleBar();
    if (!bar || !g_Country || !isOn(Setting::EquipmentRental) || !g_Country->isValidEquipmentRental())
        return;
    // With no time left, the line is still built as long as a rental is on offer.
    const std::int64_t left = g_Country->getRemainTimeForEquipExperience();
    if (left <= 0 && !UI_SetEquipContents::isRentalOffered())
        return;
    // One row: the mark, the time left after its caption, and the button that extends it.
    Node* line = makeNode();
    if (g_Country->getEquipmentRentalStatus() != RentalStatus::None) {
        const ExLabelTTF* mark = UI_Common::addLabel(line, getStringForIPhone("tString_EquipmentRentalMark"),
                                                     kAnchorBottomLeft, {0, kMarkY}, {.size = 18});
        const float row = kMarkY + heightOf(mark) / 2;
        const ExLabelTTF* caption = UI_Common::addLabel(line, getStringForIPhoneWithColon("tRemain"), kAnchorLeft,
                                                        {rightOf(mark) + 4, row}, {.size = 18});
        // The time left can be zero or less here, since an offer alone is enough to get this far;
        // the clock then starts at zero.
        auto* time = UI_RemainTime_HHMMSS::allocUI_RemainTime(std::max<std::int64_t>(left, 0));
        time->setAnchor(kAnchorLeft);
        time->setPosition({rightOf(caption) + 8, row});
        // Beside a taller caption the time is drawn smaller, by the ratio of their heights.
        if (heightOf(caption) > 0 && heightOf(caption) > time->contentHeight())
            time->setScale(time->contentHeight() / heightOf(caption));
        // The button's place is measured from the time's right edge, so the time must be
        // positioned before this.
        UI_Button* apply = UI_Common::addButton(line, "ui_apply_Btn", {this, &Popup::selectorExtendEquipExperience},
                                                kAnchorLeft, {rightOf(time) + 8, row});
        line->addChild(time, 1);
        // Must be set before the countdown is registered, which looks the widget up through this
        // field and returns if it is null.
        rentalTime_ = time;
        // An expired time gets no countdown. This also keeps selectorTimeOver, which rebuilds the
        // line, from being triggered over and over.
        if (left > 0)
            registActionForRefreshEquipExperienceRemainTime();
        else
            time->setColor(kSoftRed);
        line->setContentSize({rightOf(apply), heightOf(apply)});
        // The line rises above the title bar, over the resource bar: a dark band behind it keeps it readable.
        place(line,
              UI_Common::makeHorizonBox("black_resource_result_smallsize", rightOf(apply) + 2 * kBandMargin, kMirrored),
              kAnchorLeft, {-kBandMargin, row}, -1);
        // Three hours: 3 * 60 * 60 seconds.
        constexpr std::int64_t kNoticeSeconds = 10800;
        if (g_Country->getEquipmentRentalStatus() == RentalStatus::Running && left < kNoticeSeconds) {
            const OM_EquipmentRental* rental = g_Country->equipmentRental.get();
            const OM_HeroOfCity* selected = getSelectedHeroOfCity();
            // Chance in tenths that this rebuild shows the expiry notice: 3 if the rental is
            // missing, has run out or names no hero, 10 if the selected hero has it, and 5 if
            // another hero does. A remainder of 4 shows it for 5 but not for 3, and 10 is above
            // every remainder.
            const int chance = !rental || rental->getRemainTime() <= 0 || rental->heroId == -1 ? 3
                               : selected && selected->id == rental->heroId                    ? 10
                                                                                               : 5;
            if (nextRandom() % 10 < chance)
                showSimpleAnimationMessage(getStringForIPhone("tExpireNoticeEquipExperience"), 0xff7f00,
                                           ToastStyle::FromTop, 2.0);
        }
    }
    // Anchored by its bottom right corner, so the content size set above decides how far the line
    // reaches to the left.
    line->setAnchor({1, 0});
    line->setPosition({bar->getButtonX_RightAlignOrigin(), bar->getButtonTY() + (gbIPad ? 8 : 6)});
    bar->addChild(line, 2);
    rentalLine_ = line;
}

// Starts the half-second countdown on the time widget. Earlier actions are stopped first, so
// repeated calls leave a single countdown running.
void UI_FullPopupManageHero::registActionForRefreshEquipExperienceRemainTime() {
    UI_RemainTime_HHMMSS* time = rentalTime_.get();
    if (!time)
        return;
    rentalTimeOver_ = false;
    time->stopAllActions();
    time->runAction(repeatForever(sequence(delay(0.5f), call(this, &Popup::refreshRemainTime))));
}

void UI_FullPopupManageHero::refreshRemainTime() {
    UI_RemainTime_HHMMSS* time = rentalTime_.get();
    if (!g_Country || rentalTimeOver_ || !time)
        return;
    // Read afresh from the country on each tick rather than counted down, so a late tick causes no
    // drift and an extension shows up by itself.
    const std::int64_t left = g_Country->getRemainTimeForEquipExperience();
    if (left > 0) {
        time->setTime(left);
        time->setColor(kWhite);
        return;
    }
    // Latched so that the time-over step is queued only once, until a new countdown is registered.
    rentalTimeOver_ = true;
    time->setTime(0);
    time->setColor(kSoftRed);
    // Read what is needed before the line, and maybe the popup, is made anew.
    runAction(call(this, &Popup::selectorTimeOver));
    // Ends the countdown that calls this method. The time-over step was queued on the popup, not
    // on this widget, so it is not stopped along with it.
    time->stopAllActions();
}

// Without a rental that names a hero, a passing message and a new line are enough. Otherwise a
// hero had the set, so an alert is shown and the whole popup is refreshed on its equipment page.
void UI_FullPopupManageHero::selectorTimeOver() {
    const OM_EquipmentRental* rental = g_Country ? g_Country->equipmentRental.get() : nullptr;
    if (!rental || rental->heroId == -1) {
        showSimpleAnimationMessage(getStringForIPhone("tMsgTimeOverForEquipExperience"), 0xff7f00, ToastStyle::FromTop,
                                   2.0);
        refreshEquipExperienceUI();
        return;
    }
    showAlert(getStringForIPhone("tMsgTimeOverForEquipExperience"));
    // Kept last, because this popup may be replaced by the call and its members should not be used
    // afterwards.
    refreshFullPopupManageHero(kEquipmentPage);
}

void UI_FullPopupManageHero::selectorExtendEquipExperience() {
    constexpr int kExtensionGroup = 6;
    const RowList items = baseTable().getBaseItemAryWithGroup(ItemGroup{kExtensionGroup});
    // With no items in the group, pressing the button does nothing.
    if (!items.empty())
        showUseItem(getStringForIPhone("tTitleTextExtendTimeForEquipExperience"), items, UseItemType::ExtendRental);
}
