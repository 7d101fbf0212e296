// The market, where players sell each other resources and equipment. Its lists belong to the screens that show them.
#include "core/Texts.h"
#include "messages/Notices.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarket.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/market/MarketDoor.h"

namespace {

// Keeps the market screens in step with the server, for browsing offers, buying, and selling from
// a limited number of slots. Answers are turned into freshly built header objects, and ownership
// passes to the screen that shows them, so no list is kept or patched here. Buying applies the new
// resources and then requests the trade list again. Registering, cancelling and collecting a sale
// bring the whole slot list back, which replaces the one on screen. City changes are applied
// before the refresh calls that display them.
constexpr ErrorText kNoFreeSlot{31};
constexpr ErrorText kShortOfCommission{32};
constexpr ErrorText kTooLittleToSell{33};
constexpr ErrorText kNoRoomForPurchase{29};
constexpr ErrorText kSlotsAtLimit{59};
// An offer that has gone since the list was shown: equipment, resources, or one just bought by another.
constexpr ErrorText kEquipmentOfferGone{30};
constexpr ErrorText kResourceOfferGone{34};
constexpr ErrorText kOfferSold{53};

// Both kinds of sale slot, as the answers about all of them list them.
struct SaleSlots {
    // End is 4, the first position after the shared rows. Messages that add rows count on from it:
    // Settings is 4 in MsgCityInfoMarket, while Refresh is 4 and Items 5 in MsgMarketSlot. A new
    // shared row goes before End, and only if the server's order changes with it.
    enum Body { EquipmentSlots, ResourceSlots, Pieces, Bonuses, End };

    // Pieces and bonuses belong to the equipment slots alone. The caller picks the row form, which
    // has to fit the rows that its command returns.
    SaleSlots(const Answer& answer, EquipmentRowForm form)
        : equipment(std::make_unique<OM_EquipmentMarketForSellerHeader>(
              answer.rows(EquipmentSlots), answer.rows(Pieces), answer.rows(Bonuses), form)),
          resources(std::make_unique<OM_ResourceMarketForSellerHeader>(answer.rows(ResourceSlots))) {}

    // Call this before show(), because it reads both headers and show() moves them away. Without a
    // current city the counts are skipped, but the quests are still checked.
    void countForCity() const {
        if (OM_City* city = currentCity()) {
            city->equipmentSaleSlots = equipment->getEnableSlotCount();
            city->resourceSaleSlots = resources->getEnableSlotCount();
        }
        checkQuests({MissionType::EquipmentSaleSlots, MissionType::ResourceSaleSlots});
    }

    // Hands both headers to the screen and leaves the two pointers null, so it must be the last
    // use of the object.
    void show() { showSales(std::move(equipment), std::move(resources)); }

    std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment;
    std::unique_ptr<OM_ResourceMarketForSellerHeader> resources;
};

// Rounds up to whole pages: with a page size of 20, 40 offers give 39 / 20 + 1 = 2 pages and 41
// give 40 / 20 + 1 = 3. A page size below 1 gives one page and avoids a division by zero. Callers
// pass a total above 0.
int pageCount(int total, const Answer& answer) {
    const int pageSize = answer.echoInt("pageSize");
    return pageSize < 1 ? 1 : (total - 1) / pageSize + 1;
}

// One command serves two purposes, told apart by the request's flags: opening the trade page, or
// counting the sale slots and perhaps showing them.
class MsgCityInfoMarket final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "city.info.market",
                                     .body = {Long("country"), Long("city")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};
    enum Body { Settings = SaleSlots::End };

    static int doBodyAction(const Answer& answer) {
        // The settings are stored on every path, before a market screen is opened.
        setResourceMarketSetting(answer.rows(Settings));
        if (answer.has(MsgFlags::SecondPath) && g_GameScene) {
            showMarketTrade(MarketPage::Equipment);
            return 0;
        }
        SaleSlots slots(answer, EquipmentRowForm::Blessed);
        slots.countForCity();
        // The flags are compared as a whole, not with has(): exactly None or exactly Silent
        // updates the counts without opening the sales screen.
        if (answer.flags() != MsgFlags::None && answer.flags() != MsgFlags::Silent)
            slots.show();
        return 0;
    }
};

class MsgMarketSlot final : public SFSMsgArray {
public:
    enum Body { Refresh = SaleSlots::End, Items };
    enum Error { AlreadyOpen = 2, ShortOfJewels = 3 };
    static constexpr Request request{
        .command = "market.slot",
        .body = {Long("country"), Long("city"), Int("slot"), Int("kind"), Int("pay")},
        .echo = {"city", "kind"},
        .guard = Guard::SelectedCity,
        .errors = {{AlreadyOpen, kSlotsAtLimit}, {ShortOfJewels, Show::JewelShortageText}}};

