// The typed getters of whatever holds wire values by position: an array, and a row that may be missing.
#pragma once

#include "wire/SFSDataWrapper.h"

#include <algorithm>
#include <cstdint>
#include <string>

class SFSArray;
class SFSObject;

// Self gives at(Column), which reads as NULL outside its values; each getter converts that value.
template <class Self>
class ColumnGetters {
public:
    static constexpr std::int32_t kMostCount = 999'999'999;

    bool isNull(Column column) const { return at(column).isNull(); }
    std::int8_t getByte(Column column) const { return at(column).toByte(); }
    std::uint8_t getUnsignedByte(Column column) const { return at(column).toUnsignedByte(); }
    std::int16_t getShort(Column column) const { return at(column).toShort(); }
    std::int32_t getInt(Column column) const { return at(column).toInt(); }
    std::int64_t getLong(Column column) const { return at(column).toLong(); }
    // A count of things (soldiers, items, boxes): what lies below 0 reads as 0, and what lies past kMostCount as
    // kMostCount, so that two counts add up, or one comes off another, within an int whatever the server sent.
    std::int32_t getCount(Column column) const {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(at(column).toLong(), 0, kMostCount));
    }
    // A number that is added to or taken from another (a threat, medals, a level): what lies past kMostCount either
    // way reads as that, so that such a sum or difference stays within an int whatever the server sent.
    std::int32_t getBounded(Column column) const {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(at(column).toLong(), -kMostCount, kMostCount));
    }
    std::string getUtfString(Column column) const { return at(column).toUtfString(); }
    const SFSArray* getSFSArray(Column column) const { return at(column).array(); }
    const SFSObject* getSFSObject(Column column) const { return at(column).object(); }

    bool operator==(const ColumnGetters&) const = default;

private:
    const SFSDataWrapper& at(Column column) const { return static_cast<const Self&>(*this).at(column); }
};
