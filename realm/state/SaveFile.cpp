#include "realm/state/SaveFile.h"

#include "realm/Log.h"
#include "realm/state/Files.h"
#include "realm/state/RecordForm.h"
#include "realm/state/Secrets.h"
#include "realm/state/Store.h"
#include "wire/NSData.h"
#include "wire/Row.h"
#include "wire/SFSObject.h"

namespace realm {

namespace {

constexpr const char* kOldSaveFileName = "realm.save";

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
    } else if constexpr (isSealed<T>) {
        auto copy = *value;
        describe(path, copy, lines);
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
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Amounts> || std::is_same_v<T, SFSArray> ||
                         isSealed<T>) {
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

// The save of the world as one file, as the realm kept it before its database: read once and moved over.
std::optional<World> readOldSave(const std::filesystem::path& path) {
    const std::optional<Bytes> file = readFile(path);
    if (!file || !isIntact(*file)) {
        log("the old save " + path.string() + " is damaged; it stays where it is");
        return std::nullopt;
    }
    World world;
    fromWire(SFSObject::newFromBinaryData(std::span(*file).subspan(kDigestLength)), world);
    return world;
}

void moveTheOldSaveOver(const std::filesystem::path& path) {
    const std::filesystem::path old = path.parent_path() / kOldSaveFileName;
    if (path.empty() || old == path || std::filesystem::exists(path) || !std::filesystem::exists(old))
        return;
    std::optional<World> world = readOldSave(old);
    if (world && Store(path).commit(*world, {.everything = true})) {
        std::filesystem::rename(old, old.string() + ".moved");
        log("the save " + old.string() + " is now in " + path.string());
    }
}

} // namespace

void goOnAboveItsIds(World& world) {
    Id highest = 0;
    findHighestId("", world.accounts, highest);
    world.lastId = std::max(world.lastId, highest);
}

std::unique_ptr<Store> openStore(const std::filesystem::path& path) {
    moveTheOldSaveOver(path);
    return std::make_unique<Store>(path);
}

std::optional<std::string> describeSave(const std::filesystem::path& path) {
    std::optional<World> world = Store::read(path);
    if (!world)
        return std::nullopt;
    std::string lines;
    describe("", *world, lines);
    return lines;
}

World loadWorld(const std::filesystem::path& path) {
    World world = openStore(path)->load();
    goOnAboveItsIds(world);
    return world;
}

bool saveWorld(const std::filesystem::path& path, const World& world) {
    const std::unique_ptr<Store> store = openStore(path);
    store->load();
    World copy = world; // fields() hands out references to read through
    return store->commit(copy, {.everything = true});
}

} // namespace realm
