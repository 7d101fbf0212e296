/*
 * Lists the current city's heroes that are worth premium points in a scroll layer, with the
 * player's points in the title bar. Init prepares the list background and its size, and setPage
 * then builds the rows and either creates the scroll layer or swaps its content.
 * refreshSellPremiumHero goes through setPage as well, but keeps the clipping region.
 */
#include "screens/heroes/UI_FullPopupSellPremiumHero.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/PremiumPointLine.h"
#include "screens/shared/rows/UI_HeroUnitForTransfer.h"
#include "widgets/UI_Common.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

namespace {

using Popup = UI_FullPopupSellPremiumHero;

// With y growing upwards this is the gap at the lower edge. In a list 500 high the view starts at
// 10 and is 487 high, so it ends at 497 and leaves 3 at the top.
constexpr float kViewTop = 10;
constexpr float kViewBottom = 8 + 5;
constexpr float kPointLineGap = 12;

} // namespace

Popup* UI_FullPopupSellPremiumHero::allocUI_FullPopupSellPremiumHero(Node* target, int mode, MenuHandler back) {
    return makeInit(&UI_FullPopupSellPremiumHero::initUI_FullPopupSellPremiumHeros, target, mode, std::move(back));
}

void UI_FullPopupSellPremiumHero::initUI_FullPopupSellPremiumHeros(Node*, int mode, MenuHandler back) {
    initUI_FullPopup(getStringForIPhone("tTitleTextSellPremiumHero"), std::move(back));
    mode_ = mode;
    if (!frameNode())
        return;

    UI_FullPopupTitleBar* bar = titleBar();
    buyButton_ =
        UI_Common::addButtonForMainMenu(bar, "ui_topBtn_buy", {this, &Popup::selectorGotoBuyHero}, kAnchorTopRight,
                                        bar->nextButtonCorner(), {.priority = TouchPriority::Default});
    bar->addTitleBarContentWidth(widthOf(buyButton_.get()));

    Node* list = makeNode();
    UI_Common::addFullPopupListBG(list, popupHeight());
    listNode_ = placeInside(frameNode(), list, kAnchorBottom);
    listSize_ = {widthOf(list), popupHeight()};
    // Comes last because setPage needs both the list node and its size.
    setPage(1);
}

void UI_FullPopupSellPremiumHero::setPage(std::uint8_t page) {
    if (!listNode_)
        return;
    // The scroll layer becomes a child of the popup and not of the list node, so the list's origin
    // is converted through world coordinates.
    const Point origin = toLocal(listNode_->toWorld({}));
    const Rect view{origin.x, origin.y + kViewTop, listSize_.width, listSize_.height - kViewBottom};

    // The city's premium heroes in list order, the first lowest; a short list hangs from the top of the view.
    Node* rows = makeNode();
    // Serves as the y of the next row, as the total, and as the sign of the first row while it is
    // still 0. Rows 100 high lie at 0, 100 and 200 and give a total of 300.
    float height = 0;
    OM_City* city = currentCity();
    if (g_Country && city && city->heroes)
        for (OM_HeroOfCity& hero : *city->heroes) {
            if (hero.premiumPoints <= 0)
                continue;
            auto* row = UI_HeroUnitForTransfer::allocUI_HeroUnitForSellPremiumHero(height == 0, &hero, city);
            place(rows, row, {0.5f, 0}, {view.width / 2, height});
            height += heightOf(row);
        }
    rows->setContentSize({view.width, height});

    // A page other than 0 forces a new layer. Page 0 reuses the existing one, whose position is
    // fixed after the swap because the new content may be shorter.
    if (page != 0 || !scrollLayer_) {
        scrollLayer_ = ExClippingScrollLayer::addList(this, rows, view);
        scrollLayer_->setZOrder(1);
    } else {
        scrollLayer_->replaceContent(rows);
        scrollLayer_->fixPosition();
    }
    refreshPemiumPointInfo();
}

void UI_FullPopupSellPremiumHero::refreshSellPremiumHero() {
    if (!scrollLayer_)
        return setPage(1);
    // setPage works out its view from the list's place, while moveClippingRect may have shifted
    // the clipping since. The region is saved and put back so that a refresh does not lose that
    // shift.
    const Rect region = scrollLayer_->getClippingRegion();
    setPage(0);
    scrollLayer_->setClippingRegion(region);
}

// The player's premium points in the title bar.
void UI_FullPopupSellPremiumHero::refreshPemiumPointInfo() {
    if (premiumPointLine_)
        premiumPointLine_->removeFromParent();
    premiumPointLine_ = nullptr;
    Node* line = makePremiumPointLine();
    if (!line)
        return;
    UI_FullPopupTitleBar* bar = titleBar();
    // At the left end of the bar: the title takes its middle.
    premiumPointLine_ =
        place(bar, line, kAnchorLeft, {bar->getButtonX_LeftAlign() + kPointLineGap, bar->getButtonCY()}, 2);
}

void UI_FullPopupSellPremiumHero::selectorGotoBuyHero(Node*) {
    // The popup is hidden before the request goes out, and no member is touched after that.
    hideFullPopupSellPremiumHero();
    requestHeroInfoBuy(MsgFlags::Busy);
}

void UI_FullPopupSellPremiumHero::moveClippingRect(Point offset) {
    callIf(scrollLayer_, &ExClippingScrollLayer::moveClippingRect, offset);
    UI_FullPopup::moveClippingRect(offset);
}
