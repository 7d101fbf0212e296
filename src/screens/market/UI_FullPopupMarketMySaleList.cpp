/*
 * Lays a sale list and an inventory side by side in a popup and turns taps on them into "market."
 * requests. A tap opens an info popup, whose button either acts on a sale slot through the index
 * in its tag or leads on to a confirmation wrapped around a registration view. The handlers check
 * city, slots, storage and fees before they send. None of them changes the lists: that happens in
 * the refresh methods, which first close what was opened on the old contents.
 */
#include "screens/market/UI_FullPopupMarketMySaleList.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/country/OM_NotEnoughCost.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentRental.h"
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarket.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/market/MarketDoor.h"
#include "screens/market/MarketRules.h"
#include "screens/market/UI_MarketMySaleList.h"
#include "screens/market/UI_MarketRegistEquipment.h"
#include "screens/market/UI_MarketRegistResource.h"
#include "screens/shared/gear/UI_BlacksmithInvenListContents.h"
#include "screens/shared/gear/UI_EquipmentBoxes.h"
#include "screens/shared/popups/UI_EquipmentInfoPopup.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/popups/UI_CommonInfoPopup.h"

#include <algorithm>

namespace {

using Contents = UI_MySaleListContents;

// How far an info popup reaches past the side of the pane. With the pane 894 wide, a slot popup is
// placed with its right edge at x 954 and a piece's popup with its left edge at x -60, before
// keepOnScreen has its say.
constexpr float kInfoOverhang = 60;
constexpr float kScreenMargin = 16;
constexpr float kDescWidth = 456;
constexpr float kPaneGap = 8;
constexpr int kSaleListFirstScreenGuide = 21;
// The kinds isUsableSlot takes. It compares with kResourceSlots alone, so any other value is
// answered for equipment.
constexpr int kResourceSlots = 1;
constexpr int kEquipmentSlots = 0;
// Message numbers for getErrorMsg. The checks below show them before a request goes out.
constexpr int kInventoryFull = 25;
constexpr int kNoFreeSlot = 31;
constexpr int kShortOfCommission = 49;

// Shows nothing without a game scene. The callers return right after it, so the collect request is
// not sent in either case.
void showGoldStorageFull() {
    if (g_GameScene)
        showAlert(getStringForIPhone_DBFirst("tST_20140901_001"));
}

} // namespace

// --- The pane ---

Contents*
UI_MySaleListContents::allocUI_MySaleListContents(float height,
                                                  std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                                  std::unique_ptr<OM_ResourceMarketForSellerHeader> resources) {
    return makeInit(&Contents::initUI_MySaleListContents, height, std::move(equipment), std::move(resources));
}

void UI_MySaleListContents::initUI_MySaleListContents(float height,
                                                      std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                                      std::unique_ptr<OM_ResourceMarketForSellerHeader> resources) {
    // The inventory comes first because the sale list takes the width it leaves: 894 less the
    // inventory and the gap of 8, so an inventory 400 wide would leave the list 486.
    auto* inventory = UI_BlacksmithInvenListContents::allocUI_BlacksmithInvenListContents(
        static_cast<unsigned>(height), -1, UI_BlacksmithInvenListContents::Inventory, InvenOwner::MarketSaleList,
        {this, &Contents::selectorInventory}, {this, &Contents::closeInfoPopups});
    inventory_ = place(this, inventory, kAnchorBottomRight, {kWidth, 0});
    saleList_ = place(this,
                      UI_MarketMySaleList::allocUI_MarketMySaleList(
                          kWidth - widthOf(inventory) - kPaneGap, height, {this, &Contents::selectorMySaleList},
                          {this, &Contents::selectorRegistResourcePopup}, std::move(equipment), std::move(resources)),
                      kAnchorBottomLeft, {});
    setContentSize({kWidth, height});
}

// Both headers are moved on to the sale list, so the caller must not use them afterwards. The
// confirmation and the slot popup close first, as they describe slots and pieces from before the
// change.
void UI_MySaleListContents::refreshList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                        std::unique_ptr<OM_ResourceMarketForSellerHeader> resources) {
    closeConfirm();
    removeMySaleListInfo();
    callIf(saleList_, &UI_MarketMySaleList::refreshList, std::move(equipment), std::move(resources));
    callIf(inventory_, &UI_BlacksmithInvenListContents::refreshAll, nullptr);
}

