// The settings block: small state that outlives a screen. Slots.h, GuideFlags.h and the model's histories work on it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kFreeEntry = -1;

struct MyGame {
    struct Attack {
        std::int64_t kingdom = kFreeEntry;
        std::int64_t time = 0;
        std::int64_t alliance = -1;
    };
    struct Recruit {
        int id = kFreeEntry;
        int value = 0; // unused in the premium history
        std::int64_t time = 0;

        bool operator==(const Recruit&) const = default;
    };
    struct Share {
        int id = kFreeEntry;
        int value = 0;

        bool operator==(const Share&) const = default;
    };

    std::optional<std::string> entryHost;
    int entryPort = 0;

    std::array<int, 100> tSlots{};
    std::array<std::int64_t, 30> tSlots64{};
    std::array<int, 100> preferences{};
    std::array<std::int64_t, 30> preferences64{};

    std::array<std::int16_t, 50> firstGuideFlags{};
    std::array<std::int16_t, 50> newStyleGuideFlags{};
    std::array<std::int16_t, 50> newStyleGuideTriggers{};
    std::array<std::int16_t, 100> clickHelpFlags{};

    std::array<Attack, 200> pvpAttacks{};
    std::array<Recruit, 10> normalRecruits{};
    std::array<Recruit, 100> premiumRecruits{};
    std::vector<std::int16_t> openedDetailQuests;
    std::vector<std::int16_t> checkedTriggerQuests;

    std::optional<std::string> lastVisitPage;
    std::array<Share, 50> shareHeroImages{}; // the value is the hero's picture
    std::array<Share, 100> sharesViewed{};
    std::array<Share, 100> shareMoments{}; // the value is the mission type
};

extern MyGame g_MyGame;

void saveFBLastVisitPage(std::optional<std::string> page);
void loadFBLastVisitPage();
