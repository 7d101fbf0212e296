// What the buttons of the use-item rows do.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/items/ItemDoor.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "screens/items/UI_UseItemUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/TamperCheck.h"
#include "tables/columns/ItemColumns.h"

// Both handlers are chosen here from the row's type and itemId_, so itemId_ must already hold the
// item. The order of the cases matters: UnlockManagerSlot wins whatever the item is, and the Buff
// type skips the item checks, so that even a Bless item would get the plain selectorUse pair
// there.
UI_UseItemUnit::Actions UI_UseItemUnit::actionsFor(UseItemType type) {
    const IdOf<ItemId> item = itemId_;
    if (type == UseItemType::UnlockManagerSlot) {
        const MenuHandler unlock{this, &UI_UseItemUnit::selectorUseForUnlocckManager};
        // One handler serves both buttons, because the unlock request carries neither the item nor
        // a way of paying.
        return {unlock, unlock};
    }
    if (type != UseItemType::Buff) {
        if (type == UseItemType::Intensify || item.is(ItemId::IntensifyStone))
            return {{this, &UI_UseItemUnit::selectorRareIntensifyUse},
                    {this, &UI_UseItemUnit::selectorRareIntensifyBuyNUse}};
        if (item.is(ItemId::Identify))
            return {{this, &UI_UseItemUnit::selectorIdentifyUse}, {this, &UI_UseItemUnit::selectorIdentifyBuyNUse}};
        if (item.is(ItemId::Bless))
            return {{this, &UI_UseItemUnit::selectorBlessUse}, {this, &UI_UseItemUnit::selectorBlessBuyNUse}};
    }
    return {{this, &UI_UseItemUnit::selectorUse}, {this, &UI_UseItemUnit::selectorBuyNUse}};
}

void UI_UseItemUnit::selectorRareIntensifyUse() {
    requestRareIntensify(PayKind::Owned);
}

void UI_UseItemUnit::selectorRareIntensifyBuyNUse() {
    if (const auto pay = jewelPurchase())
        requestRareIntensify(*pay);
}

void UI_UseItemUnit::selectorBlessUse() {
    sendMsgEquipBless(PayKind::Owned);
}

void UI_UseItemUnit::selectorBlessBuyNUse() {
    if (const auto pay = jewelPurchase())
        sendMsgEquipBless(*pay);
}

void UI_UseItemUnit::selectorIdentifyUse() {
    requestIdentify(PayKind::Owned);
}

void UI_UseItemUnit::selectorIdentifyBuyNUse() {
    if (const auto pay = jewelPurchase())
        requestIdentify(*pay);
}

// Payment is checked first, so the notice about an ended sale appears only to a player who has the
// jewels. An empty result means no price, too few jewels or an ended sale, and the callers then
// send nothing.
std::optional<PayKind> UI_UseItemUnit::jewelPurchase() const {
    return canPayJewels() ? purchaseKind() : std::nullopt;
}

bool UI_UseItemUnit::canPayJewels() const {
    // The price test stands first so that a cost of 0 fails without asking checkJewels, which
    // would send a player short of jewels to the shop.
    return jewelCost_ > 0 && checkJewels(jewelCost_);
}

std::optional<PayKind> UI_UseItemUnit::purchaseKind() const {
    if (!discounted_)
        return PayKind::Buy;
    // The sale is asked for again at the tap, since it can end while the row still shows its
    // discounted price.
    if (g_Country->isOnDiscountSale())
        return PayKind::BuyDiscounted;
    // The handler captures nothing, so it does not depend on this row still existing when the
    // alert is answered.
    showAlert(getStringForIPhone("tErrorMsg_DiscountTimeOver"),
              MenuHandler::untargeted([] { refreshUseItemForDiscountTimeOver(); }));
    return std::nullopt;
}

void UI_UseItemUnit::selectorUse() {
    sendMsgUseItem(itemId_, PayKind::Owned);
}

void UI_UseItemUnit::selectorBuyNUse() {
    if (!canPayJewels())
        return;
    // The optional itself is tested, not its number: owning 0 of the items still counts as buying
    // the missing ones. This branch sends the owned count and the price and never asks about the
    // sale.
    if (ownedTowardsPurchase_)
        sendMsgUseItem(itemId_, PayKind::BuyMissing, *ownedTowardsPurchase_, jewelCost_);
    else if (const auto pay = purchaseKind())
        sendMsgUseItem(itemId_, *pay);
}

void UI_UseItemUnit::selectorUseForUnlocckManager() {
    // A tap before settleAfterOpening is dropped, not kept for later. The slot is looked up at the
    // tap, so it is the first one locked at that moment.
    if (building_ && settled_)
        sendBuildingCapaManager(building_.get(), firstLockedSupervisorSlot(*building_));
}

void UI_UseItemUnit::settleAfterOpening() {
    settled_ = true;
}

// The first tutorial finishes its jobs for nothing.
void UI_UseItemUnit::selectorInstantFinish() {
    // The tutorial is tested first, which keeps canPayJewels from opening the shop during it.
    if (g_bTutorial || canPayJewels())
        sendInstantFinish();
}

void UI_UseItemUnit::selectorExtendBuff(int buffType) {
    constexpr std::string_view kCommand = "item.buff.jewel";
    const Row buff = baseTable().getBaseBuffType(buffType);
    if (!buff || !currentCity() || !canPayJewels() || !verifyBaseTables())
        return;
    sendForCity(kCommand, MsgFlags::Busy,
                {Int(buffType), Int(jewelCost_), Int(buff.getInt(BuffCol::ExtendSeconds)), Int(g_Country->jewels)});
    // For buff type 7 this log gets "item.buff.jewel.7", while the one below gets the bare command
    // and the 7 as a separate number.
    sendNewLog_UseJewel(formatText("%s.%d", kCommand, buffType), jewelCost_, -1);
    sendIAPLog(buffType, -1, jewelCost_, -1, kCommand);
}

void UI_UseItemUnit::selectorHeroSynthesis() {
    callIf(synthesisPopup_, &UI_ConfirmUseItem::requestHeroSynthesis, itemId_, synthesisCount_, 0);
}

void UI_UseItemUnit::selectorHeroSynthesisBuyNUse() {
    // The last argument is the price. It is above 0 here because canPayJewels demands it, and
    // selectorHeroSynthesis passes 0, so the popup can tell a purchase from a use of owned items.
    if (canPayJewels())
        callIf(synthesisPopup_, &UI_ConfirmUseItem::requestHeroSynthesis, itemId_, synthesisCount_, jewelCost_);
}