// Replaces the equipment half of the sale list and leaves the resource half alone. The inventory
// is rebuilt too, because putting a piece up or taking it back moves it between the two lists.
void UI_MySaleListContents::refreshListEquipment(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                                 std::int64_t highlightId) {
    closeConfirm();
    removeMySaleListInfo();
    callIf(saleList_, &UI_MarketMySaleList::refreshListEquipment, std::move(equipment), highlightId);
    callIf(inventory_, &UI_BlacksmithInvenListContents::refreshAll, nullptr);
}

// Resources on sale are no pieces of the inventory, so that list is not rebuilt here.
void UI_MySaleListContents::refreshListResource(std::unique_ptr<OM_ResourceMarketForSellerHeader> resources) {
    closeConfirm();
    removeMySaleListInfo();
    callIf(saleList_, &UI_MarketMySaleList::refreshListResource, std::move(resources));
}

void UI_MySaleListContents::refreshInventory() {
    // The confirmation holds a piece of the inventory, which the new list may no longer have.
    closeConfirm();
    // An open popup also refers to a piece of the old list, and its Register button starts from
    // that piece.
    closeInfoPopups();
    callIf(inventory_, &UI_BlacksmithInvenListContents::refreshAll, nullptr);
}

// --- Information popups ---

void UI_MySaleListContents::removeEquipmentInfo() {
    if (equipmentInfo_) {
        equipmentInfo_->selectCloseButton();
        equipmentInfo_->removeFromParent();
    }
    equipmentInfo_ = nullptr;
    callIf(saleList_, &UI_MarketMySaleList::unselectedEffect);
}

// The selection mark is cleared even when no popup was open, so this also serves as a plain reset
// of the sale list.
void UI_MySaleListContents::removeMySaleListInfo() {
    if (slotInfo_)
        slotInfo_->removeFromParent();
    slotInfo_ = nullptr;
    callIf(saleList_, &UI_MarketMySaleList::unselectedEffect);
}

void UI_MySaleListContents::closeInfoPopups() {
    removeEquipmentInfo();
    removeMySaleListInfo();
}

bool UI_MySaleListContents::closeInfoPopup() {
    // Has to be read before closing, which sets both references to null; afterwards the answer
    // would be false every time.
    const bool open = equipmentInfo_ || slotInfo_;
    closeInfoPopups();
    return open;
}

void UI_MySaleListContents::selectorCloseInfoPopup() {
    closeInfoPopups();
}

// A stall's popup stands over the inventory and a piece's over the stalls, so that what was tapped stays in sight.
void UI_MySaleListContents::showSlotPopup(UI_CommonInfoPopup* popup) {
    // Kept for more than closing: the collect handlers read the payment back from this popup, and
    // hasRoomForGold looks at whether it is there.
    slotInfo_ = popup;
    place(this, popup, kAnchorBottomRight, {kWidth + kInfoOverhang, 0}, 1);
    popup->keepOnScreen(kScreenMargin);
}

