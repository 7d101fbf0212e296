/*
 * Draws the player's sale slots from two seller headers that it owns, and rebuilds a row from
 * scratch when its header is replaced. The new market form has a single column of equipment with
 * prices; the old one has a row of equipment above a row of resources, with a register button
 * below. Taps on locked slots are handled here and lead to the item that opens a slot, while taps
 * on occupied ones go to the onSlot_ handler given at creation. In the new form resourceBox_ stays
 * null, and the resource code returns early on that.
 */
#include "screens/market/UI_MarketMySaleList.h"

#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarket.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/market/MarketRules.h"
#include "screens/shared/gear/UI_EquipmentBoxes.h"
#include "tables/OM_BaseTable.h"
#include "tables/RowList.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"

#include <algorithm>

namespace {

using List = UI_MarketMySaleList;

constexpr int kSlotPriority = -128;
constexpr float kCell = 88;
constexpr float kCellGap = 8;
constexpr float kTitleGap = 16;
// The new form's column is laid out for three cells, so a larger slot setting is cut to this.
constexpr int kNewMarketSlots = 3;
constexpr int kItemHelp = 15;
constexpr std::string_view kLockedFrame = "ui_Full_inven_itemBox_lock.png";
constexpr std::string_view kSlotFrame = "ui_Full_inven_itemBox.png";
constexpr Color3B kTitleColour{255, 232, 104};

UI_EquipmentBoxBase* makeBox() {
    UI_EquipmentBoxBase* box = UI_EquipmentBoxBase::allocUI_EquipmentBoxBase();
    return box;
}

} // namespace

// The handler and both headers are stored before the init call, because that call already builds
// the rows from them. A null header is accepted: its slots are then all drawn as locked.
List* UI_MarketMySaleList::allocUI_MarketMySaleList(float width, float height, MenuHandler onSlot,
                                                    MenuHandler onRegister,
                                                    std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                                    std::unique_ptr<OM_ResourceMarketForSellerHeader> resources) {
    auto* list = make<List>();
    list->onSlot_ = std::move(onSlot);
    list->equipment_ = std::move(equipment);
    list->resources_ = std::move(resources);
    list->initUI_MarketMySaleList(width, height, std::move(onRegister));
    return list;
}

// The register handler is used only in the old form; the new one creates no register button here
// and returns before that part.
void UI_MarketMySaleList::initUI_MarketMySaleList(float width, float height, MenuHandler onRegister) {
    width_ = width;
    setContentSize({width, height});
    Node* background = UI_Common::makeVerticalBox("ui_1Dpop_contentBox_2", height);
    stretchTo(background, {width, height});
    place(this, background, kAnchorBottomLeft, {});

    // This position, the middle of the upper half, is meant for the old form; the new form
    // re-anchors the box under the tab strip.
    equipmentBox_ = place(this, makeBox(), kAnchorCentre, {width / 2, height * 3 / 4}, 1);
    if (isNewMarketForm()) {
        auto* tabs = UI_FullPopupTabBG::allocUI_FullPopupTabBG({getStringForIPhone_DBFirst("tST_20151019_005")},
                                                               static_cast<int>(width - 8), 22);
        place(this, tabs, kAnchorTop, {width / 2, height - 4}, 1);
        // Has to be set before setEquipmentList, which takes the box size and the cell spacing
        // from it.
        area_ = {width - 8, height - (heightOf(tabs) + 8)};
        equipmentBox_->setAnchor(kAnchorTop);
        equipmentBox_->setPosition({width / 2, height - heightOf(tabs) - 8});
        setEquipmentList(-1);
        return;
    }
    UI_Button* registerButton =
        UI_Common::addNewButton(this, "tButtonTextRegister", ButtonLook::Small, 186, std::move(onRegister),
                                kAnchorBottom, {width / 2, 16}, {.fontSize = 18, .priority = kSlotPriority});
    // Centred between the button's top and the middle of the pane: with a height of 400 and a
    // button ending at 60 the centre lies at (60 + 200) / 2 = 130.
    resourceBox_ = place(this, makeBox(), kAnchorCentre, {width / 2, (topOf(registerButton) + height / 2) / 2}, 1);
    Node* divider = UI_Common::addFullPopupListDivider(this, width - 16);
    divider->setAnchor(kAnchorCentre);
    divider->setPosition({width / 2, height / 2});
    setResourceList();
    setEquipmentList(-1);
}

// --- The rows ---

