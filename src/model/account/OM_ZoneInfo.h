// The zones (game servers) offered at login, and those where the account has a kingdom.
#pragma once

#include "model/OM_LinkedList.h"

#include <string>

// Full shuts out new players in takesNewPlayers; New and None don't affect it.
enum class ZoneMark { None = 0, New = 1, Full = 2 };

class OM_ZoneInfo final : public OM_LinkedNode {
public:
    enum class Col { Id, Name, Available, Mark, ServerState, Order };

    int key() const { return id; }
    void setData(Row row);
    // True puts this zone behind the other, the convention by which OM_Chat keeps its list newest
    // first, so order 1 comes before order 2.
    bool compareNode(const OM_ZoneInfo& other) const { return order > other.order; }
    // Both conditions count: an available zone marked Full is refused, and so is an unavailable
    // one marked New.
    bool takesNewPlayers() const { return available && mark != ZoneMark::Full; }

    int id = -1;
    std::string name;
    bool available = true;
    ZoneMark mark = ZoneMark::None;
    int serverState = -1;
    int order = 0;
};

class OM_ZoneInfoHeader final : public OM_LinkedList<OM_ZoneInfo> {
public:
    void setData(Rows rows);
    OM_ZoneInfo* getZoneInfo(int id) const { return find(id); }
    bool isExistAvailableZone() const;
};

class OM_MyZone final : public OM_LinkedNode {
public:
    enum class Col { Id, LastPlayTime };

    int key() const { return id; }
    void setData(Row row);

    int id = -1;
    std::int64_t lastPlayTime = -1;
};

class OM_MyZoneHeader final : public OM_LinkedList<OM_MyZone> {
public:
    // No sort here, unlike the zone list: OM_MyZone has no compareNode of its own.
    void setData(Rows rows) { replaceAll(rows); }
    OM_MyZone* getMyZone(int id) const { return find(id); }
    void addMyZone(int id);
};
