// Moving goods between two of the player's cities. For each kind of goods one command fetches what both cities hold
// and opens the screen; another moves them, and is answered with the same figures.
#include "core/Assert.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "model/city/OM_CityHeader.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/newlands/NewLandDoor.h"

namespace {

// Texts of showAlertWithErrorCode.
enum NoRoomFor { Heroes = 81, Soldiers, Equipment };

// The class that moves a kind of goods derives from the one that fetches it and first applies the
// body the same way. Both answers must therefore keep the same order of fields, and both requests
// must echo the source and target ids.
class MsgMoveBase : public SFSMsgArray {
protected:
    // The figures of a body come in pairs, the source's first.
    enum Side { Source, Target };

    // Serves the requests that send nothing but the four ids. Those with further fields spell the
    // four out again ahead of them.
    static constexpr decltype(Request::body) kCities{Long("sourceCountry"), Long("source"), Long("targetCountry"),
                                                     Long("target")};

    // The ids come from the echo and not from the body, so a request derived from here must list
    // both in its echo.
    static std::int64_t cityId(const Answer& answer, Side side) {
        return answer.echoLong(side == Source ? "source" : "target");
    }

    // False when no city is selected, so callers need no test of their own.
    static bool isSelected(const Answer& answer, Side side) {
        return currentCity() && currentCity()->id == cityId(answer, side);
    }

    // The country remembers the pair, for the transfer that may follow.
    static OM_City* remember(const Answer& answer, Side side) {
        const std::int64_t id = cityId(answer, side);
        // An id of -1 names no city. It is not stored, so the pair remembered before stays as it
        // is.
        if (id == -1 || !g_Country)
            return nullptr;
        (side == Source ? g_Country->transferFromCityId : g_Country->transferToCityId) = id;
        // The id is kept by now even if the city itself cannot be found. Callers have to skip a
        // null city.
        return g_Country->cities ? g_Country->getCityByID(id) : nullptr;
    }

    // Takes the ids from the answer, so the screen opens for the pair that was asked for even if
    // another city has been selected since.
    static void showScreen(SystemScreen screen, const Answer& answer) {
        showTransfer(screen, cityId(answer, Source), cityId(answer, Target));
    }

    // Counts and announces a transfer. False when there are no screens to refresh.
    static bool reportTransfer() {
        // The quest count and the sound come before the test, as the transfer has happened whether
        // or not a scene is there to show it.
        countForQuests(MissionType::TransferMade);
        playEffect(SoundEffect::Defeat);
        if (!expect(g_GameScene))
            return false;
        showSimpleAnimationMessage(getStringForIPhone("tStringSimpleInfoMessage_TransferOK"));
        return true;
    }

    // The number picks the text: 81 for heroes, 82 for soldiers and 83 for equipment. Returning
    // true lets handleError() give the result straight on as dealt with.
    static bool showNoRoom(NoRoomFor goods) {
        showError(Show::AlertWithCode, goods);
        return true;
    }
};

class MsgMoveInfoRes : public MsgMoveBase {
public:
    // An error ends a running tutorial, which would otherwise wait for a screen that does not
    // open.
    static constexpr Request request{
        .command = "move.info.res", .body = kCities, .echo = {"source", "target"}, .errorEndsTutorial = true};

    // The work sits in apply() so that the transfer can reuse it without also scheduling the
    // tutorial's next step from here. Otherwise a transfer would schedule two steps.
    static int doBodyAction(const Answer& answer) {
        apply(answer);
        if (g_bNewTutorial)
            doNextScriptWithDelay(0.5);
        return 0;
    }

protected:
    static void apply(const Answer& answer) {
        // Each name is the index of the source's figure, and adding the side gives the target's.
        // The capacities are at 0 and 1, the resources at 2 and 3, the limits at 4 and 5.
        enum Body { Capacity = 0, Resources = 2, Limits = 4 };
        for (const int side : {Source, Target}) {
            if (OM_City* city = remember(answer, Side(side))) {
                // Set before the next line, which passes the new capacity on together with the
                // limits.
                city->overview.warehouseCapacity = answer.body().getCount(Capacity + side);
                city->setNewWarehouseLimit(answer.row(Limits + side), city->overview.warehouseCapacity);
                city->setResourceArrayOfCity(answer.rows(Resources + side));
            }
        }
        // The city bar shows the selected city, so it needs redrawing just when that is one of the
        // two.
        if (isSelected(answer, Source) || isSelected(answer, Target))
            refreshCityInfoResource();
        // Reached even if neither city was found, as the screen is opened by id.
        showScreen(SystemScreen::GoldAndResources, answer);
    }
};

class MsgMoveExecRes final : public MsgMoveInfoRes {
public:
    static constexpr Request request{.command = "move.exec.res",
                                     .body = {Long("sourceCountry"), Long("source"), Long("targetCountry"),
                                              Long("target"), List("resources"), Int("tutorial"), Int("step")},
                                     .echo = {"source", "target"},
                                     .errorEndsTutorial = true,
                                     .errors = {{3, Show::CheckInfo}}};

