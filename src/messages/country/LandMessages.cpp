// The new lands beside the kingdom, and the dungeons of the 6th land.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/items/OM_Item.h"
#include "model/lands/OM_6thDungeon.h"
#include "model/lands/OM_C6Dungeon.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/items/ItemDoor.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/targets/TargetDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"

namespace {

// The text takes two values, the name of the city type and then the name of the item, as
// MsgCityNewUnlock::handleError supplies them.
constexpr ErrorText kUnlockNeedsItem{78};

// --- New lands ---

class MsgCountryInfoTerritory final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "country.info.territory", .body = {Long("country")}};

    // The regrowth timer is stopped before the land rows are replaced, so it does not run on lands
    // being exchanged. It starts again only on the plain path at the end; without a game scene it
    // stays stopped.
    static int doBodyAction(const Answer& answer) {
        stopRefreshTimeForRegen();
        g_Country->setDataWithACityType(answer.rows(0), CityRowForm::NewLand);
        if (!g_GameScene)
            return 0;

        // Both parts count: the flag alone, with kNoMsgSwitch as its id, does not make the answer
        // an awaited one.
        const bool awaited = answer.has(MsgFlags::Switch) && answer.switchId() != kNoMsgSwitch;
        if (awaited)
            showAnimationNewLandIntro(answer.switchId());
        // An awaited answer or one on the second path leads to the city list and leaves the timer
        // stopped here. Only an answer with neither restarts it.
        if (awaited || answer.has(MsgFlags::SecondPath))
            makeCityListView();
        else
            startRefreshTimeForRegen();
        return 0;
    }
};

class MsgCityNewUnlock final : public SFSMsgArray {
public:
    // The city is marked as unsent yet named in the echo, as the guard is concerned with the
    // selected city.
    static constexpr Request request{
        .command = "city.new.unlock",
        .body = {Long("country"), Int("cityType"), Unsent(Long("city")), Int("tutorial"), Int("step")},
        .echo = {"city"},
        .guard = Guard::SelectedCity,
        .errorEndsTutorial = true,
        .errors = {{2, Show::CheckInfo}}};
    enum Body { Items, Lands };
    // Code 2 is dealt with by the table in the request; code 3 needs names put into its text and
    // so goes through handleError.
    enum Error { NoKey = 3 };

    // The order matters: the lands go in while the timer is stopped, and the quest check and the
    // city list come after them because they depend on the new land.
    static int doBodyAction(const Answer& answer) {
        g_Country->setItem(answer.rows(Items));
        stopRefreshTimeForRegen();
        if (g_Country)
            g_Country->setDataWithACityType(answer.rows(Lands), CityRowForm::NewLand);
        // The city founded there may meet a quest, which the realm has found met already.
        checkQuests({MissionType::NewLandCount});
        // The city box lists the city of the land just opened.
        if (g_GameScene)
            makeCityListView();
        showAnimationNewLandUnlock();
        startRefreshTimeForRegen();
        return 0;
    }

    // Returns true once it has shown its own alert, and false for other codes, which it leaves to
    // the general handling.
    static bool handleError(int code, const Answer&) {
        if (code != NoKey)
            return false;
        // The answer is not consulted for the names. They come from the two unlock slots, which
        // must therefore still hold the city type and item of this request.
        showAlert(formatText(getErrorMsg(kUnlockNeedsItem.number),
                             baseTable().getCityTypeText(getTSlotValue(TSlot::UnlockCityType), TextCol::Name),
                             OM_Item::getItemName(getTSlotValue(TSlot::UnlockItem))));
        return true;
    }
};

