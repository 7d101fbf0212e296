// What the realm remembers of a kingdom's account on the practice social network: the id it registered, the gifts it
// gave to friends today and the shares it was rewarded for.
#pragma once

#include <cstdint>
#include <vector>

namespace realm {

struct SocialGift {
    std::int64_t kingdom = 0; // the friend's
    std::int64_t friendId = 0;

    void fields(auto& field) {
        field("kingdom", kingdom);
        field("friendId", friendId);
    }
    bool operator==(const SocialGift&) const = default;
};

struct Social {
    std::int64_t accountId = -1; // on the social network; -1 until one is registered
    std::int64_t giftDay = 0;    // the start of the day whose gifts are listed
    std::vector<SocialGift> gifts;
    std::int64_t shareDay = 0; // the start of the day whose rewarded shares are counted
    int sharesToday = 0;
    std::vector<int> rewardedShares;

    void fields(auto& field) {
        field("accountId", accountId);
        field("giftDay", giftDay);
        field("gifts", gifts);
        field("shareDay", shareDay);
        field("sharesToday", sharesToday);
        field("rewardedShares", rewardedShares);
    }
    bool operator==(const Social&) const = default;
};

} // namespace realm
