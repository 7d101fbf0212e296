/*
 * Shows one equipment offer as a row with its price, seller and Buy button, and carries the
 * purchase through. The NewMarket setting picks the path: the old market checks room and gold and
 * sends at once, while the new one may first ask about a jewel fee, then shows a confirmation
 * whose view holds the offer, and sends from there. If the cost items fall short, the command goes
 * through showBuyMissingResource instead. The row remembers its confirmation and view, and takes
 * the confirmation down when it leaves the screen.
 */
#include "screens/market/UI_EquipmentUnitForTrade.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/country/OM_NotEnoughCost.h"
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "screens/market/MarketDoor.h"
#include "screens/market/MarketRules.h"
#include "screens/market/UI_MarketRegistEquipment.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"

namespace {

using Unit = UI_EquipmentUnitForTrade;

constexpr int kRowPriority = -128;
constexpr int kInventoryFull = 25;
constexpr int kShortOfGold = 900000;
constexpr int kMissingCosts = 92;
constexpr int kItemHelp = 15;
constexpr float kButtonWidth = 144;

// The jewel fee for one trade, due only when no trades remain. With a cost of 10, a remaining
// count of 0 gives 10 and a count of 1 gives 0; without the market settings it is 0 as well.
int newMarketJewels() {
    const int jewels = setting(Setting::MarketTradeJewelCost);
    return g_pResourceMarketSettingHeader && g_pResourceMarketSettingHeader->getRemainTradeCount() < 1 && jewels > 0
               ? jewels
               : 0;
}

} // namespace

Unit* UI_EquipmentUnitForTrade::allocUI_EquipmentUnitForTrade(bool, OM_EquipmentMarketForBuyer* offer) {
    auto* row = make<Unit>();
    // Has to be set before the price lines are built: addPriceInfoForMarket reads it and stops
    // after the button when it is null.
    row->offer_ = offer;
    row->initUI_EquipmentUnitForLocal(false, false, offer, Market);
    return row;
}

OM_EquipmentMarketForBuyer* UI_EquipmentUnitForTrade::getOffer() const {
    return offer_.get();
}

void UI_EquipmentUnitForTrade::addPriceInfoForMarket(Point upperRight) {
    // Without the tables the row behaves as in the old market.
    const int mode = g_BaseTable ? setting(Setting::NewMarket) : 0;
    // The handler is chosen once, here. refreshBuyButtonStatus later only enables or disables the
    // button, so a changed setting needs a new row.
    buyButton_ = UI_Common::addNewButton(
        this, "tButtonTextBuy", ButtonLook::Small, kButtonWidth,
        {this, mode > 0 ? &Unit::selectorButtonActionForNewMarket : &Unit::selectorButtonAction}, kAnchorTopRight,
        {upperRight.x, upperRight.y + 4}, {.fontSize = 18, .info = this, .priority = kRowPriority});
    refreshBuyButtonStatus(mode);

    const OM_EquipmentMarketForBuyer* offer = offer_.get();
    if (!offer)
        return;
    // The price rises a little into the foot of the Buy button, clear of the bonus lines beside it.
    const float priceLine = upperRight.y + 4 - heightOf(buyButton_) + 6;
    // Stays null for a new market offer without a price or a cost item; the row then shows the
    // seller alone.
    Node* block = nullptr;
    if (mode <= 0) {
        block = makeNode();
        ExLabelTTF* price = UI_Common::addLabel(block, formatText("%d", offer->price), kAnchorBottomLeft, {});
        Sprite* gold = UI_Common::addResourceIcon(block, Resource::Gold, kAnchorRight,
                                                  {leftOf(price) - 2, heightOf(price) / 2}, 0.7f);
        // The gold icon stands to the left of the price; the block begins with it.
        const float iconWidth = gold ? widthOf(gold) + 2 : 0;
        // The price is made first because the icon is centred on its height, and both are then
        // shifted right. For an icon 20 wide, the price starts at 22 and the icon's right edge
        // lies at 20, which leaves a gap of 2. Without an icon the price starts at 0.
        price->setPositionX(iconWidth);
        if (gold)
            gold->setPositionX(iconWidth - 2);
        // The block is placed by its top right corner and the name is set against its left edge,
        // so it needs a true size.
        block->setContentSize({rightOf(price), heightOf(price)});
    } else if (offer->price > 0 && offer->costItemId != -1) {
        block = makeNode();
        auto* cost =
            UI_ProductionCostItem::allocUI_ProductionCostItem(offer->costItemId, offer->price, {.small = true});
        place(block, cost, kAnchorBottomLeft, {});
        block->setContentSize(cost->contentSize());
        UI_Common::addHelpButtonOnNode(cost, withGameScene(&showHelpForItem),
                                       {.clickHelpID = kItemHelp, .info = cost, .priority = kRowPriority});
    }
    const float nameSize = g_User && g_User->isShortLanguageType() ? 16 : 14;
    const LabelOptions nameStyle{.size = nameSize,
                                 .width = widthOf(buyButton_) + 40,
                                 .height = nameSize + 6,
                                 .align = Align::Right,
                                 .shrinkToFit = true};
    if (block) {
        place(this, block, kAnchorTopRight, {upperRight.x, priceLine}, 1);
        UI_Common::addLabel(this, offer->sellerName, kAnchorRight,
                            {leftOf(block) - 8, bottomOf(block) + heightOf(block) / 2}, nameStyle);
    } else {
        // With no block to stand beside, the name takes the price's place at the right edge.
        UI_Common::addLabel(this, offer->sellerName, kAnchorRight, {upperRight.x, priceLine - 10}, nameStyle);
    }
}

