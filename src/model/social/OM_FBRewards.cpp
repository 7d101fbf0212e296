/*
 * Fills the gift history, the rewarded shares, the invitation rewards and the pages to visit from
 * server rows, and answers questions about them. The row types read their own columns, while the
 * list headers decide whether incoming rows merge with, add to or replace what is held. Lookups
 * see the lists as last filled, so rows must be set before anything is asked. The page lookup also
 * depends on the server clock, so its answer can change without new data.
 */
#include "model/social/OM_FBRewards.h"

#include "core/GameTime.h"
#include "core/Strings.h"

void OM_FBGiftHistory::setData(Row row) {
    countryId = row.getLong(Col::CountryId);
    friendId = row.getLong(Col::FriendId);
}

// With clear set, the held gifts go first and the rows become the whole history. Without it they
// are merged into the held gifts by country id.
void OM_FBGiftHistoryHeader::setData(Rows rows, bool clear) {
    if (clear)
        freeList();
    updateByKey(rows);
}

bool OM_FBGiftHistoryHeader::isAlreadyGive(std::int64_t countryId, std::int64_t friendId) const {
    const auto matches = [&](const OM_FBGiftHistory& gift) {
        return gift.countryId == countryId || gift.friendId == friendId;
    };
    return findIf(matches) != nullptr;
}

void OM_FBRewardedShareIDListHeader::setData(Rows rows, bool clear) {
    if (clear)
        freeList();
    // A row carries nothing but the id that is its key, so an entry already listed has nothing to
    // update and only unknown ids need adding.
    addNewKeys(rows);
}

void OM_FBInviteReward::setData(Row row) {
    occasion = row.get<Occasion>(Col::Occasion);
    inviteCount = row.getCount(Col::InviteCount);
    rewardKind = row.getInt(Col::RewardKind);
    rewardId = row.getInt(Col::RewardId);
    quantity = row.getCount(Col::Quantity);
}

// Takes the lowest Invitations step strictly above the count. With steps at 5, 10 and 20, a count
// of 5 gives the step at 10, because a step just reached is no longer ahead, and a count of 20
// gives null.
OM_FBInviteReward* OM_FBInviteRewardHeader::getFBInviteRewardWithValuableInviteCount(int inviteCount) const {
    const auto isAhead = [inviteCount](const OM_FBInviteReward& step) {
        return step.occasion == OM_FBInviteReward::Occasion::Invitations && step.inviteCount > inviteCount;
    };
    return findSmallest(isAhead, [](const OM_FBInviteReward& step) { return step.inviteCount; });
}

void OM_FBVisitPage::setData(Row row) {
    page = trimmed(row.getUtfString(Col::Page));
    start = convert2TimeSec(row.getUtfString(Col::Start));
    end = convert2TimeSec(row.getUtfString(Col::End));
    displayOrder = row.getInt(Col::DisplayOrder);
}

// Both ends belong to the window: one from 100 to 200 is open at 100 and at 200, but not at 201. A
// window that ends before it starts is open at no time.
bool OM_FBVisitPage::isValidTime() const {
    const std::int64_t now = serverNow();
    return start <= now && now <= end;
}

void OM_FBVisitPageHeader::setData(Rows rows) {
    // The old pages are replaced before sorting, so the order is worked out over the new set
    // alone.
    replaceAll(rows);
    sort();
}

// Searches the open pages for the lowest displayOrder itself, so it does not depend on the list
// being sorted. The name is copied out and stays usable after setData replaces the pages; nullopt
// means that no page is open now.
std::optional<std::string> OM_FBVisitPageHeader::getFBVisitPage() const {
    const OM_FBVisitPage* first = findSmallest([](const OM_FBVisitPage& page) { return page.isValidTime(); },
                                               [](const OM_FBVisitPage& page) { return page.displayOrder; });
    return first ? std::optional(first->page) : std::nullopt;
}
