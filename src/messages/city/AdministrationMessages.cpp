// Names, the flag, the size of a city and its capacities.
#include "core/Assert.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "host/Deployment.h"
#include "messages/ErrorTexts.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/Shortages.h"
#include "model/city/OM_CityHeader.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/city/CityDoor.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/login/LoginDoor.h"
#include "screens/map/MapDoor.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/troops/TroopDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"

namespace {

constexpr ErrorText kKingdomNameTaken{19};
constexpr ErrorText kInventoryAtLimit{58};

// Shared ending of both renames: the confirm dialog closes and the kingdom information screen
// returns before the message named by the key appears. Nothing in here tests g_GameScene, so a
// caller has to do that first.
void showRenamed(std::string_view messageKey) {
    refreshCountryPannel();
    hideConfirmWithTitle();
    doActionSystemMenu(SystemScreen::KingdomInformation, SystemAction::Show);
    showSimpleAnimationMessage(getStringForIPhone(messageKey));
}

class MsgCityName final : public SFSMsgArray {
public:
    // Positions in the answer: the country's own row comes first, then the list of its cities.
    enum Body { Country, Cities };
    enum Error { ShortOfJewels = 2, InvalidName = 4 };
    // Code 2 works in two places: this table picks what the player sees, and handleError also asks
    // for fresh country data. Code 4 only picks a text.
    static constexpr Request request{
        .command = "city.name",
        .body = {Long("country"), Long("city"), Utf("name"), Int("jewels")},
        .errors = {{ShortOfJewels, Show::CheckInfo}, {InvalidName, "tErrorMsg_Invalid_CountryName"}}};

    static int doBodyAction(const Answer& answer) {
        // Without the country's row nothing is applied, so the model keeps its old names and the
        // message ends as kNoData.
        if (!answer.row(Country))
            return kNoData;
        // The new name arrives inside whole rows, so the country and its cities are reloaded
        // together instead of one name being patched.
        g_Country->setData(answer.row(Country), answer.rows(Cities), {}, false, CountryForm::Short);
        // Copied once the new row is in and before the quest check and the refreshes run, so the
        // value submitted below does not depend on what those calls do.
        const int score = g_Country->score;
        checkQuests({MissionType::CitiesNamed, MissionType::CountryScore});
        // Model and quests are up to date by now, with or without a scene. What follows works on
        // the screen and needs one.
        if (g_GameScene) {
            requestCountryInfoRefresh();
            makeCityListView();
            showRenamed("tStringSimpleInfoMessage_ChangeCityName");
            submitScoreToGameCenter(score, deployment().leaderboardId);
        }
        return 0;
    }

    // The refresh is only an addition for code 2. Returning false leaves the player's message to
    // the error table.
    static bool handleError(int code, const Answer&) {
        if (code == ShortOfJewels)
            requestCountryInfoRefresh();
        return false;
    }
};

class MsgCountryName final : public SFSMsgArray {
public:
    // Code 3 is particular to this command: a kingdom's name can be taken already, a case that the
    // table of city.name does not list.
    static constexpr Request request{
        .command = "country.name",
        .body = {Long("country"), Utf("name"), Int("jewels")},
        .errors = {{2, Show::CheckInfo}, {3, kKingdomNameTaken}, {4, "tErrorMsg_Invalid_CountryName"}}};

    static int doBodyAction(const Answer& answer) {
        // One row is the whole answer here; the rename of a city brings the city rows as well.
        g_Country->setData(answer.row(0), CountryForm::Short);
        checkQuests({MissionType::CountryNamed});
        if (g_GameScene) {
            requestCountryInfoRefresh();
            showRenamed("tStringSimpleInfoMessage_ChangeCountryName");
        }
        return 0;
    }
};

class MsgCountryFlag final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "country.flag", .body = {Long("country"), Int("flag"), Int("jewels")}};

    static int doBodyAction(const Answer& answer) {
        // This answer is read in the full form of the country's row, while the renames read the
        // short one. The form has to match what the server sends for the command.
        g_Country->setData(answer.row(0), CountryForm::Full);
        if (g_GameScene) {
            requestCountryInfoRefresh();
            selectorBack();
        }
        return 0;
    }
};

