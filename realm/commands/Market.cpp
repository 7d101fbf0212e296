// The market: the lots that the other players and the rivals offer, and the city's own sale slots. Prices,
// commissions and jewels are the realm's to reckon; what the client sends is compared with them. Beside the players, a
// stand-in buyer takes the lots that are fairly priced, a while after they were put up.
#include "realm/world/Market.h"
#include "realm/rules/Costs.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/Rewards.h"
#include "realm/rules/Rows.h"
#include "realm/state/Post.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"
#include "realm/world/ZoneKingdoms.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace realm {

namespace {

// The price, the commission or the jewels are not what the realm makes of them.
constexpr int kNotAsReckoned = 1;
// A total beyond what the client can carry.
constexpr int kTooDear = 84;
constexpr Time kBuyerComesAfter = 600;
constexpr int kMarketBuilding = 14;
constexpr int kResourceSlotItem = 47;
constexpr int kEquipmentSlotItem = 46;

enum Setting {
    kEquipmentSlotsShown = 10,
    kResourceSlotsShown = 12,
    kEquipmentPriceMax = 60,
    kEquipmentPriceMin = 61,
    kEquipmentPageSize = 68,
    kResourcePageSize = 69,
};
enum SlotKind { kEquipmentSlots = 0, kResourceSlots = 1 };
constexpr int kNewMarketEquipmentSlots = 3;
constexpr int kAnyFilter = 255;
constexpr int kFirstStat = 4; // of a piece's row
constexpr int kStatCount = 5;

// --- The city's slots ---

int shownEquipmentSlots(const Tables& tables) {
    const int shown = tables.setting(kEquipmentSlotsShown);
    return isNewMarket(tables) ? std::min(shown, kNewMarketEquipmentSlots) : shown;
}

int openEquipmentSlots(const Tables& tables, const City& city) {
    return std::min(city.sales.equipmentSlots, shownEquipmentSlots(tables));
}

int openResourceSlots(const Tables& tables, const City& city) {
    return isNewMarket(tables) ? 0 : std::min(city.sales.resourceSlots, tables.setting(kResourceSlotsShown));
}

// An open slot without a lot, or -1.
template <class Sales>
int freeSlot(const Sales& sales, int open) {
    for (int slot = 0; slot < open; ++slot)
        if (!findBy(sales, &std::ranges::range_value_t<Sales>::slot, slot))
            return slot;
    return -1;
}

SFSArray resourceSlotRows(const Tables& tables, const City& city) {
    SFSArray rows;
    for (int slot = 0; slot < openResourceSlots(tables, city); ++slot) {
        const ResourceSale* sale = findBy(city.sales.resources, &ResourceSale::slot, slot);
        rows.add(sale ? SFSArray{Int(slot), Byte(sale->type), Int(sale->quantity), Int(sale->price), Byte(sale->sold),
                                 Byte(1)}
                      : SFSArray{Int(slot), Byte(kNoResourceOnSale), Int(0), Int(0), Byte(0), Byte(1)});
    }
    return rows;
}

int packedPrice(const EquipmentSale& sale) {
    return sale.costItem == -1 ? sale.price : sale.costItem * kCostFactor + sale.price;
}

// The slots, the pieces in them and the pieces' bonus lines.
SFSArray equipmentSlotRows(const Tables& tables, const City& city) {
    SFSArray rows;
    for (int slot = 0; slot < openEquipmentSlots(tables, city); ++slot) {
        const EquipmentSale* sale = findBy(city.sales.equipment, &EquipmentSale::slot, slot);
        rows.add(sale ? SFSArray{Int(slot), Long(sale->piece.id), Int(packedPrice(*sale)), Byte(sale->sold), Byte(1)}
                      : SFSArray{Int(slot), Long(-1), Int(0), Byte(0), Byte(1)});
    }
    return rows;
}

SFSArray pieceOnSaleRows(const Tables& tables, const City& city) {
    return rowsOf(city.sales.equipment,
                  [&](const EquipmentSale& sale) { return pieceRow(tables, sale.piece, PieceStats::WithStep); });
}

SFSArray pieceOnSaleBonusRows(const City& city) {
    SFSArray rows;
    for (const EquipmentSale& sale : city.sales.equipment)
        for (const SFSDataWrapper& row : bonusRows(sale.piece))
            rows.add(row);
    return rows;
}

// The day's trades start again at midnight, UTC.
int& tradesToday(Kingdom& kingdom, Time now) {
    const Time day = now / kDay;
    if (kingdom.tradeDay != day) {
        kingdom.tradeDay = day;
        kingdom.tradesToday = 0;
    }
    return kingdom.tradesToday;
}

int64_t commissionOf(const Call& call, std::int64_t price) {
    const Building* market = findBy(call.city().buildings, &Building::type, kMarketBuilding);
    if (!market || market->level <= 0)
        return 0;
    return abilityOf(call.tables, *market) * price / 100;
}

const content::Record resourceLimits(const Tables& tables, int type) {
    return tables["R_MarketSetting"].find(type);
}

// The buyer's fair price of a piece: in gold, twice what the blacksmith pays; in an item, the middle of its range.
bool isFairlyPriced(const Tables& tables, const EquipmentSale& sale) {
    if (sale.costItem == -1)
        return sale.price <= 2 * salePrice(tables, sale.piece);
    for (int slot = 0; slot < kCostSlots; ++slot)
        if (const CostRange range =
                costRange(tables, slot, sale.piece.grade, levelOf(tables, sale.piece.type), sale.piece.step);
            range.item == sale.costItem)
            return sale.price <= (range.minimum + range.maximum) / 2;
    return false;
}

bool isFairlyPriced(const Tables& tables, const ResourceSale& sale) {
    const content::Record limits = resourceLimits(tables, sale.type);
    return sale.quantity > 0 && sale.price / sale.quantity <= (limits["v4"] + limits["v6"]) / 2;
}

// The stand-in buyer comes by whenever the city's slots are looked at.
void sellWhatTheBuyerTakes(const Call& call) {
    City& city = call.city();
    const auto takes = [&](const auto& sale) {
        return !sale.sold && call.now - sale.listed >= kBuyerComesAfter && isFairlyPriced(call.tables, sale);
    };
    World& world = call.realm.world;
    for (ResourceSale& sale : city.sales.resources)
        if (takes(sale)) {
            sale.sold = true;
            deliverSaleNotice(world, call.kingdom(), mail::ResourcesSold, sale.type, sale.quantity, sale.price,
                              call.now);
        }
    for (EquipmentSale& sale : city.sales.equipment)
        if (takes(sale)) {
            sale.sold = true;
            deliverSaleNotice(world, call.kingdom(), mail::EquipmentSold, sale.piece.type, 1, sale.price, call.now);
        }
}

std::int64_t storageFor(const Call& call, int resourceType) {
    return storageFor(call.tables, call.city(), resourceType);
}

// Gold is never too much for the one warehouse; the reward cap stops it at the largest count.
bool hasRoomFor(const Call& call, int resourceType, std::int64_t amount) {
    if (!storesPerResource(call.tables) && resourceType == resource::Gold)
        return true;
    return call.city().resources[resourceType] + amount <= storageFor(call, resourceType);
}

// What a sale fetched is paid as any reward is: a count that would pass the largest the game holds stops there.
void payProceeds(const Call& call, RewardKind kind, int id, int amount) {
    credit(call.kingdom(), call.city(), {static_cast<int>(kind), id, amount});
}

void requireFitsInAnInt(std::int64_t value) {
    require(value >= 0 && value <= std::numeric_limits<int>::max(), kTooDear);
}

SFSDataWrapper marketInfo(const Call& call) {
    sellWhatTheBuyerTakes(call);
    const City& city = call.city();
    return bodyOf(equipmentSlotRows(call.tables, city), resourceSlotRows(call.tables, city),
                  pieceOnSaleRows(call.tables, city), pieceOnSaleBonusRows(city),
                  marketSettingRows(call.tables, tradesToday(call.kingdom(), call.now)));
}

// --- The lots on offer ---

// A lot as the buyers' lists show it: a seeded seller's, or another player's sale. A player's lot stays in its slot
// once bought, marked sold, until its seller collects what it fetched.
struct Lot {
    Offer offer;
    Kingdom* seller = nullptr; // a player's
    bool* sold = nullptr;      // of a player's sale
};

// A player's sale in the form of an offer; none where it is sold, was put up before lots had ids, or is priced in a
// form that the market of today does not take.
std::optional<Offer> offerOf(const Tables&, const Kingdom& seller, const ResourceSale& sale) {
    if (sale.sold || sale.id <= 0)
        return std::nullopt;
    return Offer{.id = sale.id,
                 .zone = seller.zone,
                 .seller = seller.id,
                 .resourceType = sale.type,
                 .quantity = sale.quantity,
                 .price = sale.price};
}

std::optional<Offer> offerOf(const Tables& tables, const Kingdom& seller, const EquipmentSale& sale) {
    if (sale.sold || sale.id <= 0 || (sale.costItem != -1) != isNewMarket(tables))
        return std::nullopt;
    Offer offer{.id = sale.id, .zone = seller.zone, .seller = seller.id, .piece = sale.piece};
    if (sale.costItem == -1) {
        offer.price = sale.price;
    } else {
        offer.costItem = sale.costItem;
        offer.costCount = sale.price;
    }
    return offer;
}

std::string sellerName(const Call& call, Id seller) {
    const Kingdom* kingdom = findKingdom(std::as_const(call.realm.world), seller);
    return kingdom ? kingdom->name : std::string();
}

SFSArray resourceOfferRow(const Call& call, const Offer& offer) {
    return {Long(offer.id),   Int(offer.zone),    Byte(offer.resourceType),           Int(offer.quantity),
            Int(offer.price), Long(offer.seller), Utf(sellerName(call, offer.seller))};
}

int offerPrice(const Tables& tables, const Offer& offer) {
    return isNewMarket(tables) ? offer.costItem * kCostFactor + offer.costCount : offer.price;
}

SFSArray equipmentOfferRow(const Call& call, const Offer& offer) {
    const SFSArray piece = pieceRow(call.tables, offer.piece, PieceStats::WithStep);
    SFSArray row{Long(offer.id),          Int(offer.zone),
                 Long(offer.piece.id),    Int(offerPrice(call.tables, offer)),
                 Short(offer.piece.type), Byte(offer.piece.grade)};
    // The five stats of the piece's own row, with its step's, then the step.
    for (int stat = kFirstStat; stat < kFirstStat + kStatCount; ++stat)
        row.add(piece.at(stat));
    row.add(Int(offer.piece.step));
    row.add(Long(offer.seller));
    row.add(Utf(sellerName(call, offer.seller)));
    row.add(Int(offer.piece.blessing));
    return row;
}

// A page of the lots that offer the resource, at least so much of it: the other players' first, then the seeded
// sellers'. The players' are found through their lots kept by quantity, so that a page costs what it shows.
SFSDataWrapper resourceOffers(const Call& call) {
    call.city();
    const World& world = call.realm.world;
    const int type = call.params.getUnsignedByte(2);
    const int quantity = call.params.getInt(3);
    const int pageSize = call.params.getInt(4);
    const int pageNumber = call.params.getInt(5);
    require(pageSize == call.tables.setting(kResourcePageSize));
    require(pageSize > 0 && pageNumber >= 1);
    const auto size = static_cast<std::size_t>(pageSize);
    const std::size_t first = static_cast<std::size_t>(pageNumber - 1) * size;
    const ResourcePage players = playersResourcePage(world, {.zone = call.session.zone,
                                                             .resource = type,
                                                             .least = quantity,
                                                             .except = call.kingdom().id,
                                                             .first = first,
                                                             .most = size});
    std::vector<Offer> page;
    for (const PlayersLot& lot : players.lots)
        if (std::optional<Offer> offer = offerOf(call.tables, *lot.seller, *lot.resources))
            page.push_back(std::move(*offer));
    std::size_t total = players.total;
    for (const Offer& offer : world.market.offers)
        if (offer.zone == call.session.zone && !offer.isPiece() && offer.resourceType == type &&
            offer.quantity >= quantity) {
            if (total >= first && total - first < size)
                page.push_back(offer);
            ++total;
        }
    return bodyOf(Int(static_cast<int>(total)),
                  rowsOf(page, [&](const Offer& offer) { return resourceOfferRow(call, offer); }));
}

// Which pieces a page asks for: the new market for levels and steps between two ends, the old one for pieces up to a
// level, of one grade, intensified at least so far.
PiecesAsked piecesAsked(const Call& call) {
    const Tables& tables = call.tables;
    const int category = call.params.getUnsignedByte(2);
    const int level = call.params.getUnsignedByte(3);
    const int grade = call.params.getUnsignedByte(4);
    const int filter = call.params.getInt(5);
    PiecesAsked asked;
    if (grade != kAnyFilter)
        asked.grade = grade;
    const auto categoryMatches = [&tables, category](int type) {
        return category == kAnyFilter || categoryOf(tables, type) == category;
    };
    if (isNewMarket(tables)) {
        const int highestLevel = filter / 10'000;
        asked.lowestStep = filter / 100 % 100;
        asked.highestStep = filter % 100;
        asked.typeTaken = [&tables, categoryMatches, level, highestLevel](int type) {
            const int pieceLevel = levelOf(tables, type);
            return categoryMatches(type) && level <= pieceLevel && pieceLevel <= highestLevel;
        };
        return asked;
    }
    asked.lowestStep = filter;
    if (tables.setting(kOldMarketTopGrades) > 0)
        asked.lowestGrade = 2;
    asked.typeTaken = [&tables, categoryMatches, level](int type) {
        return categoryMatches(type) && levelOf(tables, type) <= level;
    };
    return asked;
}

// A page of the pieces asked for: the other players' first, then the seeded sellers'. The players' are found through
// their pieces kept in blocks, so that a page costs what it shows.
SFSDataWrapper equipmentOffers(const Call& call) {
    call.city();
    const World& world = call.realm.world;
    const Tables& tables = call.tables;
    const int pageSize = call.params.getInt(6);
    const int pageNumber = call.params.getInt(7);
    require(pageSize == tables.setting(kEquipmentPageSize));
    require(pageSize > 0 && pageNumber >= 1);
    const PiecesAsked asked = piecesAsked(call);
    const auto size = static_cast<std::size_t>(pageSize);
    const std::size_t first = static_cast<std::size_t>(pageNumber - 1) * size;
    const ResourcePage players = playersPiecePage(world, {.zone = call.session.zone,
                                                          .pieces = asked,
                                                          .pricedInItems = isNewMarket(tables),
                                                          .except = call.kingdom().id,
                                                          .first = first,
                                                          .most = size});
    std::vector<Offer> page;
    for (const PlayersLot& lot : players.lots)
        if (std::optional<Offer> offer = offerOf(tables, *lot.seller, *lot.piece))
            page.push_back(std::move(*offer));
    std::size_t total = players.total;
    for (const Offer& offer : world.market.offers)
        if (offer.zone == call.session.zone && offer.isPiece() &&
            asked.takes(offer.piece.type, offer.piece.grade, offer.piece.step)) {
            if (total >= first && total - first < size)
                page.push_back(offer);
            ++total;
        }
    SFSArray bonuses;
    for (const Offer& offer : page)
        for (const SFSDataWrapper& row : bonusRows(offer.piece))
            bonuses.add(row);
    return bodyOf(Int(static_cast<int>(total)),
                  rowsOf(page, [&](const Offer& offer) { return equipmentOfferRow(call, offer); }), std::move(bonuses));
}

// The lot named by parameters 2 and 3, still on offer in the caller's zone. One's own lots are not on offer to
// oneself, and a lot that another bought first is gone.
Lot lotOf(const Call& call, int goneError) {
    World& world = call.realm.world;
    const Id id = call.params.getLong(2);
    const auto listedAs = [&](const Offer& offer) {
        require(offer.zone == call.session.zone && call.params.getInt(3) == offer.zone, goneError);
    };
    if (const Id seller = id > 0 ? sellerOfLot(world, call.session.zone, id) : 0)
        if (Kingdom* kingdom = findKingdom(world, seller))
            for (City& city : kingdom->cities) {
                const auto found = [&](auto& sale) -> Lot {
                    require(kingdom->id != call.kingdom().id);
                    std::optional<Offer> offer = offerOf(call.tables, *kingdom, sale);
                    require(offer.has_value(), goneError);
                    listedAs(*offer);
                    return {std::move(*offer), kingdom, &sale.sold};
                };
                if (ResourceSale* sale = findBy(city.sales.resources, &ResourceSale::id, id))
                    return found(*sale);
                if (EquipmentSale* sale = findBy(city.sales.equipment, &EquipmentSale::id, id))
                    return found(*sale);
            }
    const Offer* offer = findBy(world.market.offers, &Offer::id, id);
    require(offer != nullptr, goneError);
    listedAs(*offer);
    return {*offer};
}

// The lot leaves every buyer's list: a seeded one for good, a player's as sold, for its seller to collect.
void take(const Call& call, const Lot& lot) {
    if (lot.sold) {
        *lot.sold = true;
        call.realm.world.reach(lot.seller);
        const Offer& offer = lot.offer;
        if (lot.seller && offer.isPiece())
            deliverSaleNotice(call.realm.world, *lot.seller, mail::EquipmentSold, offer.piece.type, 1,
                              offer.costItem == -1 ? offer.price : offer.costCount, call.now);
        else if (lot.seller)
            deliverSaleNotice(call.realm.world, *lot.seller, mail::ResourcesSold, offer.resourceType, offer.quantity,
                              offer.price, call.now);
    } else {
        std::erase_if(call.realm.world.market.offers, [&](const Offer& offer) { return offer.id == lot.offer.id; });
    }
}

SFSDataWrapper buyResources(const Call& call) {
    enum { kShortOfGold = 2, kOfferGone = 3 };
    City& city = call.city();
    const Lot lot = lotOf(call, kOfferGone);
    const Offer& offer = lot.offer;
    require(!offer.isPiece() && call.params.getUnsignedByte(4) == offer.resourceType &&
                call.params.getInt(5) == offer.quantity,
            kOfferGone);
    require(call.params.getInt(6) == offer.price, kNotAsReckoned);
    // As the game reckons before it asks, gold only equal to the price is short of it.
    require(city.resources[resource::Gold] > offer.price, kShortOfGold);
    // As the game reckons before it asks: a lot that would fill the warehouse to the brim is refused.
    require(hasRoomFor(call, offer.resourceType, std::int64_t{offer.quantity} + 1));

    city.resources[resource::Gold] -= offer.price;
    credit(call.kingdom(), city, {static_cast<int>(RewardKind::Resource), offer.resourceType, offer.quantity});
    take(call, lot);
    return bodyOf(resourceRows(city));
}

// In the new market: the jewels of a trade beyond the day's free ones.
int jewelsForTrade(const Call& call) {
    const int free = call.tables.setting(kFreeTradesPerDay);
    const int jewels = call.tables.setting(kJewelsPerTrade);
    return tradesToday(call.kingdom(), call.now) >= free && jewels > 0 ? jewels : 0;
}

SFSDataWrapper buyEquipment(const Call& call) {
    enum { kShortOfPrice = 2, kOfferGone = 3, kInventoryFull = 4 };
    City& city = call.city();
    Kingdom& kingdom = call.kingdom();
    const Lot lot = lotOf(call, kOfferGone);
    const Offer& offer = lot.offer;
    require(offer.isPiece() && call.params.getLong(4) == offer.piece.id, kOfferGone);
    require(inventoryCount(city) < city.equipmentCapacity, kInventoryFull);

    if (isNewMarket(call.tables)) {
        require(isMarketOpen(call.tables, call.now));
        // The cost items that are missing are bought with jewels, at the tables' price.
        const int missing = std::max(offer.costCount - kingdom.items[offer.costItem], 0);
        const int jewelsForItems = missing > 0 ? realm::jewelsForItems(call.tables, offer.costItem, missing) : 0;
        require(missing == 0 || jewelsForItems > 0, kShortOfPrice);
        const int jewels = jewelsForTrade(call) + jewelsForItems;
        require(call.params.getInt(5) == jewels, kNotAsReckoned);
        payJewels(call, jewels, kShortOfPrice);
        kingdom.items[offer.costItem] -= offer.costCount - missing;
    } else {
        require(call.params.getInt(5) == offer.price, kNotAsReckoned);
        require(city.resources[resource::Gold] > offer.price, kShortOfPrice); // as for resources
        city.resources[resource::Gold] -= offer.price;
    }
    ++tradesToday(kingdom, call.now);
    Piece& piece = city.equipment.emplace_back(offer.piece);
    piece.wearer = kNotWorn;
    take(call, lot);
    return bodyOf(pieceRow(call.tables, piece), bonusRows(piece), resourceRows(city));
}

// --- Selling resources ---

SFSDataWrapper resourceSlotsAnswer(const Call& call) {
    return bodyOf(resourceSlotRows(call.tables, call.city()), resourceRows(call.city()));
}

SFSDataWrapper registerResources(const Call& call) {
    enum { kShortOfGold = 2, kNoFreeSlot = 3, kShortOfGoods = 4 };
    City& city = call.city();
    require(!isNewMarket(call.tables));
    const int type = call.params.getUnsignedByte(2);
    const int quantity = call.params.getInt(3);
    const content::Record limits = resourceLimits(call.tables, type);
    require(limits && type >= 1 && call.tables["B_ResourceType"].find(type)["special"] == 0);
    const int step = std::max(limits["v2"], 1);
    require(quantity >= std::max(limits["v1"], 1) && quantity <= limits["v3"] && quantity % step == 0, kTooDear);
    require(city.resources[type] >= quantity, kShortOfGoods);

    // The total must be so many of a unit price that the tables allow.
    const std::int64_t total = call.params.getInt(4);
    const int unitStep = std::max(limits["v5"], 1);
    require(total > 0 && total % quantity == 0, kNotAsReckoned);
    const std::int64_t unit = total / quantity;
    require(unit >= limits["v4"] && unit <= limits["v6"] && unit % unitStep == 0, kNotAsReckoned);
    requireFitsInAnInt(static_cast<std::int64_t>(quantity) * unit);
    const std::int64_t commission = commissionOf(call, total);
    require(call.params.getInt(5) == commission, kNotAsReckoned);
    require(city.resources[resource::Gold] >= commission, kShortOfGold);
    const int slot = freeSlot(city.sales.resources, openResourceSlots(call.tables, city));
    require(slot != -1, kNoFreeSlot);

    city.resources[type] -= quantity;
    city.resources[resource::Gold] -= static_cast<int>(commission);
    city.sales.resources.push_back({.id = call.realm.world.newId(),
                                    .slot = slot,
                                    .type = type,
                                    .quantity = quantity,
                                    .price = static_cast<int>(total),
                                    .listed = call.now});
    return resourceSlotsAnswer(call);
}

// Parameter 2: a slot of the city's that holds a lot.
template <class Sale>
std::vector<Sale>::iterator saleIn(const Call& call, std::vector<Sale>& sales) {
    const auto sale = std::ranges::find(sales, call.params.getInt(2), &Sale::slot);
    require(sale != sales.end());
    return sale;
}

SFSDataWrapper cancelResources(const Call& call) {
    sellWhatTheBuyerTakes(call);
    City& city = call.city();
    const auto sale = saleIn(call, city.sales.resources);
    require(!sale->sold);
    // What the warehouse cannot hold is lost; the player was asked first. A stock already beyond it stays.
    int& stock = city.resources[sale->type];
    stock = static_cast<int>(
        std::max<std::int64_t>(stock, std::min(std::int64_t{stock} + sale->quantity, storageFor(call, sale->type))));
    city.sales.resources.erase(sale);
    return resourceSlotsAnswer(call);
}

SFSDataWrapper collectResources(const Call& call) {
    sellWhatTheBuyerTakes(call);
    City& city = call.city();
    const auto sale = saleIn(call, city.sales.resources);
    require(sale->sold);
    require(hasRoomFor(call, resource::Gold, sale->price));
    payProceeds(call, RewardKind::Resource, resource::Gold, sale->price);
    city.sales.resources.erase(sale);
    return resourceSlotsAnswer(call);
}

// --- Selling equipment ---

SFSDataWrapper equipmentSlotsAnswer(const Call& call, auto&&... rest) {
    const City& city = call.city();
    return bodyOf(equipmentSlotRows(call.tables, city), pieceOnSaleRows(call.tables, city), pieceOnSaleBonusRows(city),
                  std::forward<decltype(rest)>(rest)...);
}

// The gold price of the old market, with the commission; or the cost item and the fee of the new one.
void priceForSale(const Call& call, const Piece& piece, EquipmentSale& sale) {
    enum { kShortOfGold = 2 };
    const Tables& tables = call.tables;
    City& city = call.city();
    Kingdom& kingdom = call.kingdom();
    const int sent = call.params.getInt(3);
    if (!isNewMarket(tables)) {
        require(tables.setting(kOldMarketTopGrades) <= 0 || piece.grade >= 2);
        require(sent >= tables.setting(kEquipmentPriceMin) && sent <= tables.setting(kEquipmentPriceMax), kTooDear);
        const std::int64_t commission = commissionOf(call, sent);
        require(call.params.getInt(4) == commission, kNotAsReckoned);
        require(city.resources[resource::Gold] >= commission, kShortOfGold);
        city.resources[resource::Gold] -= static_cast<int>(commission);
        sale.price = sent;
        return;
    }

    const int level = levelOf(tables, piece.type);
    const int item = sent / kCostFactor;
    const int count = sent % kCostFactor;
    bool priced = false;
    for (int slot = 0; slot < kCostSlots && !priced; ++slot) {
        const CostRange range = costRange(tables, slot, piece.grade, level, piece.step);
        priced = range.item != -1 && range.item == item && range.minimum <= count && count <= range.maximum;
    }
    require(priced, kNotAsReckoned);
    const CostRange fee = feeOf(tables, piece.grade, level, piece.step);
    const int missing = std::max(fee.maximum - kingdom.items[fee.item], 0);
    const int jewels = missing > 0 ? jewelsForItems(tables, fee.item, missing) : 0;
    require(missing == 0 || jewels > 0, kShortOfGold);
    require(call.params.getInt(4) == jewels, kNotAsReckoned);
    payJewels(call, jewels, kShortOfGold);
    kingdom.items[fee.item] -= fee.maximum - missing;
    sale.costItem = item;
    sale.price = count;
}

SFSDataWrapper registerEquipment(const Call& call) {
    enum { kNoFreeSlot = 3, kPieceGone = 4 };
    City& city = call.city();
    Piece* piece = findPiece(city, call.params.getLong(2));
    require(piece && !piece->isWorn() && piece->identified, kPieceGone);
    const int slot = freeSlot(city.sales.equipment, openEquipmentSlots(call.tables, city));
    require(slot != -1, kNoFreeSlot);

    EquipmentSale sale{.id = call.realm.world.newId(), .slot = slot, .piece = *piece, .listed = call.now};
    priceForSale(call, *piece, sale);
    const Id id = piece->id;
    std::erase_if(city.equipment, [&](const Piece& each) { return each.id == id; });
    city.sales.equipment.push_back(std::move(sale));
    return equipmentSlotsAnswer(call, resourceRows(city));
}

SFSDataWrapper cancelEquipment(const Call& call) {
    enum { kAlreadySold = 2 };
    sellWhatTheBuyerTakes(call);
    City& city = call.city();
    const auto sale = saleIn(call, city.sales.equipment);
    require(!sale->sold, kAlreadySold);
    require(inventoryCount(city) < city.equipmentCapacity);
    const Piece piece = sale->piece;
    city.equipment.push_back(piece);
    city.sales.equipment.erase(sale);
    return equipmentSlotsAnswer(call, pieceRow(call.tables, piece), bonusRows(piece));
}

SFSDataWrapper collectEquipment(const Call& call) {
    sellWhatTheBuyerTakes(call);
    City& city = call.city();
    const auto sale = saleIn(call, city.sales.equipment);
    require(sale->sold);
    if (sale->costItem == -1) {
        require(hasRoomFor(call, resource::Gold, sale->price));
        payProceeds(call, RewardKind::Resource, resource::Gold, sale->price);
    } else {
        payProceeds(call, RewardKind::Item, sale->costItem, sale->price);
    }
    city.sales.equipment.erase(sale);
    return equipmentSlotsAnswer(call, resourceRows(city));
}

// --- More slots ---

SFSDataWrapper openSlot(const Call& call) {
    enum { kAllOpen = 2, kShortOfJewels = 3 };
    City& city = call.city();
    const int kind = call.params.getInt(3);
    const int pay = call.params.getInt(4);
    require(kind == kEquipmentSlots || (kind == kResourceSlots && !isNewMarket(call.tables)));
    require(pay == kOwned || pay == kBuy, kShortOfJewels);
    int& open = kind == kEquipmentSlots ? city.sales.equipmentSlots : city.sales.resourceSlots;
    const int shown =
        kind == kEquipmentSlots ? shownEquipmentSlots(call.tables) : call.tables.setting(kResourceSlotsShown);
    require(open < shown, kAllOpen);
    require(call.params.getInt(2) >= open && call.params.getInt(2) < shown);
    const int item = kind == kEquipmentSlots ? kEquipmentSlotItem : kResourceSlotItem;
    spendItem(call, call.tables["B_Item"].find(item), pay == kBuy, kShortOfJewels, kShortOfJewels);
    ++open;
    return bodyOf(equipmentSlotRows(call.tables, city), resourceSlotRows(call.tables, city),
                  pieceOnSaleRows(call.tables, city), pieceOnSaleBonusRows(city),
                  refreshRow(call.realm.world, call.kingdom()), itemRows(call.kingdom()));
}

constexpr Command kCommands[] = {
    {"city.info.market", marketInfo},           {"market.info.res", resourceOffers},
    {"market.info.equip", equipmentOffers},     {"market.buy.res", buyResources},
    {"market.buy.equip", buyEquipment},         {"market.reg.res", registerResources},
    {"market.cancel.res", cancelResources},     {"market.collect.res", collectResources},
    {"market.reg.equip", registerEquipment},    {"market.cancel.equip", cancelEquipment},
    {"market.collect.equip", collectEquipment}, {"market.slot", openSlot},
};

} // namespace

Commands marketCommands() {
    return kCommands;
}

} // namespace realm
