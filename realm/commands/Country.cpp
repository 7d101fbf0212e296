// The kingdom as a whole, its tutorials, and the two choices that a ruler makes once.
#include "realm/Call.h"
#include "realm/rules/AllyBoxes.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/LandRules.h"
#include "realm/rules/QuestRules.h"
#include "realm/rules/Rows.h"
#include "realm/state/Counts.h"
#include "realm/state/Secrets.h"
#include "realm/world/NewKingdom.h"

#include <algorithm>

namespace realm {

namespace {

constexpr int kAlreadyChosen = 1;
constexpr int kPlatformCode = 2;

SFSDataWrapper general(const Call& call) {
    Kingdom& kingdom = call.kingdom();
    renewPresentsToGive(call.tables, kingdom, call.now);
    renewHelpsToGive(call.tables, kingdom, call.now);
    const auto row = [&](const City& city) { return cityRow(call.tables, city, call.now); };
    return bodyOf(countryRow(call.realm.world, kingdom), rowsOf(kingdom.cities, row), itemRows(kingdom), Null(),
                  Null(), // no dungeon run to resume
                  missionRows(call.tables, call.realm.world, kingdom), dailyQuestRows(call.tables, kingdom, call.now),
                  Null(), itemSlotRows(call.tables, kingdom));
}

// The city's row with what it holds and could hold, in place of its last columns.
SFSArray cityOverviewRow(const Call& call, const City& city) {
    constexpr int kSharedColumns = 16;
    SFSArray row = cityRow(call.tables, city, call.now);
    while (row.size() > kSharedColumns)
        row.removeElementAt(kSharedColumns);

    const Supply capacity = supplyCapacity(call.tables, city);
    const Supply used = supplyUsed(call.tables, city);
    const auto storage = [&](StorageGroup group) { return storageOf(call.tables, city, group); };
    for (int value :
         {heroLimit(call.tables, city), cappedAtTheLargest(capacity.humans), cappedAtTheLargest(capacity.monsters),
          warehouseCapacityOf(call.tables, city), static_cast<int>(city.heroes.size()), cappedAtTheLargest(used.humans),
          cappedAtTheLargest(used.monsters), inventoryCount(city), threatOf(call.tables, city),
          storage(StorageGroup::Gold), storage(StorageGroup::Common), storage(StorageGroup::Special)})
        row.addInt(value);
    return row;
}

SFSDataWrapper overview(const Call& call) {
    const Kingdom& kingdom = call.namedKingdom();
    SFSArray stocks;
    for (const City& city : kingdom.cities)
        for (auto [resource, amount] : city.resources)
            stocks.add(SFSArray{Long(city.id), Byte(resource), Int(amount)});
    const auto row = [&](const City& city) { return cityOverviewRow(call, city); };
    return bodyOf(countryRow(call.realm.world, kingdom), rowsOf(kingdom.cities, row), std::move(stocks));
}

SFSDataWrapper refresh(const Call& call) {
    return bodyOf(refreshRow(call.realm.world, call.namedKingdom()));
}

SFSDataWrapper items(const Call& call) {
    return bodyOf(itemRows(call.namedKingdom()));
}

SFSDataWrapper chooseType(const Call& call) {
    Kingdom& kingdom = call.kingdom();
    require(kingdom.type == kNotChosen, kAlreadyChosen);
    kingdom.type = call.params.getUnsignedByte(0);
    require(static_cast<bool>(call.tables["B_CountryType"].find(kingdom.type)));
    return bodyOf();
}

SFSDataWrapper chooseSpecialty(const Call& call) {
    Kingdom& kingdom = call.kingdom();
    require(kingdom.specialty == kNotChosen, kAlreadyChosen);
    kingdom.specialty = call.params.getUnsignedByte(0);
    require(storageGroupOf(kingdom.specialty) == StorageGroup::Special);
    return bodyOf();
}

// Parameters: the kingdom, the account, its zone, the platform, the device, and the chapter and step of the later
// tutorials that begin now (0 and 0 while they are off). The answer is the kingdom as it begins its reign.
SFSDataWrapper endFirstTutorial(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const Account& account = call.account();
    require(call.params.getUtfString(1) == account.name && call.params.getInt(2) == call.session.zone &&
            call.params.getByte(3) == kPlatformCode && digestOf(call.params.getUtfString(4)) == account.deviceDigest);
    const bool chapters = laterTutorialsOn(call.tables);
    require(call.params.getInt(5) == (chapters ? tutorial::FirstChapter : 0) &&
            call.params.getInt(6) == (chapters ? 1 : 0));

    // Told twice, as after a lost answer, it changes nothing more.
    if (kingdom.inFirstTutorial) {
        kingdom.inFirstTutorial = false;
        handOverFirstTutorialCity(call, kingdom);
        if (chapters)
            beginLaterTutorials(kingdom);
    }
    return general(call);
}

SFSDataWrapper tutorialChapters(const Call& call) {
    const auto row = [](const TutorialChapter& chapter) { return SFSArray{Int(chapter.id), Int(chapter.step)}; };
    return bodyOf(rowsOf(call.namedKingdom().tutorials, row));
}

// Parameters: the kingdom, the chapter, and the step it has reached (-1 at its end). A chapter that has ended stays
// ended, none begins before the first tutorial's end, and none but the first chapter before the first chapter's end;
// a chapter may be closed at any time.
SFSDataWrapper tutorialStep(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const int id = call.params.getInt(1);
    const int step = call.params.getInt(2);
    require(laterTutorialsOn(call.tables) && !kingdom.inFirstTutorial);
    require(static_cast<bool>(call.tables["R_TutorialChapter"].find(id)));
    require(step == TutorialChapter::kComplete || step >= 1);
    if (id != tutorial::FirstChapter && step != TutorialChapter::kComplete) {
        const TutorialChapter* first = findBy(kingdom.tutorials, &TutorialChapter::id, tutorial::FirstChapter);
        require(first && first->step == TutorialChapter::kComplete);
    }

    TutorialChapter* chapter = findBy(kingdom.tutorials, &TutorialChapter::id, id);
    if (!chapter)
        chapter = &kingdom.tutorials.emplace_back(TutorialChapter{.id = id});
    if (chapter->step != TutorialChapter::kComplete)
        chapter->step = step;
    else
        require(step == TutorialChapter::kComplete);
    return bodyOf();
}

constexpr Command kCommands[] = {
    {"country.info.general", general},      {"country.info.general2", overview},
    {"country.info.refresh", refresh},      {"country.info.item", items},
    {"country.type.c", chooseType},         {"country.type.r", chooseSpecialty},
    {"country.tuto.end", endFirstTutorial}, {"country.info.tuto", tutorialChapters},
    {"new.tuto.step", tutorialStep},
};

} // namespace

Commands countryCommands() {
    return kCommands;
}

} // namespace realm
