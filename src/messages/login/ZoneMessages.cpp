// Choosing a zone, and what the client tells and asks the game server about the account.
#include "core/Globals.h"
#include "core/LocalRecord.h"
#include "core/Log.h"
#include "core/MsgTimers.h"
#include "core/Slots.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "messages/Routes.h"
#include "messages/login/MsgLoginZone.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/chat/OM_Chat.h"
#include "model/chat/OM_SystemNotice.h"
#include "model/events/OM_Competition.h"
#include "model/market/OM_IAP.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "model/quests/OM_NewTutorial.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/login/LoginDoor.h"
#include "screens/worlds/WorldsDoor.h"

namespace {

constexpr ErrorText kShopUnreachable{60};

// Gives the address of the zone's game server.
class MsgZoneSelect final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "zone.select",
                                     .body = {Int("zone")},
                                     .noPS = true,
                                     .guard = Guard::Body,
                                     .errors = {{kAnyError, Show::ConnectionFail}}};
    enum Body { Address, Zones };
    enum Error { InvalidZone = 1 };

    // Stopped here and not in doBodyAction, so that a refusal stops the timer too.
    static void beforeAnswer(const Answer&) { stopConnectionTimer(); }

    // Cuts the address at its colons: "host:9933" gives the host and port 9933, while "host" alone
    // is one part and returns kNoData. Nothing has been stored or cleared by then, and handleError
    // can offer the zones again.
    static int doBodyAction(const Answer& answer) {
        constexpr int kZoneChosenStep = 2;
        const std::vector<std::string> address = split(answer.body().at(Address).text(), ":");
        if (address.size() < 2)
            return kNoData;
        const int port = intValue(address[1]);
        g_User->setGameServerInfo(address[0], port);
        // Comes before connectGameServer, so that the clearing cannot wipe what the new zone's
        // server sends.
        leavePreviousZone();
        if (g_CurrentScene) {
            stopTaggedActionForGame();
            sendNewLog_FTE(kZoneChosenStep);
            connectGameServer(address[0], port);
        }
        return 0;
    }

    // An answer of a result that neither gives the address nor refuses is as useless as one without an address;
    // left alone, it would keep the login waiting for good.
    static void afterAnswer(int code, const Answer& answer) {
        // The result of handleError can be dropped, since it returns true for kNoData in every
        // case.
        if (code == 0 && !answer.succeeded())
            handleError(kNoData, answer);
    }

    // Gives true for the two codes it deals with itself; the others are left to the request's
    // error table. The spinner is hidden for every code, as the wait is over in each case.
    static bool handleError(int code, const Answer& answer) {
        hideSpinner();
        // The new list has to be in place before the zone selection is shown and
        // isExistAvailableZone is asked. A kNoData answer leaves the known zones as they were.
        if (code == InvalidZone && answer.rows(Zones))
            g_User->setZoneInfo(answer.rows(Zones));
        if (code != InvalidZone && code != kNoData)
            return false;

        if (g_CurrentScene && isLoginMode()) {
            hideSelectGameServer(false);
            showLoginSelectZone();
        }
        // With no zone to choose there is no alert, yet the code still counts as handled.
        if (g_User->isExistAvailableZone())
            showAlert(getStringForIPhone(code == InvalidZone ? "tError_InvalidZone" : "tError_InvalidGameServerData"));
        return true;
    }

private:
    // The selection, the queues and the chat view are cleaned only while a game scene exists; the
    // data of the old zone is cleared with or without one.
    static void leavePreviousZone() {
        if (g_GameScene) {
            deselectBuilding();
            selectorHome(false);
            cleanAllQueueInfo();
            cleanChat();
        }
        clearChatInfo_W();
        clearChatInfo();
        clearSystemNotice();
        clearCompetition();
        clearCompetitionDungeon();
        clearResourceMarketSetting();
        g_bNewTutorial = false;
        g_pNewTutorialHeader.reset();
    }
};

// Where in the world the device is.
class MsgUserCountry final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "user.country",
                                     .body = {Utf("account"), Utf("countryCode")},
                                     .errors = {{kAnyError, Show::Nothing}}};
};

// The notifications that the player wants.
class MsgUserOpt final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "user.opt", .body = {Utf("account"), List("options")}, .errors = {{kAnyError, Show::Nothing}}};
};

class MsgUserInfoGrade final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "user.info.grade", .body = {Utf("account")}, .errors = {{kAnyError, Show::Nothing}}};
    enum Body { Points, Grades };

    static int doBodyAction(const Answer& answer) {
        g_User->setUserInfoGrade(answer.body().getInt(Points), answer.rows(Grades));
        refreshBuffIconOfTheMainUI();
        return 0;
    }
};

// The jewel shop's products. The shop opens when it was the player who asked for them.
class MsgIAPInfo final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "iap.info.android",
                                     .body = {Long("country"), Int("language"), Short("version"), Byte("platform")},
                                     .errors = {{kAnyError, kShopUnreachable}}};

    static int doBodyAction(const Answer& answer) {
        g_Country->setIAPInfoArray(answer.rows(0));
        if (isForTheShop()) {
            if (g_GameScene)
                showBuyJewel();
            publishProducts();
        }
        // Cleared last, because isForTheShop reads it above: while it is set, an answer only fills
        // the product list. An error does not come through here and leaves the flag as it was.
        g_bIapInfoFirst = false;
        return 0;
    }

    // True keeps the error quiet when nobody is waiting for the shop; false leaves it to the
    // table, which has kShopUnreachable for it.
    static bool handleError(int, const Answer&) { return !isForTheShop(); }

private:
    // Begins the numbered keys and the key of the count. isSafeKey refuses product codes that
    // start with it, since their price entry could overwrite one of those.
    static constexpr std::string_view kCodePrefix = "IAP_CODE";

    static bool isForTheShop() { return !g_bIapInfoFirst && getTSlotValue(TSlot::ProductListRequester) == 0; }

    // A product's code becomes a key of the preference store, so the server must not be able to name just any.
    static bool isSafeKey(std::string_view code) {
        // The explicit length 3 takes in the zero character; without it the view would end before
        // that character, and codes containing one would pass.
        return !code.empty() && code.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
               code != "." && code != ".." && !code.starts_with(kCodePrefix) && !isOwnRecordKey(code);
    }

    // The host's billing reads the codes and their prices from the preference store.
    static void publishProducts() {
        // Only stored products advance the number, so the keys have no gaps: of three shown
        // products whose second code is "a/b", the first and third go under IAP_CODE0 and
        // IAP_CODE1, and the count is 2.
        int count = 0;
        if (g_Country && g_Country->products) {
            for (const OM_IAP& product : *g_Country->products) {
                if (!product.shown)
                    continue;
                if (!isSafeKey(product.storeId)) {
                    logText("Skipped product %d: its code cannot be stored", product.productId);
                    continue;
                }
                saveDataPreferJNI(formatText("%s%d", kCodePrefix, count++), asBytes(product.storeId));
                saveDataPreferJNI(product.storeId, asBytes(std::to_string(product.price)));
            }
        }
        // Written even when it is 0, so that the count of an earlier list does not stay. Numbered
        // keys left from a longer list are not removed; the count tells how many are current.
        saveDataPreferJNI("IAP_CODE_COUNT", asBytes(std::to_string(count)));
    }
};

} // namespace

void addZoneRoutes(Routes& routes) {
    routes.add<MsgZoneSelect>({.server = Server::Joined});
    routes.add<MsgLoginZone>({.server = Server::GameLogin});
    routes.add<MsgUserCountry, MsgUserOpt, MsgUserInfoGrade, MsgIAPInfo>();
}