// Reports the monsters that have grown back on a land.
class MsgCityNewRegen final : public SFSMsgArray {
public:
    // Regrowth is reported in the background, so an error of any code shows the player nothing.
    static constexpr Request request{.command = "city.new.regen",
                                     .body = {Long("country"), Int("cityType"), Utf("name"), Int("regrowths"),
                                              Utf("time"), Int("stage"), Int("line0"), Int("line1"), Int("line2"),
                                              Int("line3")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry,
                                     .errors = {{kAnyError, Show::Nothing}}};

    static int doBodyAction(const Answer& answer) {
        // An answer without a row returns before the timer is touched, so a running timer goes on.
        const Row land = answer.row(0);
        if (!land)
            return 0;

        const int cityType = land.getInt(OM_City::NewLandCol::CityType);
        // Stopped around the change and started again after the gauge and the monsters are
        // redrawn. Without a game scene the method returns in between, and the timer stays
        // stopped.
        stopRefreshTimeForRegen();
        g_Country->setCityDataForCityNewRegen(land);
        if (!g_GameScene)
            return 0;
        refreshNewLandThreatGage(cityType);
        refreshNewLandMonsterInfo(cityType);
        ::setMonsterRegeion();
        startRefreshTimeForRegen();
        return 0;
    }
};

// --- The 6th land ---

void refreshStatusBar(Row dungeon) {
    // Callers may pass an empty row, as keyOf is reached only when there is one to read.
    if (dungeon)
        refresh6thDungeonStatus(OM_C6Dungeon::keyOf(dungeon));
}

class MsgCountryInfoC6 final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "country.info.c6",
                                     .body = {Long("country")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry,
                                     .errorEndsTutorial = true};

    // The dungeons are stored before the land is shown, and the regrowth check follows, working on
    // the stored rows.
    static int doBodyAction(const Answer& answer) {
        constexpr double kMapBuiltSeconds = 0.1;
        g_Country->setC6DungeonArray(answer.rows(0), false);
        ::hideFullPopupBattle();
        show6thLandMode(true);
        callIf(g_Country, &OM_Country::checkRegen6thDungeon);
        // In the tutorial the next script step waits a tenth of a second, so that it does not
        // begin in the same moment as the switch to the land.
        if (g_bNewTutorial)
            doNextScriptWithDelay(kMapBuiltSeconds);
        return 0;
    }
};

class MsgC6Unlock final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "c6.unlock",
                                     .body = {Long("country"), Int("landGroup")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry,
                                     .errors = {{1, Show::NeedSynchronize}, {2, Show::NeedSynchronize}}};
    enum Body { Items, Dungeons };
    enum Error { ShortOfItems = 3 };

    static int doBodyAction(const Answer& answer) {
        constexpr int kLandGroupCount = 4;
        // Must precede the loop, which asks the country and not the answer which groups are still
        // locked.
        g_Country->setC6DungeonArray(answer.rows(Dungeons), false);
        g_Country->setItem(answer.rows(Items));
        // Walks groups 0 to 3, not just the one requested. With 0 and 1 open, both are unlocked on
        // screen and 2 and 3 are skipped, so a group opened earlier is handled again each time.
        // Scene and country are tested anew on every pass.
        for (int group = 0; group < kLandGroupCount && g_GameScene && g_Country; ++group) {
            if (g_Country->is6thDungeonLock(group))
                continue;
            // The header may be absent; the lock on the land is removed all the same.
            if (g_6thDungeonHeader)
                g_6thDungeonHeader->unlockDungeon(group);
            remove6thLandLockUI(group);
        }
        return 0;
    }

    // Asks for the item list again, since the count held here disagreed with the realm's, but
    // returns false so that the error is still handled in the usual way.
    static bool handleError(int code, const Answer&) {
        if (code == ShortOfItems)
            requestCountryInfoItem(MsgFlags::None);
        return false;
    }
};