// Widens the ground on which the city may build.
class MsgCityExpand : public SFSMsgArray {
public:
    // The methods use currentCity() without a null test and rely on the SelectedCity guard, which
    // goes together with the echoed city. Keep both when the request changes.
    static constexpr Request request{.command = "city.expand",
                                     .body = {Long("country"), Long("city"), Short("type")},
                                     .echo = {"city", "type"},
                                     .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        currentCity()->setData(answer.row(0), CityRowForm::Brief);
        const int areaSize = currentCity()->areaSize;
        checkQuests({MissionType::HomeBuildingLevel});
        if (!g_GameScene)
            return 0;

        requestCityInfoResource();
        requestCountryInfoItem();
        // The type comes from the echoed request, not from the answer. A type of -1 names no
        // building, so the expansion then goes without a message.
        if (const int type = answer.echoInt("type"); type != -1)
            showAnimationMessage(formatText("%s\n%s", baseTable().getBuildingTypeText(type, TextCol::Name),
                                            baseTable().getBuildingTypeText(type, TextCol::Description)));
        // Steps count from 0 where sizes count from 1: an areaSize of 1 gives step 0, an areaSize
        // of 3 gives step 2. The building controls are adjusted afterwards, when the ground has
        // its new extent.
        setAreaStep(areaSize - 1);
        adjustBuildingUIPosition();
        if (answer.paidJewels())
            requestCountryInfoRefresh();
        return 0;
    }

    // The codes below this are general errors; the others may name what is short.
    static constexpr int kFirstRefusal = 2;

    // Code 1 returns false and is left to the general handling. Code 2 and those above it first
    // refresh the cost that fell short and then show the error here, and true says that it has
    // been dealt with.
    static bool handleError(int code, const Answer&) {
        if (code < kFirstRefusal)
            return false;
        refreshShortCost(code);
        showError(Show::CheckInfo, code);
        return true;
    }
};

// The same, with jewels for the resources that are missing.
class MsgCityExpand2 final : public MsgCityExpand {
public:
    // This request hides the one of the base class, while doBodyAction and handleError are
    // inherited unchanged, so an edit there changes both commands.
    static constexpr Request request{
        .command = "city.expand2",
        .body = {Long("country"), Long("city"), Short("type"), Int("cityType"), Int("jewels")},
        .echo = {"city", "type", "jewels"},
        .guard = Guard::SelectedCity};
};

// Replaces the heroes on offer.
class MsgCityResetRecruit final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "city.reset.recruit",
                                     .body = {Long("country"), Long("city"), Int("pay")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{9, Show::CheckInfo}}};
    // These serve as indexes into the answer, so their order has to stay that of the parts in the
    // body.
    enum Body { Heroes, Skills, City, Refresh, Items };

    static int doBodyAction(const Answer& answer) {
        // Heroes and skills come as two lists and are handed over in one call, so the offer is
        // never replaced without its skills.
        currentCity()->setRecruitHeroArrayOfCity(answer.rows(Heroes), answer.rows(Skills));
        currentCity()->setData(answer.row(City), CityRowForm::Brief);
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        countForQuests(MissionType::RecruitsRefreshed);
        if (expect(g_GameScene)) {
            refreshCountryInfoJewel();
            refreshAllRecruitHero();
            hideUseItem();
        }
        // Counted outside the scene block, so the tally does not depend on the refreshes above.
        countItemUse(ItemId::RefreshRecruits);
        return 0;
    }
};

// Unlocks one of the castle's supervisor slots.
class MsgCityCapaManager final : public SFSMsgArray {
public:
    enum Error { ShortOfJewels = 2 };
    static constexpr Request request{.command = "city.capa.manager",
                                     .body = {Long("country"), Long("city"), Int("capacity")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{ShortOfJewels, Show::JewelShortage}}};
    enum Body { City, Refresh };

    static int doBodyAction(const Answer& answer) {
        // Both rows go into the model before the screen is touched, so the popup and the jewel
        // display are drawn from the new values.
        currentCity()->setData(answer.row(City), CityRowForm::Brief);
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        if (g_GameScene) {
            refreshCastleBuildingPopup_HeroSlot();
            refreshCountryInfoJewel();
        }
        return 0;
    }
};

// Unlocks a supervisor slot of any building type.
class MsgCityCapaManager2 final : public SFSMsgArray {
public:
    // The slot is marked Unsent: it is listed so that it can be echoed, and it tells doBodyAction
    // which slot of the popup to redraw.
    static constexpr Request request{
        .command = "city.capa.manager2",
        .body = {Long("country"), Long("city"), Short("type"), Int("unlocked"), Unsent(Int("slot"))},
        .echo = {"city", "slot"},
        .guard = Guard::SelectedCity};
    enum Body { Unlock, Refresh };
    enum Error { ShortOfPayment = 2 };

    static int doBodyAction(const Answer& answer) {
        // Only the entry that the unlock row names is changed, where city.capa.manager reads a
        // whole city row.
        currentCity()->setUnlockedManagerSlotCountOne(answer.row(Unlock));
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        checkQuests({MissionType::ManagerSlotUnlocked});
        if (g_GameScene) {
            hideUseItem();
            requestCountryInfoItem();
            refreshBuildingPopupHeroSlot(answer.echoInt("slot"));
            refreshCountryInfoJewel();
        }
        return 0;
    }

