// The kinds of row, and how each is laid out. What their buttons do is in UI_UseItemUnit_Actions.cpp.
#include "screens/items/UI_UseItemUnit.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/items/OM_Equipment.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/items/UI_ConfirmUseItem.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/icons/UI_EquipmentIcon.h"

#include <algorithm>

namespace {

constexpr float kMargin = 8;
constexpr float kRowHeight = 108;
constexpr float kNameWidth = 290;
constexpr int kItemIconHelp = 16;
constexpr int kSecondsPerHour = 3600;
// The unlock cost carries the number of items in its last two digits.
constexpr int kUnlockCountModulus = 100;
// A synthesis value above this pays the extra percentage as well.
constexpr int kPlainSynthesisLimit = 2;
// A tap sooner than this after a popup opened comes before the player can have read it.
constexpr float kReadingSeconds = 0.75f;

constexpr float kButtonWidth = 120;
constexpr float kWideButtonWidth = 180;
constexpr float kGermanButtonWidth = 200;
constexpr Point kButtonCorner{UI_UseItemUnit::kWidth - kMargin, kMargin};

// Texts of normal length get the narrow button; among the longer languages German gets the widest.
float itemButtonWidth() {
    if (g_bLanguageLengthStyleIsNormal)
        return kButtonWidth;
    return currentLanguage() == Language::German ? kGermanButtonWidth : kWideButtonWidth;
}

int ownedCount(int itemId) {
    return g_Country ? g_Country->getItemCount(itemId) : 0;
}

// An item's price in jewels with and without the sale. A row too short to hold a sale price keeps
// reduced equal to regular and is never on sale. With prices 100 and 80, current() is 80 during
// the sale and 100 outside it.
struct ItemPrice {
    explicit ItemPrice(Row item) : regular(item.getInt(ItemCol::Price)), reduced(regular) {
        if (item.reaches(ItemCol::SalePrice)) {
            reduced = item.getInt(ItemCol::SalePrice);
            onSale = g_Country && g_Country->isOnDiscountSale();
        }
    }

    // A negative number in either price means the item can't be bought, whether or not a sale is
    // on. Zero still counts as sold.
    bool isSold() const { return regular >= 0 && reduced >= 0; }
    int current() const { return onSale ? reduced : regular; }

    int regular = 0;
    int reduced = 0;
    bool onSale = false;
};

UI_ProductionCostResource* makeItemJewelCost(int jewels) {
    return UI_ProductionCostResource::allocUI_ProductionCostResource(
        Resource::Jewel, jewels, {.small = true, .boxScale = 1.1f, .numberScale = 0.9f});
}

} // namespace

// Makes the bare row that the alloc functions fill. A row draws its own dividing line, which the
// lowest one goes without. The size is set here because the corner positions are reckoned from it.
UI_UseItemUnit* UI_UseItemUnit::create(bool lowest) {
    auto* row = make<UI_UseItemUnit>();
    if (!lowest) {
        Point start{kMargin / 2, 0};
        UI_Common::addReportSimpleLine(row, start, kWidth - kMargin);
    }
    row->setContentSize({kWidth, kRowHeight});
    return row;
}

void UI_UseItemUnit::onExit() {
    removeNewHelpSqurareFocus();
    Node::onExit();
}

// --- Items ---

UI_UseItemUnit* UI_UseItemUnit::allocUI_UseItemUnit(bool lowest, Row item, UseItemType type,
                                                    OM_BuildingOfCity* building, OM_Equipment* equipment) {
    UI_UseItemUnit* row = create(lowest);
    // Both pointers are stored before the row is laid out, because neededCount() reads them.
    row->building_ = building;
    row->equipment_ = equipment;
    row->initUI_UseItemUnit(item, type);
    return row;
}

