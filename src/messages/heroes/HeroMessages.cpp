// The heroes of the selected city: hiring and dismissing them, supervisors, experience, stats, troops, names and
// battle types.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "messages/ErrorTexts.h"
#include "messages/Notices.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/Shortages.h"
#include "messages/TutorialHero.h"
#include "messages/heroes/HeroSteps.h"
#include "model/OM_City.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTroop.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/map/MapDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/OM_BaseTable.h"

namespace {

constexpr int kWhite = 0xffffff;

// A tower's supervisor whose siege line holds wizards lends them to the tower's magic.
bool leadsTowerWizards(const OM_HeroOfCity* hero, BuildingType type) {
    // Both a missing hero and a building that is no defense tower give false, so callers may pass
    // whatever getManagedHero or a lookup returned.
    if (!hero || !OM_BaseTable::isDefenseTower(type))
        return false;
    // The siege line can be empty, in which case there is no troop to ask and the answer is false.
    const OM_HeroTroop* troop = hero->getTroop(kSiegeLine);
    return troop && troop->isMagicWizard();
}

std::string towerWizardNote() {
    return getStringForIPhone_DBFirst("tST_20141103_001");
}

// Hires one of the offered heroes. Outside the first tutorial the body comes from the server. In
// it, makeResponseBody builds a body of the same form, so doBodyAction serves both.
class MsgHeroHire final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.hire",
                                     .body = {Long("country"), Long("city"), Int("building"), Byte("slot"),
                                              Int("tutorial"), Int("step"), Int("jewels")},
                                     .echo = {"city", "slot", "jewels"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};
    enum Body { Hero, Skills };
    enum Error { Stale = 2 };
    static constexpr double kCardTurnSeconds = 2.0;

    // The hero joins the city before the quests are checked, because those count the city's
    // heroes. The slot is taken from the echo, as the body holds only the hero and his skills.
    static int doBodyAction(const Answer& answer) {
        const Row hero = answer.row(Hero);
        currentCity()->updateHeroOfCity(hero, answer.rows(Skills), {}, HeroRowForm::Plain);
        currentCity()->setHired(answer.echo("slot").toUnsignedByte());
        countNewHeroForQuests(hero);
        if (g_GameScene) {
            requestCityInfoRefresh();
            // The city is asked for after each hire, the country only when jewels were spent.
            if (answer.paidJewels())
                requestCountryInfoRefresh();
            // The first tutorial shows the new hero in its own way.
            if (!g_bTutorial)
                showAnimationForHeroHire(hero.getLong(OM_HeroOfCity::Col::Id));
            // A chapter that waits on the hire goes on once the new hero's card has turned.
            if (g_bNewTutorial)
                doNextScriptWithDelay(kCardTurnSeconds);
        }
        return 0;
    }

    // A stale offer means the client's picture is old, so city and country are both fetched again
    // before the message. Other codes are left to the general handling.
    static bool handleError(int code, const Answer&) {
        if (code != Stale)
            return false;
        if (g_GameScene) {
            requestCityInfoRefresh();
            requestCountryInfoRefresh();
        }
        showError(Show::CheckInfo, code);
        return true;
    }

    // The first tutorial hires its offer without the server, as the hero the offer describes.
    static std::optional<SFSArray> makeResponseBody(const Outgoing& asked) {
        // Without a city, an offer in that slot, or with an offer already hired, there is no
        // answer to make up and the result is nullopt.
        const OM_City* city = currentCity();
        const OM_RecruitHeroOfCity* recruit = city ? city->getRecruitHeroOfCity(asked.getInt("slot")) : nullptr;
        if (!recruit || recruit->hired)
            return std::nullopt;
        const OM_CommonHeroInfo& card = recruit->info;
        // The order is fixed, since the row is read by column like one from the server:
        // countNewHeroForQuests takes the picture and the grade out of it by position. Here the
        // picture sits at index 2 and the grade at index 6.
        SFSArray hero{Long(kTutorialHeroId), Byte(card.sex),   Int(card.imageId),
                      Utf(card.name),        Byte(card.level), Int(0),
                      Byte(card.grade),      Int(-1),          Int(card.command)};
        // Nine values stand before these, so the five stats fill indexes 9 to 13 and the stat
        // points follow at 14. Another order would give the hero the wrong stats.
        for (const int stat : {card.stats.atk, card.stats.def, card.stats.mag, card.stats.pol, card.stats.spd})
            hero.addInt(stat);
        hero.addInt(card.statPoints);
        // The empty second array stands in the place of Skills, which doBodyAction reads for each
        // hire.
        return SFSArray{Nested(hero), Nested(SFSArray{})};
    }
};

