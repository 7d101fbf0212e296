// What production buildings yield: in the player's own city, and as a help in an ally's.
#include "core/Assert.h"
#include "core/GameTime.h"
#include "core/Texts.h"
#include "messages/Notices.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/city/Completion.h"
#include "model/OM_City.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/map/MapDoor.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"

namespace {

// Collects a building's output.
class MsgProductGet2 final : public SFSMsgArray {
public:
    // The bonus is in thousandths, so 250 means a quarter more. The echoed building lets
    // handleError find the balloon again, as an error need not bring a building row.
    static constexpr Request request{.command = "product.get2",
                                     .body = {Long("country"), Long("city"), Int("building"), Short("bonusPermill")},
                                     .echo = {"city", "building"},
                                     .guard = Guard::SelectedCity};
    // Positions in the answer's body. makeResponseBody below must fill them in the same order; it
    // supplies the first two and leaves the heroes out.
    enum Body { Building, Collected, Heroes };

    static int doBodyAction(const Answer& answer) {
        OM_City* city = currentCity();
        if (const Row row = answer.row(Building)) {
            // The row is applied first and the building is looked up afterwards by the row's own
            // key, so that processResourceGet works on the updated building.
            city->updateBuildingOfCity(row);
            if (OM_BuildingOfCity* building = city->getBuildingOfCity(OM_BuildingOfCity::keyOf(row)))
                building->processResourceGet(answer.row(Collected), city);
        }
        // Outside the test for a building row, so heroes receive their experience even when no
        // building came with the answer.
        checkHeroLevelup(answer.rows(Heroes));
        refreshCityInfoResource();
        return 0;
    }

    // The balloon comes back, so that the player can try again.
    static bool handleError(int, const Answer& answer) {
        if (answer.isForSelectedCity())
            if (OM_BuildingOfCity* building = currentCity()->getBuildingOfCity(answer.echoInt("building")))
                building->resetBuildingBallonToStandby(true);
        // Resetting the balloon does not settle the error: false leaves the code to the common
        // handling, whereas handlers that have dealt with an error themselves return true.
        return false;
    }

    // The first tutorial collects offline: what the building shows it has made, with the bonus that the game shows,
    // and its production starts again now.
    static std::optional<SFSArray> makeResponseBody(const Outgoing& asked) {
        constexpr int kPermille = 1000;
        OM_City* city = currentCity();
        const OM_BuildingOfCity* building = city ? city->getBuildingOfCity(asked.getInt("building")) : nullptr;
        const Resource product = building ? getProductionResourceType(building->type) : Resource::None;
        // No answer can be made up without a city, a known building, running production and a
        // product, and an empty result says so.
        if (!building || !building->producing || product == Resource::None)
            return std::nullopt;
        const std::int64_t produced = building->getProducedQty();
        // The multiplication comes before the division to keep the precision, and the 64-bit
        // quantity gives it room. With 1234 produced and a bonus of 250, 1234 * 1250 / 1000 gives
        // 1542, the half being dropped. A negative bonus counts as 0.
        const auto collected =
            static_cast<int>(produced * (kPermille + std::max(0, asked.getInt("bonusPermill"))) / kPermille);
        // Without a job the default times are used, so that the row keeps its full number of
        // columns.
        const OM_RemainTimeInfo job = building->jobTime.value_or(OM_RemainTimeInfo{});
        const TileRect& tiles = building->tiles;
        // The order of the columns is the order in which updateBuildingOfCity reads a building
        // row, so a column may not be moved or left out. All but the last repeat the building as
        // it stands; the last one restarts the production.
        const SFSArray row{Int(building->id),
                           Short(building->type),
                           Byte(building->level),
                           Int(tiles.x1),
                           Int(tiles.y1),
                           Int(tiles.x2),
                           Int(tiles.y2),
                           Byte(building->flipped),
                           Byte(building->busy),
                           Utf(getServerDateString(job.start)),
                           Utf(getServerDateString(job.end)),
                           Utf(getServerDateString(serverNow()))};
        // The second part is a pair of resource and quantity, which doBodyAction hands to
        // processResourceGet.
        return SFSArray{Nested(row), Nested(SFSArray{Byte(product), Int(collected)})};
    }

    static SFSArray makeResponsePS(const Outgoing& message) { return makeShortResponsePS(message, 2); }
};

// The academy makes a special resource out of common ones.
class MsgProductSpecial final : public SFSMsgArray {
public:
    enum Body { Resources, Academy };
    // NoRoom follows ShortOfCosts and is therefore 3. Both have their texts in the table of errors
    // below.
    enum Error { ShortOfCosts = 2, NoRoom };
    static constexpr Request request{.command = "product.special",
                                     .body = {Long("country"), Long("city"), Byte("specialty"), Byte("resource"),
                                              Int("count"), Byte("academyLevel"), Int("uncollected"), Int("building"),
                                              Int("jewels")},
                                     .echo = {"city", "resource", "count", "jewels"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{ShortOfCosts, "tErrorMsg_Produce_SpecialResource_NotEnoughCost"},
                                                {NoRoom, "tErrorMsg_Produce_SpecialResource_NotEnoughSpace"}}};

