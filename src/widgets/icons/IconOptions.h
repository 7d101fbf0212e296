// What the icon and reward makers of UI_Common take besides parent and place.
#pragma once

#include "tables/Catalogues.h"
#include "widgets/Style.h"

#include <optional>
#include <string_view>

inline constexpr std::string_view kIconBoxFrame = "Icon_box_back.png";
inline constexpr std::string_view kAmountBoxFrame = "Icon_box_amount.png";
inline constexpr std::string_view kTrophyFrame = "ui_ranking_trophy.png";
inline constexpr std::string_view kPremiumPointFrame = "11_resource icon_pp.png";

inline constexpr int kStandingSoldierCount = -1; // as many as stand in the current city
inline constexpr int kUnknownSoldierCount = -2;  // shown as "?"

struct SoldierIconOptions {
    bool grey = false;
    bool selectable = false;    // wears the selection frame
    std::optional<int> count{}; // without one there is no amount box
    Color3B colour = kWhite;    // of the count
};

struct CountryIconOptions {
    Length scale = 1;
    std::optional<int> warMedals{}; // shows their class in place of the faction, where there are classes
    bool warMedalHelp = false;
    int priority = TouchPriority::Default;
};

// The id is a resource, a soldier type or an item; the other kinds have none.
struct RewardInfo {
    IdOf<RewardKind> kind = RewardKind::None;
    int id = 0;
    int quantity = 0;
};

struct RewardUnitOptions {
    Length fontSize = 20;
    Length iconScale = 0.5; // of an icon 60 points high
    Color3B colour = kWhite;
    bool withHelp = false;
};