class MsgHeroFire final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.fire",
                                     .body = {Long("country"), Long("city"), Long("hero")},
                                     .echo = {"city", "hero"},
                                     .guard = Guard::SelectedCity,
                                     .bodyOptional = true};

    // The hero comes out of the model first, also without a scene. The count below must already
    // leave him out, or the popup of a city that lost its last hero would stay open.
    static int doBodyAction(const Answer& answer) {
        removeHero(answer.echoLong("hero"));
        if (!g_GameScene)
            return 0;
        OM_City* city = currentCity();
        city->setBuilderLimit();
        if (city->getHeroCount() == 0)
            hideFullPopupManageHero();
        else
            refreshHeroListOfManageHeroPopup(-1);
        requestCityInfoRefresh();
        return 0;
    }
};

// Appoints a supervisor, relieves one, or both at once.
class MsgHeroManage final : public SFSMsgArray {
public:
    // An id of -1 stands for nobody. Relieved 41 with appointed 57 is a swap, relieved 41 with
    // appointed -1 only a dismissal, and relieved -1 with appointed 57 only an appointment.
    static constexpr Request request{
        .command = "hero.manage",
        .body = {Long("country"), Long("city"), Long("relieved"), Long("appointed"), Int("building")},
        .echo = {"city", "relieved", "appointed", "building"},
        .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        OM_City* city = currentCity();
        const int buildingId = answer.echoInt("building");
        OM_BuildingOfCity* building = city->getBuildingOfCity(buildingId);
        // If the city no longer has the building, nothing is changed, not even the relieved hero.
        if (!building)
            return 0;
        // Kept by value, because the building is looked up again after the quests and may be gone
        // by then. The dismissal message and the tower refresh still need its type.
        const BuildingType type = building->type;
        const bool tower = OM_BaseTable::isDefenseTower(type);

        // The dismissal goes first, so that in a swap the post is vacated before the new hero
        // takes it.
        if (const std::int64_t relieved = answer.echoLong("relieved"); relieved != -1)
            city->dismissHero(relieved);
        if (const std::int64_t appointed = answer.echoLong("appointed"); appointed != -1) {
            city->appointHero(appointed, buildingId);
            // Comes after appointHero, so that the check sees the new supervisor.
            checkQuests({MissionType::ManagerCount});
            if (tower) {
                checkQuests({MissionType::TowerManaged});
                refreshDefenseTowerBallon();
            }
        }
        if (!g_GameScene)
            return 0;

        // The quests above may have changed the city; take the building again.
        city = currentCity();
        building = city ? city->getBuildingOfCity(buildingId) : nullptr;
        if (city)
            city->setBuilderLimit();
        // The message follows the slot set beforehand, not the echoed ids. In a swap both ids are
        // present, so they alone would not pick one message.
        if (getTSlotValue(TSlot::ManagerAppointed) != 0)
            announceAppointment(building);
        else
            announceDismissal(type);
        // The refresh further up belongs to appointments. This one also covers a tower that has
        // just lost its supervisor.
        if (tower)
            refreshDefenseTowerBallon();
        return 0;
    }

private:
    // What the supervisor brings is read before anything runs that may change the city.
    static void announceAppointment(const OM_BuildingOfCity* building) {
        constexpr double kLongerForTheNote = 3.0;
        // A weak handle, because the building on the map can disappear while the calls below run.
        // It tests as false from then on, as it does when there was no building at all.
        const Weak<OM_Building> onMap = building ? building->display : Weak<OM_Building>();
        // Has to be settled before selectorBack, since it reads through the plain building
        // pointer, which is not used again afterwards.
        const bool wizards = onMap && leadsTowerWizards(building->getManagedHero(0), onMap->getBuildingType());
        selectorBack();
        if (!onMap)
            return;
        if (onMap->getBuildingType() == BuildingType::Castle)
            checkQuests({MissionType::CastleManagerStats});
        // Tested a second time because the quest check above can change the scene, and both the
        // text and the selection below need the building.
        if (!onMap)
            return;
        // A supervisor may have no ability text. An empty string takes its place, so that the
        // wizard note can still be appended.
        std::string text = supervisorsAbility(onMap.get(), ManagerText::Appointed).value_or("");
        if (wizards) {
            text += "\n\n" + towerWizardNote();
            showSimpleAnimationMessage(text, kNoticeOrange, ToastStyle::FromTop, kLongerForTheNote);
        } else {
            showSimpleAnimationMessage(text, kWhite, ToastStyle::FromTop, kDefaultToastSeconds);
        }
        selectBuilding(onMap.get());
    }

    static void announceDismissal(BuildingType type) {
        showSimpleAnimationMessage(formatText(getStringForIPhone("tStringSimpleInfoMessage_DismissHero"),
                                              baseTable().getBuildingTypeText(type, 1)));
        // Hands over the hero who was selected before, so that the list keeps its place after the
        // dismissal.
        refreshHeroListOfManageHeroPopup(getTSlot64Value(TSlot64::SelectedHero));
    }
};

