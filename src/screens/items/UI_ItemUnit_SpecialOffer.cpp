/*
 * Shows special offers in two forms: a list row with a countdown and a Detail button, and a page
 * item with a description and a Buy button. Both take their price from offerPriceOf, which uses
 * the sale price whether or not a discount sale is running. The list row knows its offer by index,
 * and refreshRemainTime brings its clock up to date from the user's data. The page item keeps the
 * price it was built with; buying goes from selectorBuy through a yes/no alert to
 * goAheadToBuyNUse, which picks one of two requests.
 */
#include "screens/items/UI_ItemUnit_SpecialOffer.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/items/OM_Item.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/items/ItemDoor.h"
#include "screens/items/ItemUse.h"
#include "screens/items/UI_ItemUnit.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr float kMargin = 8;
constexpr float kPageRowHeight = 148;
constexpr float kTimeScale = 1.1f;
constexpr float kTimeBarWidth = 300;
constexpr float kDetailWidth = 144;
constexpr Color3B kNameColour{255, 232, 104};
constexpr Color3B kRunningOut{255, 94, 94};

// Without a user the texts count as long, which gives the smaller font sizes.
bool shortTexts() {
    return g_User && g_User->isShortLanguageType();
}

int buttonTextSize() {
    return shortTexts() ? 20 : 18;
}

// The icon answers a tap with the item's description.
Node* itemIcon(int itemId, Row item) {
    auto* icon = UI_EquipmentIcon::allocUI_ItemIcon(itemId, item.getInt(ItemCol::Picture));
    // The icon is also passed as the button's info, so it reaches the help handler along with the
    // tap.
    UI_Common::addHelpButtonOnNode(icon, withScene(showHelpForSpecialOffer),
                                   {.info = icon, .priority = TouchPriority::Default});
    return icon;
}

// The price, and beside it the former price when the offer sells for less.
Node* priceWith(Row item, int price, bool discounted, Weak<UI_ProductionCostResource>* kept = nullptr) {
    Node* prices = makeNode();
    auto* cost = UI_ProductionCostResource::allocUI_ProductionCostResource(Resource::Jewel, price);
    // Lets the caller hold on to the price widget; the page item later measures it for its Buy
    // button, while the list row passes nothing.
    if (kept)
        *kept = cost;
    float width = widthOf(cost);
    Node* former = discounted ? UI_ProductionCostResource::allocUI_ProductionCostResourceForDiscount(
                                    Resource::Jewel, item.getInt(ItemCol::Price))
                              : nullptr;
    if (former)
        width += widthOf(former) + kMargin;
    // With a price 90 wide and a former price of 70, the width is 90 + 70 + 8 = 168.
    prices->setContentSize({width, std::max(heightOf(cost), heightOf(former))});
    // Both are placed from the right: in that example the price spans 78 to 168 and the former
    // price 0 to 70. The price thus keeps the right edge with or without a neighbour.
    place(prices, cost, kAnchorRight, {width, heightOf(prices) / 2});
    if (former)
        place(prices, former, kAnchorRight, {leftOf(cost) - kMargin, heightOf(prices) / 2});
    return prices;
}

} // namespace

int UI_ItemUnit_SpecialOffer::offerPriceOf(Row item) {
    // Rows too short for a sale price fall back to the regular one. The result may equal or exceed
    // the regular price, so callers compare the two before they show a discount.
    return item.reaches(ItemCol::SalePrice) ? item.getInt(ItemCol::SalePrice) : item.getInt(ItemCol::Price);
}

// --- A row of the list ---

UI_ItemUnit_SpecialOfferList* UI_ItemUnit_SpecialOfferList::allocUI_ItemUnit(int itemId, int offerIndex, float width) {
    return makeInit(&UI_ItemUnit_SpecialOfferList::initUI_ItemUnit, itemId, offerIndex, width);
}

