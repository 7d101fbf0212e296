/*
 * Shows the dialog where jewel packages are sold, with the player's own count, a scrolling list
 * and, during a special offer, a banner with a clock. The special product type of g_Country steers
 * all of it: 0 means no offer, and another value selects the packages listed and the flag they
 * carry. initUI_BuyJewel() sets box_ and listArea_ before the methods that fill the box, since
 * they read both. The banner's tick opens the shop again when the offer runs out. Each package row
 * keeps only its product id, as the tag of its button, and a tap looks the product up by it.
 */
#include "screens/items/UI_BuyJewel.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/AtlasLabel.h"
#include "engine/Sprite.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/market/OM_IAP.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "screens/items/ItemDoor.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/time/UI_RemainTime.h"

#include <cmath>

namespace {

constexpr float kListWidth = 640;
constexpr float kTitleHeight = 54;
constexpr float kListBottom = 26;
constexpr float kListHeight = 470;
constexpr float kScreenMargin = 100;
constexpr float kListInset = 10;
constexpr float kMargin = 8;
constexpr float kButtonWidth = 144;
constexpr float kBannerWidth = 110;
constexpr double kEventTick = 0.5;
constexpr float kReopenDelay = 0.1f;
constexpr int kLocalCurrency = 1;
constexpr int kCentsPerUnit = 100;
constexpr Color3B kNameColour{255, 232, 104};
constexpr Color3B kSecondTextColour{190, 105, 233};
constexpr Color3B kBonusColour{255, 255, 0};
constexpr int kEventTimerTag = 1000;

std::int64_t ownJewels() {
    return g_Country ? g_Country->jewels : 0;
}

// Without a country the answer is 0 as well, so the shop then behaves as it does with no offer.
int specialProductType() {
    return g_Country ? g_Country->getIapSpecailProductType() : 0;
}

} // namespace

UI_BuyJewel* UI_BuyJewel::allocUI_BuyJewel() {
    return makeInit(&UI_BuyJewel::initUI_BuyJewel);
}

void UI_BuyJewel::initUI_BuyJewel() {
    initModal(kDialogDim, TouchPriority::Dialog);
    // The full height is 54 + 470 + 26 = 550. A window 600 high allows only 500, and the list
    // below shrinks to 420; the fraction is cut off to keep whole units.
    const float boxHeight =
        std::trunc(std::min(kTitleHeight + kListHeight + kListBottom, windowSize().height - kScreenMargin));
    const float listHeight = boxHeight - (kListBottom + kTitleHeight);
    Node* box = UI_Common::addBoxWithTitle(this, getStringForIPhone("tTitleBuyJewelPopup"), boxHeight,
                                           MenuHandler{this, &UI_BuyJewel::selectorClose});
    box_ = box;
    Node* listBox = place(box, UI_Common::makeVerticalBox("ui_2Dpop_contentBox", listHeight), kAnchorBottom,
                          {widthOf(box) / 2, kListBottom});
    // In the coordinates of the box, to which the list is added later, and centred on the content
    // frame, whose width may differ from the list's.
    listArea_ = {leftOf(listBox) + (widthOf(listBox) - kListWidth) / 2, bottomOf(listBox), kListWidth, listHeight};
    addJewelCounter();
    setupPage();
    if (const int productType = specialProductType(); productType > 0)
        addEventBanner(productType);
}

void UI_BuyJewel::addJewelCounter() {
    Node* box = box_.get();
    Sprite* back = addSprite(box, "ui_basic_infobox_juwelback.png", kAnchorTopRight,
                             {widthOf(box) - kScreenMargin, heightOf(box) - kListInset}, 1);
    // Without the background picture there is no counter at all, and jewelCounter_ stays empty.
    if (!back)
        return;
    const float middle = heightOf(back) / 2;
    Sprite* icon = UI_Common::addResourceIcon(back, Resource::Jewel, kAnchorCentre, {20, middle}, 0.6f);
    shownJewels_ = ownJewels();
    jewelCounter_ = UI_Common::addNumberWithValue(back, shownJewels_, kAnchorLeft, {rightOf(icon) + 20, middle});
    callIf(jewelCounter_, &Node::setScale, 0.95f);
}

