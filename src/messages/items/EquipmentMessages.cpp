// The blacksmith and the city's inventory of equipment.
#include "core/Assert.h"
#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Texts.h"
#include "messages/Notices.h"
#include "messages/Progress.h"
#include "messages/Routes.h"
#include "messages/Shortages.h"
#include "messages/heroes/HeroSteps.h"
#include "model/items/OM_Equipment.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/CityRefresh.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/equipment/EquipmentDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/kingdom/KingdomDoor.h"
#include "tables/OM_BaseTable.h"

#include <optional>

namespace {

using PieceCol = OM_Equipment::Col;

// The city's equipment is not as the client has it.
constexpr ErrorCase kOutOfStep{1, Show::NeedSynchronize};
// These numbers pick error texts and are not the codes of an answer. In MsgEquipBuy, for instance,
// code 4 leads to text 25.
constexpr ErrorText kAlreadyIdentified{24};
constexpr ErrorText kInventoryFull{25};
constexpr ErrorText kFullyIntensified{26};
constexpr ErrorText kNoIntensifyMaterials{28};

// For the animation, which reads it once the request's switch is finished.
void noteImprovement(const Answer& answer, Row piece, bool safe) {
    // The step before comes from the echo, so a request that calls this must list "step" there.
    // The step after is read from the new piece.
    const int before = answer.echoInt("step");
    const int after = piece.getInt(PieceCol::Step);
    // The whole record is replaced, so nothing of an earlier attempt stays. stepKept needs an
    // attempt that was not safe: 5 to 5 sets it, while 5 to 6, or a safe 5 to 5, does not.
    g_Country->improvementResult = {.equipmentId = piece.getLong(PieceCol::Id),
                                    .equipmentType = piece.getInt(PieceCol::Type),
                                    .stepBefore = before,
                                    .stepAfter = after,
                                    .safe = safe,
                                    .stepKept = !safe && before == after};
}

class MsgEquipBuy final : public SFSMsgArray {
public:
    enum Error { ShortOfGold = 2, InventoryFull = 4 };
    static constexpr Request request{
        .command = "equip.buy",
        .body = {Long("country"), Long("city"), Short("type"), Int("price")},
        .echo = {"city"},
        .guard = Guard::SelectedCity,
        .errors = {AlertThen({InventoryFull, kInventoryFull}, &hideAlert_NeedRefreshEquipment),
                   kOutOfStep,
                   {ShortOfGold, Show::GoldShortageText},
                   {3, Show::RefreshEquipment}}};
    enum Body { Piece, Resources };

    static int doBodyAction(const Answer& answer) {
        // The piece and the resources are stored before the shop and the city's figures are
        // redrawn from them.
        currentCity()->addEquipmentOnePiece(answer.row(Piece), {}, true, EquipmentRowForm::Blessed);
        applyResources(answer.rows(Resources));
        showToast("tStringSimpleInfoMessage_BuyEquip");
        refreshBlacksmithShop();
        refreshCityInfoResource();
        return 0;
    }
};

class MsgEquipSell final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "equip.sell",
                                     .body = {Long("country"), Long("city"), Long("piece"), Int("price")},
                                     .echo = {"city", "piece"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {kOutOfStep, {2, Show::RefreshEquipment}}};

    static int doBodyAction(const Answer& answer) {
        // The answer brings resources only, so the sold piece is found by the id in the echo. It
        // has to be gone before the shop is refreshed, or it would still be listed.
        currentCity()->deleteEquipmentOfCity(answer.echoLong("piece"));
        applyResources(answer.rows(0));
        if (g_GameScene) {
            // With this setting on, the items are asked for separately, as this answer does not
            // carry them.
            if (isOn(Setting::EquipmentTradeCost))
                requestCountryInfoItem();
            showToast("tStringSimpleInfoMessage_SellEquip");
            refreshCityInfoResource();
            refreshBlacksmithShop();
        }
        return 0;
    }
};