    static int doBodyAction(const Answer& answer) {
        // Puts the new figures on the transfer screen before the success message appears over it.
        apply(answer);
        if (!reportTransfer())
            return 0;
        // The receiving city asks the server for its resources again, while for the sending one
        // the figures just applied are drawn. The two cases exclude each other unless source and
        // target are the same.
        if (isSelected(answer, Target))
            requestCityInfoResource();
        else if (isSelected(answer, Source))
            refreshCityInfoResource();
        // Waits longer than the 0.5 of the fetching command, which leaves time for the message of
        // the transfer.
        if (g_bNewTutorial)
            doNextScriptWithDelay(1.5);
        return 0;
    }
};

class MsgMoveInfoSoldier : public MsgMoveBase {
public:
    // One command serves both groups. The echoed byte tells which of them the figures belong to,
    // as the body does not say.
    static constexpr Request request{
        .command = "move.info.soldier",
        .body = {Long("sourceCountry"), Long("source"), Long("targetCountry"), Long("target"), Byte("monsters")},
        .echo = {"source", "target", "monsters"},
        .errors = {{3, Show::CheckInfo}, {4, Show::CheckInfo}}};

    static int doBodyAction(const Answer& answer) {
        enum Body { Capacity = 0, Count = 2, SoldierRows = 4 };
        const bool monsters = answer.echoInt("monsters") == 1;
        // A city that cannot be found is skipped, and the other one still gets its figures.
        for (const int side : {Source, Target}) {
            OM_City* city = remember(answer, Side(side));
            if (!city)
                continue;
            // Kept in a variable because it is used twice: as the supply in the overview and as
            // the total from which the standing troops are derived.
            const int count = answer.body().getCount(Count + side);
            CityOverview& overview = city->overview;
            city->setSoldierArrayOfCity(answer.rows(SoldierRows + side), SoldierRowForm::Transfer, true);
            (monsters ? overview.monsterCapacity : overview.soldierCapacity) = answer.body().getCount(Capacity + side);
            (monsters ? overview.monsterSupply : overview.soldierSupply) = count;
            // Just the selected city has its standing supply worked out again. The other one keeps
            // the count in its overview.
            if (city == currentCity() && city->soldiers)
                deriveStandingSupply(*city, monsters, count);
        }
        showScreen(monsters ? SystemScreen::MonsterSoldiers : SystemScreen::HumanSoldiers, answer);
        if (expect(g_GameScene))
            refreshCityInfoSoldier();
        return 0;
    }

private:
    // So that the supply which the city adds up comes to the server's count.
    static void deriveStandingSupply(OM_City& city, bool monsters, int count) {
        // A pointer to the member picks the group once, so the same subtraction serves humans and
        // monsters.
        int Supply::*group = monsters ? &Supply::monster : &Supply::human;
        // Counted in 64 bits, so that subtracting several int figures cannot overflow on the way.
        // With a count of 1000, 300 with heroes, 100 in factories and 50 scouts, 550 remain as
        // standing troops.
        std::int64_t standing = count;
        if (city.heroes)
            standing -= city.heroes->supply.*group;
        if (city.soldierFactories)
            standing -= city.soldierFactories->supply.*group;
        // Scouts are human, so a monster count leaves them out: the same figures would give 600. A
        // negative number of scouts counts as 0, or it would add to the standing troops.
        if (!monsters)
            standing -= std::max(city.scoutsInTower, 0);
        city.soldiers->supply.*group = static_cast<int>(standing);
    }
};

class MsgMoveExecSoldier final : public MsgMoveInfoSoldier {
public:
    // Codes 2 and 3 are answered by this list, while 4 is left to handleError(), which has a text
    // for the kind of goods.
    static constexpr Request request{.command = "move.exec.soldier",
                                     .body = {Long("sourceCountry"), Long("source"), Long("targetCountry"),
                                              Long("target"), Byte("monsters"), List("soldiers")},
                                     .echo = {"source", "target", "monsters"},
                                     .errors = {{2, Show::CheckInfo}, {3, Show::CheckInfo}}};
    enum Error { TargetFull = 4 };