// A mode of -1 means that the setting is read here; if the tables are absent the button stays as
// it was. The old market keeps the button enabled, the new one only while the market is open.
void UI_EquipmentUnitForTrade::refreshBuyButtonStatus(int mode) {
    if (!buyButton_)
        return;
    if (mode == -1) {
        if (!g_BaseTable)
            return;
        mode = setting(Setting::NewMarket);
    }
    buyButton_->setEnabled(mode <= 0 || isMarketOpenNow());
}

// --- The old market ---

void UI_EquipmentUnitForTrade::selectorButtonAction(Node* sender) {
    const auto* row = buttonInfoOf<Unit>(sender);
    const OM_EquipmentMarketForBuyer* offer = row ? row->getOffer() : nullptr;
    const OM_City* city = currentCity();
    if (!offer || !city || !g_GameScene)
        return;
    if (city->getInventoryEquipmentCount() >= city->equipmentCapacity)
        return showAlert(getErrorMsg(kInventoryFull));
    if (static_cast<unsigned>(city->getResourceQty(Resource::Gold)) <= static_cast<unsigned>(offer->price))
        return showAlert(getErrorMsg(kShortOfGold));
    // The fourth value is the price here. The new market sends the same command with jewels in
    // that place.
    sendForCity("market.buy.equip", MsgFlags::Busy,
                {Long(offer->listingId), Int(offer->listingValue), Long(offer->id), Int(offer->price)});
}

// --- The new market ---

bool UI_EquipmentUnitForTrade::checkInventory() const {
    const OM_City* city = currentCity();
    if (!g_Country || !city)
        return false;
    // The last free place still passes: 49 pieces of 50 are fine, 50 are not. Only a full
    // inventory raises an alert; a missing city or country fails without one.
    if (city->getInventoryEquipmentCount() < city->equipmentCapacity)
        return true;
    if (g_GameScene)
        showAlert(getErrorMsg(kInventoryFull));
    return false;
}

void UI_EquipmentUnitForTrade::selectorButtonActionForNewMarket(Node*) {
    if (!checkInventory() || !g_GameScene)
        return;
    // The exact opposite of the test in newMarketJewels, so the question below comes up just when
    // a fee is due.
    if (!g_pResourceMarketSettingHeader || g_pResourceMarketSettingHeader->getRemainTradeCount() > 0 ||
        setting(Setting::MarketTradeJewelCost) < 1)
        return showEquipBuyConfirm();
    // Yes only leads on to the confirmation; nothing is sent yet.
    showAlert(formatText(getStringForIPhone_DBFirst("tST_20151019_009"), setting(Setting::MarketTradeJewelCost)),
              AlertButtons::yesNo({this, &Unit::showEquipBuyConfirm}, {this, &Unit::hideAlertForRemainTradeCount}));
}