// Picks one of three endings: enough items give a working use button, too few with a price give
// buy-and-use, and too few without one give a use button that is disabled. addItemIntroduction()
// must come first, since it sets the itemId_ that the count and the prices are looked up by.
void UI_UseItemUnit::initUI_UseItemUnit(Row item, UseItemType type) {
    addItemIntroduction(item);
    const int owned = ownedCount(itemId_);
    const int needed = neededCount(item, type);
    const ItemPrice price(item);
    const auto [use, buyAndUse] = actionsFor(type);
    // The slot's popup opens over its lock, with the button under the finger: a second tap on the lock must not
    // spend the item, or its price in jewels, before the player has seen them.
    if (type == UseItemType::UnlockManagerSlot) {
        settled_ = false;
        runAfter(kReadingSeconds, {this, &UI_UseItemUnit::settleAfterOpening});
    }

    // For these two types priceOfMissing() sets the price, which may be for the whole lot instead
    // of by the piece.
    const bool buysMissing = type == UseItemType::Buff || type == UseItemType::UnlockManagerSlot;
    // The needed count takes the top right corner, so on these rows the jewel cost has to stand
    // beside the button instead of above it.
    const bool showsCount = buysMissing || type == UseItemType::Intensify;
    if (showsCount)
        addItemCost(needed);
    if (owned >= needed)
        return addUseButton(use, true);

    if (buysMissing)
        jewelCost_ = priceOfMissing(owned, needed, price.current());
    else if (price.isSold())
        jewelCost_ = (needed - owned) * price.current();
    // For the types priced by priceOfMissing() the result itself tells whether there is a price,
    // since a negative unit price gives a negative total. The others go by isSold(), so a price of
    // zero still gets the buy button, which addBuyAndUseButton() then disables.
    if (buysMissing ? jewelCost_ <= 0 : !price.isSold())
        return addUseButton(use, false);
    // Whatever was priced at the sale price is paid at it, and checked against the sale's end.
    discounted_ = !ownedTowardsPurchase_ && price.current() < price.regular;

    // jewelCost_ must be final by now, because the button is enabled by it.
    addBuyAndUseButton(buyAndUse);
    if (showsCount)
        return addJewelCostBesideButton();
    addJewelCostAboveButton(price.regular);
}

// How many items one use takes, at least 1 for buffs and manager slots. A type whose equipment or
// building is not given falls through to 1.
int UI_UseItemUnit::neededCount(Row item, UseItemType type) const {
    if (type == UseItemType::Intensify && equipment_)
        return baseTable().getIntensificationCostStoneQtyWithCategory(equipment_->getEquipmentCategory(),
                                                                      equipment_->step + 1, equipment_->getLevel());
    if (type == UseItemType::Buff)
        return std::max(item.getInt(ItemCol::CountPerUse), 1);
    if (type == UseItemType::UnlockManagerSlot && building_)
        return std::max(building_->managerUnlockCost % kUnlockCountModulus, 1);
    return 1;
}

// Expects fewer owned than needed. With the setting on, the tables may price the missing items as
// one lot; without such a price, or with the setting off, it is the unit price times the number
// missing.
int UI_UseItemUnit::priceOfMissing(int owned, int needed, int unitPrice) {
    const int missing = needed - owned;
    if (isOn(Setting::BuffNamesWithValue)) {
        // Remembers the stock this price was reckoned from. Once set, it also keeps the row from
        // being marked as discounted.
        ownedTowardsPurchase_ = owned;
        if (const int jewels = baseTable().getItem2Jewel(itemId_, missing); jewels > 0)
            return jewels;
    }
    return missing * unitPrice;
}

UI_UseItemUnit* UI_UseItemUnit::allocUI_UseItemUnitForHeroSynthesis(bool lowest, int synthesisValue,
                                                                    UI_ConfirmUseItem* popup, Row item, int percent,
                                                                    std::span<const OM_BaseTable::ItemCost> needs) {
    UI_UseItemUnit* row = create(lowest);
    // Stored on the row before the layout, like the building and equipment of the other rows.
    row->synthesisPopup_ = popup;
    row->initUI_UseItemUnitForHeroSynthesis(synthesisValue, item, percent, needs);
    return row;
}