// An item used on one piece, paid for with the item or with jewels. The answer gives the piece anew, the country's
// figures and its items; a gone piece and a payment that falls short are refused alike.
class ItemOnPiece : public SFSMsgArray {
public:
    // Both requests built on this class use codes 2 and 3 in this sense; code 1 is left to their
    // tables and 4 is for each to define.
    enum Error { NoSuchPiece = 2, ShortOfCost = 3 };

protected:
    // The caller picks out the rows because their order differs: blessing sends the country's
    // figures before the items, identifying sends them after.
    static void takePiece(Row piece, EquipmentRowForm form, Row refresh, Rows items) {
        // The three updates come ahead of the two refreshes, which read what was just stored.
        currentCity()->addEquipmentOnePiece(piece, {}, false, form);
        g_Country->setRefreshDataForCountry(refresh);
        g_Country->setItem(items);
        refreshCityInfoResource();
        refreshEquipmentList();
        if (g_GameScene)
            hideUseItem();
    }

    // A gone piece closes the item's screen and is told in `gone`, or else by the error table.
    static bool handlePieceError(int code, const Answer& answer, std::optional<ErrorText> gone) {
        // Looks at codes 2 and 3 alone; for others it returns false, which leaves them to the
        // request's error table.
        switch (code) {
        case NoSuchPiece:
            if (g_GameScene)
                hideUseItem();
            // The item screen is already closed here, and false now lets the table choose the
            // message. A request that passes no text must therefore have an entry for NoSuchPiece.
            if (!gone)
                return false;
            showAlertThen(getErrorMsg(gone->number), &hideAlert_NeedRefreshEquipment);
            return true;
        case ShortOfCost:
            // Either way of buying is paid in jewels, so the shortage is one of jewels; any other
            // kind uses up the item. "pay" must be in the echo for this.
            if (IdOf<PayKind>(answer.echoInt("pay")).isOneOf(PayKind::Buy, PayKind::BuyDiscounted))
                showJewelShortageText();
            else
                showItemShortageText();
            return true;
        default: return false;
        }
    }
};

class MsgEquipBless final : public ItemOnPiece {
public:
    enum Body { Piece, Refresh, Items };
    enum Error { AlreadyBlessed = 4 };
    static constexpr Request request{
        .command = "equip.bless",
        .body = {Long("country"), Long("city"), Long("piece"), Int("pay")},
        .echo = {"city", "pay"},
        .guard = Guard::SelectedCity,
        .errors = {kOutOfStep, {NoSuchPiece, Show::RefreshEquipment}, WithBody({AlreadyBlessed, Show::Nothing})}};

    static int doBodyAction(const Answer& answer) {
        takePiece(answer.row(Piece), EquipmentRowForm::Blessed, answer.row(Refresh), answer.rows(Items));
        showAnnouncement(formatText(getStringForIPhone("tStringMessage_BlessOK"),
                                    baseTable().getEquipmentTypeText(answer.row(Piece).getInt(PieceCol::Type))));
        countItemUse(ItemId::Bless);
        return 0;
    }

    // Passes no text of its own, so a gone piece is told by the NoSuchPiece entry in the table
    // above.
    static bool handleError(int code, const Answer& answer) { return handlePieceError(code, answer, std::nullopt); }
};

class MsgEquipIdentify final : public ItemOnPiece {
public:
    // The table needs no entry for NoSuchPiece, since handleError gives that case its own text and
    // returns true.
    static constexpr Request request{.command = "equip.identify",
                                     .body = {Long("country"), Long("city"), Long("piece"), Int("pay")},
                                     .echo = {"city", "pay"},
                                     .guard = Guard::SelectedCity,
                                     .errors = {kOutOfStep}};
    enum Body { Piece, Items, Refresh };

    static int doBodyAction(const Answer& answer) {
        takePiece(answer.row(Piece), EquipmentRowForm::Plain, answer.row(Refresh), answer.rows(Items));
        countItemUse(ItemId::Identify);
        return 0;
    }

    static bool handleError(int code, const Answer& answer) {
        return handlePieceError(code, answer, kAlreadyIdentified);
    }
};

