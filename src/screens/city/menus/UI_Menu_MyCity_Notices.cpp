// The main menu's badges, and the notices that come with them.
#include "screens/city/menus/UI_Menu_MyCity.h"

#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/OM_Country.h"
#include "model/events/OM_EventDaily.h"
#include "model/items/OM_EquipmentRental.h"
#include "model/mail/OM_MailBox.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/quests/QuestDoor.h"
#include "screens/shared/TutorialSupport.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/sprites/UI_OMBadge.h"
#include "widgets/time/UI_RemainTime.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kNoticeYellow = 0xFFFF00;
constexpr int kEquipmentGuideAtRental = 11;
constexpr int kMinutesPerHour = 60;
constexpr float kBadgeInset = 10;

// Stands in for a missing picture, so that a mark can always be shown and hidden.
Node* hiddenMark(Node* parent, Node* mark) {
    if (!mark)
        mark = place(parent, makeNode(), kAnchorCentre, {});
    mark->setZOrder(1);
    mark->setVisible(false);
    return mark;
}

bool isRentalOnOffer() {
    if (!isOn(Setting::EquipmentRental) || !g_Country || !g_Country->isValidEquipmentRental() || g_bTutorial)
        return false;
    const int level = g_Country->maxHeroLevel;
    // The level range leaves out its upper end: with a start of 5 and an end of 10, levels 5 to 9
    // qualify. A kingdom without any rental status also needs isUnlockEquipExperience.
    return getPreferenceConfig(Preference::EquipmentGuide) == kEquipmentGuideAtRental &&
           level >= setting(Setting::RentalStartHeroLevel) && level < setting(Setting::RentalGuideEndHeroLevel) &&
           (g_Country->getEquipmentRentalStatus() != RentalStatus::None || isUnlockEquipExperience());
}

// None for an event that is all but over.
std::optional<std::string> eventNoticeText(const OM_EventDaily& event, std::string_view startTextKey) {
    std::string timeLeft;
    // The time left comes from the event's own window if it has one, in seconds, and otherwise
    // from its end, in minutes. An all-day event has no time to show and gives the start text
    // alone.
    if (event.window) {
        const std::int64_t seconds = event.window->getRemainTime();
        if (seconds <= 0)
            return std::nullopt;
        timeLeft = formatText("%s: %s", getStringForIPhone("tRemain"), UI_RemainTime::getRemainTimeString(seconds));
    } else if (event.isAllDayEvent()) {
        return getStringForIPhone(startTextKey);
    } else {
        const int minutes = getRemainActiveEventTime(event.end);
        if (minutes <= 0)
            return std::nullopt;
        // 135 minutes become 2h 15m.
        timeLeft = formatText("%s: %dh %dm", getStringForIPhone("tRemain"), minutes / kMinutesPerHour,
                              minutes % kMinutesPerHour);
    }
    // Only a sale puts its start text above the time left; the other events show the time alone.
    if (event.type == DailyEventType::DiscountSale)
        return formatText("%s\n%s", getStringForIPhone(startTextKey), timeLeft);
    return timeLeft;
}

} // namespace

void UI_Menu_MyCity::addBadges() {
    mailBadge_ = addCountBadge(CityMenu::Mail);
    waitingListBadge_ = addCountBadge(CityMenu::Alliance);
    questBadge_ = addCountBadge(CityMenu::Quest);
    const auto addNewMark = [this](CityMenu menu) {
        return hiddenMark(bar(), addNewQuestMark(bar(), kAnchorTopLeft, markCorner(menu)));
    };
    newQuestMark_ = addNewMark(CityMenu::Quest);
    newHeroesMark_ = addNewMark(CityMenu::Manage);
    // The dungeon and PvP events both belong to Battle, so their badges share one corner. They
    // stay hidden for now: checkDailyEvent also refreshes a column, and init builds the columns
    // only after this.
    for (EventNotice* notice : {&discountSale_, &dungeonEvent_, &pvpEvent_})
        notice->badge = hiddenMark(
            bar(), UI_ProductionCostResource::addOnDailyEventBadge(bar(), kAnchorTopLeft, markCorner(notice->menu)));

    // These write to the badges made above, so they have to come last. They also settle whether
    // the "0" each badge starts with is seen.
    refreshNewMailBadge();
    refreshWaitingListCountBadge();
    refreshQuestBadge();
}