// The tag gives the index of the tapped slot but not its kind. An equipment icon behind the button
// means an equipment slot, and everything else is looked up among the resource slots.
void UI_MySaleListContents::selectorMySaleList(Node* sender) {
    // Closing clears the selection mark, so it has to come before setSelectedEffect below, or the
    // new mark would be lost at once.
    closeInfoPopups();
    UI_MarketMySaleList* list = saleList_.get();
    if (!sender || !list)
        return;
    const int index = tagOf(sender);
    if (buttonInfoOf<UI_EquipmentIcon>(sender)) {
        callIf(list->equipmentBox(), &UI_EquipmentBoxBase::setSelectedEffect, sender);
        const OM_EquipmentMarketForSeller* slot = list->getEquipmentSlot(index);
        if (!slot)
            return;
        // The step is shown only when it is above zero: a piece named Sword at step 3 reads "Sword
        // +3", at step 0 just "Sword".
        const std::string title =
            slot->step > 0 ? formatText("%s +%d", slot->getEquipmentName(), slot->step) : slot->getEquipmentName();
        // The index travels on as the tag of the popup's button, where the collect and cancel
        // handlers read it with tagOf.
        InfoPopupOptions options{
            .message = slot->getGradeText(), .buttonTag = index, .textColour = slot->getGradeColor()};
        if (slot->sold) {
            options.buttonTextKey = "tButtonTextCollecting";
            options.action = {this, &Contents::selectorCollectingEquipment};
        } else {
            options.buttonTextKey = "tButtonTextCancel";
            options.action = {this, &Contents::selectorCancelRegistEquipment};
        }
        auto* popup = UI_CommonInfoPopup::allocUI_CommonInfoPopup(title, setMySaleListEquipmentDesc(index),
                                                                  {this, &Contents::selectorCloseInfoPopup}, options);
        // The payment is left with the popup so that the collect handler can check the storage
        // without looking the slot up again. An unsold slot has nothing to pay out and gets no
        // such value.
        if (slot->sold)
            popup->setCostForGoldStorage(slot->price);
        return showSlotPopup(popup);
    }
    callIf(list->resourceBox(), &UI_EquipmentBoxBase::setSelectedEffect, sender);
    const OM_ResourceMarketForSeller* slot = list->getResourceSlot(index);
    if (!slot)
        return;
    // Same course as for equipment: a sold slot offers collecting, an unsold one cancelling.
    InfoPopupOptions options{.buttonTag = index};
    if (slot->sold) {
        options.buttonTextKey = "tButtonTextCollecting";
        options.action = {this, &Contents::selectorCollectingResource};
    } else {
        options.buttonTextKey = "tButtonTextCancel";
        options.action = {this, &Contents::selectorCancelRegistResource};
    }
    auto* popup = UI_CommonInfoPopup::allocUI_CommonInfoPopup(baseTable().getResourceTypeText(slot->resourceType),
                                                              setMySaleListResourceDesc(index),
                                                              {this, &Contents::selectorCloseInfoPopup}, options);
    if (slot->sold)
        popup->setCostForGoldStorage(slot->price);
    showSlotPopup(popup);
}

// Builds two rows from the bottom up: the price in gold at y 0 and the quantity 8 above it. With a
// price label 30 high the quantity stands at y 38. An unknown slot gives an empty node, never
// null, so the popup can take the result as it is.
Node* UI_MySaleListContents::setMySaleListResourceDesc(int index) {
    Node* desc = makeNode();
    const OM_ResourceMarketForSeller* slot = saleList_ ? saleList_->getResourceSlot(index) : nullptr;
    if (!slot)
        return desc;
    const Size cost = UI_Common::addStatLabel(desc, "Cost", kAnchorBottomLeft, {0, 0});
    Sprite* gold =
        UI_Common::addResourceIcon(desc, Resource::Gold, kAnchorLeft, {cost.width + 8, cost.height / 2}, 0.7f);
    // Without an icon the number moves up to the label instead of leaving a hole.
    UI_Common::addLabel(desc, formatText("%d", slot->price), kAnchorLeft,
                        {(gold ? rightOf(gold) : cost.width) + 8, cost.height / 2});
    const Node* quantity =
        UI_Common::addLabel(desc, getStringForIPhone("tStringQuantity"), kAnchorBottomLeft, {0, cost.height + 8});
    UI_Common::addLabel(desc, formatText("%d", slot->quantity), kAnchorBottomLeft,
                        {rightOf(quantity) + 8, bottomOf(quantity)});
    desc->setContentSize({kDescWidth, topOf(quantity)});
    return desc;
}