void UI_BuyJewel::addEventBanner(int productType) {
    Node* box = box_.get();
    Node* banner = makeNode();
    const Size stretch =
        UI_Common::addHorizonStretchingBox(banner, "ui_banner_resource_juwel_special", kBannerWidth, kMirrored);
    // The 0 is only a start value; the first call of refreshRemainTimeForJewelEvent() puts in the
    // time that is left.
    eventTime_ = placeInside(banner, UI_RemainTime::allocUI_RemainTime(0), kAnchorCentre, {}, 1);
    place(box, banner, kAnchorBottomLeft, {0, heightOf(box) + kListInset}, 1);
    // Type 7 looks up "tST_JewelEvent_007". A type with no text gets the banner without a label.
    const std::string text = getStringForIPhone_DBFirst(formatText("tST_JewelEvent_%03d", productType));
    if (!text.empty())
        UI_Common::addLabel(box, text, kAnchorLeft, {stretch.width + kMargin, topOf(banner) - heightOf(banner) / 2},
                            {.size = 20});
    // Comes last because it does nothing unless eventTime_ is set.
    registActionForJewelEvent();
}

void UI_BuyJewel::setupPage() {
    // The pointers lead into the country's own product list, so they are used within this call and
    // not kept.
    std::vector<const OM_IAP*> products;
    if (g_Country && g_Country->products)
        for (const OM_IAP& product : *g_Country->products)
            if (product.shown && product.productType() == specialProductType())
                products.push_back(&product);

    // The lowest sort order comes first, at the top.
    RowStack* rows = RowStack::create(kListWidth);
    // back() is reached only inside the loop, so an empty list does no harm. The last product is
    // marked as the lowest row, which has no divider.
    for (const OM_IAP* product : products)
        rows->addCentred(UI_BuyJewelUnit::allocUI_BuyJewelUnit(product == products.back(), *product));
    // Takes away the list of an earlier call, so that setting up the page again doesn't stack two
    // lists.
    if (list_)
        list_->removeFromParent();
    list_ = ExClippingScrollLayer::addList(
        box_.get(), rows, {listArea_.x, listArea_.y + kListInset, listArea_.width, listArea_.height - 2 * kListInset},
        TouchPriority::Alert);
    list_->setZOrder(1);
}

void UI_BuyJewel::registActionForJewelEvent() {
    eventOver_ = false;
    if (!eventTime_)
        return;
    // A timer that is already running is stopped first, so that two don't tick side by side.
    stopActionByTag(kEventTimerTag);
    // The call stands before the delay, so the clock is right from the start and not only after
    // the first half second.
    runAction(repeatForever(sequence(call(this, &UI_BuyJewel::refreshRemainTimeForJewelEvent), delay(kEventTick))),
              kEventTimerTag);
}

// When the event ends, the shop opens again as it is without one.
void UI_BuyJewel::refreshRemainTimeForJewelEvent() {
    // eventOver_ makes the reopening happen once, even if another tick comes while it is waiting.
    if (eventOver_ || !eventTime_)
        return;
    const int left = g_Country ? g_Country->getIapSpecailRemainTime() : 0;
    eventTime_->setTime(left);
    if (left > 0)
        return;
    eventOver_ = true;
    stopActionByTag(kEventTimerTag);
    // Reopening is put off a moment instead of being done in the middle of this tick.
    reopenJewelShopAfter(kReopenDelay);
}

void UI_BuyJewel::selectorClose() {
    hideBuyJewel(false);
}

// Answers null when the banner picture is missing, and then no number is drawn either.
Node* UI_BuyJewel::addMoreJewelFlag(int percent, Node* parent, Point anchor, Point position) {
    Sprite* banner = addSprite(parent, "ui_juwel_banner_special.png", anchor, position, 1);
    if (banner)
        UI_Common::addNumberWithValueWithPercentageUnit(
            banner, percent, kAnchorCentre, {widthOf(banner) / 2 - 6, heightOf(banner) / 2 + 2}, kBonusColour);
    return banner;
}

// --- Packages ---

UI_BuyJewelUnit* UI_BuyJewelUnit::allocUI_BuyJewelUnit(bool lowest, const OM_IAP& product) {
    return makeInit(&UI_BuyJewelUnit::initUI_BuyJewelUnit, lowest, product);
}

std::string UI_BuyJewelUnit::priceText(int price, int languageType) {
    // A negative price is shown as a blank, not as an amount.
    if (price < 0)
        return " ";
    if (languageType == kLocalCurrency)
        return formatText(getStringForIPhone("tIapPrice"), price);
    // The price is in hundredths: 499 gives "$4.99", and 1205 gives "$12.05", where the padding
    // keeps the zero.
    return formatText("$%d.%02d", price / kCentsPerUnit, price % kCentsPerUnit);
}

