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
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/items/UI_ConfirmBuyOrBuyNUseItem.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/icons/UI_EquipmentIcon.h"
#include "widgets/menus/ButtonInfo.h"
#include "widgets/time/UI_RemainTime.h"

namespace {

constexpr float kMargin = 8;
constexpr float kColumnGap = 20;
constexpr float kOwnedBoxWidth = 90;
constexpr float kUseColumnWidth = 92;
constexpr float kLongTextExtra = 44;
constexpr int kCoolTimeTag = 1000;
constexpr Color3B kNameColour{255, 232, 104};

int ownedCount(int itemId) {
    return g_Country ? g_Country->getItemCount(itemId) : 0;
}

bool isBuffItem(int group) {
    return group == static_cast<int>(ItemGroup::Buff);
}

} // namespace

UI_ItemUnit* UI_ItemUnit::allocUI_ItemUnit(bool lowest, Row item, ItemCategory category) {
    auto* row = make<UI_ItemUnit>();
    row->initUI_ItemUnit(lowest, item, category);
    return row;
}

std::string UI_ItemUnit::makeItemDesc(int itemId, int kind, int value, int seconds) {
    return OM_Item::makeItemDesc(itemId, kind, value, seconds);
}

void UI_ItemUnit::initUI_ItemUnit(bool lowest, Row item, ItemCategory category) {
    itemId_ = item.getInt(ItemCol::Id);
    group_ = item.getInt(ItemCol::Group);
    buffType_ = item.getInt(ItemCol::BuffType);
    price_ = item.getInt(ItemCol::Price);
    if (item.reaches(ItemCol::SalePrice) && g_Country && g_Country->isOnDiscountSale())
        price_ = item.getInt(ItemCol::SalePrice);

    const bool shop = category == ItemCategory::Shop;
    std::optional<float> priceWidth;
    if (shop) {
        priceWidget_ = UI_ProductionCostResource::allocUI_ProductionCostResource(
            Resource::Jewel, price_, {.small = true, .boxScale = 1.1f, .numberScale = 0.9f});
        priceWidth = widthOf(priceWidget_);
    }
    const float columnWidth =
        priceWidth.value_or(kUseColumnWidth) + (g_bLanguageLengthStyleIsNormal ? 0 : kLongTextExtra);

    // The divider sizes the row by itself, so it comes first.
    Point bottom{kMargin / 2, 0};
    if (!lowest)
        UI_Common::addReportSimpleLine(this, bottom, kWidth - kMargin);
    Node* icon = UI_EquipmentIcon::allocUI_ItemIcon(itemId_, item.getInt(ItemCol::Picture));
    const float textLeft = kMargin + widthOf(icon) + kColumnGap;
    Node* texts = makeTexts(item, kWidth - kMargin - columnWidth - kColumnGap - textLeft);
    const float top = bottom.y + kMargin + std::max(heightOf(icon), heightOf(texts));
    setContentSize({kWidth, top + kMargin});
    place(this, icon, kAnchorTopLeft, {kMargin, top});
    place(this, texts, kAnchorTopLeft, {textLeft, top});

    if (shop)
        addShopColumn(item, columnWidth);
    else if (group_ >= static_cast<int>(ItemGroup::Buff) && group_ <= static_cast<int>(ItemGroup::ManyRewards))
        addUseColumn(item, columnWidth);
}

