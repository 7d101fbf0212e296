/*
 * Builds the page of trap items, one unit per item row, and turns a tap on a unit's button into a
 * use or purchase message. A unit fixes its stock figure, price and sale state while it is built,
 * so a change in those needs refresh(), which builds the page anew; refreshCostJewelColor updates
 * just the jewel costs in place. The item id travels in the button's tag, and the handlers read it
 * back from the sender.
 */
#include "screens/troops/UI_TrapList.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/CityRefresh.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/items/ItemUse.h"
#include "screens/troops/TroopDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

// Shared by the units and the list: a unit centred at x 180 fills the page from edge to edge.
constexpr float kWidth = 360;
constexpr float kGap = 8;
constexpr float kCountBoxWidth = 90;
constexpr float kButtonWidth = 180;
constexpr float kRequestWidth = 320;
constexpr int kIconPriority = -128;
constexpr int kSaleColumns = 9; // a row this long carries a sale price

// An item without a trap row counts as grade 0, so the icon can still be made.
int grade(Row trap) {
    return trap ? trap.getInt(TrapItemCol::Grade) : 0;
}

} // namespace

// --- A unit ---

UI_TrapListUnit* UI_TrapListUnit::allocUI_TrapListUnit(Row item, Row trap, bool bottom) {
    return makeInit(&UI_TrapListUnit::initUI_TrapListUnit, item, trap, bottom);
}

void UI_TrapListUnit::initUI_TrapListUnit(Row item, Row trap, bool bottom) {
    const int id = item.getInt(ItemCol::Id);
    const int price = item.getInt(ItemCol::Price);
    const int owned = g_Country ? g_Country->getItemCount(id) : 0;
    // A row too short for the sale column falls back to the normal price, which keeps the sale
    // test below false and the negative-price test meaningful.
    const int salePrice = item.size() >= kSaleColumns ? item.getInt(ItemCol::SalePrice) : price;
    // A sale is a sale only below the normal price: a dearer sale price is neither shown nor charged.
    const bool sale = salePrice < price && item.size() >= kSaleColumns && g_Country && g_Country->isOnDiscountSale();

    UI_EquipmentIcon* icon = UI_EquipmentIcon::allocUI_TrapIcon(id, grade(trap), kIconPriority);
    float bottomEdge = 0;
    if (!bottom) {
        Point at{4, 0};
        bottomEdge = UI_Common::addReportSimpleLine(this, at, kWidth - 2 * kGap);
    }

    // From the bottom up: the button with its price, what the kingdom owns, and the name beside the icon.
    const float textLeft = kGap + widthOf(icon) + kGap;
    const ButtonOptions options{.fontSize = 16, .tag = id};
    const Point corner{kWidth - kGap, bottomEdge + kGap};
    UI_Button* button = nullptr;
    // Stock is used up before jewels are spent. A negative price or sale price rules out buying,
    // so with nothing owned the install button still appears but is disabled. price_ stays 0 on
    // this path.
    if (owned >= 1 || price < 0 || salePrice < 0) {
        button = UI_Common::addNewButton(this, "tButtonTextInstall", ButtonLook::Small, kButtonWidth,
                                         {this, &UI_TrapListUnit::selectorUse}, kAnchorBottomRight, corner, options);
        button->setEnabled(owned >= 1);
    } else {
        // With price 100, sale price 80 and a running sale, 80 is charged and 100 is shown to its
        // left; with sale price 120, 100 is charged and stands alone.
        price_ = sale ? salePrice : price;
        button =
            UI_Common::addNewButton(this, "tButtonTextBuyNInstall", ButtonLook::SmallJewel, kButtonWidth,
                                    {this, &UI_TrapListUnit::selectorBuyNUse}, kAnchorBottomRight, corner, options);
        button->setEnabled(price_ != 0);
        const float middle = bottomOf(button) + heightOf(button) / 2;
        auto* cost =
            UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, price_, {.small = true});
        cost_ = place(this, cost, kAnchorRight, {leftOf(button) - kGap / 2, middle});
        if (sale) {
            // Kept for the tap, which must pay in the way that matches the price shown here.
            discounted_ = true;
            place(this, UI_ProductionCostResource::allocUI_ProductionCostResourceForDiscount(Resource::Jewel, price),
                  kAnchorRight, {leftOf(cost) - kGap / 2, middle});
        }
        refreshCostJewelColor();
    }

    const float ownedLine = topOf(button) + kGap;
    Node* ownedLabel = UI_Common::addLabel(this, getStringForIPhone_DBFirst("tST_Owned"), kAnchorBottomLeft,
                                           {textLeft, ownedLine}, {.size = 16});
    Node* box = UI_Common::makeHorizonBox("black_resource_result_smallsize", kCountBoxWidth);
    place(this, box, kAnchorLeft, {rightOf(ownedLabel) + kGap, ownedLine + heightOf(ownedLabel) / 2});
    AtlasLabel* count = UI_Common::addNumberWithValue(box, owned, kAnchorCentre, box->contentSize().centre());
    count->setScale(0.9f);
    Node* name = UI_Common::addLabel(this, baseTable().getItemText(id, TextCol::Name), kAnchorBottomLeft,
                                     {textLeft, std::max(topOf(ownedLabel), topOf(box)) + kGap / 2},
                                     {.size = 20, .colour = kStatColour});
    // The unit is as tall as the taller of its two columns. With the button's top at 40, an icon
    // 60 high and the name's top at 90, the larger value is 40 + 8 + 60 = 108 and the unit is 116
    // high; the icon then hangs from 108 and ends at 48, a gap above the button.
    const float top = std::max(topOf(name), topOf(button) + kGap + heightOf(icon)) + kGap;
    setContentSize({kWidth, top});
    place(this, icon, kAnchorTopLeft, {kGap, top - kGap});
    const OM_City* city = currentCity();
    const int installed = city ? city->getInstalledTrapCount() : 0;
    // Must come after both branches, since it overrides what they enabled: with every slot taken,
    // neither installing nor buying is possible. A missing city counts as no traps installed.
    if (g_Country && installed >= g_Country->getDefenseTowerTrapSlot())
        button->setEnabled(false);
}