    static int doBodyAction(const Answer& answer) {
        // Called by its class name, because the function here hides the inherited one. It also
        // opens the screen with the figures after the move.
        MsgMoveInfoSoldier::doBodyAction(answer);
        if (!reportTransfer())
            return 0;
        // The target's soldiers are fetched again silently, so no further screen comes up over the
        // transfer.
        if (isSelected(answer, Target))
            requestCityInfo("city.info.soldier", MsgFlags::Silent);
        else if (isSelected(answer, Source))
            refreshCityInfoSoldier();
        restartRefreshTimeForRegen();
        return 0;
    }

    // For other codes the first test fails, no alert is shown and false is returned.
    static bool handleError(int code, const Answer&) { return code == TargetFull && showNoRoom(Soldiers); }
};

class MsgMoveInfoEquip : public MsgMoveBase {
public:
    static constexpr Request request{.command = "move.info.equip", .body = kCities, .echo = {"source", "target"}};

    static int doBodyAction(const Answer& answer) {
        // Capacity and count come in pairs, but pieces and bonuses come once, at 4 and 5. They
        // must not be indexed with the side.
        enum Body { Capacity = 0, Count = 2, Pieces = 4, Bonuses };
        for (const int side : {Source, Target}) {
            OM_City* city = remember(answer, Side(side));
            if (!city)
                continue;
            // The lists are the source's, since that is the city the player picks from. The target
            // gets its capacity and count alone.
            if (side == Source)
                city->setEquipmentArrayOfCity(answer.rows(Pieces), answer.rows(Bonuses), EquipmentRowForm::Transfer,
                                              true);
            city->equipmentCapacity = answer.body().getCount(Capacity + side);
            city->overview.equipmentCount = answer.body().getCount(Count + side);
        }
        expect(g_GameScene);
        showScreen(SystemScreen::Equipment, answer);
        return 0;
    }
};

class MsgMoveExecEquip final : public MsgMoveInfoEquip {
public:
    // The wearers stay out of what is sent and are there to be echoed, so onRequest() can hand
    // them to doBodyAction() across the wait for the answer.
    static constexpr Request request{
        .command = "move.exec.equip",
        .body = {Long("sourceCountry"), Long("source"), Long("targetCountry"), Long("target"), List("equipment"),
                 Unsent(List("wearers"))},
        .echo = {"source", "target", "wearers"},
        .errors = {{2, Show::CheckInfo}, {3, Show::CheckInfo}, {5, "tError_Transfer_LDS_Overflow"}}};
    enum Error { TargetFull = 4 };

    // Once the pieces are gone nothing tells who wore them.
    static void onRequest(Outgoing& message) {
        // If piece 11 is worn by hero 7, piece 12 by nobody and piece 13 by hero 9, the list
        // becomes 7, 9. A wearer of -1 means nobody, and an id not found in the selected city is
        // passed over.
        SFSArray wearers;
        if (const SFSArray* pieces = message.at("equipment").array(); pieces && currentCity())
            for (const SFSDataWrapper& id : *pieces)
                if (const OM_Equipment* piece = currentCity()->getEquipmentWithID(id.toLong());
                    piece && piece->wearerId != -1)
                    wearers.addLong(piece->wearerId);
        // Set even when empty, so the echo holds an array on the way back.
        message.set("wearers", std::move(wearers));
    }

    static int doBodyAction(const Answer& answer) {
        MsgMoveInfoEquip::doBodyAction(answer);
        if (!reportTransfer())
            return 0;
        if (isSelected(answer, Target))
            requestCityInfo("city.info.equip", MsgFlags::Silent);
        // The heroes are looked up in the selected city, so their collections are handled just
        // while that is still the source.
        if (const SFSArray* wearers = answer.echo("wearers").array(); wearers && isSelected(answer, Source))
            for (const SFSDataWrapper& heroId : *wearers)
                reportCollection(heroId.toLong());
        return 0;
    }