// An experience item used on a hero.
class MsgHeroExp final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "hero.exp",
        .body = {Long("country"), Long("city"), Long("hero"), Int("item"), Int("level"), Int("heroValue5")},
        .echo = {"city"},
        .guard = Guard::SelectedCity,
        .errors = {{2, kNoRoomForHeroes}}};
    enum Body { Hero, Refresh, Items };
    enum Error { ShortOfJewels = 3 };

    // Hero, country values and items are stored before the views are refreshed. The quest is
    // counted outside the scene test, so a used item counts even when nothing is on screen.
    static int doBodyAction(const Answer& answer) {
        // Goes to the quest count as the sub type, which sets this use apart from other ItemUsed
        // counts.
        constexpr int kExperienceItemUse = 74;
        currentCity()->updateHeroOfCity(answer.row(Hero), {}, {}, HeroRowForm::Plain);
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        if (g_GameScene) {
            refreshCityInfoResource();
            refreshHeroListOfManageHeroPopup(getTSlot64Value(TSlot64::SelectedHero));
            hideUseItem();
        }
        countForQuests(MissionType::ItemUsed, kExperienceItemUse);
        return 0;
    }

    // Claims only the lack of jewels. Code 2 falls through with false and finds its text in the
    // request's error table.
    static bool handleError(int code, const Answer&) {
        if (code != ShortOfJewels)
            return false;
        if (g_GameScene)
            requestCityInfoRefresh();
        showAlert(getErrorMsg(kNotEnoughJewels));
        return true;
    }
};

class MsgHeroStat final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.stat",
                                     .body = {Long("country"), Long("city"), Long("hero"), Int("attack"),
                                              Int("defense"), Int("magic"), Int("politics"), Int("speed"),
                                              Int("startPoints")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};

    // The hero is not among the echoed values, so the id for the refresh comes from the hero that
    // the update returns. Without one the list is left as it is.
    static int doBodyAction(const Answer& answer) {
        const OM_HeroOfCity* hero = currentCity()->updateHeroOfCity(answer.row(0), {}, {}, HeroRowForm::Plain);
        if (hero)
            refreshHeroListOfManageHeroPopup(hero->id);
        return 0;
    }
};

// The soldiers of a hero's five lines.
class MsgHeroTroop final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.troop",
                                     .body = {Long("country"), Long("city"), Long("hero"), List("types"),
                                              List("counts"), List("newTypes"), List("newCounts"), Int("tutorial"),
                                              Int("step")},
                                     .echo = {"city", "hero"},
                                     .guard = Guard::SelectedCity,
                                     .errorEndsTutorial = true};
    // The two lists belong together: soldiers placed in a hero's lines are no longer free in the
    // city. Both are therefore stored in the same step.
    enum Body { Troops, Soldiers };
    enum Error { FirstStale = 2, LastStale = 5 };

    // Serves accepted answers and the stale refusals that handleError passes on. Both store the
    // lists, but only an accepted one gets past the succeeded test to the message, the step back
    // and the tutorial.
    static int doBodyAction(const Answer& answer) {
        const std::int64_t heroId = answer.echoLong("hero");
        // An id of -1 names no hero, so there is nobody to store the lines for.
        if (heroId == -1)
            return 0;
        currentCity()->setHeroTroops(heroId, answer.rows(Troops));
        currentCity()->setSoldierArrayOfCity(answer.rows(Soldiers));
        checkQuests({MissionType::TroopsAssigned});
        if (!g_GameScene)
            return 0;
        refreshCityInfoSoldier();
        // The player stays in the troop view, which is redrawn with the lines and soldiers that
        // really hold.
        if (!answer.succeeded()) {
            refreshSetTroops();
            return 0;
        }

        // Looked up again after the quest check, which may change the city. Each step can come up
        // empty: no city, no such hero, or a hero who supervises nothing (-1). Then post is null
        // and the plain message is shown.
        const OM_City* city = currentCity();
        const OM_HeroOfCity* hero = city ? city->getHeroOfCity(heroId) : nullptr;
        const OM_BuildingOfCity* post =
            hero && hero->managedBuildingId != -1 ? city->getBuildingOfCity(hero->managedBuildingId) : nullptr;
        if (post && leadsTowerWizards(hero, post->type))
            showSimpleAnimationMessage(towerWizardNote(), kNoticeOrange, ToastStyle::FromRight, kDefaultToastSeconds);
        else
            showSimpleAnimationMessage(getStringForIPhone("tStringSimpleInfoMessage_SetTroopsOK"));
        refreshSetTroops();
        selectorBack();
        if (g_bNewTutorial) {
            constexpr int kTrainingChapter = 8200;
            // This chapter continues from the home view, so the selector returns there before the
            // next script starts. Other chapters go on from wherever selectorBack led.
            if (g_nCurrentTutorialID == kTrainingChapter)
                selectorHome(false);
            doNextScript();
        }
        return 0;
    }

    // The range includes both ends: codes 2, 3, 4 and 5 bring current lists in their body, which
    // are applied before the message. Code 6 changes nothing here and is left to the general
    // handling.
    static bool handleError(int code, const Answer& answer) {
        const bool stale = code >= FirstStale && code <= LastStale;
        if (stale) {
            answer.applyBody();
            showError(Show::CheckInfo, code);
        }
        return stale;
    }

    // In the first tutorial every soldier goes where the player put him.
    static std::optional<SFSArray> makeResponseBody(const Outgoing& asked) {
        // Builds the answer from the request itself, in the layout of Body, so that doBodyAction
        // can treat it like one from the server.
        if (!g_Country || !currentCity())
            return std::nullopt;
        const Row types = asked.at("newTypes").array();
        const Row counts = asked.at("newCounts").array();
        const SFSDataWrapper hero = Long(asked.getLong("hero"));
        SFSArray troops;
        // The position in the lists is the number of the line. For hero 7, types 1 and 4 with
        // counts 30 and 20 give the rows (7, 0, 1, 30) and (7, 1, 4, 20). The counts list must be
        // at least as long as the types.
        for (int line = 0; line < types.size(); ++line)
            troops.add(SFSArray{hero, Byte(line), Byte(types.getUnsignedByte(line)), Int(counts.getInt(line))});
        // Null holds the place of Soldiers, as nothing is worked out for the city's free soldiers
        // here.
        return SFSArray{Nested(std::move(troops)), Null()};
    }
};

