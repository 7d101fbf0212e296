// What there is to know about one city.
#include "realm/Call.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/LandRules.h"
#include "realm/rules/Rows.h"
#include "realm/world/Events.h"
#include "realm/world/Sales.h"
#include "wire/JewelOfferDigits.h"

#include <limits>

namespace realm {

namespace {

// The buildings that parameter 2 lists, or all of them.
std::vector<Building> buildingsAskedFor(const Call& call) {
    std::vector<Building> buildings = call.city().buildings;
    if (const SFSArray* ids = call.params.getSFSArray(2))
        std::erase_if(buildings, [&](const Building& building) {
            return std::ranges::none_of(*ids, [&](const SFSDataWrapper& id) { return id.toInt() == building.id; });
        });
    return buildings;
}

SFSArray allFactoryRows(const City& city, const std::vector<Building>& buildings) {
    return joinedRowsOf(buildings, [&city](const Building& building) { return factoryRows(city, building); });
}

// Entering a city: a land that needs a stronger hero than any of the kingdom's is shut.
SFSDataWrapper general(const Call& call) {
    constexpr int kHeroTooWeak = 10;
    const City& city = call.city();
    require(!shutOut(call.tables, call.kingdom(), city, LandGate::Enter), kHeroTooWeak);
    const auto unlockRow = [&](auto slots) { return managerUnlockRow(city, slots.first); };
    return bodyOf(cityRow(call.tables, city, call.now), resourceRows(city), buildingRows(city), soldierRows(city),
                  Null(), allFactoryRows(city, city.buildings), heroRows(city), heroSkillRows(city), allTroopRows(city),
                  equipmentRows(call.tables, city), equipmentBonusRows(city), buffRows(city), heroTrainingRows(city),
                  rowsOf(city.unlockedManagerSlots, unlockRow), landRow(call.tables, call.kingdom(), city));
}

// The notice runs for a day from now, which the client may show once an hour for a few seconds.
SFSArray noticeRows(const Call& call) {
    constexpr int kNoticeId = 1;
    constexpr int kEveryHour = 3600;
    constexpr int kSecondsShown = 6;
    if (!call.realm.options.notice)
        return {};
    return {Nested(SFSArray{Int(kNoticeId), timeText(call.now + kDay), Int(kEveryHour), Int(kSecondsShown),
                            Utf(*call.realm.options.notice)})};
}

// While an event sells a jewel package at its special price, the refresh's count of new reports carries the offer in
// its higher digits: the seconds it has left, then two for the package's kind. The column stays an int while the
// value fits one, and is a long for an offer of more than about two and a half days.
SFSArray refreshWithJewelOffer(const Call& call) {
    enum { kReportsColumn = 1 };
    constexpr int kPackagesOfAKind = 10;
    SFSArray row = refreshRow(call.realm.world, call.kingdom());
    const std::optional<JewelOffer> offer =
        call.realm.options.events ? runningJewelOffer(call.tables, call.now) : std::nullopt;
    if (offer) {
        const int kind = offer->package / kPackagesOfAKind % kKindDigits;
        const std::int64_t packed = (offer->left * kKindDigits + kind) * kReportDigits + row.getInt(kReportsColumn);
        row.set(kReportsColumn,
                packed <= std::numeric_limits<int>::max() ? Int(static_cast<int>(packed)) : Long(packed));
    }
    return row;
}

SFSDataWrapper refresh(const Call& call) {
    postTheRealmsNotice(call, call.kingdom());
    return bodyOf(refreshWithJewelOffer(call), resourceRows(call.city()), noticeRows(call),
                  dailyEventRows(call.kingdom(), call.now));
}

SFSDataWrapper resources(const Call& call) {
    return bodyOf(resourceRows(call.city()));
}

SFSDataWrapper buildings(const Call& call) {
    return bodyOf(rowsOf(buildingsAskedFor(call), buildingRow));
}

SFSDataWrapper soldiers(const Call& call) {
    return bodyOf(soldierRows(call.city()));
}

SFSDataWrapper factories(const Call& call) {
    return bodyOf(allFactoryRows(call.city(), buildingsAskedFor(call)));
}

SFSDataWrapper heroes(const Call& call) {
    const City& city = call.shownCity();
    return bodyOf(heroRows(city), heroSkillRows(city), allTroopRows(city));
}

constexpr Command kCommands[] = {
    {"city.info.general", general}, {"city.info.refresh", refresh},  {"city.info.resource", resources},
    {"city.info.bldg", buildings},  {"city.info.soldier", soldiers}, {"city.info.training", factories},
    {"city.info.hero", heroes},
};

} // namespace

Commands cityCommands() {
    return kCommands;
}

} // namespace realm