// Ends a dungeon's cool-down, for jewels.
class MsgC6Speed : public SFSMsgArray {
public:
    static constexpr Request request{.command = "c6.speed",
                                     .body = {Long("country"), Int("dungeon"), Int("jewels")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry,
                                     .errors = {{1, Show::NeedSynchronize}}};
    // Items is read only by MsgC6SpeedItem, which shares this answer layout; paying with jewels
    // alone changes no item. The same goes for the code ShortOfItems below.
    enum Body { Dungeon, Refresh, Items };
    enum Error { ShortOfItems = 2, ShortOfJewels = 3 };

    // Storing and redrawing are two steps so that MsgC6SpeedItem can store its items between them.
    static int doBodyAction(const Answer& answer) {
        applyRows(answer);
        return refreshScreen(answer);
    }

    static bool handleError(int code, const Answer&) {
        if (code == ShortOfJewels)
            requestCountryInfoRefresh();
        return false;
    }

protected:
    static void applyRows(const Answer& answer) {
        g_Country->setC6DungeonOne(answer.row(Dungeon));
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
    }

    // To be called after applyRows: the row only tells which dungeon is meant, while the remaining
    // time is read from the country.
    static int refreshScreen(const Answer& answer) {
        refreshCountryInfoJewel();
        refreshStatusBar(answer.row(Dungeon));
        refreshSpeedUp(answer.row(Dungeon));
        return 0;
    }

    // The speed-up of this dungeon's rest shows what is left of it, and goes when the rest is over.
    static void refreshSpeedUp(Row row) {
        // The test for an empty row comes first and protects keyOf. If the open speed-up is for
        // dungeon 5 and the row is for dungeon 7, nothing changes.
        if (!row || speedupKindOfUseItem() != SpeedupKind::SixthLandDungeon ||
            dungeonOfUseItem() != OM_C6Dungeon::keyOf(row))
            return;
        const OM_C6Dungeon* dungeon = g_Country->getC6Dungeon(dungeonOfUseItem());
        // The panel stays only while the dungeon is closed and has a cool-down time; an unknown
        // dungeon hides it too. The pointer passed on leads to the value inside the country's
        // dungeon, so it is valid only as long as that dungeon is not replaced.
        if (dungeon && !dungeon->canUEnter() && dungeon->coolDownTime)
            refreshUseItem(&*dungeon->coolDownTime);
        else
            hideUseItem();
    }
};

class MsgC6SpeedItem final : public MsgC6Speed {
public:
    static constexpr Request request{
        .command = "c6.speed.item",
        .body = {Long("country"), Int("dungeon"), Int("item"), Int("pay"), Int("owned"), Int("ownedJewels")},
        .echo = {"country"},
        .guard = Guard::OwnCountry,
        .errors = MsgC6Speed::request.errors};

    // The items are stored before the redraw, so the speed-up panel is refreshed with the new
    // counts already in place.
    static int doBodyAction(const Answer& answer) {
        applyRows(answer);
        g_Country->setItem(answer.rows(Items));
        return refreshScreen(answer);
    }

    // These methods are static, so this one hides the inherited version and has to call it itself:
    // code 2 reloads the items here, and code 3 reloads the country there.
    static bool handleError(int code, const Answer& answer) {
        if (code == ShortOfItems)
            requestCountryInfoItem(MsgFlags::None);
        return MsgC6Speed::handleError(code, answer);
    }
};

class MsgC6Regen final : public SFSMsgArray {
public:
    // Carries five monster lines, line0 to line4, where city.new.regen carries four.
    static constexpr Request request{.command = "c6.regen",
                                     .body = {Long("country"), Int("dungeon"), Int("stage"), Int("value"), Utf("since"),
                                              Int("regrowths"), Int("line0"), Int("line1"), Int("line2"), Int("line3"),
                                              Int("line4")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry,
                                     .errors = {{1, Show::Nothing}}};

    static int doBodyAction(const Answer& answer) {
        const Row dungeon = answer.row(0);
        g_Country->setC6DungeonOne(dungeon);
        refreshStatusBar(dungeon);
        // The selected dungeon is redrawn only if a row came, and after it was stored, since the
        // call takes no row and has to rely on the stored data.
        if (dungeon)
            refresh6thDungeonSelected();
        return 0;
    }
};

// The equipment bonuses that the dungeons have given out lately.
class MsgDungeonInfoEquip final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "dungeon.info.equip",
                                     .body = {Long("country"), Int("cityType")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry};

    // The history takes no arguments, so the bonuses have to be stored before it is opened.
    static int doBodyAction(const Answer& answer) {
        g_Country->setDungeonEquipBonus(answer.rows(0));
        showDungeonEquipBonusHistory();
        return 0;
    }
};

} // namespace

// MsgC6Speed and MsgC6SpeedItem are both listed: the derived class answers a command of its own
// and does not stand in for its base.
void addLandRoutes(Routes& routes) {
    routes.add<MsgCountryInfoTerritory, MsgCityNewUnlock, MsgCityNewRegen, MsgCountryInfoC6, MsgC6Unlock, MsgC6Speed,
               MsgC6SpeedItem, MsgC6Regen, MsgDungeonInfoEquip>();
}
