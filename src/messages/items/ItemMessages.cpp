// Buying items and using them.
#include "core/Texts.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/items/Spoils.h"
#include "model/items/OM_Item.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/items/ItemDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"

namespace {

// Applies the server's answers to buying, using and opening items, and to widening the magic stone
// slots. The methods write the new stock, jewels and buffs into g_Country or the current city
// first, because the refresh calls that follow take no data and redraw from what is stored. What
// an answer leaves out, such as the item or buff it concerns, comes back through the request's
// echo list. Messages about a city rely on Guard::SelectedCity, and the slot message compares the
// country itself.
constexpr ErrorCase kItemNotOwned{1, Show::NeedSynchronize};
constexpr ErrorText kItemNotReady{55};
constexpr ErrorText kBuffNotExtendable{56};

// Call this after the new stock and resources are stored.
void refreshItemScreens() {
    refreshCityInfoResource();
    refreshFullPopupScrollsNItems();
}

class MsgItemBuy final : public SFSMsgArray {
public:
    // Error numbers belong to their command: a jewel shortage is 2 here but 3 for item.buff.jewel
    // and item.slot.
    enum Error { ShortOfJewels = 2 };
    static constexpr Request request{.command = "item.buy",
                                     .body = {Long("country"), Int("item"), Int("count"), Int("priceKind")},
                                     .echo = {"item"},
                                     .errors = {{ShortOfJewels, Show::JewelShortageText}}};
    enum Body { Refresh, Items };

    static int doBodyAction(const Answer& answer) {
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        refreshItemScreens();
        // The answer has only refresh and item rows, so the name in the message is looked up from
        // the echoed item.
        showAnimationMessage(formatText(getStringForIPhone("tStringSimpleInfoMessage_BuyItem"),
                                        OM_Item::getItemName(answer.echoInt("item"))));
        return 0;
    }
};

// Starts a buff with an item.
class MsgItemBuff final : public SFSMsgArray {
public:
    // The buff is marked Unsent but is still listed in echo, because doBodyAction needs it to
    // choose the screens and the message.
    static constexpr Request request{.command = "item.buff",
                                     .body = {Long("country"), Long("city"), Int("item"), Int("pay"), Int("ownedItems"),
                                              Int("ownedJewels"), Unsent(Int("buff")), Int("itemsUsed"), Int("price")},
                                     .echo = {"city", "buff", "item"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {kItemNotOwned, {4, kItemNotReady}}};
    enum Body { Buffs, Refresh, Items };

    static int doBodyAction(const Answer& answer) {
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        // currentCity() is used without a null check, which depends on the request's guard and on
        // "city" being echoed.
        currentCity()->setBuffArrayOfCity(answer.rows(Buffs), false);
        if (g_GameScene) {
            refreshItemScreens();
            refreshBuffScreens(answer.echoInt("buff"));
            hideUseItem();
            showBuffMessageWithBuffType(answer.echoInt("buff"), false);
        }
        // This stands outside the scene check, so the use is counted even when there is no screen
        // to refresh.
        countItemUse(answer.echoInt("item"));
        return 0;
    }
};

// Extends a running buff for jewels.
class MsgItemBuffJewel final : public SFSMsgArray {
public:
    enum Error { ShortOfJewels = 3 };
    static constexpr Request request{
        .command = "item.buff.jewel",
        .body = {Long("country"), Long("city"), Int("buff"), Int("price"), Int("seconds"), Int("ownedJewels")},
        .echo = {"city", "buff"},
        .guard = Guard::SelectedCity,
        .errors = {{ShortOfJewels, Show::JewelShortageText}, {4, kBuffNotExtendable}}};
    // Jewels pay for the extension, so there are no item rows, and neither setItem nor
    // countItemUse is called.
    enum Body { Buffs, Refresh };

