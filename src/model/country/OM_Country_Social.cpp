/*
 * Keeps the country's mail counters and its records of gifts, shares, invitations and visit pages.
 * The setters that take rows create their holder on first use, and the getters for social records
 * cope with a holder that does not exist yet.
 */
#include "model/OM_Country.h"

#include "model/mail/OM_MailBox.h"
#include "model/social/OM_FBRewards.h"
#include "tables/Settings.h"

#include <algorithm>

using Occasion = OM_FBInviteReward::Occasion;

void OM_Country::setMailBox(IdOf<MailFolder> folder, int total, int unread, Rows rows, Rows noticeRows) {
    ensure(mailBox).setMail(folder, total, unread, rows, noticeRows);
}

void OM_Country::setNewMail(IdOf<MailFolder> folder, int count) {
    watchingReports([&] {
        // The folder is checked before it serves as an index. An unknown one changes nothing, and
        // getNewMail answers 0 for it.
        if (isMailFolder(folder))
            newMail_[folder] = count;
    });
}

int OM_Country::getNewMail(IdOf<MailFolder> folder) const {
    return isMailFolder(folder) ? newMail_[folder] : 0;
}

void OM_Country::setFBGiftHistory(Rows rows, bool clear) {
    ensure(giftHistory_).setData(rows, clear);
}

// Without a history nothing counts as given.
bool OM_Country::isAlreadyGive(std::int64_t countryId, std::int64_t friendId) const {
    return giftHistory_ && giftHistory_->isAlreadyGive(countryId, friendId);
}

// Never below 0: a limit of 20 with 22 recorded gifts gives 0. Without a history the full limit
// remains.
int OM_Country::getFBRemainGiftCount() const {
    return std::max(setting(Setting::FacebookGiftsPerDay) - (giftHistory_ ? giftHistory_->count() : 0), 0);
}

void OM_Country::setFBShareRewardHistory(Rows rows, bool clear) {
    ensure(rewardedShares_).setData(rows, clear);
}

// The reverse of isAlreadyGive: until a history is set, every share counts as rewarded.
bool OM_Country::isAlreadyRewardedFBShareID(int shareId) const {
    return !rewardedShares_ || rewardedShares_->isAlreadyRewarded(shareId);
}

void OM_Country::setFBInviteRewardInfoHeader(Rows rows) {
    ensure(inviteRewards_).setData(rows);
}

OM_FBInviteReward* OM_Country::getFBInviteRewardForGift() const {
    return inviteRewards_ ? inviteRewards_->getFBInviteRewardWithRewardIdx(Occasion::Gift) : nullptr;
}

OM_FBInviteReward* OM_Country::getFBInviteRewardForRegist() const {
    return inviteRewards_ ? inviteRewards_->getFBInviteRewardWithRewardIdx(Occasion::Registration) : nullptr;
}

// Looks up by the current valuableInviteCount, not by occasion as the two getters above do.
OM_FBInviteReward* OM_Country::getFBInviteRewardOfNextInvite() const {
    return inviteRewards_ ? inviteRewards_->getFBInviteRewardWithValuableInviteCount(valuableInviteCount) : nullptr;
}

void OM_Country::setFBVisitPageHeader(Rows rows) {
    ensure(visitPages_).setData(rows);
}

std::optional<std::string> OM_Country::getFBVisitPage() const {
    return visitPages_ ? visitPages_->getFBVisitPage() : std::nullopt;
}