    static bool handleError(int code, const Answer&) { return code == TargetFull && showNoRoom(Equipment); }

private:
    // Works the hero's collection out again without the moved pieces and then sends it. The order
    // matters, as the hero himself is what is handed to the sending function.
    static void reportCollection(std::int64_t heroId) {
        // The hero may have gone while the answer was on its way, and is then passed over.
        if (OM_HeroOfCity* hero = currentCity() ? currentCity()->getHeroOfCity(heroId) : nullptr) {
            hero->resetCurrentEquipCollection(true);
            if (g_GameScene)
                sendHeroEquipCollection(hero);
        }
    }
};

class MsgMoveInfoHero : public MsgMoveBase {
public:
    static constexpr Request request{.command = "move.info.hero", .body = kCities, .echo = {"source", "target"}};

    static int doBodyAction(const Answer& answer) {
        // From 4 on the lists come once, for the source: heroes, skills, troops and trainings at 4
        // to 7.
        enum Body { Capacity = 0, Count = 2, HeroRows = 4, Skills, Troops, Trainings };
        for (const int side : {Source, Target}) {
            OM_City* city = remember(answer, Side(side));
            if (!city)
                continue;
            if (side == Source) {
                // Heroes, their skills and their troops are handed over in one call, and the
                // trainings follow once the heroes are in place.
                city->setHeroArrayOfCity(answer.rows(HeroRows), answer.rows(Skills), answer.rows(Troops),
                                         HeroRowForm::Transfer, true);
                city->setHeroTraininOfCityHeader(answer.rows(Trainings), false);
            }
            // Limit and count are set for both cities, since the screen has to tell how much room
            // the target has left.
            city->overview.heroLimit = answer.body().getCount(Capacity + side);
            city->overview.heroCount = answer.body().getCount(Count + side);
        }
        showScreen(SystemScreen::Heroes, answer);
        return 0;
    }
};

// A hero takes his troops and equipment along.
class MsgMoveExecHero final : public MsgMoveInfoHero {
public:
    static constexpr Request request{
        .command = "move.exec.hero",
        .body = {Long("sourceCountry"), Long("source"), Long("targetCountry"), Long("target"), List("heroes")},
        .echo = {"source", "target"},
        .errors = {{2, Show::CheckInfo}, {3, Show::CheckInfo}}};
    // The second name follows on as 5. Troops go with their hero, so the target can run out of
    // room for soldiers as well as for heroes.
    enum Error { TooManyHeroes = 4, TooManySoldiers };

    static int doBodyAction(const Answer& answer) {
        MsgMoveInfoHero::doBodyAction(answer);
        if (!reportTransfer())
            return 0;
        // The body brings no equipment and no full list of soldiers, yet both change on either
        // side, so they are fetched for whichever of the two cities is selected.
        if (isSelected(answer, Source) || isSelected(answer, Target)) {
            requestCityInfo("city.info.equip", MsgFlags::Silent);
            requestCityInfo("city.info.soldier", MsgFlags::Silent);
        }
        // The source's heroes were in the body already. The target's were not, so they are asked
        // for.
        if (isSelected(answer, Target))
            requestCityInfo("city.info.hero", MsgFlags::Silent);
        return 0;
    }

    // Each code gets the text of the goods that lack room. Codes 2 and 3 fall through with false
    // to the request's own list.
    static bool handleError(int code, const Answer&) {
        if (code == TooManyHeroes)
            return showNoRoom(Heroes);
        return code == TooManySoldiers && showNoRoom(Soldiers);
    }
};

} // namespace

void addTransferRoutes(Routes& routes) {
    routes.add<MsgMoveInfoRes, MsgMoveExecRes, MsgMoveInfoSoldier, MsgMoveExecSoldier, MsgMoveInfoEquip>();
    // The options hold for the classes in their call, so the two moves that need the dungeon
    // warning are added apart from the rest.
    routes.add<MsgMoveExecEquip>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgMoveInfoHero>();
    routes.add<MsgMoveExecHero>({.duringDungeon = DuringDungeon::Warn});
}