void UI_BuyJewelUnit::initUI_BuyJewelUnit(bool lowest, const OM_IAP& product) {
    Point bottom{kMargin / 2, 0};
    if (!lowest)
        UI_Common::addReportSimpleLine(this, bottom, kListWidth - kMargin);

    Node* info = makeNode();
    Sprite* icon = UI_Common::addResourceIcon(info, Resource::Jewel, kAnchorTopLeft, {});
    const float textLeft = widthOf(icon) + 2 * kMargin;
    const float textWidth = kListWidth - textLeft - kMargin - kButtonWidth - kMargin;
    float y = 0;
    // Puts a text on top of those before it and raises y by its height. An empty text takes no
    // room, so the title moves down to close the gap.
    const auto addText = [&](const std::string& text, Color3B colour) {
        if (!text.empty())
            y += heightOf(UI_Common::addLabel(info, text, kAnchorBottomLeft, {textLeft, y},
                                              {.size = 18, .colour = colour, .width = textWidth}));
    };
    addText(product.firstDescription, kWhite);
    addText(product.secondDescription, kSecondTextColour);
    // One count is widened before the addition, so the sum is made in 64 bits and can't overflow
    // on the way to the format.
    Node* title = UI_Common::addLabel(
        info, formatText(getStringForIPhone("tFormatBuyJewelUnit"), std::int64_t{product.jewels} + product.bonusJewels),
        kAnchorBottomLeft, {textLeft, y}, {.size = 22, .colour = kNameColour});
    y += heightOf(title);
    const float infoHeight = std::max(y, heightOf(icon));
    info->setContentSize({kListWidth - kButtonWidth - 2 * kMargin, infoHeight});
    // The icon hangs from the top, and that height is known only after the texts are stacked.
    icon->setPosition({0, infoHeight});

    const Point beside{rightOf(title) + kMargin, topOf(title)};
    // Without an offer a package shows the ribbon named by its number, and a number with no
    // picture is passed over quietly. With an offer it shows the bonus instead, but only if there
    // are jewels to divide by.
    if (specialProductType() == 0) {
        place(info, Sprite::fromFrame(formatText("ui_juwel_ribbon_%u.png", product.ribbon), IfMissing::StayQuiet),
              kAnchorTopLeft, beside, 1);
    } else if (product.jewels > 0) {
        // The bonus is a share of the jewels: 64 bits, for there is no limit to either.
        const std::int64_t percent = std::int64_t{product.bonusJewels} * 100 / product.jewels;
        // 100 bonus jewels on 500 give 20. The division drops the fraction, so 100 on 300 give 33.
        UI_BuyJewel::addMoreJewelFlag(static_cast<int>(percent), info, kAnchorTopLeft, beside);
    }

    RowStack* buy = RowStack::create(kButtonWidth, kMargin / 2);
    buy->addRight(makeLabel(priceText(product.price, g_User ? g_User->getLanguageType() : 0), {.size = 18}));
    // The tag is the only link from the button to the product; selectorBuy() reads it back.
    buy->addRight(UI_Button::allocUI_ButtonStretching(ButtonLook::Small, kButtonWidth,
                                                      {this, &UI_BuyJewelUnit::selectorBuy},
                                                      {.textKey = "tButtonTextBuy", .tag = product.productId}));

    const float height = bottom.y + std::max(infoHeight, heightOf(buy)) + kMargin;
    setContentSize({kListWidth, height});
    place(this, info, kAnchorTopLeft, {kMargin, height - kMargin});
    place(this, buy, kAnchorTopRight, {kListWidth - kMargin, height - kMargin});
}

// Jewels are sold by the device's store, never by the game server: without a store nothing is bought.
void UI_BuyJewelUnit::selectorBuy(Node* sender) {
    // Looked up at the moment of the tap, because the row holds no pointer to the product. If the
    // id is no longer known, the tap does nothing.
    const OM_IAP* product = g_Country ? g_Country->getIAPInfo(tagOf(sender)) : nullptr;
    if (!product)
        return;
    // The store knows the product by storeId, not by the productId used for the tag. A false
    // answer is what brings up the alert.
    if (!purchaseProductJNI(product->storeId))
        showAlert(getStringForIPhone("tStringPurchaseNotAvailable"));
}
