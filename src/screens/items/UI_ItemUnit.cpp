/*
 * Builds one row of an item list from a table row: icon and texts on the left, and on the right
 * either a price with a Buy button or a Use button with its cool time. The right column is made
 * first because its width decides what is left for the texts. The Use and Buy handlers store the
 * item in TSlot::ChosenItem, by which the popup scrolls back to it after a rebuild. Buying passes
 * through a confirmation to goAheadToBuy or goAheadToBuyNUse, which test the sale again, as it may
 * have ended meanwhile.
 */
#include "screens/items/UI_ItemUnit.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/items/OM_Item.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "screens/items/ItemDoor.h"
#include "screens/items/UI_ConfirmBuyOrBuyNUseItem.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/layout/RowStack.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr float kMargin = 8;
constexpr float kColumnGap = 20;
constexpr float kOwnedBoxWidth = 90;
constexpr float kUseColumnWidth = 92;
constexpr float kLongTextExtra = 44;
constexpr Color3B kNameColour{255, 232, 104};

int ownedCount(int itemId) {
    return g_Country ? g_Country->getItemCount(itemId) : 0;
}

bool isBuffItem(int group) {
    return group == static_cast<int>(ItemGroup::Buff);
}

} // namespace

UI_ItemUnit* UI_ItemUnit::allocUI_ItemUnit(bool lowest, Row item, ItemCategory category) {
    return makeInit(&UI_ItemUnit::initUI_ItemUnit, lowest, item, category);
}

std::string UI_ItemUnit::makeItemDesc(int itemId, int kind, int value, int seconds) {
    return OM_Item::makeItemDesc(itemId, kind, value, seconds);
}

void UI_ItemUnit::initUI_ItemUnit(bool lowest, Row item, ItemCategory category) {
    // The fields are filled before the columns and texts are made, since those read them.
    itemId_ = item.getInt(ItemCol::Id);
    group_ = item.getInt(ItemCol::Group);
    buffType_ = item.getInt(ItemCol::BuffType);
    price_ = item.getInt(ItemCol::Price);
    // The sale price counts only while a sale runs and the row has that column. The choice is made
    // once, so price_ keeps the value the row was built with.
    if (item.reaches(ItemCol::SalePrice) && g_Country && g_Country->isOnDiscountSale())
        price_ = item.getInt(ItemCol::SalePrice);

    const bool shop = category == ItemCategory::Shop;
    Node* column = shop ? makeShopColumn(item) : makeUseColumn(item);
    // The divider sizes the row by itself, so it comes first.
    Point bottom{kMargin / 2, 0};
    if (!lowest)
        UI_Common::addReportSimpleLine(this, bottom, kWidth - kMargin);
    Node* icon = UI_EquipmentIcon::allocUI_ItemIcon(itemId_, item.getInt(ItemCol::Picture));
    const float textLeft = kMargin + widthOf(icon) + kColumnGap;
    // The texts get what icon and column leave: with an icon of 72 and a column of 92, textLeft is
    // 100 and the width is 640 - 8 - 92 - 20 - 100 = 420.
    Node* texts = makeTexts(item, kWidth - kMargin - widthOf(column) - kColumnGap - textLeft);
    // The tallest part sets the height, and all three hang from the same top line.
    const float top = bottom.y + kMargin + std::max({heightOf(icon), heightOf(texts), heightOf(column)});
    setContentSize({kWidth, top + kMargin});
    place(this, icon, kAnchorTopLeft, {kMargin, top});
    place(this, texts, kAnchorTopLeft, {textLeft, top});
    place(this, column, kAnchorTopRight, {kWidth - kMargin, top});
    if (coolTimeLabel_)
        refreshRemainCoolTime();
}

// Bottom to top: the description, the owned count, the name.
Node* UI_ItemUnit::makeTexts(Row item, float width) {
    // A wide column could leave no room at all; the floor keeps the wrapping width positive.
    width = std::max(width, 1.0f);
    Node* column = makeNode();
    // Runs upwards as parts are added and ends as the height of the column.
    float y = 0;

    const std::string desc = makeItemDesc(itemId_, group_, buffType_, item.getInt(ItemCol::Seconds));
    y += heightOf(UI_Common::addLabel(column, desc, kAnchorBottomLeft, {0, y}, {.size = 18, .width = width}));
    y += kMargin / 2;

    Node* box = place(column, UI_Common::makeHorizonBox("black_resource_result_smallsize", kOwnedBoxWidth),
                      kAnchorBottomRight, {width, y});
    placeInside(box, makeNumber(ownedCount(itemId_), kWhite), kAnchorRight, {-kMargin, 0}, 1)->setScale(0.9f);
    UI_Common::addLabel(column, getStringForIPhone_DBFirst("tST_Owned"), kAnchorRight,
                        {leftOf(box) - kMargin, y + heightOf(box) / 2}, {.size = 16});
    y += heightOf(box) + kMargin / 2;

    Node* name = UI_Common::addLabel(column, baseTable().getItemText(itemId_, TextCol::Name), kAnchorBottomLeft, {0, y},
                                     {.size = 20, .colour = kNameColour});
    shrinkToWidth(name, width);
    y += heightOf(name);

    column->setContentSize({width, y});
    return column;
}