// Like initUI_UseItemUnit(), but the count comes from the list of needs and the missing items are
// priced by the tables alone, without the item's own price or a sale.
void UI_UseItemUnit::initUI_UseItemUnitForHeroSynthesis(int synthesisValue, Row item, int percent,
                                                        std::span<const OM_BaseTable::ItemCost> needs) {
    addItemIntroduction(item);
    const auto need = std::ranges::find(needs, itemId_, &OM_BaseTable::ItemCost::itemId);
    // An item that is not in the list counts as one before the percentage is added.
    int needed = increasePercentage(need != needs.end() ? need->count : 1, percent);
    // The second raise works on the result of the first: 10 raised by 20 percent is 12, and 50
    // percent more makes 18, not 17.
    if (synthesisValue > kPlainSynthesisLimit && isOn(Setting::SynthesisExtraItemPercent))
        needed = increasePercentage(needed, setting(Setting::SynthesisExtraItemPercent));
    addItemCost(needed);

    const int owned = ownedCount(itemId_);
    // What the stock can give towards the need: with 4 owned and 10 needed it is 4, and the other
    // 6 are priced in jewels.
    synthesisCount_ = std::min(owned, needed);
    jewelCost_ = owned < needed ? baseTable().getItem2Jewel(itemId_, needed - owned) : 0;
    // Two cases meet here: enough items, with the button enabled, or too few that have no jewel
    // price, with it disabled.
    if (jewelCost_ <= 0)
        return addUseButton({this, &UI_UseItemUnit::selectorHeroSynthesis}, owned >= needed);
    addBuyAndUseButton({this, &UI_UseItemUnit::selectorHeroSynthesisBuyNUse});
    addJewelCostBesideButton();
}

// Sets itemId_ and draws the left part of the row: icon, name and the number owned. Each piece is
// placed from the edge of the one before it.
void UI_UseItemUnit::addItemIntroduction(Row item) {
    itemId_ = item.getInt(ItemCol::Id);
    auto* icon = placeInside(this, UI_EquipmentIcon::allocUI_ItemIcon(itemId_, item.getInt(ItemCol::Picture)),
                             kAnchorLeft, {kMargin, 0});
    UI_Common::addHelpButtonOnNode(icon, withScene(showHelpForItemWithEquipmentIcon),
                                   {.clickHelpID = kItemIconHelp, .info = icon});

    const float left = rightOf(icon) + 1.5f * kMargin;
    Node* name = UI_Common::addLabel(this, baseTable().getItemText(itemId_, TextCol::Name), kAnchorLeft,
                                     {left, kRowHeight * 0.7f}, {.size = 20, .colour = kStatColour});
    // Long names are made smaller so that they don't run into the cost and button on the right.
    shrinkToWidth(name, kNameWidth);

    const Node* caption = UI_Common::addLabel(this, getStringForIPhone_DBFirst("tST_Owned"), kAnchorLeft,
                                              {left, kRowHeight * 0.32f}, {.size = 16});
    Node* box = place(this, UI_Common::makeHorizonBox("black_resource_result_smallsize", 90), kAnchorLeft,
                      {rightOf(caption) + kMargin, caption->position().y});
    placeInside(box, makeNumber(ownedCount(itemId_), kWhite), kAnchorRight, {-kMargin, 0}, 1)->setScale(0.9f);
}

// Read from the present height, so create() must have set the row's size.
Point UI_UseItemUnit::topRightCorner() const {
    return {kWidth - kMargin, contentHeight() - kMargin};
}

void UI_UseItemUnit::addItemCost(int count) {
    place(this, UI_ProductionCostItem::allocUI_ProductionCostItem(itemId_, count, {.small = true}), kAnchorTopRight,
          topRightCorner());
}

// A disabled button is still added, so the row keeps its shape when the item can't be used.
void UI_UseItemUnit::addUseButton(MenuHandler handler, bool enabled) {
    button_ = UI_Common::addNewButton(this, "tButtonTextUse", ButtonLook::Small, itemButtonWidth(), std::move(handler),
                                      kAnchorBottomRight, kButtonCorner, {.tag = itemId_});
    button_->setEnabled(enabled);
}

void UI_UseItemUnit::addBuyAndUseButton(MenuHandler handler) {
    button_ = UI_Common::addNewButton(this, "tButtonTextBuyNUse", ButtonLook::SmallJewel, itemButtonWidth(),
                                      std::move(handler), kAnchorBottomRight, kButtonCorner,
                                      {.fontSize = 18, .tag = itemId_});
    // Reads jewelCost_, which callers must set beforehand; a cost of zero or less leaves the
    // button disabled.
    button_->setEnabled(jewelCost_ > 0);
}

// Placed from the button's left edge and middle, so the button must exist already.
void UI_UseItemUnit::addJewelCostBesideButton() {
    jewelCostWidget_ = place(this, makeItemJewelCost(jewelCost_), kAnchorRight,
                             {leftOf(button_) - kMargin, bottomOf(button_) + heightOf(button_) / 2});
}