// Builds the description from the bottom up, with y as the running height: price row, stat lines,
// then bonuses on top. The final y becomes the height of the node. A slot that is not found gives
// an empty node.
Node* UI_MySaleListContents::setMySaleListEquipmentDesc(int index) {
    Node* desc = makeNode();
    OM_EquipmentMarketForSeller* slot = saleList_ ? saleList_->getEquipmentSlot(index) : nullptr;
    if (!slot)
        return desc;
    float y = 0;
    Size price;
    // An item id of -1 means the price is in gold; any other id names the item the price is
    // counted in, and its icon is shown instead.
    if (slot->costItemId != -1) {
        const Node* label =
            UI_Common::addLabel(desc, getStringForIPhone_DBFirst("tST_20151019_007"), kAnchorBottomLeft, {0, y});
        price = {widthOf(label), heightOf(label)};
        Sprite* item = UI_EquipmentCommon::addItemIcon(desc, slot->costItemId, kAnchorLeft,
                                                       {price.width + 8, price.height / 2}, 0.7f);
        UI_Common::addLabel(desc, formatText("%d", slot->price), kAnchorLeft,
                            {(item ? rightOf(item) : price.width) + 8, price.height / 2});
    } else {
        price = UI_Common::addStatLabel(desc, "Cost", kAnchorBottomLeft, {0, y});
        Sprite* gold =
            UI_Common::addResourceIcon(desc, Resource::Gold, kAnchorLeft, {price.width + 8, price.height / 2}, 0.7f);
        UI_Common::addLabel(desc, formatText("%d", slot->price), kAnchorLeft,
                            {(gold ? rightOf(gold) : price.width) + 8, price.height / 2});
    }
    y = price.height + 8;
    const std::vector<EquipStatLine> stats = UI_EquipmentCommon::setEquipStatInfo(slot, true);
    // Stacked upwards, so that the level, which comes first, is on top.
    for (auto stat = stats.rbegin(); stat != stats.rend(); ++stat) {
        const EquipStatLine& line = *stat;
        const Size name = UI_Common::addStatLabel(desc, line.name, kAnchorBottomLeft, {0, y});
        UI_Common::addLabel(desc, formatText("%d", line.value), kAnchorBottomLeft, {name.width + 8, y});
        // A row takes at least 24 plus a gap of 4. With a price row 30 high the first stat stands
        // at y 38; if its label is 20 high, the next one stands at 38 + 28 = 66.
        y += std::max(name.height, 24.0f) + 4;
    }
    // addEquipSkillDesc returns the height it used, which is added so that the node also covers
    // the bonus text.
    if (slot->getEquipmentBonusCount() > 0)
        y += UI_EquipmentCommon::addEquipSkillDesc(desc, slot->bonuses.get(), kDescWidth, {0, y});
    desc->setContentSize({kDescWidth, y});
    return desc;
}

// Marks the tapped piece in its own grid and opens its popup over the sale list. A sender without
// an equipment icon only closes what was open.
void UI_MySaleListContents::selectorInventory(Node* sender) {
    closeInfoPopups();
    auto* icon = buttonInfoOf<UI_EquipmentIcon>(sender);
    if (!icon)
        return;
    auto* grid = dynamic_cast<UI_EquipmentBoxBase*>(icon->parent());
    callIf(grid, &UI_EquipmentBoxBase::setSelectedEffect, sender);
    OM_Equipment* piece = icon->getEquipmentInfo();
    const OM_EquipmentRental* rental = g_Country ? g_Country->equipmentRental.get() : nullptr;
    UI_EquipmentInfoPopup* info = nullptr;
    // A piece worn by the hero of a rental that is still running gets the rental popup, which is
    // given no Register handler. All conditions must hold: once the remaining time is 0, the same
    // piece gets the ordinary popup again.
    if (piece && piece->wearerId != -1 && rental && rental->getRemainTime() > 0 && rental->heroId == piece->wearerId)
        info = UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopupWithRentalEquip(
            baseTable().getBaseEquipmentRental(tagOf(sender)), std::nullopt, {}, {this, &Contents::removeEquipmentInfo},
            grid);
    else if (piece)
        info = UI_EquipmentInfoPopup::allocUI_EquipmentInfoPopup(piece, "tButtonTextRegister",
                                                                 {this, &Contents::selectorRegistEquipmentPopup},
                                                                 {this, &Contents::removeEquipmentInfo}, grid);
    if (!info)
        return;
    equipmentInfo_ = info;
    place(this, info, kAnchorBottomLeft, {-kInfoOverhang, 0}, 1);
    // The popup and the close button on its corner stay on the screen, which on a narrow one they would leave.
    info->keepOnScreen(kScreenMargin);
}

// --- Registering ---

bool UI_MySaleListContents::isUsableSlot(int kind) const {
    const UI_MarketMySaleList* list = saleList_.get();
    if (!list)
        return false;
    if (kind == kResourceSlots)
        return list->getResourceHeader() && list->getResourceHeader()->isUsableSlot();
    return list->getEquipmentHeader() && list->getEquipmentHeader()->isUsableSlot();
}