UI_OMBadge* UI_Menu_MyCity::addCountBadge(CityMenu menu) {
    const Node* button = buttonOf(menu);
    return place(bar(), UI_OMBadge::allocUI_OMBadge("0"), kAnchorTopRight,
                 {rightOf(button) - kBadgeInset, topOf(button) - kBadgeInset}, 1);
}

// The left corner, 10 below the button's top; the count badges take the right one, so a mark and a
// count can stand on the same button.
Point UI_Menu_MyCity::markCorner(CityMenu menu) const {
    const Node* button = buttonOf(menu);
    return {leftOf(button), topOf(button) - kBadgeInset};
}

void UI_Menu_MyCity::sparkleAt(const Node* mark) {
    // The particles start from the middle of the mark's bottom edge.
    startHarvestParticle(bar(), {leftOf(mark) + widthOf(mark) / 2, bottomOf(mark)}, 0);
}

// ---- Counts

void UI_Menu_MyCity::refreshNewMailBadge() {
    // The folders' counts are the server's, and may add up to more than an int holds.
    std::int64_t total = 0;
    if (g_Country && !g_bTutorial)
        for (int folder = 0; folder < kMailFolderCount; ++folder)
            total += g_Country->getNewMail(folder);
    const int count = static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
    // The text is rewritten only for a new positive number. Going from 3 to 0 and back to 3 just
    // hides and shows the badge.
    if (count > 0 && count != shownMailCount_) {
        shownMailCount_ = count;
        mailBadge_->refreshBadge(std::to_string(count));
    }
    mailBadge_->setVisible(count > 0);
}

void UI_Menu_MyCity::refreshWaitingListCountBadge() {
    // Only the alliance's owner and managers get the applicants' number; for others, and in any
    // tutorial, it is 0.
    const bool mayAdmit = g_Country && (g_Country->allianceOwner || g_Country->allianceManager);
    waitingListBadge_->showCount(mayAdmit && !isAnyTutorialRunning() ? g_Country->applicantCount : 0);
}

void UI_Menu_MyCity::refreshQuestBadge() {
    if (g_bTutorial) {
        questBadge_->setVisible(false);
        return;
    }
    const int count = g_Country ? std::max(g_Country->getCompletedQuestCount(), 0) : 0;
    if (count > 0 && count != shownQuestCount_)
        questBadge_->refreshBadge(std::to_string(count));
    // Recorded at 0 too, unlike the mail count, so going from 2 to 0 and back to 2 writes the text
    // again.
    shownQuestCount_ = count;
    questBadge_->setVisible(count > 0);
    // The animation runs only while the badge is on show.
    if (count > 0)
        questBadge_->startAni();
    else
        questBadge_->stopAni();
}

void UI_Menu_MyCity::refreshQuestButtonStatus(bool on) {
    buttonOf(CityMenu::Quest)->setCheckEndQuestGuide(on);
}

// ---- Marks and notices

void UI_Menu_MyCity::refreshNewHeroesBadge(double particleDelay) {
    const bool show = isRentalOnOffer();
    // Must be tested before the mark is shown below, or the change from hidden to shown would go
    // unseen and nothing would sparkle.
    if (show && !newHeroesMark_->isVisible())
        runAfter(static_cast<float>(particleDelay), {this, [this] { sparkleAt(newHeroesMark_); }});
    newHeroesMark_->setVisible(show);
    // The entry in the manage column follows the main mark, so that column must exist before the
    // first call.
    manage_->refreshNewHeroesBadge(show);
}

