/*
 * Fills a full popup with scrolling lists of item rows, one list for each pairing of category and
 * page. Choosing a tab, or the other category in the title bar, ends in refreshOnePage, which
 * builds the list anew from the item table and then shows it. Scroll positions outlive the lists
 * in TSlot values: backupListPosition writes them and setupPageWithShopType reads them, so a
 * backup has to come before the list is removed or category_ changes. An item chosen in a row
 * takes precedence over the stored position. The page number goes to the preferences at clean-up.
 */
#include "screens/items/UI_FullPopupScrollsNItems.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/GameTime.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/events/OM_EventDaily.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Script.h"
#include "screens/city/CityDoor.h"
#include "screens/items/UI_ItemUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/layout/RowStack.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"
#include "widgets/tabs/UI_ToggleMenu.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

using Popup = UI_FullPopupScrollsNItems;

constexpr int kShop = 1;
constexpr int kOwned = 0;
constexpr int kPremiumPage = 5;
constexpr int kNoPosition = -1;
constexpr int kNoFocus = -1;
constexpr int kItemsGuide = 12;
constexpr float kTabInset = 8;
constexpr float kViewInset = 10;
constexpr float kGradeMarkScale = 0.6f;
constexpr int kSaleNoticeColour = 0xFFFF00;
constexpr double kSaleNoticeSeconds = 3.0;
constexpr Color3B kWarningColour{136, 130, 119};

// The page last shown is stored: a value from an older or damaged store must still name a page.
int storedPage() {
    // A stored 9 becomes 5, and a stored -3 becomes 0.
    return std::clamp(getPreferenceConfig(Preference::ItemTab), 0, Popup::kPageCount - 1);
}

// pageList is an index from getPageNodeIndex, so the two categories remember their positions
// apart: page 2 uses offset 2 among the owned items and 8 in the shop.
TSlot scrollSlotOf(int pageList) {
    return TSlot::ItemTabScroll + pageList;
}

bool isListed(Row item, int category) {
    if (category == kOwned)
        return g_Country && g_Country->getItemCount(item.getInt(ItemCol::Id)) >= 1;
    // Without a user the grade counts as 0, so the shop then lists just the items whose minimum
    // grade is 0 or less.
    const int grade = g_User ? g_User->getUserGrade() : 0;
    // The regular price decides, even during a sale; an item priced at 0 stays out of the shop.
    return item.getInt(ItemCol::Price) >= 1 && item.getInt(ItemCol::MinUserGrade) <= grade;
}

std::optional<std::string> saleNotice() {
    const OM_EventDaily* sale =
        g_Country ? g_Country->getActiveDailyEventWithType(DailyEventType::DiscountSale) : nullptr;
    if (!sale)
        return std::nullopt;
    const std::string start = getStringForIPhone("tNotiMsg_DiscountTimeStart");
    // A sale with a window is judged by that window alone; the all-day test and the end time
    // matter just for a sale without one.
    if (sale->window) {
        const std::int64_t left = sale->window->getRemainTime();
        if (left <= 0)
            return std::nullopt;
        return formatText(
            "%s\n%s", start,
            formatText("%s: %s", getStringForIPhone("tRemain"), UI_RemainTime::getRemainTimeString(left)));
    }
    if (sale->isAllDayEvent())
        return start;
    // The minutes are split for the text: 135 reads as 2h 15m.
    const int minutes = getRemainActiveEventTime(sale->end);
    if (minutes <= 0)
        return std::nullopt;
    return formatText("%s\n%s", start,
                      formatText("%s: %dh %dm", getStringForIPhone("tRemain"), minutes / 60, minutes % 60));
}

} // namespace

Popup* UI_FullPopupScrollsNItems::allocUI_FullPopupScrollsNItems(int category, MenuHandler close) {
    return makeInit(&UI_FullPopupScrollsNItems::initUI_FullPopupScrollsNItems, category, std::move(close));
}