    static int doBodyAction(const Answer& answer) {
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        g_Country->setItem(answer.rows(Items));
        SaleSlots slots(answer, EquipmentRowForm::Plain);
        slots.countForCity();
        // A request sent without flags only updates the data and slot counts; item use,
        // announcement and screens are left alone.
        if (answer.flags() == MsgFlags::None)
            return 0;

        // Kind 0 is an equipment slot and any other value a resource slot, which decides the item
        // whose use is counted.
        countItemUse(answer.echoInt("kind") != 0 ? ItemId::ResourceSaleSlot : ItemId::EquipmentSaleSlot);
        refreshCityInfoResource();
        slots.show();
        showAnnouncement(getStringForIPhone("tStringMessage_ExpandMarketSlot"));
        if (g_GameScene)
            hideUseItem();
        return 0;
    }

    // When the slot is already open, the slots known here are behind the server's, so they are
    // fetched again. Returning false still lets the error list show kSlotsAtLimit.
    static bool handleError(int code, const Answer&) {
        if (code == AlreadyOpen)
            requestCityInfoMarket_NoSpinner();
        return false;
    }
};

// --- Buying ---

class MsgMarketInfoRes final : public SFSMsgArray {
public:
    // The page and page size are echoed because the answer gives only the total and the offers,
    // and the header needs both to work out its paging.
    static constexpr Request request{
        .command = "market.info.res",
        .body = {Long("country"), Long("city"), Byte("resource"), Int("quantity"), Int("pageSize"), Int("page")},
        .echo = {"city", "page", "pageSize"},
        .guard = Guard::SelectedCity};
    enum Body { Total, Offers };

    static int doBodyAction(const Answer& answer) {
        // The pointer stays null when the total is 0, so an empty search reaches showTradeOffers
        // as null and not as an empty header.
        std::unique_ptr<OM_ResourceMarketHeader> offers;
        if (const int total = answer.body().getInt(Total); total > 0)
            offers = std::make_unique<OM_ResourceMarketHeader>(answer.rows(Offers), pageCount(total, answer),
                                                               answer.echoInt("page"));
        showTradeOffers(std::move(offers));
        return 0;
    }
};

class MsgMarketInfoEquip final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "market.info.equip",
                                     .body = {Long("country"), Long("city"), Byte("category"), Byte("level"),
                                              Byte("grade"), Int("filter"), Int("pageSize"), Int("page")},
                                     .echo = {"city", "page", "pageSize"},
                                     .guard = Guard::SelectedCity};
    enum Body { Total, Offers, Bonuses };

    // Works like the resource search, with bonus rows added for the equipment; an empty result is
    // again passed on as null.
    static int doBodyAction(const Answer& answer) {
        std::unique_ptr<OM_EquipmentMarketHeader> offers;
        if (const int total = answer.body().getInt(Total); total > 0)
            offers = std::make_unique<OM_EquipmentMarketHeader>(answer.rows(Offers), answer.rows(Bonuses),
                                                                pageCount(total, answer), answer.echoInt("page"));
        showTradeOffers(std::move(offers));
        return 0;
    }
};

class MsgMarketBuyRes final : public SFSMsgArray {
public:
    enum Error { ShortOfGold = 2, OfferGone = 3 };
    // If the offer has gone, the alert is followed by hideAlert_NeedRefreshMarket, since the list
    // on screen is then out of date.
    static constexpr Request request{
        .command = "market.buy.res",
        .body = {Long("country"), Long("city"), Long("listing"), Int("listingValue"), Byte("resource"), Int("quantity"),
                 Int("price")},
        .echo = {"city"},
        .guard = Guard::SelectedCity,
        .errors = {{ShortOfGold, Show::GoldShortageText},
                   AlertThen({OfferGone, kResourceOfferGone}, &hideAlert_NeedRefreshMarket)}};

    static int doBodyAction(const Answer& answer) {
        applyResources(answer.rows(0));
        showToast("tStringSimpleInfoMessage_BuyResource");
        refreshCityInfoResource();
        // The offers on screen were fetched before the purchase, so the list is requested again.
        requestMarketTrade();
        return 0;
    }
};

