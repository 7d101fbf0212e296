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
#include "widgets/tabs/UI_ToggleMenu.h"
#include "widgets/time/UI_RemainTime.h"
#include <algorithm>

namespace {

using Popup = UI_FullPopupManageHero;

constexpr float kRentalRowGap = 4;

} // namespace

void UI_FullPopupManageHero::refreshEquipExperienceUI() {
    if (Node* old = rentalLine_.get())
        old->removeFromParent();
    rentalLine_ = nullptr;
    rentalTime_ = nullptr;
    UI_FullPopupTitleBar* bar = titleBar();
    if (!bar || !g_Country || !isOn(Setting::EquipmentRental) || !g_Country->isValidEquipmentRental())
        return;
    const std::int64_t left = g_Country->getRemainTimeForEquipExperience();
    if (left <= 0 && !UI_SetEquipContents::isRentalOffered())
        return;
    // The mark, the time left after its caption, and the button that extends it, in that order. The title bar has
    // room for them in two rows: the mark above, and below it the caption, the time and the button, which read as one.
    Node* line = makeNode();
    if (g_Country->getEquipmentRentalStatus() != RentalStatus::None) {
        auto* time = UI_RemainTime_HHMMSS::allocUI_RemainTime(std::max<std::int64_t>(left, 0));
        UI_Button* apply =
            UI_Common::addButton(line, "ui_apply_Btn", {this, &Popup::selectorExtendEquipExperience}, kAnchorLeft, {});
        const float lower = heightOf(apply) / 2;
        const float upper = heightOf(apply) + kRentalRowGap;
        const ExLabelTTF* mark = UI_Common::addLabel(line, getStringForIPhone("tString_EquipmentRentalMark"),
                                                     kAnchorBottomLeft, {0, upper}, {.size = 18});
        const ExLabelTTF* caption =
            UI_Common::addLabel(line, getStringForIPhoneWithColon("tRemain"), kAnchorLeft, {0, lower}, {.size = 18});
        time->setAnchor(kAnchorLeft);
        time->setPosition({rightOf(caption) + 8, lower});
        if (heightOf(caption) > 0 && heightOf(caption) < time->contentHeight())
            time->setScale(heightOf(caption) / time->contentHeight());
        apply->setPosition({rightOf(time) + 8, lower});
        line->addChild(time, 1);
        rentalTime_ = time;
        if (left > 0)
            registActionForRefreshEquipExperienceRemainTime();
        else
            time->setColor(kSoftRed);
        line->setContentSize({std::max(rightOf(mark), rightOf(apply)), topOf(mark)});
        constexpr std::int64_t kNoticeSeconds = 10800;
        if (g_Country->getEquipmentRentalStatus() == RentalStatus::Running && left < kNoticeSeconds) {
            const OM_EquipmentRental* rental = g_Country->equipmentRental.get();
            const OM_HeroOfCity* selected = getSelectedHeroOfCity();
            const int chance = !rental || rental->getRemainTime() <= 0 || rental->heroId == -1 ? 3
                               : selected && selected->id == rental->heroId                    ? 10
                                                                                               : 5;
            if (nextRandom() % 10 < chance)
                showSimpleAnimationMessage(getStringForIPhone("tExpireNoticeEquipExperience"), 0xff7f00,
                                           ToastStyle::FromTop, 2.0);
        }
    }
    // Inside the title bar, beside the tabs: in the left column against them, or right of them where the city's badge
    // holds the left column; made smaller where the room is narrow, so that it covers neither tabs nor resources.
    const UI_ToggleMenu* tabs = tabs_.get();
    const bool leftColumn = !showsCityBadge();
    const float from =
        leftColumn ? bar->getButtonX_LeftAlign() + 3 * kRentalRowGap : (tabs ? rightOf(tabs) : 0) + kRentalRowGap;
    const float to = leftColumn ? (tabs ? leftOf(tabs) : bar->contentWidth() / 2) - kRentalRowGap
                                : bar->getButtonX_RightAlign() - kRentalRowGap;
    if (line->contentWidth() > 0 && to > from)
        line->setScale(std::min(
            1.0f, std::min((to - from) / line->contentWidth(), (bar->contentHeight() - 4) / line->contentHeight())));
    line->setAnchor({leftColumn ? 1.0f : 0.0f, 0.5f});
    line->setPosition({leftColumn ? to : from, bar->getButtonCY()});
    bar->addChild(line, 2);
    rentalLine_ = line;
}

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
    const std::int64_t left = g_Country->getRemainTimeForEquipExperience();
    if (left > 0) {
        time->setTime(left);
        time->setColor(kWhite);
        return;
    }
    rentalTimeOver_ = true;
    time->setTime(0);
    time->setColor(kSoftRed);
    // Read what is needed before the line, and maybe the popup, is made anew.
    runAction(call(this, &Popup::selectorTimeOver));
    time->stopAllActions();
}

void UI_FullPopupManageHero::selectorTimeOver() {
    const OM_EquipmentRental* rental = g_Country ? g_Country->equipmentRental.get() : nullptr;
    if (!rental || rental->heroId == -1) {
        showSimpleAnimationMessage(getStringForIPhone("tMsgTimeOverForEquipExperience"), 0xff7f00, ToastStyle::FromTop,
                                   2.0);
        refreshEquipExperienceUI();
        return;
    }
    showAlert(getStringForIPhone("tMsgTimeOverForEquipExperience"));
    refreshFullPopupManageHero(kEquipmentPage);
}

void UI_FullPopupManageHero::selectorExtendEquipExperience() {
    constexpr int kExtensionGroup = 6;
    const RowList items = baseTable().getBaseItemAryWithGroup(ItemGroup{kExtensionGroup});
    if (!items.empty())
        showUseItem(getStringForIPhone("tTitleTextExtendTimeForEquipExperience"), items, UseItemType::ExtendRental);
}
