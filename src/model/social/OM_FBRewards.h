// What the server keeps of the country's social life: gifts given, shares rewarded, invitation rewards, pages to visit.
#pragma once

#include "model/OM_LinkedList.h"

#include <optional>
#include <string>

// One gift, keyed by the country alone. keyOf reads from the raw row the same column that setData
// stores in countryId and key returns; these must change together, or an update would look for its
// entry under the wrong id.
class OM_FBGiftHistory final : public OM_LinkedNode {
public:
    enum class Col { CountryId, FriendId };

    static std::int64_t keyOf(Row row) { return row.getLong(Col::CountryId); }
    std::int64_t key() const { return countryId; }
    void setData(Row row);

    // Both ids are -1 until setData runs, so -1 must not be used as a real id in a lookup.
    std::int64_t countryId = -1;
    std::int64_t friendId = -1;
};

class OM_FBGiftHistoryHeader final : public OM_LinkedList<OM_FBGiftHistory> {
public:
    void setData(Rows rows, bool clear);
    OM_FBGiftHistory* getFindNode(std::int64_t countryId) const { return find(countryId); }
    // Either id is enough.
    bool isAlreadyGive(std::int64_t countryId, std::int64_t friendId) const;
};

class OM_FBRewardedShareID final : public OM_LinkedNode {
public:
    enum class Col { ShareId };

    // The id is the whole content of the row, which is why setData simply stores what keyOf reads.
    static int keyOf(Row row) { return row.getInt(Col::ShareId); }
    int key() const { return shareId; }
    void setData(Row row) { shareId = keyOf(row); }

    int shareId = -1;
};

class OM_FBRewardedShareIDListHeader final : public OM_LinkedList<OM_FBRewardedShareID> {
public:
    void setData(Rows rows, bool clear);
    bool isAlreadyRewarded(int shareId) const { return find(shareId) != nullptr; }
};

// One reward. The occasion is its key, but Invitations rows form a ladder of steps told apart by
// inviteCount, so for them the key does not single out one row.
class OM_FBInviteReward final : public OM_LinkedNode {
public:
    enum class Col { Occasion, InviteCount, RewardKind, RewardId, Quantity };
    enum class Occasion { None = -1, Gift = 0, Registration = 1, Invitations = 2 };

    Occasion key() const { return occasion; }
    void setData(Row row);

    Occasion occasion = Occasion::None;
    // Counts only for Invitations; the search for the next step passes over rows of the other
    // occasions whatever stands here.
    int inviteCount = 0;
    int rewardKind = 0;
    int rewardId = 0;
    int quantity = 0;
};

class OM_FBInviteRewardHeader final : public OM_LinkedList<OM_FBInviteReward> {
public:
    void setData(Rows rows) { replaceAll(rows); }
    // Suits an occasion that has a single row. Steps of the Invitations ladder share one key, so
    // they need the lookup by invite count below.
    OM_FBInviteReward* getFBInviteRewardWithRewardIdx(OM_FBInviteReward::Occasion occasion) const {
        return find(occasion);
    }
    // The next step above so many invitations.
    OM_FBInviteReward* getFBInviteRewardWithValuableInviteCount(int inviteCount) const;
};

// A page offered during a time window. It declares no key, so its list is replaced as a whole
// instead of being merged row by row.
class OM_FBVisitPage final : public OM_LinkedNode {
public:
    enum class Col { Page, Start, End, DisplayOrder };

    void setData(Row row);
    // The comparison is strict, as sorting requires: of two pages with equal displayOrder, neither
    // comes before the other.
    bool compareNode(const OM_FBVisitPage& other) const { return displayOrder < other.displayOrder; }
    bool isValidTime() const;

    std::string page;
    // Seconds on the same scale as serverNow, with which isValidTime compares them. Left at 0,
    // both ends close the window for every later time.
    std::int64_t start = 0;
    std::int64_t end = 0;
    int displayOrder = 0;
};

class OM_FBVisitPageHeader final : public OM_LinkedList<OM_FBVisitPage> {
public:
    void setData(Rows rows);
    std::optional<std::string> getFBVisitPage() const;
};
