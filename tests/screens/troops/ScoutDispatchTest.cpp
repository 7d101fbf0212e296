// Sending scouts from the dispatch confirmation against another kingdom of the practice realm.
#include "core/Random.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleInfo.h"
#include "model/reports/OM_Report.h"
#include "realm/state/Mail.h"
#include "realm/state/SaveFile.h"
#include "scene/GameScene.h"
#include "screens/troops/UI_DispatchScouterContent.h"
#include "screens/troops/UI_DispatchScouterContentNew.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// Checks the strength estimate for a scouting party as plain arithmetic, then a whole dispatch,
// then the cost shown for one scout. The fixture enters the city, writes a rival kingdom straight
// into the realm's world, saves it and restarts, so the later steps play against the saved realm.
// The dispatch runs from the battle info set on the current city, through the confirmation's
// content, to the request, and its outcome is read from the country's report and from the mail of
// both kingdoms.
constexpr int kScout = 5;

TEST(ScoutEstimate, ComesFromTheTowersPowerInSixtyFourBitsAndStaysCountable) {
    const struct {
        std::int64_t tower, scout;
        int lower, upper;
    } cases[] = {
        {0, 10, 1, 1},                          // nothing to measure
        {90, 0, 1, 1},                          // a scout of no power
        {90, 10, 6, 10},                        // 90 * 0.60 / 10 + 1 and 90 * 1.00 / 10 + 1
        {std::int64_t{1} << 40, 1, 9999, 9999}, // no wrap, and no more than a count can hold
    };
    // The random source is fixed at 0 for the length of each case, so the bounds are exact.
    // Fractions are dropped: 90 * 0.60 / 10 + 1 is 6.4 and gives 6.
    for (const auto& c : cases) {
        const ScopedRandomSource zeros([] { return 0; });
        const auto estimate = UI_DispatchScouterContentNew::estimateFor(c.tower, c.scout);
        EXPECT_EQ(estimate.lower, c.lower) << c.tower;
        EXPECT_EQ(estimate.upper, c.upper) << c.tower;
    }
}

class ScoutDispatch : public testing::Test {
protected:
    // The order matters: the world exists after the first enter-city, the rival has to be in it
    // before the save, and the restart comes last so that the game reads the file back. A failed
    // save ends the set-up, and the test body is then not run.
    void SetUp() override {
        game.play("enter-city");
        realm::World& world = host().realm().world;
        realm::Kingdom& own = world.accounts.front().kingdoms.front();
        // Gives the player scouts to send; the dispatch test requires a count above 0.
        own.cities.front().soldiers[kScout] = 10;

        realm::Kingdom rival{.id = world.newId(), .zone = own.zone, .name = "Rival"};
        realm::City city{.id = world.newId(), .name = "Rivalton"};
        // The building's level 2 and the 5 assigned scouts below are the figures that the dispatch
        // test repeats in its target city. Both are filled in before the city is pushed, because
        // push_back stores a copy.
        city.buildings.push_back({.id = 1, .type = 11, .level = 2, .x = 20, .y = 20});
        city.scouts.assigned = 5;
        rival.cities.push_back(city);
        world.accounts.push_back({.name = "rival", .kingdoms = {rival}});
        ASSERT_TRUE(realm::saveWorld(host().realm().options.saveFile, world));
        game.play("restart\nenter-city");
    }

    HeadlessHost& host() { return game.host(); }
    // Searches the kingdoms of all accounts and returns the first with that name. A name that is
    // not found gives the player's own first kingdom, so the result is a valid reference but no
    // proof of a match.
    realm::Kingdom& kingdomNamed(std::string_view name) {
        for (realm::Account& account : host().realm().world.accounts)
            for (realm::Kingdom& kingdom : account.kingdoms)
                if (kingdom.name == name)
                    return kingdom;
        return host().realm().world.accounts.front().kingdoms.front();
    }

    HeadlessGame game;
};