void UI_EquipmentUnitForTrade::hideAlertForRemainTradeCount() {
    hideAlert();
}

void UI_EquipmentUnitForTrade::showEquipBuyConfirm() {
    if (!g_GameScene)
        return;
    // Closes the question about the fee when its yes led here.
    hideAlert();
    UI_MarketRegistEquipment* view =
        UI_MarketRegistEquipment::allocUI_MarketBuyEquipment(offer_.get(), {this, &Unit::selectorBuyEquipForNewMarket});
    if (!view)
        return;
    // Kept because the buy handler takes the offer from this view and not from the row.
    purchaseView_ = view;
    confirm_ = showConfirmWithTitle(getStringForIPhone_DBFirst("tST_20151019_001"), view, {},
                                    {this, &Unit::selectorCloseConfirm},
                                    {.confirmTextKey = "", .buttonImage = "ui_Full_Btn_middle"});
}

void UI_EquipmentUnitForTrade::selectorBuyEquipForNewMarket(Node*) {
    // Reckoned again at the tap, since the remaining trades may have changed after the question
    // was asked.
    const int jewels = newMarketJewels();
    if (!g_Country || !g_GameScene)
        return;
    if (jewels > 0 && g_Country->jewels < jewels)
        return showBuyJewel();
    const OM_EquipmentMarketForBuyer* offer = purchaseView_ ? purchaseView_->getEquipmentMarketForBuyer() : nullptr;
    if (!offer || !currentCity())
        return;
    // The fourth value, the jewels, is added last, because it depends on whether cost items are
    // missing.
    SFSArray body = cityBody({Long(offer->listingId), Int(offer->listingValue), Long(offer->id)});
    // The missing costs are gathered outside this row, so they are emptied before
    // checkMissingResource adds to them.
    cleanNotEnoughCost();
    if (checkMissingResource(offer) == kMissingCosts) {
        // The fee and the jewels for the missing items go as one sum: a fee of 10 and items worth
        // 25 make 35.
        body.addInt(jewels + getNeedJewelForNotEnoughCost());
        showBuyMissingResource("market.buy.equip", body);
        return;
    }
    body.addInt(jewels);
    send("market.buy.equip", MsgFlags::Busy, body);
}

// Returns kMissingCosts only when the items are short and gold has a jewel rate to reckon by. A
// shortage without such a rate gives 0, and the purchase is then sent with the fee alone. The
// tables are tested before baseTable is called.
int UI_EquipmentUnitForTrade::checkMissingResource(const OM_EquipmentMarketForBuyer* offer) {
    if (!offer || !g_Country || g_Country->getItemCount(offer->costItemId) >= offer->price || !g_BaseTable ||
        baseTable().getResource2Jewel(Resource::Gold, 1) <= 0)
        return 0;
    addNotEnoughItemCost(offer->costItemId, offer->price, 1);
    return kMissingCosts;
}

void UI_EquipmentUnitForTrade::selectorCloseConfirm() {
    if (g_GameScene)
        hideConfirmWithTitle();
    // Both are forgotten together, so that onExit finds nothing left to close and a late tap finds
    // no offer.
    confirm_ = nullptr;
    purchaseView_ = nullptr;
}

void UI_EquipmentUnitForTrade::onExit() {
    // The list is rebuilt after each purchase; a confirmation of this row goes with it.
    if (confirm_ && g_GameScene && getConfirmWithTitle() == confirm_.get())
        hideConfirmWithTitle();
    // The confirmation is dealt with first, while the row is still on the scene, and the base
    // class then finishes the exit.
    UI_EquipmentUnitForLocal::onExit();
}
