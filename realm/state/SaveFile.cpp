#include "realm/state/SaveFile.h"

#include "realm/Log.h"
#include "realm/state/Files.h"
#include "realm/state/Secrets.h"
#include "wire/NSData.h"
#include "wire/Row.h"
#include "wire/SFSObject.h"

namespace realm {

namespace {

template <class T>
SFSDataWrapper toWire(T& value) {
    if constexpr (std::is_integral_v<T>) {
        return Long(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Utf(value);
    } else if constexpr (std::is_same_v<T, Amounts>) {
        SFSArray rows;
        for (auto [key, amount] : value)
            rows.add(SFSArray{Int(key), Int(amount)});
        return rows;
    } else if constexpr (std::is_same_v<T, SFSArray>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        SFSArray list;
        for (auto& element : value)
            list.add(toWire(element));
        return list;
    } else {
        SFSObject record;
        auto write = [&](std::string_view name, auto& field) { record.put(name, toWire(field)); };
        value.fields(write);
        return record;
    }
}

// A field that an older save lacks keeps its default.
template <class T>
void fromWire(const SFSDataWrapper& stored, T& value) {
    if (stored.isNull())
        return;
    if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(stored.toLong());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = stored.text();
    } else if constexpr (std::is_same_v<T, Amounts>) {
        for (Row row : Rows(stored.array()))
            value[row.getInt(0)] = row.getInt(1);
    } else if constexpr (std::is_same_v<T, SFSArray>) {
        if (const SFSArray* array = stored.array())
            value = *array;
    } else if constexpr (std::ranges::range<T>) {
        const Row list = stored.array();
        for (int i = 0; i < list.size(); ++i)
            fromWire(list.at(i), value.emplace_back());
    } else if (const SFSObject* record = stored.object()) {
        auto read = [&](std::string_view name, auto& field) { fromWire(record->at(name), field); };
        value.fields(read);
    }
}

// One line a stored value, its path of field names and indices first.
template <class T>
void describe(const std::string& path, T& value, std::string& lines) {
    if constexpr (std::is_integral_v<T>) {
        lines += path + ' ' + std::to_string(value) + '\n';
    } else if constexpr (std::is_same_v<T, std::string>) {
        lines += path + ' ' + value + '\n';
    } else if constexpr (std::is_same_v<T, Amounts>) {
        for (auto [key, amount] : value)
            describe(path + '.' + std::to_string(key), amount, lines);
    } else if constexpr (std::is_same_v<T, SFSArray>) {
        lines += path + ' ' + value.getHexDump() + '\n';
    } else if constexpr (std::ranges::range<T>) {
        int index = 0;
        for (auto& element : value)
            describe(path + '.' + std::to_string(index++), element, lines);
    } else {
        auto field = [&](std::string_view name, auto& member) {
            describe(path.empty() ? std::string(name) : path + '.' + std::string(name), member, lines);
        };
        value.fields(field);
    }
}

// The highest id that a player's record holds, so that a world whose last id fell behind goes on above it. The
// rivals' and the seeded alliances' ids lie in ranges of their own, and buildings and research count on their own.
template <class T>
void findHighestId(std::string_view name, T& value, Id& highest) {
    if constexpr (std::is_integral_v<T>) {
        if (name == "id" || name == "battleKey")
            highest = std::max<Id>(highest, value);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Amounts> || std::is_same_v<T, SFSArray>) {
    } else if constexpr (std::ranges::range<T>) {
        for (auto& element : value)
            findHighestId(name, element, highest);
    } else {
        auto field = [&](std::string_view fieldName, auto& member) { findHighestId(fieldName, member, highest); };
        value.fields(field);
    }
}

bool isIntact(std::span<const std::uint8_t> file) {
    return file.size() > kDigestLength &&
           std::ranges::equal(file.first(kDigestLength), digestOf(file.subspan(kDigestLength)));
}

void setAside(const std::filesystem::path& path) {
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = path.string() + ".damaged-" + std::to_string(number);
    std::filesystem::rename(path, aside);
    log("the save was damaged and is now " + aside.string() + "; starting afresh");
}

} // namespace

std::optional<std::string> describeSave(const std::filesystem::path& path) {
    const std::optional<Bytes> file = readFile(path);
    if (!file || !isIntact(*file))
        return std::nullopt;
    World world;
    fromWire(SFSObject::newFromBinaryData(std::span(*file).subspan(kDigestLength)), world);
    std::string lines;
    describe("", world, lines);
    return lines;
}

World loadWorld(const std::filesystem::path& path) {
    World world;
    if (!std::filesystem::exists(path))
        return world;

    const std::optional<Bytes> file = readFile(path);
    if (file && isIntact(*file))
        fromWire(SFSObject::newFromBinaryData(std::span(*file).subspan(kDigestLength)), world);
    else
        setAside(path);
    Id highest = 0;
    findHighestId("", world.accounts, highest);
    world.lastId = std::max(world.lastId, highest);
    return world;
}

bool saveWorld(const std::filesystem::path& path, const World& world) {
    World copy = world; // fields() hands out references to write through
    NSData records;
    try {
        records = toWire(copy).object()->toBinary();
    } catch (const WireOverflow& overflow) {
        log(std::string("the world holds ") + overflow.what() + ", more than its save can; the last save stays");
        return false;
    }
    // A save replaces the last one only when it reads back as the world it was made of.
    World reread;
    fromWire(SFSObject::newFromBinaryData(records), reread);
    reread.mailBoxSizes = world.mailBoxSizes;
    if (reread != world) {
        log("the world would not read back from its save; the last save stays");
        return false;
    }
    const std::string digest = digestOf(records.bytes());

    Bytes file(digest.begin(), digest.end());
    file.insert(file.end(), records.bytes().begin(), records.bytes().end());
    return writeFileAtomically(path, file);
}

} // namespace realm
