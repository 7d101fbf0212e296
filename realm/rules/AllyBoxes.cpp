/*
 * Moves boxes from a giver's kingdom to a receiver's and keeps the daily counters that limit
 * giving. Both kinds of box pass the same checks in the same order: the giver's allowance, an
 * earlier box from the same giver, the receiver's room. Only when all three pass is the box added
 * and the giver charged.
 */
#include "realm/rules/AllyBoxes.h"

#include "realm/rules/Rows.h"
#include "realm/rules/Settings.h"

namespace realm {

namespace {

constexpr int kMostPresents = 5;
constexpr int kLowestClass = 0;
enum OfficeAbility { kTrapsToGive = 0, kGradeOfGiven = 1, kTrapsReceived = 2 };
enum RewardKind { kResource = 0 };

} // namespace

int officeLevel(const Kingdom& kingdom) {
    int level = 0;
    for (const City& city : kingdom.cities)
        for (const Building& building : city.buildings)
            if (building.type == building::AllianceOffice)
                level = std::max(level, building.level);
    return level;
}

int allianceOfficeAbility(const Tables& tables, const Kingdom& kingdom, int index) {
    const int level = officeLevel(kingdom);
    return level < 1 ? 0 : std::max(abilityOf(tables, {.type = building::AllianceOffice, .level = level}, index), 0);
}

// One number serves twice, as the giver's daily allowance and as the receiver's room: a setting of
// 8 gives 5, a negative one 0.
int statueBoxes(const Tables& tables) {
    return std::clamp(tables.setting(setting::StatuePresents), 0, kMostPresents);
}

void renewPresentsToGive(const Tables& tables, Kingdom& kingdom, Time now) {
    // The first call on a new day refills the count, so presents left unspent are not carried
    // over.
    if (kingdom.presentDay == now / kDay)
        return;
    kingdom.presentDay = now / kDay;
    kingdom.presentsLeft = statueBoxes(tables);
}

void renewHelpsToGive(const Tables& tables, Kingdom& kingdom, Time now) {
    if (kingdom.helpDay == now / kDay)
        return;
    kingdom.helpDay = now / kDay;
    kingdom.helpsLeft = 0;
    for (const content::Record& row : tables["R_AllyHelp"].records())
        kingdom.helpsLeft = std::max(0, static_cast<int>(row["perDay"]));
}

BoxRefusal leavePresent(const Tables& tables, Kingdom& giver, Kingdom& receiver, Time now) {
    // Has to come before the check below, which would otherwise go by the count left from an
    // earlier day.
    renewPresentsToGive(tables, giver, now);
    if (giver.presentsLeft < 1)
        return BoxRefusal::NoneLeft;
    if (findBy(receiver.presents, &Present::giver, giver.id))
        return BoxRefusal::AlreadyGiven;
    if (std::ssize(receiver.presents) >= statueBoxes(tables))
        return BoxRefusal::NoRoom;
    // The box holds the statue's gold of the lowest class of renown.
    receiver.presents.push_back({.giver = giver.id,
                                 .giverName = giver.name,
                                 .rewardKind = kResource,
                                 .rewardId = resource::Gold,
                                 .amount = tables["B_Present"].find(kLowestClass)["value"]});
    giver.presentsLeft -= 1;
    return BoxRefusal::None;
}

BoxRefusal leaveTrapBox(const Tables& tables, Kingdom& giver, Kingdom& receiver) {
    // Without an office the ability is 0, so even a first box is refused; with an ability of 3, a
    // giver who has given 2 passes.
    if (giver.traps.given >= allianceOfficeAbility(tables, giver, kTrapsToGive))
        return BoxRefusal::NoneLeft;
    auto& received = receiver.traps.received;
    if (std::ranges::find(received, giver.id, &ReceivedTrap::giver) != received.end())
        return BoxRefusal::AlreadyGiven;
    if (std::ssize(received) >= allianceOfficeAbility(tables, receiver, kTrapsReceived))
        return BoxRefusal::NoRoom;
    // The grade is worked out now and kept with the box, so a later rise of the giver's office
    // does not change it.
    received.push_back({giver.id, giver.name, allianceOfficeAbility(tables, giver, kGradeOfGiven)});
    giver.traps.given += 1;
    return BoxRefusal::None;
}

} // namespace realm
