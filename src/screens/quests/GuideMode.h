// What a running quest guide leads the player to do.
#pragma once

enum class GuideMode {
    Upgrade = 1,
    Construct = 2,
    Dungeon = 3,
    Train = 4,
    OpenBuilding = 5,
    SubMenu = 6,
    Kingdom = 7,
    Battle = 8,
    Research = 9,
    HallOfHeroes = 10
};

bool isQuestGuideIn(GuideMode mode);
