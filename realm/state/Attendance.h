// What the realm remembers of a kingdom's attendance and of the presents its allies left for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace realm {

// The days of the running month on which the kingdom came by, and what it has claimed today.
struct Attendance {
    int month = 0;   // year × 100 + month
    int lastDay = 0; // year × 10000 + month × 100 + day of the last visit
    int stamps = 0;  // days of the month with a visit
    int claims = 0;  // rewards claimed on the last day
    // What each bonus arrow of the last day strikes, kept once drawn so that no new key after a restart draws again.
    std::vector<int> rolls;

    void fields(auto& field) {
        field("month", month);
        field("lastDay", lastDay);
        field("stamps", stamps);
        field("claims", claims);
        field("rolls", rolls);
    }
    bool operator==(const Attendance&) const = default;
};

// A box one kingdom leaves for another; the giver's id names it, so a giver leaves one at a time.
struct Present {
    std::int64_t giver = 0;
    std::string giverName;
    bool opened = false;
    int rewardKind = 0;
    int rewardId = 0;
    int amount = 0;

    void fields(auto& field) {
        field("giver", giver);
        field("giverName", giverName);
        field("opened", opened);
        field("rewardKind", rewardKind);
        field("rewardId", rewardId);
        field("amount", amount);
    }
    bool operator==(const Present&) const = default;
};

// A gift of R_AllyGift, by its row, that the rivals of one alliance have left a member.
struct AllyGiftGiven {
    std::int64_t alliance = 0;
    int row = 0;

    void fields(auto& field) {
        field("alliance", alliance);
        field("row", row);
    }
    bool operator==(const AllyGiftGiven&) const = default;
};

} // namespace realm
