// Collecting what the buildings have made.
#include "realm/Call.h"
#include "realm/rules/Bonuses.h"
#include "realm/rules/Rows.h"

namespace realm {

namespace {

constexpr int kPermille = 1000;
constexpr int kMostBonusPermille = 3000;

int productOf(const Call& call, const Building& producer) {
    switch (producer.type) {
    case building::IronWorks: return resource::Iron;
    case building::LumberMill: return resource::Wood;
    case building::StoneCutter: return resource::Stone;
    case building::Farm: return resource::Food;
    case building::Academy: return call.kingdom().specialty;
    default: return resource::Gold;
    }
}

// What the warehouse has no room for stays in the building. The bonus is the realm's; the client's is compared.
SFSDataWrapper collect(const Call& call) {
    City& city = call.city();
    Building* producer = findBy(city.buildings, &Building::id, call.params.getInt(2));
    require(producer != nullptr);
    const auto [perSecond, stock, until] = produceOf(call.tables, *producer, call.now);
    const int product = productOf(call, *producer);
    require(perSecond > 0 && product != kNotChosen);

    const int bonus =
        productionBonusPermille(call.tables, call.realm.world, call.kingdom(), city, producer->type, call.now);
    require(call.params.getInt(3) == bonus);
    // An ally's help, which the realm pays itself, comes on top of the bonus that the game has shown.
    constexpr int kHelpBonusSetting = 79;
    const int helped = producer->helper != -1 ? std::max(call.tables.setting(kHelpBonusSetting), 0) * 10 : 0;
    const int yield = kPermille + std::clamp(bonus, 0, kMostBonusPermille) + helped;
    const int room = std::max(0, storageFor(call.tables, city, product) - city.resources[product]);
    const int offered = static_cast<int>(stock) * yield / kPermille;
    const int collected = std::min(offered, room);
    if (collected > 0) {
        const double left = stock * (offered - collected) / offered;
        producer->producingSince = until - static_cast<Time>(left / perSecond);
        city.resources[product] += collected;
    }
    producer->helper = -1;
    producer->helperName.clear();
    return bodyOf(buildingRow(*producer), SFSArray{Byte(product), Int(collected)}, heroRows(city));
}

constexpr Command kCommands[] = {{"product.get2", collect}};

} // namespace

Commands productionCommands() {
    return kCommands;
}

} // namespace realm