void UI_ItemUnit_SpecialOfferList::initUI_ItemUnit(int itemId, int offerIndex, float width) {
    offerIndex_ = offerIndex;
    const Size size = UI_Common::addHorizonStretchingBox(this, "ui_specialoffer_contents_BG", width);
    const Row item = baseTable().getBaseItemInfo(itemId);
    const int price = UI_ItemUnit_SpecialOffer::offerPriceOf(item);
    // A sale price of 100 against a regular 100 is no discount, and just one price is shown.
    const bool discounted = item.reaches(ItemCol::SalePrice) && price < item.getInt(ItemCol::Price);

    Node* icon = place(this, itemIcon(itemId, item), kAnchorLeft, {kMargin * 2, size.height / 2}, 1);
    UI_Common::addLabel(this, baseTable().getItemText(itemId, TextCol::Name), kAnchorTopLeft,
                        {rightOf(icon) + kMargin * 2, size.height - kMargin},
                        {.size = shortTexts() ? 20 : 18.0f, .colour = kNameColour});
    place(this, priceWith(item, price, discounted), kAnchorLeft, {rightOf(icon) + kMargin * 2, size.height / 2}, 1);

    UI_Common::addNewButton(this, "tButtonTextDetail", ButtonLook::Small, kDetailWidth,
                            {this, &UI_ItemUnit_SpecialOfferList::selectorShowSpecialOfferNode}, kAnchorBottomRight,
                            {size.width - kMargin * 2, kMargin}, {.fontSize = static_cast<float>(buttonTextSize())});

    Node* bar = UI_Common::makeHorizonBox("bar_specialoffertextbar", kTimeBarWidth);
    UI_Common::addLabel(bar, getStringForIPhone("tRemainTime_SpecialOffer"), kAnchorLeft, {kMargin, heightOf(bar) / 2},
                        {.size = 16});
    // Starts from the time left at building, or 0 without a user; later values and the warning
    // colour come from refreshRemainTime.
    auto* time = UI_RemainTime_HHMMSS::allocUI_RemainTime(g_User ? g_User->getSpecialOfferRemainTime(offerIndex) : 0);
    time->setScale(kTimeScale);
    remainTime_ = placeInside(bar, time, kAnchorRight, {-kMargin, 0}, 1);
    place(this, bar, kAnchorTopRight, {size.width - kMargin * 2, size.height - kMargin}, 1);
}

// Updates the clock and returns the time left, never below 0.
std::int64_t UI_ItemUnit_SpecialOfferList::refreshRemainTime() {
    // A quest id of -1 means this index has no offer: the clock is left as it was, and the result
    // is 0, the same as for an offer that has run out.
    if (!g_User || g_User->getSpecialOfferTargetQuestID(offerIndex_) == -1)
        return 0;
    std::int64_t remaining = g_User->getSpecialOfferRemainTime(offerIndex_);
    // The comparison is strict: with a warning of 3600, a remaining 3601 is white and 3600 already
    // has the warning colour. A setting of 0 or less leaves the colour alone.
    if (const int warning = setting(Setting::SpecialOfferWarning); warning > 0)
        callIf(remainTime_, &Node::setColor, remaining > warning ? kWhite : kRunningOut);
    // An offer past its end would otherwise show and return a negative time.
    remaining = std::max<std::int64_t>(remaining, 0);
    callIf(remainTime_, &UI_RemainTime_HHMMSS::setTime, remaining);
    return remaining;
}

void UI_ItemUnit_SpecialOfferList::selectorShowSpecialOfferNode() {
    showSpecialOfferNode(offerIndex_);
}

// --- An item of the page ---

UI_ItemUnit_SpecialOffer* UI_ItemUnit_SpecialOffer::allocUI_ItemUnit(int itemId, float width) {
    return makeInit(&UI_ItemUnit_SpecialOffer::initUI_ItemUnit, itemId, width);
}

