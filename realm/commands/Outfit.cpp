// What heroes wear: their own pieces put on and taken off, and the rented set lent to one of them and made to last.
#include "realm/Call.h"
#include "realm/rules/Costs.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/Rows.h"

#include <algorithm>

namespace realm {

namespace {

enum EquipError {
    kStale = 2,         // the hero, the piece or what he wears is not as the client has it
    kLevelTooLow = 3,   // also a hero below the rented set's level
    kCommandShort = 4,  // the troops would need more command than is left
    kInventoryFull = 5, // also for the pieces that make way for the rented set
};
enum ExtendError { kNoItem = 1, kShortOfJewels = 2, kNotAnExtension = 3 };

constexpr int kRentalSetting = 160;
constexpr int kExtensionGroup = 6;

int levelOf(const Tables& tables, const Piece& piece) {
    return tables["B_EquipmentType"].find(piece.type)["level"];
}

const Piece* wornIn(const Tables& tables, const City& city, Id heroId, int category) {
    for (const Piece& piece : city.equipment)
        if (piece.wearer == heroId && categoryOf(tables, piece.type) == category)
            return &piece;
    return nullptr;
}

bool rentalRuns(const Kingdom& kingdom, Time now) {
    return kingdom.rental.exists() && kingdom.rental.end > now;
}

SFSArray pieceRows(const Tables& tables, const std::vector<const Piece*>& pieces) {
    SFSArray rows;
    for (const Piece* piece : pieces)
        rows.add(pieceRow(tables, *piece));
    return rows;
}

// Parameters: the piece taken off (-1 none), the piece put on (-1 none), the hero, the tutorial's two. What is taken
// off must be what the hero wears; a piece put on may come from the inventory or from another hero.
SFSDataWrapper equip(const Call& call) {
    enum Param { kTakeOff = 2, kPutOn, kHero };
    City& city = call.city();
    Hero& hero = heroAt(call, kHero, kStale);
    const Id takeOffId = call.params.getLong(kTakeOff);
    const Id putOnId = call.params.getLong(kPutOn);
    require(takeOffId != -1 || putOnId != -1, kStale);
    Piece* takeOff = takeOffId == -1 ? nullptr : findPiece(city, takeOffId);
    Piece* putOn = putOnId == -1 ? nullptr : findPiece(city, putOnId);
    require((takeOffId == -1 || (takeOff && takeOff->wearer == hero.id)) && (putOnId == -1 || putOn), kStale);
    require(!putOn || putOn->wearer != hero.id, kStale);

    if (putOn) {
        // Only the piece in the same slot may make way for it.
        const Piece* inSlot = wornIn(call.tables, city, hero.id, categoryOf(call.tables, putOn->type));
        require(inSlot == takeOff, kStale);
        require(hero.level >= levelOf(call.tables, *putOn), kLevelTooLow);
        if (putOn->isWorn()) {
            const Hero* other = findBy(city.heroes, &Hero::id, putOn->wearer);
            require(!other || leadershipOf(call.tables, *other) <=
                                  commandWith(call.tables, *other, piecesOf(city, other->id, putOn)),
                    kCommandShort);
        }
    }
    require(leadershipOf(call.tables, hero) <= commandWith(call.tables, hero, piecesOf(city, hero.id, takeOff, putOn)),
            kCommandShort);
    // Into the inventory go the piece taken off, out of it the piece put on, if it lay there.
    const int inventoryAfter = inventoryCount(city) + (takeOff ? 1 : 0) - (putOn && !putOn->isWorn() ? 1 : 0);
    require(inventoryAfter <= city.equipmentCapacity || inventoryAfter <= inventoryCount(city), kInventoryFull);

    Kingdom& kingdom = call.kingdom();
    if (putOn && kingdom.rental.heroId == hero.id)
        kingdom.rental.heroId = kNotWorn; // his own piece sends the rented set back
    std::vector<const Piece*> changed;
    if (takeOff) {
        takeOff->wearer = kNotWorn;
        changed.push_back(takeOff);
    }
    if (putOn) {
        putOn->wearer = hero.id;
        changed.push_back(putOn);
    }
    return bodyOf(pieceRows(call.tables, changed));
}

SFSDataWrapper rentalInfo(const Call& call) {
    return bodyOf(rentalRow(call.shownKingdom()));
}

int rentalLevel(const Tables& tables) {
    int level = -1;
    for (const content::Record& row : tables["B_EquipmentRental"].records())
        level = std::max(level, static_cast<int>(tables["B_EquipmentType"].find(row["type"])["level"]));
    return level;
}

// Parameter 2: the hero who gets the set, or -1 to take it back. His own pieces go to the inventory.
SFSDataWrapper lendRental(const Call& call) {
    require(call.tables.setting(kRentalSetting) > 0 && !call.tables["B_EquipmentRental"].records().empty(), kStale);
    Kingdom& kingdom = call.kingdom();
    City& city = call.city();
    require(rentalRuns(kingdom, call.now), kStale);
    const Id heroId = call.params.getLong(2);
    std::vector<const Piece*> changed;
    if (heroId == -1) {
        require(kingdom.rental.heroId != kNotWorn, kStale);
        kingdom.rental.heroId = kNotWorn;
        return bodyOf(rentalRow(kingdom), SFSArray{});
    }
    Hero& hero = heroAt(call, 2, kStale);
    require(kingdom.rental.heroId != hero.id, kStale);
    require(hero.level >= rentalLevel(call.tables), kLevelTooLow);
    const std::vector<const Piece*> own = piecesOf(city, hero.id);
    require(own.empty() || inventoryCount(city) + static_cast<int>(own.size()) <= city.equipmentCapacity,
            kInventoryFull);
    // The set itself adds no command: without his own pieces the troops must still fit.
    require(leadershipOf(call.tables, hero) <= commandWith(call.tables, hero, {}), kCommandShort);
    for (Piece& piece : city.equipment)
        if (piece.wearer == hero.id) {
            piece.wearer = kNotWorn;
            changed.push_back(&piece);
        }
    kingdom.rental.heroId = hero.id;
    kingdom.rental.cityId = city.id;
    return bodyOf(rentalRow(kingdom), pieceRows(call.tables, changed));
}

// Parameters: the item, whether it is bought (1) or owned (0), how many the player has, and its value as seen.
SFSDataWrapper extendRental(const Call& call) {
    enum Param { kItem = 2, kPay };
    Kingdom& kingdom = call.kingdom();
    call.city();
    require(kingdom.rental.exists(), kNotAnExtension);
    const content::Record item = call.tables["B_Item"].find(call.params.getInt(kItem));
    require(item && item["group"] == kExtensionGroup && item["seconds"] > 0, kNotAnExtension);
    spendItem(call, item, call.params.getInt(kPay) != 0, kNoItem, kShortOfJewels);
    // An expired rental starts again from now.
    kingdom.rental.end = std::max<Time>(kingdom.rental.end, call.now) + item["seconds"];
    return bodyOf(rentalRow(kingdom), refreshRow(call.realm.world, kingdom), itemRows(kingdom));
}

constexpr Command kCommands[] = {
    {"hero.equip", equip},
    {"country.info.rentalequip", rentalInfo},
    {"rentalequip.hero", lendRental},
    {"rentalequip.extend", extendRental},
};

} // namespace

Commands outfitCommands() {
    return kCommands;
}

} // namespace realm
