// orrimund-raider TABLES: fights one battle for the practice realm, with the game's battle engine. A rival has no
// client, so its raids on a player's city are fought here; and the realm fights every battle that a player's client
// fights as well, to take its outcome from its own run rather than from the client's word. This program is such a
// client for one battle: it reads a query's answer from its input as the game reads it, fights it and writes the
// submit that the game would send. It runs apart from the realm because the engine keeps the game's state in globals,
// which a game sharing the realm's process is using.
//
// Input, one array: the random seed (long), the attacking hero's id (long), the query's answer body (array), the query
// (utf, empty for a raid), what its request told (array of ints: the dungeon and the layer fought, the land's city
// type, or the isle's dungeon), the attacker's city (array: its id and name), which these answers do not bring, the
// competition as the attacker's client knows it (array: byte on, the competition's row, the progress row, int the
// progress that limits the second target, the fought dungeon's competition row or null; or null while none is
// current), the attacker's research rows (array), which a game keeps from its research list, the buffs of the
// attacker's city (array), which a game keeps from its city's buff list, the time of the battle (utf, a server's
// date), by which a game tells whether a buff still runs, and the attacker's kingdom's rented set (array, empty when
// none was lent), which a game keeps from its outfit answers. A certification that names a seed draws from it instead.
// Output: the submit's body; nothing, and a non-zero exit, when there was no battle to fight.
#include "battle/OM_ClientBattle.h"
#include "content/reader/Tables.h"
#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "core/LocalRecord.h"
#include "core/PortableHost.h"
#include "core/Random.h"
#include "messages/battle/CityAttackAnswer.h"
#include "messages/battle/MonsterAttackAnswers.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/events/OM_Competition.h"
#include "model/local/ModelLink.h"
#include "tables/OM_BaseTable.h"
#include "tables/TableList.h"
#include "wire/NSData.h"
#include "wire/SFSArray.h"

#include <cstdio>
#include <iostream>
#include <iterator>

