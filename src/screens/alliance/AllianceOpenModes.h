// Where an alliance's information or its member list was opened from. Both popups, and the slot that remembers the
// choice between them, speak of it in these numbers.
#pragma once

struct AllianceOpenModes {
    static constexpr int kOwnAllianceMode = 1;
    static constexpr int kJoinListMode = 2;
    static constexpr int kAllianceRankingMode = 3;
    static constexpr int kKingdomRankingMode = 4;
    static constexpr int kShortcutMode = 5;
};