class MsgHeroName final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.name",
                                     .body = {Long("country"), Long("city"), Long("hero"), Utf("name"), Int("jewels")},
                                     .echo = {"city", "hero"},
                                     .guard = Guard::SelectedCity};
    enum Error { Stale = 2, ForbiddenName = 3 };

    // The name arrives as part of a full hero row and is stored before the card is refreshed. The
    // country is fetched again because the request carries a price in jewels.
    static int doBodyAction(const Answer& answer) {
        const std::int64_t heroId = answer.echoLong("hero");
        currentCity()->setHeroOfCity(heroId, answer.row(0), {}, {}, false, false, HeroRowForm::Plain);
        if (g_GameScene) {
            hideConfirmWithTitle();
            refreshHeroNameOfHeroCard(heroId);
            requestCountryInfoRefresh();
        }
        return 0;
    }

    // Both known codes show their own message and return true. Neither closes the naming dialog,
    // which only doBodyAction does.
    static bool handleError(int code, const Answer&) {
        switch (code) {
        case Stale:
            requestCountryInfoRefresh();
            showError(Show::CheckInfo, code);
            return true;
        case ForbiddenName: showAlert(getStringForIPhone_DBFirst("tST_20150421_003")); return true;
        default: return false;
        }
    }
};

class MsgHeroBattleType final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "hero.battletype",
                                     .body = {Long("country"), Long("city"), Long("hero"), Int("battleType")},
                                     .echo = {"city", "hero", "battleType"},
                                     .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        // Unsigned, so that one comparison rejects both ends: -1 becomes a huge number and fails
        // the test just as a value above Offensive does. The hero then keeps his type.
        const auto type = static_cast<unsigned>(answer.echoInt("battleType"));
        OM_HeroOfCity* hero = currentCity()->getHeroOfCity(answer.echoLong("hero"));
        if (hero && type <= static_cast<unsigned>(HeroBattleType::Offensive))
            hero->battleType = static_cast<HeroBattleType>(type);
        return 0;
    }

    // The view follows whatever came back, so that a refused change shows the type that holds.
    static void afterAnswer(int, const Answer&) { refreshHeroBattleType(); }
};

} // namespace

void addHeroRoutes(Routes& routes) {
    // Answering within the tutorial relies on the class's makeResponseBody. Only hiring and
    // setting troops have one, and only these two routes use this option.
    routes.add<MsgHeroHire>({.tutorial = {.action = InTutorial::Answer, .nextScriptAfter = 0.5}});
    // Dismissing, appointing, stats and troops carry this warning. Hiring, experience, names and
    // battle types are added without it.
    routes.add<MsgHeroFire>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgHeroManage>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgHeroExp>();
    routes.add<MsgHeroStat>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgHeroTroop>(
        {.duringDungeon = DuringDungeon::Warn, .tutorial = {.action = InTutorial::Answer, .nextScriptAfter = 0.0}});
    routes.add<MsgHeroName, MsgHeroBattleType>();
}