// Languages with longer texts get 44 more, so a use column of 92 becomes 136.
float UI_ItemUnit::columnWidth(float inner) {
    return inner + (g_bLanguageLengthStyleIsNormal ? 0 : kLongTextExtra);
}

// Top to bottom: the former price during a sale, the price, the Buy button.
Node* UI_ItemUnit::makeShopColumn(Row item) {
    RowStack* column = RowStack::create(0, kMargin / 2);
    auto* price = UI_ProductionCostResource::allocUI_ProductionCostResource(
        Resource::Jewel, price_, {.small = true, .boxScale = 1.1f, .numberScale = 0.9f});
    // The price fixes the width before anything is added, and the Buy button below stretches to
    // it.
    column->setContentSize({columnWidth(widthOf(price)), 0});

    const int regular = item.getInt(ItemCol::Price);
    // A sale price that is not lower is no discount: 70 against 100 shows both prices and sets
    // discounted_, 100 against 100 shows one.
    if (g_Country && g_Country->isOnDiscountSale() && price_ < regular) {
        discounted_ = true;
        column->addRight(
            UI_ProductionCostResource::allocUI_ProductionCostResourceForDiscount(Resource::Jewel, regular));
    }
    priceWidget_ = column->addRight(price);
    // Has an effect only once priceWidget_ is set.
    refreshCostJewelColor();
    UI_Button* buy = column->addRight(UI_Button::allocUI_ButtonStretching(
        ButtonLook::SmallJewel, column->contentWidth(), {this, &UI_ItemUnit::selectorBuy},
        {.textKey = "tButtonTextBuy", .tag = itemId_}));
    // selectorBuy and the confirmation steps test the same lower limit of 1.
    buy->setEnabled(price_ >= 1);
    return column;
}

Node* UI_ItemUnit::makeUseColumn(Row item) {
    RowStack* column = RowStack::create(columnWidth(kUseColumnWidth), kMargin / 2);
    // Relies on the order of the ItemGroup values: a group outside the span from Buff to
    // ManyRewards gets no button, but its empty column keeps its width.
    if (group_ < static_cast<int>(ItemGroup::Buff) || group_ > static_cast<int>(ItemGroup::ManyRewards))
        return column;
    useButton_ = column->addRight(UI_Button::allocUI_ButtonStretching(ButtonLook::Small, column->contentWidth(),
                                                                      {this, &UI_ItemUnit::selectorUse},
                                                                      {.textKey = "tButtonTextUse", .tag = itemId_}));
    // The other groups in the span are subject to neither the count nor the cool time.
    if (!isBuffItem(group_))
        return column;
    // A CountPerUse of 0 is read as 1, so a buff the player has run out of cannot be used.
    if (ownedCount(itemId_) < std::max(item.getInt(ItemCol::CountPerUse), 1))
        useButton_->setEnabled(false);
    // coolTimeLeft may disable the button itself and still return 0, so useButton_ has to be set
    // before this call.
    if (const std::int64_t left = coolTimeLeft(); left > 0) {
        useButton_->setEnabled(false);
        coolTimeLabel_ =
            column->addCentred(UI_RemainTime::allocUI_RemainTimeForCompetition(left, kWhite, kWhite, 1, 1));
    }
    return column;
}

// A buff that cannot be extended must rest for some hours after it ends before it can be started again.
std::int64_t UI_ItemUnit::coolTimeLeft() {
    const Row buffType = baseTable().getBaseBuffType(buffType_);
    const OM_City* city = currentCity();
    // An extendable buff has no cool time; nor is there one without a buff type or a city.
    if (!buffType || buffType.getInt(BuffCol::Extendable) != 0 || !city)
        return 0;
    coolTimeBuff_ = city->getBuffOfCity(buffType_);
    if (!coolTimeBuff_)
        return 0;
    // While the buff still runs there is no rest to count down: the button is switched off, and
    // the 0 keeps the label from being made.
    if (coolTimeBuff_->getRemainTime() > 0) {
        useButton_->setEnabled(false);
        return 0;
    }
    // A negative setting counts as no rest.
    coolTimeHours_ = std::max(setting(Setting::BuffCoolTimeHours), 0);
    return coolTimeRemain();
}

// --- Cool time ---

