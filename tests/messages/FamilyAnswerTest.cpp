// One answer of each of the remaining families, written by hand, and what it leaves in the records. No scene runs.
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_Research.h"
#include "model/events/OM_Competition.h"
#include "model/items/OM_EquipmentRental.h"
#include "model/lands/OM_C6Dungeon.h"
#include "tests/messages/MessageTest.h"
#include "tests/support/Tables.h"

#include <functional>

namespace {

// The initialiser of city runs before the constructor's body, so the country and its two cities
// are set up first and the shipped tables are installed after them.
class FamilyAnswerTest : public MessageTest {
protected:
    FamilyAnswerTest() { installShippedTables(); }
    // The count is taken and dropped, so no test here depends on how many asserts an answer
    // raised.
    ~FamilyAnswerTest() override { host.takeAssertCount(); }

    OM_City& city = enterCity();
};

// All rows run in order against one city, and later ones overwrite what earlier ones left. Gold
// goes from 500 to 300 and soldiers of type 1 from 40 to 12 to 3, which shows that these answers
// carry new totals: 12 dismissed from 40 would leave 28. Each figure differs from the one before
// it, so an ignored answer fails its row.
TEST_F(FamilyAnswerTest, EachFamilyTakesItsRows) {
    const SFSDataWrapper here = Long(kCity);
    const SFSDataWrapper country = Long(kCountry);
    const SFSDataWrapper cityRow = SFSArray{Long(kCity), Utf("Home"), Int(1), Byte(0)};
    const SFSDataWrapper report = SFSArray{Long(kCountry), Utf("Kingdom"), Long(kCity), Utf("Home"), Long(9)};
    const struct {
        const char* command;
        SFSArray body;
        Reply reply;
        // Called after the answer has been delivered. It reads the records through the globals,
        // and tests a pointer before it follows it, so a missing record fails the row without a
        // crash.
        std::function<bool()> applied;
    } cases[] = {
        {"market.buy.res", {gold(500)}, {.echo = {here}}, [] { return currentCity()->getResourceQty(0) == 500; }},
        {"equip.sell", {gold(300)}, {.echo = {here, Long(77)}}, [] { return currentCity()->getResourceQty(0) == 300; }},
        {"def.scout.troop",
         {cityRow, soldiers(40)},
         {.echo = {here}},
         [] { return currentCity()->getStandingSoldierCount(1) == 40; }},
        {"soldier.dismiss",
         {soldiers(12)},
         {.echo = {here}},
         [] { return currentCity()->getStandingSoldierCount(1) == 12; }},
        {"scout.city2",
         {soldiers(3), report},
         {.echo = {here, Int(0)}},
         [] { return currentCity()->getStandingSoldierCount(1) == 3 && g_Country->report; }},
        {"country.info.research",
         {list(SFSArray{Int(4), Int(2), Int(0)})},
         {.echo = {country}},
         [] { return g_Country->getResearch(4) && g_Country->getResearch(4)->level == 2; }},
        {"country.info.trap",
         {Nested({}), Int(3), Int(2)},
         {.echo = {country}},
         [] { return g_Country->allianceOfficeLevel == 3 && g_Country->sentTrapCount == 2; }},
        {"country.info.rentalequip",
         {Nested(SFSArray{Long(1), Utf(""), Utf(""), Int(0), Long(41)})},
         {.echo = {country}},
         [] { return g_Country->equipmentRental && g_Country->equipmentRental->heroId == 41; }},
        {"country.info.c6",
         {list(SFSArray{Long(1), Int(1)})},
         {.echo = {country}},
         [] { return g_Country->c6Dungeons && g_Country->c6Dungeons->count() == 1; }},
        {"comp.info",
         {list(SFSArray{Int(12)}), Nested({}), Nested({})},
         {.echo = {country}},
         [] { return g_pCompetitionHeader && g_pCompetitionHeader->count() == 1; }},
    };
    // The trace puts the command into the failure message, since the expectation below is the same
    // for each row.
    for (const auto& [command, body, reply, applied] : cases) {
        SCOPED_TRACE(command);
        answer(command, body, reply);
        EXPECT_TRUE(applied());
    }
}

// What is for another city or country, or comes without its context, changes nothing.
TEST_F(FamilyAnswerTest, AnswersForOthersChangeNothing) {
    // The second row has no echo at all, so it names no city; the others name a city that is not
    // selected or a country that is not the player's.
    const struct {
        const char* command;
        SFSArray body;
        Reply reply;
    } cases[] = {
        {"market.buy.res", {gold(500)}, {.echo = {Long(kOtherCity)}}},
        {"market.buy.res", {gold(500)}, {}},
        {"soldier.dismiss", {soldiers(12)}, {.echo = {Long(kOtherCity)}}},
        {"scout.city2", {soldiers(3)}, {.echo = {Long(kOtherCity), Int(0)}}},
        {"country.info.c6", {list(SFSArray{Long(1), Int(1)})}, {.echo = {Long(kCountry + 1)}}},
    };
    for (const auto& [command, body, reply] : cases) {
        SCOPED_TRACE(command);
        answer(command, body, reply);
    }
    // Checked once after all the rows: the fixture's fresh city starts at nothing, so one wrongly
    // applied row is enough to show. A failure tells which record changed, not which command did
    // it.
    EXPECT_EQ(city.getResourceQty(0), 0);
    EXPECT_EQ(city.getStandingSoldierCount(1), 0);
    EXPECT_FALSE(g_Country->c6Dungeons);
}

} // namespace