    static int doBodyAction(const Answer& answer) {
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        currentCity()->setBuffArrayOfCity(answer.rows(Buffs), false);
        if (g_GameScene) {
            refreshCityInfoResource();
            refreshBuffScreens(answer.echoInt("buff"));
            // The flag tells an extended buff (true) from one newly started with an item (false,
            // in MsgItemBuff).
            showBuffMessageWithBuffType(answer.echoInt("buff"), true);
            hideUseItem();
        }
        return 0;
    }
};

// Holds the arguments and closing steps shared by both ways of opening an item. A derived
// doBodyAction calls applySpoils first and showOpened second, since showOpened redraws the stock.
class ItemOpening : public SFSMsgArray {
protected:
    enum Layout { OneReward, ManyRewards };

    // The type is taken from Request::body so that both derived requests can use the same list; a
    // change here alters both commands.
    static constexpr decltype(Request::body) kBody{Long("country"), Long("city"),      Int("item"),
                                                   Int("pay"),      Int("ownedItems"), Int("ownedJewels")};

    // Screens and the reward popup need a scene, but the item use is counted without one.
    static void showOpened(const Answer& answer, Rows rewards, Layout layout) {
        if (g_GameScene) {
            refreshItemScreens();
            hideUseItem();
            showConfirmReward(rewards, layout);
        }
        countItemUse(answer.echoInt("item"));
    }
};

// Opens an item that holds one reward, which the server draws.
class MsgItemOpenOne final : public ItemOpening {
public:
    static constexpr Request request{.command = "item.open.one",
                                     .body = kBody,
                                     .echo = {"city", "item"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {kItemNotOwned}};
    enum Body { Reward, Spoils };

    static int doBodyAction(const Answer& answer) {
        applySpoils(answer, Spoils);
        // The drawn reward is one element of the body; the array around it gives showOpened the
        // rows it expects.
        showOpened(answer, SFSArray{answer.body().at(Reward)}, OneReward);
        return 0;
    }
};

// Opens an item that holds a fixed set of rewards.
class MsgItemOpenMany final : public ItemOpening {
public:
    static constexpr Request request{.command = "item.open.many",
                                     .body = kBody,
                                     .echo = {"city", "item"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {kItemNotOwned}};

    // The answer names no rewards, so the spoils start at position 0 instead of 1, and the popup's
    // rewards come from the base table by the echoed item. The popup gets a copy of those table
    // rows.
    static int doBodyAction(const Answer& answer) {
        applySpoils(answer, 0);
        showOpened(answer, baseTable().getBaseItemToMany(answer.echoInt("item")).copy(), ManyRewards);
        return 0;
    }
};

// Buys room for more magic stones of one kind.
class MsgItemSlot final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "item.slot",
                                     .body = {Long("country"), Int("stone"), Int("slots")},
                                     .echo = {"country", "stone"},
                                     .errors = {kItemNotOwned}};
    enum Body { Slots, Refresh };
    enum Error { ShortOfJewels = 3 };

    static int doBodyAction(const Answer& answer) {
        // This request has no city and no guard, so an answer for a country other than the current
        // one is dropped here, before any of it is stored.
        if (answer.echoLong("country") != g_Country->id)
            return 0;
        g_Country->setItemSlotOne(answer.row(Slots));
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        if (!g_GameScene)
            return 0;

        const int stone = answer.echoInt("stone");
        refreshCountryInfoJewel();
        refreshOwnedMagicStone();
        // The number shown is ExpandSlots from the base table for this stone, not the slot count
        // that was sent.
        showSimpleAnimationMessage(formatText(getStringForIPhone_DBFirst("tST_20140916_035"),
                                              baseTable().getItemText(stone, TextCol::Name),
                                              baseTable().getItemSlotInfo(stone).getInt(ItemSlotCol::ExpandSlots)));
        return 0;
    }

    // A jewel shortage means that the amount held here may be out of date, so the country is asked
    // for again. Returning false for every code leaves the error text to the usual handling.
    static bool handleError(int code, const Answer&) {
        if (code == ShortOfJewels)
            requestCountryInfoRefresh();
        return false;
    }
};

} // namespace

// Only the two concrete opening messages are listed; ItemOpening has no Request of its own and
// cannot be routed.
void addItemRoutes(Routes& routes) {
    routes.add<MsgItemBuy, MsgItemBuff, MsgItemBuffJewel, MsgItemOpenOne, MsgItemOpenMany, MsgItemSlot>();
}