// Also the base of the safe variant, which inherits handleError and the protected steps. These
// methods are static, so a derived doBodyAction hides this one and does not override it; what both
// need has to sit in the helpers.
class MsgEquipIntensify : public SFSMsgArray {
public:
    enum Body { Succeeded, Piece, Items };
    enum Error { NoSuchPiece = 2, StepRefused = 4 };
    static constexpr Request request{
        .command = "equip.intensify",
        .body = {Long("country"), Long("city"), Long("piece"), Int("step")},
        .echo = {"city", "step"},
        .guard = Guard::SelectedCity,
        .errors = {kOutOfStep, {NoSuchPiece, Show::RefreshEquipment}, {3, kNoIntensifyMaterials}}};

    static int doBodyAction(const Answer& answer) {
        expect(g_GameScene);
        // The piece is stored first, so that the collection reported at the end is judged by its
        // new step.
        takePiece(answer, answer.rows(Items), false);
        countAttempt(answer);
        reportEquipCollection(answer.row(Piece).getLong(PieceCol::WearerId));
        return 0;
    }

    // A refused step leaves the equipment card nothing to turn over to.
    static bool handleError(int code, const Answer& answer) {
        // The animation began with the request, so it is stopped for every error code, including
        // those that are then left to the table.
        hideAnimation();
        hideAnimationForEquip();
        if (code == NoSuchPiece && g_GameScene)
            hideUseItem();
        // False hands the code to the error table, which has entries for 1, 2 and 3.
        if (code != StepRefused)
            return false;

        // With a limit of 10, a refusal at step 8 says that the piece is fully intensified, while
        // one at step 9 or above names 10 as the highest step.
        const int topStep = setting(Setting::SafeIntensifyLimit);
        if (answer.echoInt("step") < topStep - 1)
            showAlert(getErrorMsg(kFullyIntensified.number));
        else
            showAlert(formatText(getStringForIPhone("tErrorMsg_MaxLevelOfIntensification"), topStep));
        return true;
    }

protected:
    // The items come as an argument because they are row 2 in the plain answer and row 3 in the
    // safe one.
    static void takePiece(const Answer& answer, Rows items, bool safe) {
        currentCity()->addEquipmentOnePiece(answer.row(Piece), {}, false, EquipmentRowForm::Full);
        noteImprovement(answer, answer.row(Piece), safe);
        g_Country->setItem(items);
        checkQuests({MissionType::IntensifyStep});
    }

    static void countAttempt(const Answer& answer) {
        // A failed attempt is still an accepted request. It arrives here like a success, told
        // apart by the first value of the body, and counts for a different quest.
        countForQuests(answer.body().getBool(Succeeded) ? MissionType::IntensifySucceeded
                                                        : MissionType::IntensifyFailed);
        if (g_GameScene)
            hideUseItem();
    }
};

// Shares the base's errors and their handling, so the codes of both requests have to keep the same
// meaning.
class MsgEquipIntensifySafe final : public MsgEquipIntensify {
public:
    static constexpr Request request{.command = "equip.intensify.safe",
                                     .body = {Long("country"), Long("city"), Long("piece"), Int("step"), Int("pay")},
                                     .echo = {"city", "step"},
                                     .guard = Guard::SelectedCity,
                                     .errors = MsgEquipIntensify::request.errors};
    // Succeeded and Piece keep their places from the base. The country's figures take position 2,
    // which moves Items to 3 and hides the base's Items inside this class.
    enum Body { Refresh = Piece + 1, Items };

    static int doBodyAction(const Answer& answer) {
        g_Country->setRefreshDataForCountry(answer.row(Refresh));
        // Passing true marks the attempt as safe, so an unchanged step is not noted as stepKept.
        takePiece(answer, answer.rows(Items), true);
        refreshCityInfoResource();
        countAttempt(answer);
        // Counted on top of the attempt itself, as the safe way also uses an item.
        countItemUse(ItemId::IntensifyStone);
        reportEquipCollection(answer.row(Piece).getLong(PieceCol::WearerId));
        return 0;
    }
};