class MsgMarketBuyEquip final : public SFSMsgArray {
public:
    enum Error { ShortOfGold = 2, OfferGone = 3 };
    static constexpr Request request{
        .command = "market.buy.equip",
        .body = {Long("country"), Long("city"), Long("listing"), Int("listingValue"), Long("piece"), Int("price")},
        .echo = {"city"},
        .guard = Guard::SelectedCity,
        .errors = {{ShortOfGold, Show::GoldShortageText},
                   AlertThen({OfferGone, kEquipmentOfferGone}, &hideAlert_NeedRefreshMarket),
                   {4, kNoRoomForPurchase}}};
    enum Body { Piece, Bonuses, Resources };

    // The piece, the resources and the quest check come before the scene test, so a purchase is
    // recorded without a scene too.
    static int doBodyAction(const Answer& answer) {
        currentCity()->addEquipmentOnePiece(answer.row(Piece), answer.rows(Bonuses), true, EquipmentRowForm::Blessed);
        applyResources(answer.rows(Resources));
        checkQuests({MissionType::IntensifyStep});
        if (!g_GameScene)
            return 0;

        // The settings may not have been loaded, in which case there is no count to raise. The
        // answer brings no settings, so the trade is added locally before the remaining count is
        // redrawn.
        if (g_pResourceMarketSettingHeader) {
            ++g_pResourceMarketSettingHeader->tradesDone;
            resetRemainTradeCount();
        }
        requestCountryInfoRefresh();
        requestCountryInfoItem();
        showToast("tStringSimpleInfoMessage_BuyEquip");
        refreshCityInfoResource();
        requestMarketTrade();
        return 0;
    }
};

// --- Selling resources ---

// Takes the proceeds of a sale.
class MsgMarketCollectRes : public SFSMsgArray {
public:
    static constexpr Request request{.command = "market.collect.res",
                                     .body = {Long("country"), Long("city"), Int("slot")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};
    // Cancelling and registering a resource sale return the same two parts, which lets both reuse
    // this class's doBodyAction.
    enum Body { Slots, Resources };

    static int doBodyAction(const Answer& answer) {
        applyResources(answer.rows(Resources));
        refreshCityInfoResource();
        showResourceSales(std::make_unique<OM_ResourceMarketForSellerHeader>(answer.rows(Slots)));
        return 0;
    }
};

// Request and doBodyAction are static, so these declarations hide the base's and do not override
// them. The route must therefore name this class, and the shared work needs the explicit call to
// the base.
class MsgMarketCancelRes final : public MsgMarketCollectRes {
public:
    static constexpr Request request{.command = "market.cancel.res",
                                     .body = {Long("country"), Long("city"), Int("slot")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};

    static int doBodyAction(const Answer& answer) {
        showToast("tStringSimpleInfoMessage_CancelSaleList");
        return MsgMarketCollectRes::doBodyAction(answer);
    }
};

class MsgMarketRegRes final : public MsgMarketCollectRes {
public:
    enum Error { ShortOfGold = 2, ShortOfGoods = 4 };
    static constexpr Request request{
        .command = "market.reg.res",
        .body = {Long("country"), Long("city"), Byte("resource"), Int("quantity"), Int("price"), Int("commission")},
        .echo = {"city"},
        .guard = Guard::SelectedCity,
        .errors = {{ShortOfGold, kShortOfCommission}, {3, kNoFreeSlot}, {ShortOfGoods, kTooLittleToSell}}};

    // Only the toast differs from collecting; the base stores the resources and replaces the slot
    // list.
    static int doBodyAction(const Answer& answer) {
        showToast("tStringSimpleInfoMessage_RegistSellResource");
        return MsgMarketCollectRes::doBodyAction(answer);
    }

    // Too little gold or goods means that the city shown may be out of date, so it is requested
    // again. A full set of slots (code 3) says nothing about stock and triggers no request.
    // Returning false leaves the texts to the error list.
    static bool handleError(int code, const Answer&) {
        if ((code == ShortOfGold || code == ShortOfGoods) && g_GameScene)
            requestCityInfoRefresh();
        return false;
    }
};

// --- Selling equipment ---

// The answers start with the sale slots.
class EquipmentSaleMessage : public SFSMsgArray {
protected:
    // Rest is 3, where each derived message's own rows begin: Resources is 3 when registering or
    // collecting, and Withdrawn is 3 with its bonuses at 4 when cancelling.
    enum Body { Slots, Pieces, Bonuses, Rest };