void UI_MarketMySaleList::setResourceList() {
    // The box exists only in the old form, so in the new one refreshList passes through here
    // without effect.
    UI_EquipmentBoxBase* box = resourceBox_.get();
    if (!box)
        return;
    box->removeAllChildren();
    const int count = setting(Setting::ResourceSaleSlots);
    ExMenu* menu = ExMenu::menuWithPriority(kSlotPriority);
    float x = 0;
    float tallest = 0;
    std::vector<Node*> icons;
    for (int index = 0; index < count; ++index) {
        const OM_ResourceMarketForSeller* slot = getResourceSlot(index);
        // A slot that the header does not have counts as locked too, so further down an unlocked
        // slot is known to be non-null.
        const bool locked = !slot || !slot->enabled;
        const int type = locked || slot->isEmpty() ? UI_EquipmentCommon::kEmptyResourceBox : slot->resourceType;
        Node* icon =
            UI_EquipmentCommon::addResourceIcon(box, type, slot ? slot->quantity : 0, kAnchorBottomLeft, {x, 0},
                                                slot && slot->sold, locked ? kLockedFrame : kSlotFrame);
        icons.push_back(icon);
        // A locked slot opens the expand offer and an occupied one calls onSlot_; an open but
        // empty slot gets no menu item and does not react. The index goes along with the item, and
        // the expand handlers read it back through tagOf.
        if (locked)
            ExMenuItemSprite::addItemOver(menu, icon, {this, &List::selectorExpandResourceSlot}, index, this);
        else if (!slot->isEmpty())
            ExMenuItemSprite::addItemOver(menu, icon, onSlot_, index, box);
        // The gap is added only between icons, so x ends as the exact width of the row: three
        // icons of 88 start at 0, 96 and 192 and end at 280. The title is centred on that width.
        x = rightOf(icon) + (index + 1 < count ? kCellGap : 0);
        tallest = std::max(tallest, heightOf(icon));
    }
    place(box, menu, kAnchorBottomLeft, {}, 2);
    const Node* title = UI_Common::addLabel(box, getStringForIPhone("tStringResources"), kAnchorBottom,
                                            {x / 2, tallest + kTitleGap}, {.size = 26, .colour = kTitleColour});
    box->setContentSize({x, topOf(title)});
    box->initSelectedEffect();
    // Last, because the scale depends on the content width set just above.
    fitToWidth(box);
}

// Shrinks a wide row but does not enlarge a narrow one. In a pane of 300 the room is 284; four
// cells of 88 with three gaps take 376, so the scale becomes about 0.76. An empty row has width 0
// and keeps scale 1, without a division.
void UI_MarketMySaleList::fitToWidth(Node* box) const {
    const float room = width_ - 2 * kCellGap;
    box->setScale(box->contentWidth() > room ? room / box->contentWidth() : 1);
}

// Rebuilds the whole row. highlightId names the lot that gets a short bounce, with -1 for none;
// only the new form uses it.
void UI_MarketMySaleList::setEquipmentList(std::int64_t highlightId) {
    UI_EquipmentBoxBase* box = equipmentBox_.get();
    if (!box)
        return;
    box->removeAllChildren();
    ExMenu* menu = ExMenu::menuWithPriority(kSlotPriority);
    const bool newMarket = isNewMarketForm();
    const int count = newMarket ? std::min(setting(Setting::EquipmentSaleSlots), kNewMarketSlots)
                                : setting(Setting::EquipmentSaleSlots);

    if (newMarket) {
        box->setContentSize(area_);
        // Spreads three cells over the height with a margin of 16 above and below. For a height of
        // 400 the gap is (400 - 264 - 32) / 2 = 52, the cell tops lie at 384, 244 and 104, and the
        // last cell ends at 16. The divisor assumes three cells even if fewer are drawn, so the
        // spacing does not change with the count.
        const float gap = (area_.height - kNewMarketSlots * kCell - 32) / 2;
        float top = area_.height - 16;
        for (int index = 0; index < count; ++index) {
            OM_EquipmentMarketForSeller* slot = getEquipmentSlot(index);
            const bool locked = !slot || !slot->enabled;
            // Locked and empty slots use a default look, which also keeps a null slot from being
            // read.
            const EquipmentLook look = locked || slot->isEmpty()
                                           ? EquipmentLook{}
                                           : EquipmentLook{slot->type,       slot->step,         slot->grade,
                                                           slot->identified, slot->blessing > 0, slot->sold};
            UI_EquipmentIcon* icon = UI_EquipmentCommon::addEquipmentIcon(box, look, kAnchorTopLeft, {16, top},
                                                                          locked ? kLockedFrame : kSlotFrame);
            if (locked) {
                ExMenuItemSprite::addItemOver(menu, icon, {this, &List::selectorExpandEquipmentSlot}, index, this);
            } else if (!slot->isEmpty()) {
                ExMenuItemSprite::addItemOver(menu, icon, onSlot_, index, icon);
                // The test for -1 keeps a lot whose own id is -1 from bouncing when no highlight
                // was asked for.
                if (slot->id == highlightId && highlightId != -1)
                    icon->runAction(sequence({scaleTo(0.2f, 1.4f), scaleTo(0.1f, 1)}));
                // A price is shown only when the lot has both a cost item and a positive count.
                if (slot->costItemId != -1 && slot->price > 0) {
                    auto* cost = UI_ProductionCostItem::allocUI_ProductionCostItem(slot->costItemId, slot->price,
                                                                                   {.small = true});
                    const float middle = top - heightOf(icon) / 2;
                    place(box, cost, kAnchorRight, {area_.width - 16, middle}, 1);
                    UI_Common::addHelpButtonOnNode(cost, withGameScene(&showHelpForItem),
                                                   {.clickHelpID = kItemHelp, .info = cost, .priority = kSlotPriority});
                    UI_Common::addLabel(box, getStringForIPhone_DBFirst("tST_20151019_007"), kAnchorRight,
                                        {leftOf(cost) - 8, middle}, {.size = 18});
                }
            }
            top -= kCell + gap;
        }
        // The menu is placed after the loop, once it holds an item for each slot that reacts to
        // taps.
        place(box, menu, kAnchorBottomLeft, {}, 2);
        box->initSelectedEffect();
        return;
    }

    float x = 0;
    float tallest = 0;
    for (int index = 0; index < count; ++index) {
        OM_EquipmentMarketForSeller* slot = getEquipmentSlot(index);
        const bool locked = !slot || !slot->enabled;
        const EquipmentLook look =
            locked || slot->isEmpty()
                ? EquipmentLook{}
                : EquipmentLook{slot->type, slot->step, slot->grade, slot->identified, slot->blessing > 0, slot->sold};
        UI_EquipmentIcon* icon = UI_EquipmentCommon::addEquipmentIcon(box, look, kAnchorBottomLeft, {x, 0},
                                                                      locked ? kLockedFrame : kSlotFrame);
        if (locked)
            ExMenuItemSprite::addItemOver(menu, icon, {this, &List::selectorExpandEquipmentSlot}, index, this);
        else if (!slot->isEmpty())
            ExMenuItemSprite::addItemOver(menu, icon, onSlot_, index, icon);
        // Same spacing rule as in the resource row: no gap after the last icon.
        x = rightOf(icon) + (index + 1 < count ? kCellGap : 0);
        tallest = std::max(tallest, heightOf(icon));
    }
    place(box, menu, kAnchorBottomLeft, {}, 2);
    const Node* title = UI_Common::addLabel(box, getStringForIPhone("tStringEquipment"), kAnchorBottom,
                                            {x / 2, tallest + kTitleGap}, {.size = 26, .colour = kTitleColour});
    box->setContentSize({x, topOf(title)});
    box->initSelectedEffect();
    fitToWidth(box);
}