namespace {

enum Input {
    Seed,
    HeroId,
    Answer,
    Query,
    Request,
    AttackerCity,
    Competition,
    AttackerResearch,
    AttackerBuffs,
    At,
    AttackerRental
};
enum KnownCompetition { On, CompetitionRow, Progress, ProgressForLimit, Dungeon };
constexpr int kPersonalProgress = 1; // of the progress row

// The realm answers the third version of every query, and takes its submit.
constexpr int kQueryVersion = 3;
constexpr const char* kSubmit = "attack.city.s3";

// Where each answer keeps the attacking hero's row.
enum HeroRowAt { DungeonHero = 11, LandHero = 3, IsleHero = 13 };

// A host without a player: no screen, no network, and a clock that stands still. The battle's time is the realm's,
// as a game's is the one that its answers tell.
class RaidHost final : public PortableHost {
public:
    std::int64_t getCurrentTimeMills() override { return 0; }
};

void installTables(const content::Tables& tables) {
    g_BaseTable = std::make_unique<OM_BaseTable>();
    for (const auto& [name, table] : tables.all())
        if (const TableDescription* description = findTable(name))
            g_BaseTable->setTable(description->table, table->rows());
}

// The competition's rules in the battle read what the player's client holds of it: the rows that the realm sent.
BattleCompetitionSnapshot competitionOf(Row input) {
    BattleCompetitionSnapshot snapshot;
    const Row known = input.size() > Competition ? input.getRow(Competition) : Row();
    if (!known)
        return snapshot;
    OM_Competition competition;
    competition.setData(known.getRow(CompetitionRow));
    snapshot.current = true;
    snapshot.on = known.getBool(On);
    snapshot.parts = competition.parts;
    snapshot.personalProgress = known.getRow(Progress).getInt(kPersonalProgress);
    snapshot.progressForLimit = known.getInt(ProgressForLimit);
    if (const Row dungeon = known.getRow(Dungeon)) {
        SFSArray rows;
        rows.add(*dungeon.array());
        setCompetitionDungeon(rows);
    }
    return snapshot;
}

// A game fights with the buffs of the city it has selected, which is the attacker's.
void selectAttackerCity(Row input, OM_City& city) {
    if (input.size() > AttackerBuffs) {
        city.buffs = std::make_unique<OM_BuffOfCityHeader>();
        city.buffs->setData(input.getRows(AttackerBuffs));
    }
    g_Country->selectedCity = &city;
}

// A game holds its hero from its city's hero list, the stance with the rest, and each answer then brings the hero's
// changing values only; the realm's answers carry the list's whole row.
constexpr HeroRowForm kListedHero = HeroRowForm::Full;

// The attacker is the one country of this client; its city holds the hero and nothing else that the battle reads.
std::optional<SFSArray> fightCity(Row input) {
    const Row body = input.getRow(Answer);
    const std::int64_t heroId = input.getLong(HeroId);

    using namespace CityAttackAnswer;
    OM_City city;
    loadCityAttackerState(*g_Country, city, body);
    city.updateHeroOfCity(body.getRow(Hero), body.getRows(HeroSkills), body.getRows(HeroTroops), kListedHero);

    OM_ClientBattle battle;
    battle.clean();
    battle.setMailConfig(-1, 0, 0, -1);
    if (!loadCityAttackDefender(battle, body, kQueryVersion))
        return std::nullopt;
    loadCityAttacker(battle, *g_Country, city, heroId, body, kQueryVersion);
    if (!battle.hero[0])
        return std::nullopt;

    selectAttackerCity(input, city);
    seedBattleDraws(battle);
    battle.startBattle(BattleKind::City, competitionOf(input));
    battle.setBattleResult_AttackCity();
    SFSArray submit = battle.makeSubmitBody_AttackCity(kSubmit);
    battle.clean();
    return submit;
}

// A battle with monsters, loaded as the game loads the answer of its query.
std::optional<SFSArray> fightMonsters(Row input, std::string_view query) {
    const Row body = input.getRow(Answer);
    const Row request = input.getRow(Request);
    const std::int64_t heroId = input.getLong(HeroId);
    const int heroAt = query.starts_with("attack.dungeon.") ? DungeonHero
                       : query == "attack.c6.q"             ? IsleHero
                                                            : LandHero;
    OM_City city;
    city.id = input.getRow(AttackerCity).getLong(0);
    city.name = input.getRow(AttackerCity).getUtfString(1);
    city.updateHeroOfCity(body.getRow(heroAt), {}, {}, kListedHero);

    OM_ClientBattle battle;
    battle.clean();
    battle.setMailConfig(-1, -1, 0, -1);
    BattleKind kind = BattleKind::Dungeon;
    if (query == "attack.dungeon.e.q3") {
        loadDungeonEntryAnswer(battle, *g_Country, city, heroId, request.getInt(0), body, kQueryVersion);
    } else if (query == "attack.dungeon.n.q3") {
        battle.dungeonId = request.getInt(0);
        battle.dungeonStage = request.getInt(1);
        loadDungeonNextAnswer(battle, *g_Country, city, heroId, body, kQueryVersion);
    } else if (query == "city.new.attack.q3") {
        kind = BattleKind::NewLand;
        loadNewLandAnswer(battle, *g_Country, city, heroId, request.getInt(0), body, true);
    } else if (query == "attack.c6.q") {
        kind = BattleKind::C6Dungeon;
        battle.dungeonId = request.getInt(0);
        if (!loadSixthLandAnswer(battle, *g_Country, city, heroId, body))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!battle.hero[0])
        return std::nullopt;

    selectAttackerCity(input, city);
    seedBattleDraws(battle);
    battle.startBattle(kind, competitionOf(input));
    SFSArray submit;
    switch (kind) {
    case BattleKind::NewLand:
        battle.setBattleResult_AttackNewLand();
        submit = battle.makeSubmitBody_AttackNewLand("city.new.attack.s3");
        break;
    case BattleKind::C6Dungeon:
        battle.setBattleResult_AttackC6();
        submit = battle.makeSubmitBody_AttackC6("attack.c6.s");
        break;
    default:
        battle.setBattleResult_AttackDungeon();
        submit = battle.makeSubmitBody_AttackDungeon(query == "attack.dungeon.e.q3" ? "attack.dungeon.e.s3"
                                                                                    : "attack.dungeon.n.s3");
        break;
    }
    battle.clean();
    return submit;
}

std::optional<SFSArray> fight(Row input) {
    seedRandom(input.getLong(Seed));
    if (input.size() > At)
        adjust2ServerTime(input.getUtfString(At));
    g_Country = std::make_unique<OM_Country>();
    if (input.size() > AttackerResearch)
        g_Country->setResearchInfo(input.getRows(AttackerResearch));
    if (const Row rental = input.size() > AttackerRental ? input.getRow(AttackerRental) : Row(); !rental.empty())
        g_Country->setEquipmentRental(rental);
    const std::string query = input.size() > Query ? input.getUtfString(Query) : std::string();
    return query.empty() || query.starts_with("attack.city.") ? fightCity(input) : fightMonsters(input, query);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: orrimund-raider TABLES < query > submit\n";
        return 2;
    }
    RaidHost host;
    setHost(&host);
    resetAllGlobals();
    linkModelToCore();
    initNewCRCTable();
    try {
        installTables(content::Tables::load(argv[1]));
        const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        const SFSArray request =
            SFSArray::newFromBinaryData(ByteView(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
        const std::optional<SFSArray> submit = fight(Row(request));
        resetAllGlobals();
        if (!submit)
            return 1;
        const NSData bytes = submit->toBinary();
        std::fwrite(bytes.bytes().data(), 1, bytes.bytes().size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "orrimund-raider: " << error.what() << '\n';
        return 1;
    }
}
