// The gifts waiting in an account's gift box until they are taken or expire.
#pragma once

#include <cstdint>

namespace realm {

struct Gift {
    std::int64_t id = 0;
    int text = 0; // of T_MailGift
    int rewardKind = 0;
    int rewardId = 0;
    int amount = 0;
    std::int64_t expires = 0;

    void fields(auto& field) {
        field("id", id);
        field("text", text);
        field("rewardKind", rewardKind);
        field("rewardId", rewardId);
        field("amount", amount);
        field("expires", expires);
    }
    bool operator==(const Gift&) const = default;
};

} // namespace realm
