// The markers of the dungeons on the 6th-land map.
#pragma once

#include "model/OM_LinkedList.h"

class OM_6thDungeon final : public OM_LinkedNode {
public:
    void setData(int dungeonType, int group, bool isUnlocked);
    int key() const { return id; }

    int id = -1; // the dungeon type
    int landGroup = -1;
    bool unlocked = false;
};

class OM_6thDungeonHeader final : public OM_LinkedList<OM_6thDungeon> {
public:
    OM_6thDungeon& addDungeon(int dungeonType, int landGroup, bool unlocked);
    OM_6thDungeon* getDungeon(int dungeonType) const { return find(dungeonType); }
    void unlockDungeon(int landGroup);
};

// There while the 6th-land map is.
extern std::unique_ptr<OM_6thDungeonHeader> g_6thDungeonHeader;
extern Weak<OM_6thDungeon> g_6thDungeonSelected;