    static int doBodyAction(const Answer& answer) {
        // The academy's row is optional, while the resources are set from every answer that
        // succeeds.
        if (answer.row(Academy))
            currentCity()->addBuildingOfCity(answer.row(Academy));
        currentCity()->setResourceArrayOfCity(answer.rows(Resources));
        if (!g_GameScene)
            return 0;

        const int resource = answer.echoInt("resource");
        const Row cost = baseTable().getSpecialResourceProductionCost(resource);
        // An item of -1 means that the recipe needs none. The items are fetched again only if the
        // recipe names one and uses at least one of it.
        if (cost.getInt(SpecialResourceCostCol::Item) != -1 && cost.getInt(SpecialResourceCostCol::ItemCount) > 0)
            requestCountryInfoItem();
        // Jewels may be spent in two ways, as a fixed part of the recipe or as a payment on top.
        // Either one makes the shown balance out of date.
        if (cost.getInt(SpecialResourceCostCol::Jewels) > 0 || answer.paidJewels())
            requestCountryInfoRefresh();
        refreshCityInfoResourceExceptSoldier();
        // A missing or zero count brings no message, though everything above has been applied.
        if (const int count = answer.echoInt("count"); count >= 1)
            showAnimationMessage(formatText(getStringForIPhone("tAnimationMessage_Academy_ForSynthesis"),
                                            baseTable().getResourceTypeText(resource), std::to_string(count)));
        return 0;
    }

    static bool handleError(int code, const Answer&) {
        // A refusal for want of costs means that the amounts held here differ from the server's,
        // so resources, country and items are all fetched anew. The text from the table above is
        // left to the common handling.
        if (code == ShortOfCosts && g_GameScene) {
            requestCityInfoResource();
            requestCountryInfoRefresh();
            requestCountryInfoItem();
        }
        return false;
    }
};

// Helps at a building of the ally being visited, for a small reward.
class MsgProductHelp2 final : public SFSMsgArray {
public:
    // No guard is set, since the building belongs to the ally's city and not to the player's. The
    // handlers look for the visited city themselves.
    static constexpr Request request{.command = "product.help2",
                                     .body = {Long("country"), Long("ally"), Long("city"), Int("building")},
                                     .echo = {"building"}};
    enum Body { Reward, Buildings, Country };
    // Columns of the reward row. The id matters for items, where it names the item to add.
    enum RewardCol { Kind, Id, Amount };
    enum Error { AlreadyHelped = 1, NoLongerAllied, NoHelpsLeft };

    static int doBodyAction(const Answer& answer) {
        g_Country->setData(answer.row(Country), CountryForm::Short);
        if (OM_City* city = visitedCity()) {
            // Replaces the buildings before the one that was helped is looked up, so that the
            // pointer used for the reward comes from the new list.
            city->setBuildingArrayOfCity(answer.rows(Buildings), g_Country->visitedCountry.get(), false);
            // Works by id, and so removes the balloon even if the new list no longer holds the
            // building.
            removeGetResourceUI(answer.echoInt("building"));
            if (OM_BuildingOfCity* building = city->getBuildingOfCity(answer.echoInt("building")))
                takeReward(*building, answer.row(Reward));
            if (g_GameScene) {
                refreshGetResourceUIForVisitingGuild(city);
                countForQuests(MissionType::HelpGiven);
            }
        }
        // Stands outside the test for a visited city: the player's own count has changed even if
        // the visit ended before the answer came.
        if (expect(g_GameScene))
            refreshHelpNGift();
        return 0;
    }

    static bool handleError(int code, const Answer& answer) {
        // Having helped already concerns this one balloon. Having no helps left concerns every
        // balloon in the city, so the count becomes 0 and all are refreshed. Any other code ends
        // the visit, with a flag that tells whether the alliance itself is over.
        if (code == AlreadyHelped) {
            removeGetResourceUI(answer.echoInt("building"));
        } else if (code == NoHelpsLeft) {
            if (g_Country)
                g_Country->helpCount = 0;
            if (OM_City* city = visitedCity())
                refreshGetResourceUIForVisitingGuild(city);
        } else {
            endAlliedVisit(code == NoLongerAllied, "tErrorMsg_AllianceHelpError");
        }
        return true;
    }

private:
    static OM_City* visitedCity() {
        // The visit can end while an answer is on its way, so each link is tested before the next
        // is followed.
        return g_Country && g_Country->visitedCountry ? g_Country->visitedCountry->selectedCity.get() : nullptr;
    }

    static void takeReward(OM_BuildingOfCity& building, Row reward) {
        // The animation expects a list of rewards, so the single row is wrapped in another array.
        if (g_GameScene && reward)
            startGetResourceAnimation(&building, SFSArray{Nested(*reward.array())});
        building.startHelperAnimation();
        // Only items are added to the model here. A reward of another kind is shown by the
        // animation and not counted by this method.
        if (reward.get<RewardKind>(Kind) == RewardKind::Item)
            g_Country->addItemCount(reward.getInt(Id), reward.getCount(Amount));
    }
};

} // namespace

void addProductRoutes(Routes& routes) {
    // The collecting command is the one in this list that can make up its own answer, and so the
    // one that the tutorial routes to InTutorial::Answer. The next script step waits one second.
    routes.add<MsgProductGet2>({.tutorial = {.action = InTutorial::Answer, .nextScriptAfter = 1.0}});
    routes.add<MsgProductSpecial, MsgProductHelp2>();
}
