// The blacksmith: buying and selling pieces, intensifying, blessing, identifying and merging them.
#include "realm/rules/Costs.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/Rows.h"
#include "realm/state/Counts.h"

#include <algorithm>

namespace realm {

namespace {

// The city's equipment is not as the client has it: a price, a step or a count differs.
constexpr int kOutOfStep = 1;

enum ItemId { kIdentifyItem = 66, kIntensifyStone = 67, kBlessItem = 152 };
enum Setting {
    kBlessSuccessBonus = 166,
    kEquipmentTradeCost = 145,
    kSafeIntensifyLimit = 159,
    kSynthesisFromStep = 158,
    kSynthesisOffered = 163,
};
enum BlacksmithAbility { kSuccessBonus = 0, kEquipmentLevel = 1 };

const Building* blacksmithOf(const City& city) {
    return findBy(city.buildings, &Building::type, building::Blacksmith);
}

int blacksmithAbility(const Call& call, int index, int without) {
    const Building* blacksmith = blacksmithOf(call.city());
    return blacksmith && blacksmith->level > 0 ? abilityOf(call.tables, *blacksmith, index) : without;
}

// A worn piece leaves the city, sold or spent, only while its wearer's troops still fit his command without it, as
// they must when it is taken off.
void requireMayLeave(const Call& call, const Piece& piece) {
    const City& city = call.city();
    const Hero* wearer = piece.isWorn() ? findBy(city.heroes, &Hero::id, piece.wearer) : nullptr;
    require(!wearer || leadershipOf(call.tables, *wearer) <=
                           commandWith(call.tables, *wearer, piecesOf(city, wearer->id, &piece)),
            kOutOfStep);
}

// Parameter 2 names a piece of the caller's city; refuses with the code when it has none of that id.
Piece& pieceOf(const Call& call, int missingError) {
    Piece* piece = findPiece(call.city(), call.params.getLong(2));
    require(piece, missingError);
    return *piece;
}

// Spends an owned item, or buys it at its price or, on a sale day, at its sale price: the payment flag decides.
void payWithItem(const Call& call, int item, int pay, int shortError) {
    require(pay == kOwned || pay == kBuy || pay == kBuyAtSalePrice, shortError);
    spendItemPaidAs(call, call.tables["B_Item"].find(item), pay, shortError, shortError);
}

SFSDataWrapper list(const Call& call) {
    const City& city = call.shownCity();
    return bodyOf(equipmentRows(call.tables, city), equipmentBonusRows(city));
}

SFSDataWrapper buy(const Call& call) {
    enum { kShortOfGold = 2, kNotSold = 3, kInventoryFull = 4 };
    City& city = call.city();
    const int type = call.params.getInt(2);
    const content::Record design = call.tables["B_EquipmentType"].find(type);
    require(design && design["level"] <= blacksmithAbility(call, kEquipmentLevel, 1), kNotSold);
    require(call.params.getInt(3) == design["price"], kOutOfStep);
    require(city.resources[resource::Gold] >= design["price"], kShortOfGold);
    require(inventoryCount(city) < city.equipmentCapacity, kInventoryFull);

    city.resources[resource::Gold] -= design["price"];
    const Piece& piece = city.equipment.emplace_back(Piece{.id = call.realm.world.newId(), .type = type});
    return bodyOf(pieceRow(call.tables, piece), resourceRows(city));
}

SFSDataWrapper sell(const Call& call) {
    enum { kNoSuchPiece = 2 };
    City& city = call.city();
    Piece& piece = pieceOf(call, kNoSuchPiece);
    const int price = salePrice(call.tables, piece);
    require(call.params.getInt(3) == price, kOutOfStep);
    requireMayLeave(call, piece);
    if (storesPerResource(call.tables))
        require(std::int64_t{city.resources[resource::Gold]} + price <=
                    storageOf(call.tables, city, StorageGroup::Gold),
                kOutOfStep);

    if (piece.identified && call.tables.setting(kEquipmentTradeCost) > 0)
        for (const content::Record& cost : call.tables["B_EquipmentTradeCost"].records())
            if (cost["lowStep"] <= piece.step && piece.step <= cost["highStep"] && cost["item"] != -1)
                addUpToTheLargest(call.kingdom().items[cost["item"]], cost["count"]);
    addUpToTheLargest(city.resources[resource::Gold], price);
    std::erase_if(city.equipment, [&](const Piece& other) { return other.id == piece.id; });
    return bodyOf(resourceRows(city));
}

// The chance of the next step, in per cent: the step's own, the blacksmith's, a blessing's and that of past failures.
int successPercent(const Call& call, const Piece& piece, const content::Record& next) {
    int percent = std::max(next["successPercent"], 0) + blacksmithAbility(call, kSuccessBonus, 0);
    if (piece.blessing > 0)
        percent += call.tables.setting(kBlessSuccessBonus);
    for (const content::Record& fail : call.tables["B_EquipIntensificationFail"].records({{"step", piece.step + 1}}))
        if (fail["lowFails"] <= piece.failCount && piece.failCount <= fail["highFails"]) {
            percent += fail["addedPercent"];
            break;
        }
    return std::min(percent, 100);
}

// Parameter 3 is the step the player saw. A failure costs a step, unless the piece is blessed or the try is safe.
SFSDataWrapper intensify(const Call& call, bool safe) {
    enum { kNoSuchPiece = 2, kNoMaterials = 3, kStepRefused = 4 };
    Piece& piece = pieceOf(call, kNoSuchPiece);
    require(piece.identified, kNoSuchPiece);
    require(call.params.getInt(3) == piece.step, kOutOfStep);
    const int category = categoryOf(call.tables, piece.type);
    const int limit = call.tables.setting(kSafeIntensifyLimit);
    require(piece.step < topStep(call.tables, category) && (limit <= 0 || piece.step < limit - 1), kStepRefused);
    const content::Record next =
        call.tables["B_EquipmentIntensification"].find({{"category", category}, {"step", piece.step + 1}});
    require(static_cast<bool>(next), kStepRefused);

    Amounts& items = call.kingdom().items;
    require(items[next["item"]] >= next["itemCount"], kNoMaterials);
    if (safe)
        payWithItem(call, kIntensifyStone, call.params.getInt(4), kNoMaterials);
    items[next["item"]] -= next["itemCount"];

    const bool succeeded = draw(call.realm.drawKey, piece, 100) < successPercent(call, piece, next);
    if (succeeded) {
        ++piece.step;
        piece.failCount = 0;
    } else {
        ++piece.failCount;
        if (!safe && piece.blessing == 0)
            piece.step = std::max(piece.step - 1, 0);
    }
    const SFSArray row = pieceRow(call.tables, piece);
    if (safe)
        return bodyOf(Byte(succeeded ? 1 : 0), row, refreshRow(call.realm.world, call.kingdom()),
                      itemRows(call.kingdom()));
    return bodyOf(Byte(succeeded ? 1 : 0), row, itemRows(call.kingdom()));
}

SFSDataWrapper intensifyPlain(const Call& call) {
    return intensify(call, false);
}

SFSDataWrapper intensifySafe(const Call& call) {
    return intensify(call, true);
}

SFSDataWrapper bless(const Call& call) {
    enum { kNoSuchPiece = 2, kShortOfCost = 3, kAlreadyBlessed = 4 };
    Piece& piece = pieceOf(call, kNoSuchPiece);
    require(piece.blessing == 0, kAlreadyBlessed);
    payWithItem(call, kBlessItem, call.params.getInt(3), kShortOfCost);
    piece.blessing = 1;
    return bodyOf(pieceRow(call.tables, piece), refreshRow(call.realm.world, call.kingdom()), itemRows(call.kingdom()));
}

SFSDataWrapper identifyPiece(const Call& call) {
    enum { kNoSuchPiece = 2, kShortOfCost = 3 };
    Piece& piece = pieceOf(call, kNoSuchPiece);
    require(!piece.identified, kNoSuchPiece);
    payWithItem(call, kIdentifyItem, call.params.getInt(3), kShortOfCost);
    identify(call.tables, call.realm.drawKey, piece);
    return bodyOf(pieceRow(call.tables, piece), itemRows(call.kingdom()), refreshRow(call.realm.world, call.kingdom()));
}

// The per cent that the row of the table whose range holds the difference takes off; 100 when none does.
int decrease(const Tables& tables, std::string_view table, int difference) {
    const std::optional<content::Record> band = bandHolding(tables[table].records(), difference);
    return band ? (*band)["percent"] : 100;
}

// Parameters 2 to 4: the target, the step the player saw, and the material, which is used up whatever comes of it.
SFSDataWrapper synthesis(const Call& call) {
    enum { kNoSuchPiece = 2, kNotAsSeen = 3, kNotAllowed = 4 };
    City& city = call.city();
    Piece& target = pieceOf(call, kNoSuchPiece);
    const Piece* material = findPiece(city, call.params.getLong(4));
    require(material && material->id != target.id, kNoSuchPiece);
    requireMayLeave(call, *material);
    require(call.params.getInt(3) == target.step && material->step == target.step, kNotAsSeen);
    require(call.tables.setting(kSynthesisOffered) > 0 && target.step >= call.tables.setting(kSynthesisFromStep) &&
                target.step < topStep(call.tables, categoryOf(call.tables, target.type)),
            kNotAllowed);
    const auto levelOf = [&](const Piece& piece) { return call.tables["B_EquipmentType"].find(piece.type)["level"]; };
    const int lost = decrease(call.tables, "B_EquipSynthesisConditionLevel", levelOf(target) - levelOf(*material)) +
                     decrease(call.tables, "B_EquipSynthesisConditionGrade", target.grade - material->grade);
    require(lost <= 99, kNotAllowed);

    const Id materialId = material->id;
    const bool succeeded = draw(call.realm.drawKey, target, 100) < 100 - lost;
    if (succeeded)
        ++target.step;
    const SFSArray row = pieceRow(call.tables, target);
    std::erase_if(city.equipment, [&](const Piece& piece) { return piece.id == materialId; });
    return bodyOf(Byte(succeeded ? 1 : 0), row);
}

// The client tells which set bonus its hero now has. The realm keeps none of its own, so it takes the word for
// nothing and gives the hero's row back.
SFSDataWrapper heroCollection(const Call& call) {
    enum { kNoSuchHero = 2 };
    const Hero* hero = findBy(call.city().heroes, &Hero::id, call.params.getLong(2));
    require(hero, kNoSuchHero);
    City single;
    single.heroes = {*hero};
    return heroRows(single);
}

constexpr Command kCommands[] = {
    {"city.info.equip", list},
    {"equip.buy", buy},
    {"equip.sell", sell},
    {"equip.intensify", intensifyPlain},
    {"equip.intensify.safe", intensifySafe},
    {"equip.bless", bless},
    {"equip.identify", identifyPiece},
    {"equip.synthesis", synthesis},
    {"hero.equip.collection", heroCollection},
};

} // namespace

Commands equipmentCommands() {
    return kCommands;
}

} // namespace realm