void UI_ItemUnit_SpecialOffer::initUI_ItemUnit(int itemId, float width) {
    Node* background = UI_Common::makeVerticalBox("ui_2Dpop_contentBox", kPageRowHeight);
    stretchTo(background, {width, kPageRowHeight});
    place(this, background, kAnchorBottomLeft, {});
    setContentSize({width, kPageRowHeight});

    itemId_ = itemId;
    const Row item = baseTable().getBaseItemInfo(itemId);
    // price_ is what the player is shown, asked to confirm and tested against, so it is read once
    // here and not again on buying.
    price_ = offerPriceOf(item);
    discounted_ = item.reaches(ItemCol::SalePrice) && price_ < item.getInt(ItemCol::Price);

    Node* icon = place(this, itemIcon(itemId, item), kAnchorLeft, {kMargin * 2, kPageRowHeight / 2}, 1);
    // Fills cost_ as a side effect, which the button width below needs.
    Node* prices = place(this, priceWith(item, price_, discounted_, &cost_), kAnchorTopRight,
                         {width - kMargin * 2, kPageRowHeight - kMargin * 2}, 1);
    // Taken from the price alone, without the former price: a price 90 wide gives 106, raised to
    // the minimum of 120, while 130 gives 146.
    const float buttonWidth = widthOf(cost_.get()) + 16;
    UI_Common::addNewButton(this, "tButtonTextBuy", ButtonLook::SmallJewel, std::max(buttonWidth, 120.0f),
                            {this, &UI_ItemUnit_SpecialOffer::selectorBuy}, kAnchorTopRight,
                            {width - kMargin * 2, bottomOf(prices) - kMargin},
                            {.fontSize = static_cast<float>(buttonTextSize()), .tag = itemId});

    const float textLeft = rightOf(icon) + kMargin * 2;
    // The texts end before the prices: with the prices starting at 416 and textLeft at 112, the
    // width is 416 - 16 - 112 = 288. The floor of 1 keeps it positive when the prices take all the
    // room.
    const float textWidth = std::max(leftOf(prices) - kMargin * 2 - textLeft, 1.0f);
    Node* name = UI_Common::addLabel(this, baseTable().getItemText(itemId, TextCol::Name), kAnchorTopLeft,
                                     {textLeft, kPageRowHeight - kMargin * 2}, {.size = 18, .colour = kNameColour});
    shrinkToWidth(name, textWidth);
    const std::string desc = UI_ItemUnit::makeItemDesc(itemId, item.getInt(ItemCol::Group),
                                                       item.getInt(ItemCol::BuffType), item.getInt(ItemCol::Seconds));
    // Hangs from the bottom of the name, so the name has to be placed and shrunk first.
    UI_Common::addLabel(this, desc, kAnchorTopLeft, {textLeft, bottomOf(name) - kMargin / 2},
                        {.size = 16, .width = textWidth});
}

void UI_ItemUnit_SpecialOffer::selectorBuy() {
    // An item without a price cannot be bought, so the confirmation is reached just with a price
    // of at least 1.
    if (price_ < 1 || !g_Country)
        return;
    // Having exactly the price is enough; with less, the player is sent to buy jewels and no
    // confirmation appears.
    if (g_Country->jewels < price_)
        return selectorMenu_BuyJewel();
    showConfirmBuyItem(itemId_, price_);
}

void UI_ItemUnit_SpecialOffer::showConfirmBuyItem(int itemId, int price) {
    // Yes leads to goAheadToBuyNUse for every item, since the player is given no choice between
    // keeping and using it.
    showAlert(formatText(getStringForIPhone("tConfirmFormat_BuySpecialOffer"), OM_Item::getItemName(itemId),
                         formatText("%d", price)),
              AlertButtons::yesNo({this, &UI_ItemUnit_SpecialOffer::goAheadToBuyNUse},
                                  {this, &UI_ItemUnit_SpecialOffer::hideConfirmToBuy}));
}

// The items that open on use are used at once; the others go to the player's items. Both at the offer's price.
void UI_ItemUnit_SpecialOffer::goAheadToBuyNUse() {
    hideConfirmToBuy();
    const Row item = baseTable().getBaseItemInfo(itemId_);
    // An item missing from the table gets the group Other and so takes the buying branch.
    const auto group = item ? item.get<ItemGroup>(ItemCol::Group) : ItemGroup::Other;
    // The use request names only the item and the pay kind, while the buy request also carries the
    // price. Both are marked as discounted, whatever discounted_ says.
    if (item && (group == ItemGroup::OneReward || group == ItemGroup::ManyRewards))
        sendMsgUseItem(itemId_, PayKind::BuyDiscounted);
    else if (price_ >= 1)
        sendMsgBuyItem(itemId_, true, price_);
}

void UI_ItemUnit_SpecialOffer::hideConfirmToBuy() {
    // The confirmation here is a plain alert, so unlike in the item list there is no titled dialog
    // to close.
    hideAlert();
}