    // The popup closes on any error, before the code is looked at. Only code 2 is dealt with here;
    // the others return false and go on to the general handling.
    static bool handleError(int code, const Answer&) {
        if (g_GameScene)
            hideUseItem();
        if (code != ShortOfPayment)
            return false;
        if (g_GameScene)
            requestCountryInfoItem(MsgFlags::None);
        showJewelShortage();
        return true;
    }
};

// The capacities that an item, or its price in jewels, raises by one step.
class CapacityPurchase : public SFSMsgArray {
public:
    enum Body { City, Refresh, Items };
    // ShortOfJewels follows AtLimit and so is 3. In MsgCityName and MsgCityCapaManager the same
    // name stands for 2, so the enumerators cannot be swapped between classes.
    enum Error { AtLimit = 2, ShortOfJewels };

protected:
    // The caller chooses the city: the hero capacity passes the selected one, the inventory one
    // found by its echoed id. Country data and items change in the same step, so the caller must
    // have settled that the answer applies before it calls.
    static void apply(OM_City& city, const Answer& answer) {
        city.setData(answer.row(City), CityRowForm::Brief);
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
    }
};

class MsgCityCapaHero final : public CapacityPurchase {
public:
    static constexpr Request request{.command = "city.capa.hero",
                                     .body = {Long("country"), Long("city"), Int("capacity"), Int("pay")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {{AtLimit, kNoRoomForHeroes}, {ShortOfJewels, Show::JewelShortageText}}};

    static int doBodyAction(const Answer& answer) {
        apply(*currentCity(), answer);
        if (g_GameScene) {
            refreshCityInfoResource();
            // At most one popup is refreshed, and the recruiting one is tested first. The managing
            // one is given the hero now held in the SelectedHero slot, so the redraw can keep the
            // selection.
            if (isFullPopupOpen(FullPopupKind::RecruitHero))
                refreshHeroLimitOfRecruitHeroPopup();
            else if (isFullPopupOpen(FullPopupKind::ManageHero))
                refreshHeroListOfManageHeroPopup(getTSlot64Value(TSlot64::SelectedHero));
            hideUseItem();
        }
        countItemUse(ItemId::HeroCapacity);
        return 0;
    }
};

// The city need not be the selected one: the transfer screen offers this too.
class MsgCityCapaEquip final : public CapacityPurchase {
public:
    // There is no SelectedCity guard, so the country is echoed beside the city and doBodyAction
    // checks both itself.
    static constexpr Request request{
        .command = "city.capa.equip",
        .body = {Long("country"), Long("city"), Int("capacity"), Int("pay")},
        .echo = {"country", "city"},
        .errors = {{AtLimit, kInventoryAtLimit}, {ShortOfJewels, Show::JewelShortageText}}};

    static int doBodyAction(const Answer& answer) {
        // The list of cities may be null, hence the test before the lookup. An answer for a city
        // that is not in the list, or for a country other than the present one, is dropped before
        // anything changes, and 0 keeps that from counting as an error.
        OM_City* city = g_Country->cities ? g_Country->getCityByID(answer.echoLong("city")) : nullptr;
        if (!city || answer.echoLong("country") != g_Country->id)
            return 0;
        apply(*city, answer);
        if (g_GameScene) {
            refreshCityInfoResource();
            refreshInventory();
            hideUseItem();
            showAnimationMessage(getStringForIPhone("tStringMessage_ExpandInventory"));
        }
        countItemUse(ItemId::EquipmentInventory);
        return 0;
    }
};

class MsgSoldierDismiss final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "soldier.dismiss",
                                     .body = {Long("country"), Long("city"), Byte("type"), Int("count")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        // The rows are the troops the city has after the dismissal, so nothing is subtracted here.
        currentCity()->setSoldierArrayOfCity(answer.rows(0));
        if (g_GameScene) {
            refreshCityInfoSoldier();
            refreshFullPopupManageTroops();
            restartRefreshTimeForRegen();
        }
        return 0;
    }
};

} // namespace

// A message class gets its route only by being listed here. CapacityPurchase is left out because
// it is just a base without a request, while MsgCityExpand is both a base and a command of its
// own.
void addAdministrationRoutes(Routes& routes) {
    routes.add<MsgCityName, MsgCountryName, MsgCountryFlag, MsgCityExpand, MsgCityExpand2, MsgCityResetRecruit,
               MsgCityCapaManager, MsgCityCapaManager2, MsgCityCapaHero, MsgCityCapaEquip, MsgSoldierDismiss>();
}