bool UI_Menu_MyCity::checkExistNewRecommendQuest() {
    if (g_bTutorial || !g_Country || !g_Country->isExistUnreadDetail(true)) {
        questNoticePending_ = false;
        newQuestMark_->setVisible(false);
        return false;
    }
    // Either the mark is already up or its reveal is on the way; in both cases the message has
    // been shown.
    if (newQuestMark_->isVisible() || questNoticePending_)
        return false;

    // Set before the delayed reveal, so a second call within those 0.05 seconds does not repeat
    // the message.
    questNoticePending_ = true;
    showTappedWarningMessage(getStringForIPhone("tST_20150309_013"));
    // Hands over from the pending flag to the visible mark, which then holds back further notices.
    const auto reveal = [this] {
        questNoticePending_ = false;
        newQuestMark_->setVisible(true);
        sparkleAt(newQuestMark_);
    };
    runAfter(0.05f, {this, reveal});
    return true;
}

bool UI_Menu_MyCity::checkOnDiscountSaleEvent(bool announce) {
    // A sale counts as announced only while its badge shows.
    discountSale_.given = discountSale_.badge->isVisible();
    return checkDailyEvent(discountSale_, announce);
}

bool UI_Menu_MyCity::checkOnDungeonEvent(bool announce) {
    return checkDailyEvent(dungeonEvent_, announce);
}

bool UI_Menu_MyCity::checkOnPvpEvent(bool announce) {
    return checkDailyEvent(pvpEvent_, announce);
}

bool UI_Menu_MyCity::checkDailyEvent(EventNotice& notice, bool announce) {
    // Done on every call, before the early returns, so the column's badge is refreshed even when
    // there is nothing to announce.
    columnOf(notice.menu)->refreshEventBadge(notice.event);
    const OM_EventDaily* event =
        g_Country && !g_bTutorial ? g_Country->getActiveDailyEventWithType(static_cast<int>(notice.event)) : nullptr;
    // The same event is still running and has had its notice, so its text is not even worked out.
    if (event && notice.given)
        return false;

    const auto text = event ? eventNoticeText(*event, notice.startTextKey) : std::nullopt;
    // No event, or one with no time left, clears the flag and so makes room for the next notice.
    notice.given = text.has_value();
    if (!text) {
        notice.badge->setVisible(false);
        return false;
    }
    if (announce && g_GameScene)
        showTappedWarningMessage(*text, kNoticeYellow);
    // The badge's handle is copied because this runs half a second later, long after the call has
    // returned.
    const auto reveal = [this, badge = notice.badge] {
        badge->setVisible(true);
        sparkleAt(badge);
    };
    runAfter(0.5f, {this, reveal});
    return true;
}

bool UI_Menu_MyCity::checkOn6thLand() {
    if (isAnyTutorialRunning() || !g_Country || !isOn(Setting::SixthLandUnlocked))
        return false;
    // Uses the same hero level as the PvP check; a setting of 0 lets everyone through.
    if (g_Country->maxHeroLevel < setting(Setting::PvpMinHeroLevel))
        return false;
    const int pause = setting(Setting::SixthLandNoticePeriod);
    // With a pause of 600 and a notice at 1000, nothing is said before 1600. Leaving here keeps
    // sixthLandNoticeGiven_ as it was, so an opening that falls within the pause can still be
    // announced afterwards.
    if (pause > 0 && serverNow() < getPreference64Config(Preference64::SixthLandNoticeTime) + pause)
        return false;

    // Stores the present state and takes out the previous one, so a closing is recorded as well
    // and the next opening counts as new.
    const bool wasGiven = std::exchange(sixthLandNoticeGiven_, isActiveFor6thLand());
    if (wasGiven || !sixthLandNoticeGiven_)
        return false;
    showTappedWarningMessage(getStringForIPhone_DBFirst("tST_20150318_002"), kNoticeYellow);
    // The time is stored only when a pause is set, since nothing else here reads it.
    if (pause > 0)
        setPreference64Config(Preference64::SixthLandNoticeTime, serverNow());
    return true;
}