// Replaces both headers, even by null, which turns the slots of that row into locked ones. The old
// headers are destroyed here, before the rows are rebuilt.
void UI_MarketMySaleList::refreshList(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                      std::unique_ptr<OM_ResourceMarketForSellerHeader> resources) {
    equipment_ = std::move(equipment);
    resources_ = std::move(resources);
    setResourceList();
    setEquipmentList(-1);
}

// Leaves the resource row and its header as they are.
void UI_MarketMySaleList::refreshListEquipment(std::unique_ptr<OM_EquipmentMarketForSellerHeader> equipment,
                                               std::int64_t highlightId) {
    equipment_ = std::move(equipment);
    setEquipmentList(highlightId);
}

void UI_MarketMySaleList::refreshListResource(std::unique_ptr<OM_ResourceMarketForSellerHeader> resources) {
    resources_ = std::move(resources);
    setResourceList();
}

// Null without a header. The header asked here is destroyed by the next refresh, so look the slot
// up again afterwards rather than keep the pointer.
OM_EquipmentMarketForSeller* UI_MarketMySaleList::getEquipmentSlot(int index) const {
    return equipment_ ? equipment_->getSlot(index) : nullptr;
}

OM_ResourceMarketForSeller* UI_MarketMySaleList::getResourceSlot(int index) const {
    return resources_ ? resources_->getSlot(index) : nullptr;
}

// Clears the mark in both rows; a row that does not exist is skipped.
void UI_MarketMySaleList::unselectedEffect() {
    callIf(equipmentBox_, &UI_EquipmentBoxBase::unselectedEffect);
    callIf(resourceBox_, &UI_EquipmentBoxBase::unselectedEffect);
}

// --- More slots ---

namespace {

// Does nothing if the item has no table row or there is no game scene.
void offerSlotItem(ItemId item, int slot) {
    const Row row = baseTable().getBaseItemInfo(item);
    if (!row || !g_GameScene)
        return;
    // showUseItem receives only a title and the item's row, so the slot's index is left in this
    // shared value, and it has to be there before the popup opens.
    setTSlotValue(TSlot::MarketSlotKind, slot);
    showUseItem(getStringForIPhone("tStringExpandMarketSlot"), RowList(std::vector{row}));
}

} // namespace

// Both kinds of slot share one path and differ only in the item offered; the sender's tag is the
// slot's index.
void UI_MarketMySaleList::selectorExpandEquipmentSlot(Node* sender) {
    offerSlotItem(ItemId::EquipmentSaleSlot, tagOf(sender));
}

void UI_MarketMySaleList::selectorExpandResourceSlot(Node* sender) {
    offerSlotItem(ItemId::ResourceSaleSlot, tagOf(sender));
}

UI_EquipmentBoxBase* UI_MarketMySaleList::equipmentBox() const {
    return equipmentBox_.get();
}

UI_EquipmentBoxBase* UI_MarketMySaleList::resourceBox() const {
    return resourceBox_.get();
}