void UI_ItemUnit::selectorTimeOver() {
    // The button comes back unless the buff is running at this moment.
    if (useButton_)
        useButton_->setEnabled(!coolTimeBuff_ || coolTimeBuff_->getRemainTime() <= 0);
    callIf(coolTimeLabel_, &Node::setVisible, false);
}

void UI_ItemUnit::refreshCostJewelColor() {
    // Compares the current jewels with the price fixed at building; holding exactly the price is
    // enough. In an owned row priceWidget_ is empty and nothing happens.
    if (priceWidget_ && g_Country)
        priceWidget_->setCostColor(g_Country->jewels < price_);
}

// --- Use and buy ---

void UI_ItemUnit::selectorUse() {
    setTSlotValue(TSlot::ChosenItem, itemId_);
    // Buffs lead to the buff list first, except DungeonSpeedUp, which is used directly like the
    // other groups.
    if (isBuffItem(group_) && !IdOf<BuffType>(buffType_).is(BuffType::DungeonSpeedUp))
        showFullPopupBuffListWithBuffType(buffType_);
    else
        sendMsgUseItem(itemId_, PayKind::Owned);
}

void UI_ItemUnit::selectorBuy() {
    if (price_ < 1 || !g_Country)
        return;
    // A player short of jewels is sent to buy some, and ChosenItem keeps its earlier value.
    if (g_Country->jewels < price_)
        return selectorMenu_BuyJewel();
    setTSlotValue(TSlot::ChosenItem, itemId_);
    showConfirmBuyItem(itemId_, price_);
}

void UI_ItemUnit::showConfirmBuyItem(int itemId, int price) {
    if (price < 1)
        return;
    const std::string name = OM_Item::getItemName(itemId);
    const std::string jewels = formatText("%d", price);
    // For the two reward groups the dialog lets the player choose between buying and buying with
    // immediate use. The content is passed a second time as the button info, where
    // goAheadToBuy_CheckBuyNUse finds the choice.
    if (group_ == static_cast<int>(ItemGroup::OneReward) || group_ == static_cast<int>(ItemGroup::ManyRewards)) {
        auto* content = UI_ConfirmBuyOrBuyNUseItem::allocUI_ConfirmBuyOrBuyNUseItem(
            formatText(getStringForIPhone("tConfirmFormat_BuyNUseItem"), name, jewels));
        showConfirmYesNO(content, {this, &UI_ItemUnit::goAheadToBuy_CheckBuyNUse},
                         {this, &UI_ItemUnit::hideConfirmToBuy}, content);
        return;
    }
    showAlert(formatText(getStringForIPhone("tConfirmFormat_BuyItem"), name, jewels),
              AlertButtons::yesNo({this, &UI_ItemUnit::goAheadToBuy}, {this, &UI_ItemUnit::hideConfirmToBuy}));
}

void UI_ItemUnit::goAheadToBuy_CheckBuyNUse(Node* sender) {
    const auto* content = buttonInfoOf<UI_ConfirmBuyOrBuyNUseItem>(sender);
    // Without any content this falls back to plain buying.
    if (content && content->isBuyNUseMode())
        goAheadToBuyNUse();
    else
        goAheadToBuy();
}

void UI_ItemUnit::goAheadToBuy() {
    // Either kind of dialog can lead here, so both are closed.
    hideAlert();
    hideConfirmWithTitle();
    if (price_ < 1)
        return;
    // A discounted row whose sale has ended is not bought at the regular price instead; the player
    // is told, and closing the alert refreshes the popup.
    if (discounted_ && !(g_Country && g_Country->isOnDiscountSale())) {
        showAlert(getStringForIPhone("tErrorMsg_DiscountTimeOver"), MenuHandler{this, &UI_ItemUnit::hideNRefresh});
        return;
    }
    sendMsgBuyItem(itemId_, discounted_, price_);
}

void UI_ItemUnit::goAheadToBuyNUse() {
    hideConfirmWithTitle();
    if (price_ < 1 || !g_Country)
        return;
    // The jewels are tested again because they may have changed while the dialog was open.
    if (g_Country->jewels < price_)
        return selectorMenu_BuyJewel();
    if (!discounted_)
        return sendMsgUseItem(itemId_, PayKind::Buy);
    // This request carries no price; the pay kind alone tells a discounted purchase from a regular
    // one.
    if (g_Country->isOnDiscountSale())
        return sendMsgUseItem(itemId_, PayKind::BuyDiscounted);
    // The handler is bound to no object, so closing the alert does not depend on this row.
    showAlert(getStringForIPhone("tErrorMsg_DiscountTimeOver"),
              MenuHandler::untargeted([] { refreshUseItemForDiscountTimeOver(); }));
}

void UI_ItemUnit::hideConfirmToBuy() {
    hideAlert();
    hideConfirmWithTitle();
}

void UI_ItemUnit::hideNRefresh() {
    hideAlert();
    refreshFullPopupScrollsNItems();
}