// Bottom to top: the description, the owned count, the name.
Node* UI_ItemUnit::makeTexts(Row item, float width) {
    width = std::max(width, 1.0f);
    Node* column = makeNode();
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

void UI_ItemUnit::addShopColumn(Row item, float width) {
    const float top = contentHeight() - kMargin;
    const float right = kWidth - kMargin;
    place(this, priceWidget_.get(), kAnchorTopRight, {right, top});
    refreshCostJewelColor();

    const int regular = item.getInt(ItemCol::Price);
    if (g_Country && g_Country->isOnDiscountSale() && price_ < regular) {
        discounted_ = true;
        place(this, UI_ProductionCostResource::allocUI_ProductionCostResourceForDiscount(Resource::Jewel, regular),
              kAnchorBottomRight, {right, top});
    }
    UI_Button* buy = UI_Common::addNewButton(this, "tButtonTextBuy", ButtonLook::SmallJewel, width,
                                             {this, &UI_ItemUnit::selectorBuy}, kAnchorTopRight,
                                             {right, bottomOf(priceWidget_) - kMargin / 2}, {.tag = itemId_});
    buy->setEnabled(price_ >= 1);
}

void UI_ItemUnit::addUseColumn(Row item, float width) {
    useButton_ =
        UI_Common::addNewButton(this, "tButtonTextUse", ButtonLook::Small, width, {this, &UI_ItemUnit::selectorUse},
                                kAnchorTopRight, {kWidth - kMargin, contentHeight() - kMargin}, {.tag = itemId_});
    if (!isBuffItem(group_))
        return;
    if (ownedCount(itemId_) < std::max(item.getInt(ItemCol::CountPerUse), 1))
        useButton_->setEnabled(false);
    watchCoolTime();
}

// A buff that cannot be extended must rest for some hours after it ends before it can be started again.
void UI_ItemUnit::watchCoolTime() {
    const Row buffType = baseTable().getBaseBuffType(buffType_);
    const OM_City* city = currentCity();
    if (!buffType || buffType.getInt(BuffCol::Extendable) != 0 || !city)
        return;
    buff_ = city->getBuffOfCity(buffType_);
    if (!buff_)
        return;
    if (buff_->getRemainTime() > 0) {
        useButton_->setEnabled(false);
        return;
    }
    if (setting(Setting::BuffCoolTimeHours) <= 0)
        return;
    coolTimeHours_ = setting(Setting::BuffCoolTimeHours);
    const std::int64_t left = buff_->getCoolTimeRemain(coolTimeHours_);
    if (left <= 0)
        return;
    useButton_->setEnabled(false);
    coolTimeLabel_ = place(this, UI_RemainTime::allocUI_RemainTimeForCompetition(left, kWhite, kWhite, 1, 1),
                           kAnchorTop, {leftOf(useButton_) + widthOf(useButton_) / 2, bottomOf(useButton_)});
    refreshRemainCoolTime();
}

// --- Cool time ---

void UI_ItemUnit::refreshRemainCoolTime() {
    if (!g_Country || !coolTimeLabel_)
        return;
    stopActionByTag(kCoolTimeTag);
    const std::int64_t left = coolTimeHours_ > 0 && buff_ ? buff_->getCoolTimeRemain(coolTimeHours_) : 0;
    if (left > 0) {
        coolTimeLabel_->setTime(left);
        registAction(getDelayTimeForRefreshTime(left));
        return;
    }
    coolTimeLabel_->setTime(0);
    selectorTimeOver();
}

void UI_ItemUnit::registAction(double seconds) {
    if (coolTimeLabel_)
        runAction(sequence(delay(static_cast<float>(seconds)), call(this, &UI_ItemUnit::refreshRemainCoolTime)),
                  kCoolTimeTag);
}

void UI_ItemUnit::selectorTimeOver() {
    if (useButton_)
        useButton_->setEnabled(!buff_ || buff_->getRemainTime() <= 0);
    callIf(coolTimeLabel_, &Node::setVisible, false);
}

void UI_ItemUnit::refreshCostJewelColor() {
    if (priceWidget_ && g_Country)
        priceWidget_->setCostColor(g_Country->jewels < price_);
}

// --- Use and buy ---

void UI_ItemUnit::selectorUse() {
    setTSlotValue(TSlot::ChosenItem, itemId_);
    if (!g_GameScene)
        return;
    if (isBuffItem(group_) && !IdOf<BuffType>(buffType_).is(BuffType::DungeonSpeedUp))
        g_GameScene->showFullPopupBuffListWithBuffType(buffType_);
    else
        g_GameScene->sendMsgUseItem(itemId_, PayKind::Owned);
}

void UI_ItemUnit::selectorBuy() {
    if (price_ < 1 || !g_Country || !g_GameScene)
        return;
    if (g_Country->jewels < price_)
        return g_GameScene->selectorMenu_BuyJewel();
    setTSlotValue(TSlot::ChosenItem, itemId_);
    showConfirmBuyItem(itemId_, price_);
}

void UI_ItemUnit::showConfirmBuyItem(int itemId, int price) {
    if (price < 1 || !g_GameScene)
        return;
    const std::string name = OM_Item::getItemName(itemId);
    const std::string jewels = formatText("%d", price);
    if (group_ == static_cast<int>(ItemGroup::OneReward) || group_ == static_cast<int>(ItemGroup::ManyRewards)) {
        auto* content = UI_ConfirmBuyOrBuyNUseItem::allocUI_ConfirmBuyOrBuyNUseItem(
            formatText(getStringForIPhone("tConfirmFormat_BuyNUseItem"), name, jewels));
        g_GameScene->showConfirmYesNO(content, {this, &UI_ItemUnit::goAheadToBuy_CheckBuyNUse},
                                      {this, &UI_ItemUnit::hideConfirmToBuy}, content);
        return;
    }
    g_GameScene->showAlert(
        formatText(getStringForIPhone("tConfirmFormat_BuyItem"), name, jewels),
        AlertButtons::yesNo({this, &UI_ItemUnit::goAheadToBuy}, {this, &UI_ItemUnit::hideConfirmToBuy}));
}

void UI_ItemUnit::goAheadToBuy_CheckBuyNUse(Node* sender) {
    const auto* content = buttonInfoOf<UI_ConfirmBuyOrBuyNUseItem>(sender);
    if (content && content->isBuyNUseMode())
        goAheadToBuyNUse();
    else
        goAheadToBuy();
}

void UI_ItemUnit::goAheadToBuy() {
    if (!g_GameScene)
        return;
    g_GameScene->hideAlert();
    g_GameScene->hideConfirmWithTitle();
    if (price_ < 1)
        return;
    if (discounted_ && !(g_Country && g_Country->isOnDiscountSale())) {
        g_GameScene->showAlert(getStringForIPhone("tErrorMsg_DiscountTimeOver"),
                               MenuHandler{this, &UI_ItemUnit::hideNRefresh});
        return;
    }
    g_GameScene->sendMsgBuyItem(itemId_, discounted_, price_);
}

void UI_ItemUnit::goAheadToBuyNUse() {
    if (!g_GameScene)
        return;
    g_GameScene->hideConfirmWithTitle();
    if (price_ < 1 || !g_Country)
        return;
    if (g_Country->jewels < price_)
        return g_GameScene->selectorMenu_BuyJewel();
    if (!discounted_)
        return g_GameScene->sendMsgUseItem(itemId_, PayKind::Buy);
    if (g_Country->isOnDiscountSale())
        return g_GameScene->sendMsgUseItem(itemId_, PayKind::BuyDiscounted);
    g_GameScene->showAlert(getStringForIPhone("tErrorMsg_DiscountTimeOver"),
                           MenuHandler{g_GameScene, &GameScene::refreshUseItemForDiscountTimeOver});
}

void UI_ItemUnit::hideConfirmToBuy() {
    if (g_GameScene) {
        g_GameScene->hideAlert();
        g_GameScene->hideConfirmWithTitle();
    }
}

void UI_ItemUnit::hideNRefresh() {
    if (g_GameScene) {
        g_GameScene->hideAlert();
        g_GameScene->refreshFullPopupScrollsNItems();
    }
}