// Merges a material piece into another.
class MsgEquipSynthesis final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "equip.synthesis",
        .body = {Long("country"), Long("city"), Long("piece"), Int("step"), Long("material"), Unsent(Long("wearer"))},
        .echo = {"city", "step", "wearer", "material"},
        .guard = Guard::SelectedCity,
        .errors = {{2, Show::RefreshEquipment}, {3, Show::RefreshEquipment}, {4, Show::RefreshEquipment}}};
    enum Body { Succeeded, Piece };

    // Noted on sending, because the piece's record is replaced by the answer and might then name
    // another wearer or none.
    static void onRequest(Outgoing& message) { message.set("wearer", Long(wearerOf(message.getLong("piece")))); }

    static int doBodyAction(const Answer& answer) {
        const Row piece = answer.row(Piece);
        currentCity()->addEquipmentOnePiece(piece, {}, false, EquipmentRowForm::Plain);
        // The piece is already stored, and the step in the echo is the one from before the merge,
        // so the two can be compared.
        noteImprovement(answer, piece, false);
        // The wearer in the new row and the one noted on sending are both reported, which covers a
        // piece that changed hands or was taken off in the merge.
        reportEquipCollection(piece.getLong(PieceCol::WearerId));
        reportEquipCollection(answer.echoLong("wearer"));
        // The open popup lets go of the material before the record goes.
        refreshSynthesisMaterial(nullptr);
        // The material is used up whether or not the merge raised the step. callIf takes the city
        // as it is, so no separate test for null stands here.
        callIf(currentCity(), &OM_City::deleteEquipmentOfCity, answer.echoLong("material"));
        return 0;
    }

    // Stops the animation for every code and returns false, so the message still comes from the
    // table.
    static bool handleError(int, const Answer&) {
        hideAnimation();
        return false;
    }
};

// All the equipment of the own city, or of the ally's that is being visited.
class MsgCityInfoEquip final : public SFSMsgArray {
public:
    // Has no guard, because the answer may be for an ally's city. doBodyAction makes the checks
    // itself.
    static constexpr Request request{
        .command = "city.info.equip", .body = {Long("country"), Long("city")}, .echo = {"country", "city"}};
    enum Body { Pieces, Bonuses };

    static int doBodyAction(const Answer& answer) {
        const bool visiting = hasGameStatus(GameStatus::Visiting);
        // On a visit the answer must carry the SecondPath flag; at home it must be for the own
        // country.
        const bool wanted = visiting ? answer.has(MsgFlags::SecondPath) : answer.isForOwnCountry();
        OM_City* city = cityOnScreen();
        // The player may have moved to another city while the answer was on its way. The id in the
        // echo is compared so that one city's equipment is not stored in another.
        if (!wanted || !city || city->id != answer.echoLong("city"))
            return 0;
        city->setEquipmentArrayOfCity(answer.rows(Pieces), answer.rows(Bonuses), EquipmentRowForm::Full, true);
        // On a visit the ally's hero popup is opened now that its data is there. At home the
        // inventory is redrawn, and the transfer popup if it is open.
        if (visiting) {
            showFullPopupManageHeroForAlliance();
        } else {
            refreshInventory();
            refreshOpenTransferPopup(FullPopupKind::TransferEquipment);
        }
        return 0;
    }
};

} // namespace

void addEquipmentRoutes(Routes& routes) {
    // Options hold for all the requests named in one call, so those with a setting are added
    // singly. Blessing is the one that is blocked during a dungeon; selling and both ways of
    // intensifying just warn.
    routes.add<MsgEquipBuy>();
    routes.add<MsgEquipSell>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgEquipBless>({.duringDungeon = DuringDungeon::Block});
    routes.add<MsgEquipIdentify>();
    routes.add<MsgEquipIntensify>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgEquipIntensifySafe>({.duringDungeon = DuringDungeon::Warn});
    routes.add<MsgEquipSynthesis, MsgCityInfoEquip>();
}