// Looks the piece up by id each time instead of keeping a pointer, since the city's equipment can
// change while the confirmation is open. Callers must expect null.
OM_Equipment* UI_MySaleListContents::registeredPiece() const {
    const OM_City* city = currentCity();
    return city && registeringId_ != -1 ? city->getEquipmentWithID(registeringId_) : nullptr;
}

// Opens the registration of the piece shown in the info popup. The checks run from the piece
// itself to the free slot and, in the new market, to its cost items; the first that fails ends it,
// and registeringId_ is set only after all have passed.
void UI_MySaleListContents::selectorRegistEquipmentPopup(Node* sender) {
    const auto* info = buttonInfoOf<UI_EquipmentInfoPopup>(sender);
    OM_Equipment* shown = info ? info->getEquipmentInfo() : nullptr;
    const OM_City* city = currentCity();
    // Taken from the city by id, not from the popup, which is closed below while the piece is
    // still needed.
    OM_Equipment* piece = shown && city ? city->getEquipmentWithID(shown->id) : nullptr;
    if (!piece || !g_GameScene)
        return;
    const bool newMarket = isNewMarketForm();
    // With the filter on, the old market refuses grades 0 and 1 and accepts from 2 upwards. This
    // stands before closeInfoPopups, so the piece's popup stays open behind the alert.
    if (!newMarket && isOn(Setting::MarketGradeFilter) && piece->grade < 2)
        return showAlert(getStringForIPhone_DBFirst("tST_20140822_001"));
    closeInfoPopups();
    if (!isUsableSlot(kEquipmentSlots))
        return showAlert(getErrorMsg(kNoFreeSlot));
    if (newMarket) {
        if (!g_pResourceMarketSettingHeader)
            return;
        // A piece can be offered only if the settings hold cost items for its grade, level and
        // step; otherwise there would be no price to choose.
        if (!g_pResourceMarketSettingHeader->getCostItemQtyAry(piece->grade, piece->getLevel(), piece->step))
            return showAlert(getStringForIPhone_DBFirst("tST_20151019_012"));
    }
    UI_MarketRegistEquipment* view = UI_MarketRegistEquipment::allocUI_MarketRegistEquipment(
        piece, {this, newMarket ? &Contents::selectorRegEquipmentForNewMarket : &Contents::selectorRegEquipment});
    if (!view)
        return;
    registeringId_ = piece->id;
    equipmentView_ = view;
    // In the new market the confirmation gets an empty handler, and registering starts from the
    // view, which was given selectorRegEquipmentForNewMarket above. In the old market both lead to
    // selectorRegEquipment.
    confirm_ = showConfirmWithTitle(getStringForIPhone_DBFirst("tST_20151019_002"), view,
                                    newMarket ? MenuHandler{} : MenuHandler{this, &Contents::selectorRegEquipment},
                                    {this, &Contents::selectorCloseConfirm},
                                    {.confirmTextKey = "tButtonTextRegister", .buttonImage = "ui_Full_Btn_middle"});
    if (confirm_) {
        // The view's text field works with the confirmation around it, which exists only now, so
        // this cannot be done when the view is made.
        view->setViewControlTargetForTextField(confirm_.get());
        view->resetTextFieldPosition();
    }
}

// Needs no chosen piece: the kind of resource, the quantity and the price are all entered in the
// view and read back by selectorRegResource.
void UI_MySaleListContents::selectorRegistResourcePopup() {
    closeInfoPopups();
    if (!g_GameScene)
        return;
    if (!isUsableSlot(kResourceSlots))
        return showAlert(getErrorMsg(kNoFreeSlot));
    UI_MarketRegistResource* view = UI_MarketRegistResource::allocUI_MarketRegistResource();
    resourceView_ = view;
    confirm_ = showConfirmWithTitle(getStringForIPhone("tConfirmTitleForRegistResource"), view,
                                    {this, &Contents::selectorRegResource}, {this, &Contents::selectorCloseConfirm},
                                    {.confirmTextKey = "tButtonTextRegister"});
    if (confirm_) {
        view->setViewControlTargetForTextField(confirm_.get());
        view->resetTextFieldPosition();
    }
}