void UI_UseItemUnit::addJewelCostAboveButton(int formerPrice) {
    jewelCostWidget_ = place(this, makeItemJewelCost(jewelCost_), kAnchorTopRight, topRightCorner());
    // On a sale the former price stands to the left of the one to pay, which is why the cost
    // widget is placed first.
    if (discounted_)
        place(this, UI_ProductionCostResource::allocUI_ProductionCostResourceForDiscount(Resource::Jewel, formerPrice),
              kAnchorTopRight, {leftOf(jewelCostWidget_) - kMargin, topOf(jewelCostWidget_)});
}

// --- Offers for jewels alone ---

UI_UseItemUnit* UI_UseItemUnit::allocUI_InstantFinish(bool lowest, int jewelCost) {
    UI_UseItemUnit* row = create(lowest);
    row->initUI_InstantFinish(jewelCost);
    return row;
}

void UI_UseItemUnit::initUI_InstantFinish(int jewelCost) {
    // Set before addJewelOffer(), which reads it for both the button and the cost.
    jewelCost_ = jewelCost;
    addJewelOffer(getStringForIPhone("tTextInstantFinish"), "tButtonTextInstantFinish",
                  g_bLanguageLengthStyleIsNormal ? kButtonWidth : kWideButtonWidth, false,
                  {this, &UI_UseItemUnit::selectorInstantFinish});
}

UI_UseItemUnit* UI_UseItemUnit::allocUI_ExtendBuff(bool lowest, int buffType, Row buff) {
    UI_UseItemUnit* row = create(lowest);
    row->initUI_ExtendBuff(buffType, buff);
    return row;
}

void UI_UseItemUnit::initUI_ExtendBuff(int buffType, Row buff) {
    jewelCost_ = buff.getInt(BuffCol::ExtendJewels);
    // Whole hours, rounded down: 86400 seconds show as 24, and 5400 as 1.
    const int hours = buff.getInt(BuffCol::ExtendSeconds) / kSecondsPerHour;
    // The buff's type travels in the handler, as the row does not store it.
    addJewelOffer(formatText(getStringForIPhone("tFormatExtendBuff"), hours), "tButtonTextExtend", kButtonWidth, true,
                  {this, [this, buffType] { selectorExtendBuff(buffType); }});
}

// Common layout of the rows that cost jewels and use no item. The button is added first, because
// the width of the text depends on where the button begins.
void UI_UseItemUnit::addJewelOffer(const std::string& text, std::string_view buttonKey, float buttonWidth,
                                   bool smallBox, MenuHandler handler) {
    button_ = UI_Common::addNewButton(this, buttonKey, ButtonLook::SmallJewel, buttonWidth, std::move(handler),
                                      kAnchorBottomRight, kButtonCorner);
    button_->setEnabled(jewelCost_ > 0);
    jewelCostWidget_ = place(
        this,
        UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, jewelCost_, {.small = smallBox}),
        kAnchorTopRight, topRightCorner());

    const Node* icon = placeInside(this, Sprite::fromFrame("ui_useItem_jewelOffer.png"), kAnchorLeft, {kMargin, 0});
    const float left = rightOf(icon) + 1.5f * kMargin;
    UI_Common::addLabel(this, text, kAnchorLeft, {left, kRowHeight / 2},
                        {.size = 22, .colour = kStatColour, .width = leftOf(button_) - kMargin - left});
}

// Changes the price of a row already built. A cost below 1 disables the button, and a later,
// higher cost does not enable it again here.
void UI_UseItemUnit::setCostJewel(int cost) {
    jewelCost_ = cost;
    callIf(jewelCostWidget_, &CostWidget::setCostLabelWithCost, cost);
    if (cost < 1)
        button_->setEnabled(false);
}

// The flag is true when the player has fewer jewels than the cost; having exactly enough counts as
// affordable. A change of price does not come through here by itself, so callers refresh the
// colour separately.
void UI_UseItemUnit::refreshCostJewelColor() {
    if (jewelCostWidget_ && g_Country)
        jewelCostWidget_->setCostColor(g_Country->jewels < jewelCost_);
}

// Needs a row whose button has been added, as does the position below.
Size UI_UseItemUnit::getInstantFinishButtonSize() const {
    return button_->contentSize();
}

// The middle of the button's left edge in world coordinates, so that it can be used outside this
// row and the list it scrolls in.
Point UI_UseItemUnit::getInstantFinishButtonPosition() const {
    return button_->toWorld(button_->contentSize().at(kAnchorLeft));
}