void UI_FullPopupScrollsNItems::initUI_FullPopupScrollsNItems(int category, MenuHandler close) {
    initUI_FullPopup("", std::move(close));
    // Without a frame the popup stays empty and page_ stays -1, which refresh and onCleanUp take
    // as nothing to do.
    if (!expect(frameNode() != nullptr))
        return;

    Node* background = makeNode();
    UI_Common::addFullPopupListBG(background, popupHeight());
    listBackground_ = placeInside(frameNode(), background, kAnchorTop, {0, -static_cast<float>(titleBarHeight())});

    std::vector<std::string> titles;
    titles.reserve(kPageCount);
    for (int page = 0; page < kPageCount; ++page)
        titles.push_back(baseTable().getShopTypeText(page, TextCol::Name));
    const float width = widthOf(background);
    tabs_ = UI_FullPopupTabBG::allocUI_FullPopupTabBG(titles, static_cast<int>(width - kTabInset), 22,
                                                      {this, &Popup::selectorTab});
    placeInside(background, tabs_.get(), kAnchorTop, {}, 1);
    addUserGradeMark(background, kAnchorTopRight, {rightOf(tabs_), topOf(tabs_) + kTabInset / 2}, kGradeMarkScale);

    // The rows take what the tab strip leaves of the background.
    const Point origin = toLocal(background->toWorld({}));
    // The origin was converted to the popup's own coordinates because the lists are added to the
    // popup, not to the background.
    listArea_ = {origin.x, origin.y, width, heightOf(background) - heightOf(tabs_)};

    // Anything but kShop becomes kOwned, because category_ feeds getPageNodeIndex: a category of 2
    // would give page 0 the index 12, one past the end of lists_.
    category_ = category == kShop ? kShop : kOwned;
    addTitleToggle();
    resetTitleBarSetting();

    const int page = storedPage();
    setupPageWithShopType(page);
    switchTab(page);

    startFirstScreenGuide(kItemsGuide);
    if (const auto notice = saleNotice())
        showSimpleAnimationMessage(*notice, kSaleNoticeColour, ToastStyle::FromRight, kSaleNoticeSeconds);
}

void UI_FullPopupScrollsNItems::addTitleToggle() {
    toggle_ = UI_ToggleMenu::allocUI_ToggleMenu(
        {{getStringForIPhone("tTitleText_Scrolls_N_Items_ForShopMode"), {this, &Popup::selectorGotoShop}},
         {getStringForIPhone("tTitleText_Scrolls_N_Items_ForMyItems"), {this, &Popup::selectorGotoMyItem}}});
    placeInside(titleBar(), toggle_.get(), kAnchorCentre, {}, 1);
    addUserGradeMark(titleBar(), kAnchorTopLeft, {leftOf(toggle_) + 20, topOf(toggle_) + kTabInset}, kGradeMarkScale);
}

void UI_FullPopupScrollsNItems::resetTitleBarSetting() {
    // The toggle names the shop first, so its entries run opposite to the categories: the shop is
    // category 1 but entry 0.
    callIf(toggle_, &UI_ToggleMenu::setSectedMenu, category_ == kShop ? 0 : 1);
    resetEventTitle();
}

void UI_FullPopupScrollsNItems::resetEventTitle() {
    UI_FullPopupTitleBar* bar = titleBar();
    if (!bar)
        return;
    if (g_Country && g_Country->isOnDiscountSale())
        bar->addEventDecoOnly(kAnchorLeft, {bar->getButtonX_LeftAlign(), bar->getButtonCY()});
    else
        bar->removeEventTitle();
}

// --- Pages ---

void UI_FullPopupScrollsNItems::selectorTab(Node* sender) {
    const int page = tagOf(sender);
    // A tap on the current tab is silent, yet switchTab still rebuilds its list.
    if (page != page_)
        callIf(g_audio, &TheAudioCode::startEffect_TabButton);
    switchTab(page);
}

void UI_FullPopupScrollsNItems::switchTab(int page) {
    if (page < 0 || page >= kPageCount)
        return;
    // The page being left is saved and hidden while page_ still names it. On the first call page_
    // is -1 and there is nothing to leave.
    if (page != page_ && page_ >= 0) {
        backupListPosition(getPageNodeIndex(page_));
        callIf(lists_[getPageNodeIndex(page_)], &Node::setVisible, false);
    }
    page_ = page;
    refreshOnePage(page);
    callIf(tabs_, &UI_FullPopupTabBG::setSelectedEffect, page);
}

void UI_FullPopupScrollsNItems::refreshOnePage(int page) {
    setupPageWithShopType(page);
    callIf(lists_[getPageNodeIndex(page)], &Node::setVisible, true);
}