void UI_MySaleListContents::selectorRegResource() {
    UI_MarketRegistResource* view = resourceView_.get();
    const OM_City* city = currentCity();
    if (!view || !city || !g_GameScene)
        return;
    const int quantity = view->getResourceQty();
    const std::int64_t price = view->getPrice();
    const std::int64_t commission = view->getCommission();
    // Price and commission are 64 bits wide in the view but go out as 32-bit values. Checking here
    // keeps the casts below from cutting them off. A quantity of zero or less gets the same
    // message.
    if (quantity <= 0 || !fitsAnInt(price) || !fitsAnInt(commission))
        return showAlert(getErrorMsg(kMarketErrorTooDear));
    if (static_cast<std::uint32_t>(commission) > static_cast<std::uint32_t>(city->getResourceQty(Resource::Gold)))
        return showAlert(getErrorMsg(kShortOfCommission));
    // The order is part of the request: resource type, quantity, price, commission, after what
    // sendForCity puts in for the city.
    sendForCity("market.reg.res", MsgFlags::Busy,
                {Byte(view->getResourceType()), Int(quantity), Int(static_cast<int>(price)),
                 Int(static_cast<int>(commission))});
}

// Registers in the old market, where the commission is paid in gold. If the piece is gone, the
// confirmation closes without a message.
void UI_MySaleListContents::selectorRegEquipment() {
    UI_MarketRegistEquipment* view = equipmentView_.get();
    const OM_City* city = currentCity();
    if (!view || !city || !g_GameScene)
        return;
    // The answer of another request may have taken the piece away meanwhile.
    const OM_Equipment* piece = registeredPiece();
    if (!piece)
        return selectorCloseConfirm();
    const std::int64_t commission = view->getCommission();
    const int price = view->getPrice();
    if (!fitsAnInt(commission))
        return showAlert(getErrorMsg(kMarketErrorTooDear));
    // Gold equal to the commission is enough: with 100 gold a commission of 100 is sent and one of
    // 101 is refused. The refusal closes the confirmation too, so a new try starts again from the
    // inventory.
    if (city->getResourceQty(Resource::Gold) < commission) {
        selectorCloseConfirm();
        return showAlert(getErrorMsg(kShortOfCommission));
    }
    sendForCity("market.reg.equip", MsgFlags::Busy, {Long(piece->id), Int(price), Int(static_cast<int>(commission))});
}

// Registers in the new market, where the fee is an item. The body ends with a number of jewels: 0
// when the fee is at hand, otherwise what the missing items cost.
void UI_MySaleListContents::selectorRegEquipmentForNewMarket() {
    UI_MarketRegistEquipment* view = equipmentView_.get();
    if (!view || !currentCity() || !g_GameScene)
        return;
    const OM_Equipment* piece = registeredPiece();
    if (!piece)
        return selectorCloseConfirm();
    // Without a chosen cost item the price would be negative: nothing to offer yet.
    if (!view->isRegisterEnabled())
        return;
    view->getValue();
    SFSArray body = cityBody({Long(piece->id), Int(view->getPriceForNewMarket())});
    // Empties the shared list of missing costs before checkMissingResource adds to it; entries
    // left from an earlier attempt would otherwise raise the number of jewels.
    cleanNotEnoughCost();
    if (checkMissingResource() == kMissingCosts) {
        // The body has to be complete before it is handed over, because showBuyMissingResource
        // gets the request name and the body and this method sends nothing itself.
        body.addInt(getNeedJewelForNotEnoughCost());
        showBuyMissingResource("market.reg.equip", body);
        return;
    }
    body.addInt(0);
    send("market.reg.equip", MsgFlags::Busy, body);
}

// Returns 0 or kMissingCosts, and in the second case has also added the fee to the list that
// getNeedJewelForNotEnoughCost reads. With a fee of 5 items, owning 5 gives 0 and owning 4 gives
// kMissingCosts.
int UI_MySaleListContents::checkMissingResource() const {
    if (!g_pResourceMarketSettingHeader || !g_Country)
        return 0;
    const int item = g_pResourceMarketSettingHeader->feeItemId;
    const int quantity = g_pResourceMarketSettingHeader->feeQuantity;
    if (g_Country->getItemCount(item) >= quantity)
        return 0;
    // Without a base table or a positive jewel rate for gold nothing is reported as missing, and
    // the registration goes out with 0 jewels.
    if (!g_BaseTable || baseTable().getResource2Jewel(Resource::Gold, 1) <= 0)
        return 0;
    addNotEnoughItemCost(item, quantity, 1);
    return kMissingCosts;
}