void UI_TrapListUnit::selectorUse(Node* sender) {
    if (g_GameScene && sender)
        sendMsgUseItem(sender->tag(), PayKind::Owned);
}

void UI_TrapListUnit::selectorBuyNUse(Node* sender) {
    // price_ is above 0 only where a purchase was offered, so this also stops a call on a unit
    // that shows the install button.
    if (price_ <= 0 || !g_Country || !g_GameScene || !sender)
        return;
    // Having exactly the price is enough: at price 80, 80 jewels go on and 79 lead to buying
    // jewels.
    if (g_Country->jewels < price_) {
        selectorMenu_BuyJewel();
        return;
    }
    // The sale may have ended since the unit was built, so it is checked again at the tap. Nothing
    // is then bought at the old price; the alert gets the popup's refresh as its callback.
    if (!discounted_) {
        sendMsgUseItem(sender->tag(), PayKind::Buy);
    } else if (!g_Country->isOnDiscountSale()) {
        showAlert(getStringForIPhone("tErrorMsg_DiscountTimeOver"), withGameScene(refreshFullPopupInstallTrap));
    } else {
        sendMsgUseItem(sender->tag(), PayKind::BuyDiscounted);
    }
}

void UI_TrapListUnit::refreshCostJewelColor() {
    // Units with an install button have no cost widget. Without a country the cost is coloured as
    // not affordable.
    if (cost_)
        cost_->setCostColor(!g_Country || g_Country->jewels < price_);
}

// --- The list ---

UI_TrapList* UI_TrapList::allocUI_TrapList(int height) {
    return makeInit(&UI_TrapList::initUI_TrapList, height);
}

void UI_TrapList::initUI_TrapList(int height) {
    setContentSize({kWidth, static_cast<float>(height)});
    setPage(true);
}

// Both values of the parameter do the same: the old list is removed and a new one built. Without a
// country the list is still added, with an empty page.
void UI_TrapList::setPage(bool /*create*/) {
    if (list_)
        list_->removeFromParent();
    contentHeight_ = unitHeight_ = 0;
    Node* page = makeNode();
    if (g_Country) {
        const RowList rows = baseTable().getBaseItemAryWithGroup(ItemGroup::Trap);
        float y = 0;
        // Units are stacked upwards from y 0, so the rows are taken from last to first and the
        // first row ends up on top. The index is unsigned, hence the test before the decrement,
        // which also copes with no rows.
        for (auto index = rows.size(); index-- > 0;) {
            const Row item = rows[index];
            // The last argument is true for the last row alone, which is placed first; it lies at
            // the bottom and gets no separating line.
            auto* unit = UI_TrapListUnit::allocUI_TrapListUnit(
                item, baseTable().getBaseTrapItemInfo(item.getInt(ItemCol::Id)), index + 1 == rows.size());
            y = topOf(place(page, unit, {0.5f, 0}, {kWidth / 2, y}));
            unitHeight_ = heightOf(unit);
        }
        if (!rows.empty()) {
            UI_Button* request = UI_Common::addNewButton(page, "tButtonTextTrapList_ForDefenseTower", ButtonLook::Small,
                                                         kRequestWidth, {this, &UI_TrapList::selectorRequestTrapList},
                                                         {0.5f, 0}, {kWidth / 2, y + kGap}, {.fontSize = 20});
            y = topOf(request) + kGap;
        }
        contentHeight_ = y;
        page->setContentSize({kWidth, y});
    }
    // The window leaves a gap of 8 at the bottom and at the top, so a height of 300 gives 284;
    // heights under 16 give 0 instead of a negative size.
    const Rect window{0, kGap, kWidth, std::max(contentHeight() - 2 * kGap, 0.0f)};
    list_ = ExClippingScrollLayer::addList(this, page, window);
}

void UI_TrapList::refresh() {
    setPage(false);
}

void UI_TrapList::refreshCostJewelColor() {
    if (!list_)
        return;
    // The units sit two levels down, as children of the page; the cast passes over the request
    // button, which shares the page with them.
    for (Node* page : list_->children())
        for (Node* child : page->children())
            if (auto* unit = dynamic_cast<UI_TrapListUnit*>(child))
                unit->refreshCostJewelColor();
}

void UI_TrapList::moveClippingRect(Point offset) {
    if (list_)
        list_->moveClippingRect(offset);
}

void UI_TrapList::selectorRequestTrapList() {
    if (g_GameScene)
        requestCountryInfoTrap(MsgFlags::Busy);
}
