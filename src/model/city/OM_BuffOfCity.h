// The timed effects on a city: protection, battle boosts, faster replays.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/TimeWindows.h"
#include "tables/Catalogues.h"

class OM_BuffOfCity final : public OM_LinkedNode {
public:
    enum class Col { Type, Start, End, Value };

    void setData(Row row);
    static constexpr Col kKeyColumn = Col::Type;
    BuffType key() const { return type; }
    static BuffType keyOf(Row row) { return row.get<BuffType>(Col::Type); }

    std::int64_t getRemainTime() const { return time.getRemainTime(); }
    // Seconds left of a pause of so many hours after the buff's end.
    std::int64_t getCoolTimeRemain(int hours) const;

    BuffType type = BuffType::None;
    OM_RemainTimeInfo time;
    int value = -1; // per cent; the design value unless the server names another
};

class OM_BuffOfCityHeader final : public OM_LinkedList<OM_BuffOfCity> {
public:
    void setData(Rows rows, bool refill = true);

    OM_BuffOfCity* getBuffOfCity(IdOf<BuffType> type) const { return find(type.named()); }
    std::int64_t getRemainTime(IdOf<BuffType> type) const;
};