// --- Cancelling and collecting ---

void UI_MySaleListContents::selectorCancelRegistEquipment(Node* sender) {
    // Read before the popups close, because the sender is the button of one of them.
    const int slot = tagOf(sender);
    closeInfoPopups();
    const OM_City* city = currentCity();
    if (!city || !g_GameScene)
        return;
    // The piece comes back into the inventory, so one place must be free: at 50 of 50 it is
    // refused, at 49 the request goes out.
    if (city->getInventoryEquipmentCount() >= city->equipmentCapacity)
        return showAlert(getErrorMsg(kInventoryFull));
    if (slot == -1)
        return;
    sendForCity("market.cancel.equip", MsgFlags::Busy, {Int(slot)});
}

// Sends at once if the returned resources fit, and asks first if they would fill the storage.
// Unlike for equipment, a full store is no refusal: the player may still say yes.
void UI_MySaleListContents::selectorCancelRegistResource(Node* sender) {
    const int index = tagOf(sender);
    closeInfoPopups();
    const OM_City* city = currentCity();
    const OM_ResourceMarketForSeller* slot = saleList_ ? saleList_->getResourceSlot(index) : nullptr;
    if (!city || !slot || !g_GameScene)
        return;
    // Widened before adding, so that two large quantities cannot overflow an int.
    const std::int64_t after = std::int64_t{city->getResourceQty(slot->resourceType)} + slot->quantity;
    // Reaching the limit exactly already asks: with storage for 1000 and 900 in it, a slot of 100
    // brings up the question and a slot of 99 does not. The index goes along as the alert's tag.
    if (storageFor(*city, slot->resourceType) <= after)
        return showAlert(getStringForIPhone("tConfirmMsg_Market_MaxResourceQtyOver"),
                         AlertButtons::yesNo({this, &Contents::selectorCancelResourceYES},
                                             {this, &Contents::selectorCancelResourceNO}),
                         {.tag = index});
    if (index == -1)
        return;
    sendForCity("market.cancel.res", MsgFlags::Busy, {Int(index)});
}

// The slot index comes back through the alert's tag and is read before the alert is hidden. The
// storage is not checked again, as the player has just agreed.
void UI_MySaleListContents::selectorCancelResourceYES(Node* sender) {
    const int index = tagOf(sender);
    hideAlert();
    if (index != -1)
        sendForCity("market.cancel.res", MsgFlags::Busy, {Int(index)});
}

void UI_MySaleListContents::selectorCancelResourceNO() {
    hideAlert();
}

// Tells whether a payment fits into the gold storage. Filling it exactly is allowed: with room for
// 1000 and 900 in it, 100 fits and 101 does not. Without a city, a slot popup or storage per
// resource there is nothing to compare, and the answer is true.
bool UI_MySaleListContents::hasRoomForGold(std::int64_t payment) const {
    const OM_City* city = currentCity();
    if (!city || !isOn(Setting::PerResourceStorage) || !slotInfo_)
        return true;
    return city->getNewWarehouseCapacity(Resource::Gold) >= city->getResourceQty(Resource::Gold) + payment;
}

void UI_MySaleListContents::selectorCollectingResource(Node* sender) {
    const int slot = tagOf(sender);
    // The payment is read from the popup, so the check must come before closeInfoPopups. When the
    // gold does not fit, the popup stays open.
    if (!hasRoomForGold(slotInfo_ ? slotInfo_->getCostForGoldStorage() : 0))
        return showGoldStorageFull();
    closeInfoPopups();
    if (slot != -1)
        sendForCity("market.collect.res", MsgFlags::Busy, {Int(slot)});
}

void UI_MySaleListContents::selectorCollectingEquipment(Node* sender) {
    const int slot = tagOf(sender);
    // Closes only the piece's popup. The slot popup has to last until its payment has been read
    // below.
    removeEquipmentInfo();
    // A piece sold in the new market pays in items, which take no room.
    if (!isNewMarketForm() && !hasRoomForGold(slotInfo_ ? slotInfo_->getCostForGoldStorage() : 0))
        return showGoldStorageFull();
    removeMySaleListInfo();
    if (slot != -1)
        sendForCity("market.collect.equip", MsgFlags::Busy, {Int(slot)});
}

// --- The confirmation ---