TEST_F(ScoutDispatch, TheScoutsSentFromTheConfirmationLeaveAReportForBothSides) {
    const realm::Kingdom& rival = kingdomNamed("Rival");
    // The target is described by hand with the ids of the saved rival, which tie the screen's
    // objects to the realm's kingdom and city. Both objects are locals of the test, so the
    // pointers passed below stay valid until it ends.
    OM_Country target;
    target.id = rival.id;
    OM_City targetCity;
    targetCity.id = rival.cities.front().id;
    targetCity.scoutsInTower = 5;
    targetCity.defenseTowerLevel = 2;
    OM_City* city = currentCity();
    ASSERT_NE(city, nullptr);
    city->setBattleInfoWithTargetCity(BattleKind::Scout, &target, &targetCity);

    // The confirmation is opened after the battle info is set, since that is what names its
    // target.
    g_GameScene->showConfirmDispatchScouter();
    auto* content = g_GameScene->getConfirmWithTitle()->getContentNode<UI_DispatchScouterContentNew>();
    ASSERT_NE(content, nullptr);
    content->setInitCountForStanding(content->getMaximumCount());
    // The party is the sum of standing scouts and scouts to be trained. It is read before the
    // go-ahead, while the dialog's content is known to exist, and compared later with the report.
    const int sent = content->getDispatchScouterForStanding() + content->getDispatchScouterForTraining();
    ASSERT_GT(sent, 0);
    g_GameScene->selectorGoAheadDispatchScouter();
    // The result comes after the request, so the script runs until scout.city2 is sent and then
    // waits a little longer before anything is read.
    game.play("until-sent scout.city2\nwait 1");

    ASSERT_TRUE(g_Country->report && g_Country->report->brief);
    EXPECT_EQ(g_Country->report->brief->scoutsSent, sent);
    EXPECT_EQ(g_Country->report->brief->defenderId, rival.id);

    const auto& ownMail = host().realm().world.accounts.front().kingdoms.front().mail;
    ASSERT_FALSE(ownMail.empty());
    EXPECT_EQ(ownMail.back().type, realm::mail::Scouting);
    // The rival is looked up again by name, and the emptiness check must precede back(), which is
    // undefined on an empty container.
    const auto& rivalMail = kingdomNamed("Rival").mail;
    ASSERT_FALSE(rivalMail.empty());
    EXPECT_EQ(rivalMail.back().type, realm::mail::Scouted);
    EXPECT_EQ(rivalMail.back().layout, realm::mail::kScoutsOnly);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A scout takes no room in the city, and the cost of one still shows that room, reading 0, which limits nothing:
// the jewels buy the rest.
TEST_F(ScoutDispatch, TheCostShowsTheRoomOfAScoutThatTakesNone) {
    // The resource for room depends on the building that trains the type, so it is derived from
    // the scout's row and not written out here.
    const Row scout = baseTable().getSoldierTypeInfo(SoldierType::Scout);
    ASSERT_EQ(scout.getInt(SoldierCol::SupplyWeight), 0);
    const Resource room = getSupplyWeightResourceType(scout.get<BuildingType>(SoldierCol::TrainingBuilding));

    const Ref<UI_DispatchScouterContent> content(UI_DispatchScouterContent::allocUI_DispatchScouterContent());
    std::vector<const UI_ProductionCostResource*> cells;
    for (Node* node : content->descendants())
        if (const auto* cell = dynamic_cast<const UI_ProductionCostResource*>(node);
            cell && cell->getResourceType() == room)
            cells.push_back(cell);
    // Exactly one cell must show the room; the check also guards the front() calls below.
    ASSERT_EQ(cells.size(), 1U);
    EXPECT_EQ(cells.front()->getUnitValue(), 0);
    EXPECT_FALSE(cells.front()->isNotEnoughResource());
    EXPECT_EQ(content->trainableMaximum(), ScoutDispatchContent::kMostScouts);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

} // namespace
