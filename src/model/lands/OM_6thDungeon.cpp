/*
 * Keeps the map's markers, at most one added per dungeon type, and tells the model listener about
 * unlocked ones.
 */
#include "model/lands/OM_6thDungeon.h"

#include "core/GlobalReset.h"
#include "model/ModelListener.h"

std::unique_ptr<OM_6thDungeonHeader> g_6thDungeonHeader;
Weak<OM_6thDungeon> g_6thDungeonSelected;
static const GlobalReset reset(g_6thDungeonHeader, g_6thDungeonSelected);

void OM_6thDungeon::setData(int dungeonType, int group, bool isUnlocked) {
    id = dungeonType;
    landGroup = group;
    unlocked = isUnlocked;
}

OM_6thDungeon& OM_6thDungeonHeader::addDungeon(int dungeonType, int landGroup, bool unlocked) {
    // A known marker is updated in place, so adding a type again makes no duplicate.
    OM_6thDungeon* known = getDungeon(dungeonType);
    OM_6thDungeon& marker = known ? *known : addNew();
    marker.setData(dungeonType, landGroup, unlocked);
    return marker;
}

// Several markers may share the group; each is reported, even one already unlocked.
void OM_6thDungeonHeader::unlockDungeon(int landGroup) {
    for (OM_6thDungeon& marker : *this) {
        if (marker.landGroup == landGroup) {
            marker.unlocked = true;
            modelListener().refresh6thDungeonStatus(marker.id);
        }
    }
}