void UI_MySaleListContents::closeConfirm() {
    // Hides the confirmation only if the one on screen is still ours; another part of the game may
    // have put up its own since.
    if (confirm_ && g_GameScene && getConfirmWithTitle() == confirm_.get())
        hideConfirmWithTitle();
    // With the views forgotten, the register handlers return at their first check, even if a late
    // tap still reaches them.
    equipmentView_ = nullptr;
    resourceView_ = nullptr;
}

// Ends the registration altogether: besides closing, it forgets the confirmation and the piece, so
// registeredPiece gives null until another is chosen.
void UI_MySaleListContents::selectorCloseConfirm() {
    closeConfirm();
    confirm_ = nullptr;
    registeringId_ = -1;
}

void UI_MySaleListContents::moveClippingRect(Point offset) {
    callIf(inventory_, &UI_BlacksmithInvenListContents::moveClippingRect, offset);
}

// The confirmation is shown through the scene and not placed in this pane, so it would not go with
// it, and its buttons call handlers of this object.
void UI_MySaleListContents::onExit() {
    closeConfirm();
    closeInfoPopups();
    ExNode_ForClip::onExit();
}

// --- The popup ---

UI_FullPopupMarketMySaleList* UI_FullPopupMarketMySaleList::allocUI_FullPopupMarketMySaleList(
    std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
    std::unique_ptr<OM_ResourceMarketForSellerHeader> resources) {
    return makeInit(&UI_FullPopupMarketMySaleList::initUI_FullPopupMarketMySaleList, std::move(equipment),
                    std::move(resources));
}

bool UI_FullPopupMarketMySaleList::initUI_FullPopupMarketMySaleList(
    std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
    std::unique_ptr<OM_ResourceMarketForSellerHeader> resources) {
    initUI_FullPopup(isNewMarketForm() ? getStringForIPhone_DBFirst("tST_20151019_002")
                                       : getStringForIPhone("tTitleTextMarketMySaleList"),
                     withGameScene(&selectorBack_WithHomeButtonSound));
    // Without a frame there is nothing to place the pane in, so the init reports failure.
    if (!expect(frameNode() != nullptr))
        return false;
    auto* contents = Contents::allocUI_MySaleListContents(popupHeight(), std::move(equipment), std::move(resources));
    // Hung from the top of the frame and moved down by the height of the title bar, which it would
    // otherwise cover.
    contents_ = placeInside(frameNode(), contents, kAnchorTop, {0, -static_cast<float>(titleBarHeight())}, 1);
    startFirstScreenGuide(kSaleListFirstScreenGuide);
    return true;
}

void UI_FullPopupMarketMySaleList::refreshList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                               std::unique_ptr<OM_ResourceMarketForSellerHeader> resources) {
    callIf(contents_, &Contents::refreshList, std::move(equipment), std::move(resources));
}

void UI_FullPopupMarketMySaleList::refreshListEquipment(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                                        std::int64_t highlightId) {
    callIf(contents_, &Contents::refreshListEquipment, std::move(equipment), highlightId);
}

void UI_FullPopupMarketMySaleList::refreshListResource(std::unique_ptr<OM_ResourceMarketForSellerHeader> resources) {
    callIf(contents_, &Contents::refreshListResource, std::move(resources));
}

void UI_FullPopupMarketMySaleList::refreshInventory() {
    callIf(contents_, &Contents::refreshInventory);
}

bool UI_FullPopupMarketMySaleList::closeInnerPopup() {
    UI_MySaleListContents* shown = contents();
    // Closes one layer per call: the base class is asked only if the pane had no info popup open.
    return (shown && shown->closeInfoPopup()) || UI_FullPopup::closeInnerPopup();
}

// The offset is passed down to the pane, which hands it to the inventory.
void UI_FullPopupMarketMySaleList::moveClippingRect(Point offset) {
    callIf(contents_, &Contents::moveClippingRect, offset);
}

UI_MarketMySaleList* UI_MySaleListContents::saleList() const {
    return saleList_.get();
}

// Null unless a piece is being registered, since closeConfirm clears it.
UI_MarketRegistEquipment* UI_MySaleListContents::equipmentView() const {
    return equipmentView_.get();
}

UI_MarketRegistResource* UI_MySaleListContents::resourceView() const {
    return resourceView_.get();
}