    // Apply resource changes before calling this, because it starts by redrawing them. A
    // listedPiece of -1 means that no piece has just been put up for sale.
    static void showSlots(const Answer& answer, std::int64_t listedPiece = -1) {
        refreshCityInfoResource();
        showEquipmentSales(std::make_unique<OM_EquipmentMarketForSellerHeader>(answer.rows(Slots), answer.rows(Pieces),
                                                                               answer.rows(Bonuses),
                                                                               EquipmentRowForm::Blessed),
                           listedPiece);
    }
};

class MsgMarketRegEquip final : public EquipmentSaleMessage {
public:
    enum Body { Resources = Rest };
    enum Error { ShortOfGold = 2 };
    // The answer does not repeat the piece or the commission, so both are echoed: one to remove
    // the piece from the city, the other to decide on a country refresh.
    static constexpr Request request{
        .command = "market.reg.equip",
        .body = {Long("country"), Long("city"), Long("piece"), Int("price"), Int("commission")},
        .echo = {"city", "piece", "commission"},
        .guard = Guard::SelectedCity,
        .errors = {{ShortOfGold, kShortOfCommission}, {3, kNoFreeSlot}, {4, Show::RefreshEquipment}}};

    static int doBodyAction(const Answer& answer) {
        const std::int64_t piece = answer.echoLong("piece");
        // A listed piece leaves the city's equipment, and MsgMarketCancelEquip adds it back. The
        // id -1 stands for no piece, so nothing is deleted.
        if (piece != -1)
            currentCity()->deleteEquipmentOfCity(piece);
        applyResources(answer.rows(Resources));
        showToast("tStringSimpleInfoMessage_RegistSellEquip");
        showSlots(answer, piece);
        // The country is requested again only if a commission was paid; the items are requested
        // either way.
        if (answer.echoInt("commission") > 0 && g_GameScene)
            requestCountryInfoRefresh();
        if (g_GameScene)
            requestCountryInfoItem(MsgFlags::None);
        return 0;
    }

    // Only a gold shortage prompts a fresh look at the city; false leaves each code's text to the
    // error list.
    static bool handleError(int code, const Answer&) {
        if (code == ShortOfGold && g_GameScene)
            requestCityInfoRefresh();
        return false;
    }
};

class MsgMarketCancelEquip final : public EquipmentSaleMessage {
public:
    static constexpr Request request{.command = "market.cancel.equip",
                                     .body = {Long("country"), Long("city"), Int("slot")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};
    enum Body { Withdrawn = Rest, WithdrawnBonuses };
    enum Error { AlreadySold = 2 };

    static int doBodyAction(const Answer& answer) {
        // The withdrawn piece returns to the city from its own rows, read in the Full form, while
        // the sale list in the same answer is read as Blessed.
        currentCity()->addEquipmentOnePiece(answer.row(Withdrawn), answer.rows(WithdrawnBonuses), true,
                                            EquipmentRowForm::Full);
        showToast("tStringSimpleInfoMessage_CancelSaleList");
        showSlots(answer);
        return 0;
    }

    // The piece was sold before it could be withdrawn, so the slots shown are out of date: the
    // alert is followed by askMarket. This code is not in an error list, so true marks it as dealt
    // with, and other codes get the usual handling.
    static bool handleError(int code, const Answer&) {
        if (code == AlreadySold)
            showAlertThen(getErrorMsg(kOfferSold.number), [] { askMarket(); });
        return code == AlreadySold;
    }
};

class MsgMarketCollectEquip final : public EquipmentSaleMessage {
public:
    static constexpr Request request{.command = "market.collect.equip",
                                     .body = {Long("country"), Long("city"), Int("slot")},
                                     .echo = {"city"},
                                     .guard = Guard::SelectedCity};
    enum Body { Resources = Rest };

    static int doBodyAction(const Answer& answer) {
        // The proceeds go in first, because showSlots redraws the resources.
        applyResources(answer.rows(Resources));
        showSlots(answer);
        if (g_GameScene)
            requestCountryInfoItem(MsgFlags::None);
        return 0;
    }
};

} // namespace

// Routes are registered by concrete class; EquipmentSaleMessage is only a base and has no Request
// to register.
void addMarketRoutes(Routes& routes) {
    routes.add<MsgCityInfoMarket, MsgMarketSlot, MsgMarketInfoRes, MsgMarketInfoEquip, MsgMarketBuyRes,
               MsgMarketBuyEquip, MsgMarketRegRes, MsgMarketCancelRes, MsgMarketCollectRes>();
    // The dungeon option applies to the whole add call, so this message is registered alone to
    // keep the option off the others.
    routes.add<MsgMarketRegEquip>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgMarketCancelEquip, MsgMarketCollectEquip>();
}
