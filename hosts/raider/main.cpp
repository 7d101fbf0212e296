// orrimund-raider TABLES: fights one battle that the practice realm starts itself, a rival's raid on a player's city.
// In the game the attacker's own client computes a battle; a rival has none, so the realm hands the battle to this
// program, which is such a client for one battle: it reads the city-attack query's answer from its input as the
// game reads it, fights it with the game's battle engine and writes the submit that the game would send. The realm
// then checks and applies that submit as it does a player's. It runs apart from the realm because the engine keeps
// the game's state in globals, which a game sharing the realm's process is using.
//
// Input, one array: the random seed (long), the attacking hero's id (long), the query's answer body (array).
// Output: the submit's body; nothing, and a non-zero exit, when there was no battle to fight.
#include "battle/OM_ClientBattle.h"
#include "content/reader/Tables.h"
#include "core/GlobalReset.h"
#include "core/LocalRecord.h"
#include "core/PortableHost.h"
#include "core/Random.h"
#include "messages/battle/CityAttackAnswer.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/local/ModelLink.h"
#include "tables/OM_BaseTable.h"
#include "tables/TableList.h"
#include "wire/NSData.h"
#include "wire/SFSArray.h"

#include <cstdio>
#include <iostream>
#include <iterator>

namespace {

enum Input { Seed, HeroId, Answer };

// The realm answers the third version of the city-attack query, and takes its submit.
constexpr int kQueryVersion = 3;
constexpr const char* kSubmit = "attack.city.s3";

// A host without a player: no screen, no network, and a clock that the battle never reads for its outcome.
class RaidHost final : public PortableHost {
public:
    std::int64_t getCurrentTimeMills() override { return 0; }
};

void installTables(const content::Tables& tables) {
    g_BaseTable = std::make_unique<OM_BaseTable>();
    for (const auto& [name, table] : tables.all())
        if (const TableDescription* description = findTable(name))
            g_BaseTable->setTable(description->table, table.rows());
}

// The attacker is the one country of this client; its city holds the hero and nothing else that the battle reads.
std::optional<SFSArray> fight(Row input) {
    const Row body = input.getRow(Answer);
    const std::int64_t heroId = input.getLong(HeroId);
    seedRandom(input.getLong(Seed));

    using namespace CityAttackAnswer;
    g_Country = std::make_unique<OM_Country>();
    OM_City city;
    loadCityAttackerState(*g_Country, city, body);
    city.updateHeroOfCity(body.getRow(Hero), body.getRows(HeroSkills), body.getRows(HeroTroops), HeroRowForm::Plain);

    OM_ClientBattle battle;
    battle.clean();
    battle.setMailConfig(-1, 0, 0, -1);
    if (!loadCityAttackDefender(battle, body, kQueryVersion))
        return std::nullopt;
    loadCityAttacker(battle, *g_Country, city, heroId, body, kQueryVersion);
    if (!battle.hero[0])
        return std::nullopt;

    battle.startBattle(BattleKind::City);
    battle.setBattleResult_AttackCity();
    SFSArray submit = battle.makeSubmitBody_AttackCity(kSubmit);
    battle.clean();
    return submit;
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