// Leaves the new list hidden; refreshOnePage makes it visible. The old list in the slot is
// replaced, not reused, so owned counts and prices are read afresh.
void UI_FullPopupScrollsNItems::setupPageWithShopType(int page) {
    const int index = getPageNodeIndex(page);
    if (lists_[index])
        lists_[index]->removeFromParent();

    std::vector<Row> shown;
    for (Row item : baseTable().getBaseItemAryWithShopType(page))
        if (item && isListed(item, category_))
            shown.push_back(item);

    RowStack* rows = RowStack::create(listArea_.width);
    const int focus = getTSlotValue(TSlot::ChosenItem);
    const UI_ItemUnit* focusRow = nullptr;
    for (const Row& item : shown) {
        // Compares addresses, so the loop must run over references into shown; with copies no row
        // would count as the lowest.
        const bool lowest = &item == &shown.back();
        UI_ItemUnit* row = rows->addCentred(
            UI_ItemUnit::allocUI_ItemUnit(lowest, item, category_ == kShop ? ItemCategory::Shop : ItemCategory::Owned));
        // The focus comes from the Use and Buy handlers of the rows. If an id is listed twice, the
        // later row wins.
        if (focus != kNoFocus && row->itemId() == focus)
            focusRow = row;
    }
    if (shown.empty() && page == kPremiumPage && category_ == kShop) {
        const float width = listArea_.width - 24;
        // The stack holds no rows here, so its size is set by hand before the text is centred by
        // it.
        rows->setContentSize({listArea_.width, listArea_.height - 2 * kViewInset});
        UI_Common::addLabel(rows, getStringForIPhone("tStringWarningForPremiumItemShop_toNormalUser"), kAnchorCentre,
                            {listArea_.width / 2 + kTabInset, heightOf(rows) / 2},
                            {.size = 20, .colour = kWarningColour, .width = width, .align = Align::Centre});
    }

    visibleHeight_ = listArea_.height - kViewInset;
    const Rect view{listArea_.x, listArea_.y + kViewInset, listArea_.width, static_cast<float>(visibleHeight_)};
    ExClippingScrollLayer* list = ExClippingScrollLayer::addList(this, rows, view);
    lists_[index] = list;
    list->setZOrder(1);

    int saved = getTSlotValue(scrollSlotOf(index));
    // The centre of the chosen row, in the list's coordinates, replaces the saved point.
    if (focusRow)
        saved = static_cast<int>(list->toLocal(focusRow->toWorld(focusRow->contentSize().centre())).y);
    if (saved != kNoPosition) {
        // Brings the saved point to the middle of the view: with view.y 30, a visible height of
        // 600 and saved 450, the list moves to 30 + 300 - 450 = -120.
        list->setPosition({list->position().x, view.y + static_cast<float>(visibleHeight_ / 2) - saved});
        list->fixPosition();
    }
    list->setPrevPosition();
    list->setVisible(false);
}

// Remembers the point of the list that lies in the middle of its view.
void UI_FullPopupScrollsNItems::backupListPosition(int pageList) {
    // visibleHeight_ is -1 until a first list has been built.
    if (visibleHeight_ < 0 || pageList < 0 || pageList >= std::ssize(lists_))
        return;
    const ExClippingScrollLayer* list = lists_[pageList];
    // Reverses the placing in setupPageWithShopType: at position -120, with the boundary at 30,
    // 300 + 120 + 30 gives 450 again. A missing list stores kNoPosition, which clears the older
    // value.
    const int middle =
        list ? static_cast<int>(visibleHeight_ / 2 - list->position().y + list->getBoundaryRect().y) : kNoPosition;
    setTSlotValue(scrollSlotOf(pageList), middle);
}

void UI_FullPopupScrollsNItems::refresh(int category) {
    if (page_ < 0)
        return;
    // Has to run before category_ changes, or the position would be stored under the other
    // category.
    backupListPosition(getPageNodeIndex(page_));
    // Hidden lists of both categories go too; each is built again when its page is next shown.
    for (auto& list : lists_)
        if (list)
            list->removeFromParent();
    if (category != kCurrentTab && category != category_) {
        category_ = category == kShop ? kShop : kOwned;
        resetTitleBarSetting();
    }
    refreshOnePage(page_);
    resetEventTitle();
}

void UI_FullPopupScrollsNItems::refreshCostJewelColor() {
    // Owned rows have no price, and a hidden page gets its colours when it is rebuilt, so the
    // visible shop list is enough.
    if (category_ != kShop || page_ < 0 || !lists_[getPageNodeIndex(page_)])
        return;
    for (UI_ItemUnit* row : outermostBelow<UI_ItemUnit>(lists_[getPageNodeIndex(page_)].get()))
        row->refreshCostJewelColor();
}

void UI_FullPopupScrollsNItems::moveClippingRect(Point offset) {
    for (auto& list : lists_)
        callIf(list, &ExClippingScrollLayer::moveClippingRect, offset);
}

void UI_FullPopupScrollsNItems::onCleanUp() {
    // The category is not stored; the caller passes it when the popup is made.
    if (page_ >= 0)
        setPreferenceConfig(Preference::ItemTab, page_);
    UI_FullPopup::onCleanUp();
}
