/*
 * Builds the form for putting a piece on sale, in an old and a new market layout, and the form for
 * buying an offered piece. Rows are stacked from the bottom up: each row builder returns the y
 * where the next part starts, and addCommonParts puts the piece on top and fixes the size. The
 * chosen price or count is kept in price_, bounded by minimum_ and maximum_, and the text field
 * and slider are two views of it. refreshCostInfo sets those bounds in the new market and has to
 * run after the rows exist, because it writes into their widgets.
 */
#include "screens/market/UI_MarketRegistEquipment.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_Item.h"
#include "model/market/OM_EquipmentMarket.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "scene/CallIf.h"
#include "scene/SceneRefs.h"
#include "screens/competition/CompetitionDoor.h"
#include "screens/market/MarketDoor.h"
#include "screens/market/MarketRules.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/actions/FocusBlink.h"
#include "widgets/costs/UI_ProductionCostGold.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/text/UI_TextField.h"
#include "widgets/text/UI_TextFieldBox.h"

#include <algorithm>
#include <cmath>

namespace {

using View = UI_MarketRegistEquipment;

constexpr float kGap = 8;
constexpr float kInset = 16;
constexpr float kDividerWidth = 520;
constexpr float kOldFieldWidth = 200;
constexpr float kNewFieldWidth = 114;
constexpr Color3B kDisabledGrey{166, 166, 166};
constexpr Color3B kNoteGrey{201, 201, 201};
constexpr Color3B kItemNameColour{255, 232, 104};
constexpr int kCostPriority = -129;

// The number of digits, used as the input length of a field. Values below 1 count as 1, so 0 gives
// one digit and no minus sign is counted; 50000 gives 5.
int digitsOf(int value) {
    return static_cast<int>(std::to_string(std::max(value, 1)).size());
}

// Picks the first value for users whose language is of the short type. Without a user the second
// one is taken.
float shortOrLong(float shortWords, float otherwise) {
    return g_User && g_User->isShortLanguageType() ? shortWords : otherwise;
}

// The name as the form's title: with the step once the piece is intensified.
std::string titleOf(const OM_Equipment& piece, bool withStep) {
    // A piece at step 0 gets the plain title even when the step is wanted, so "+0" does not
    // appear.
    if (withStep && piece.step > 0)
        return formatText("%s +%d (%s)", piece.getEquipmentName(), piece.step, piece.getGradeText());
    return formatText("%s (%s)", piece.getEquipmentName(), piece.getGradeText());
}

// An item of -1 means "no item" and counts as 0 owned. The same holds without a country, so any
// positive need then looks unmet.
int ownedItems(int item) {
    return g_Country && item != -1 ? g_Country->getItemCount(item) : 0;
}

} // namespace

View* UI_MarketRegistEquipment::allocUI_MarketRegistEquipment(OM_Equipment* piece, const MenuHandler& onRegister) {
    if (!piece)
        return nullptr;
    return makeInit(&View::initUI_MarketRegistEquipment, piece, onRegister);
}

View* UI_MarketRegistEquipment::allocUI_MarketBuyEquipment(OM_EquipmentMarketForBuyer* offer,
                                                           const MenuHandler& onBuy) {
    if (!offer)
        return nullptr;
    return makeInit(&View::initUI_MarketBuyEquipment, offer, onBuy);
}

void UI_MarketRegistEquipment::initUI_MarketRegistEquipment(OM_Equipment* piece, const MenuHandler& onRegister) {
    piece_ = piece;
    equipmentId_ = piece->id;
    newMarket_ = isNewMarketForm();
    // piece_ and newMarket_ are set before this, as the rows and the common parts read them.
    const float y = newMarket_ ? addNewMarketRows(onRegister) : addOldMarketRows();
    addCommonParts(y, kRegistrationWidth, newMarket_);
    if (newMarket_)
        refreshCostInfo(-1);
}

void UI_MarketRegistEquipment::initUI_MarketBuyEquipment(OM_EquipmentMarketForBuyer* offer, const MenuHandler& onBuy) {
    // An offer is itself a piece of equipment, so it fills piece_ as well and addCommonParts can
    // draw it. A set offer_ also makes the title leave out the step.
    piece_ = offer;
    offer_ = offer;
    equipmentId_ = offer->id;
    newMarket_ = true;
    addCommonParts(addPurchaseRows(onBuy, kPurchaseWidth), kPurchaseWidth, true);
}

// --- The old market: a gold price and the commission ---

float UI_MarketRegistEquipment::addOldMarketRows() {
    const OM_Equipment* piece = piece_.get();
    minimum_ = setting(Setting::EquipmentPriceMin);
    maximum_ = setting(Setting::EquipmentPriceMax);
    // A piece with an id is valued by its own data; one with id -1 has only its type to go by, so
    // the table's price for that type is used.
    const int saleValue =
        piece->id != -1 ? UI_EquipmentCommon::getSalePrice(*piece) : baseTable().getEquipmentPriceWithType(piece->type);
    price_ = saleValue;

    float y = kGap;
    const float right = kRegistrationWidth - kInset;
    ExLabelTTF* caption = UI_Common::addLabel(this, getStringForIPhone("tStringCommission"), kAnchorBottomLeft,
                                              {kInset, y}, {.size = 24});
    UI_Common::addResourceIcon(this, Resource::Gold, kAnchorLeft, {rightOf(caption) + kGap, y + heightOf(caption) / 2},
                               0.7f);
    // Starts as "0", because the commission is worked out from the input field, which does not
    // exist yet.
    commissionLabel_ = UI_Common::addLabel(this, "0", kAnchorRight, {right, y + heightOf(caption) / 2}, {.size = 22});
    y = topOf(caption) + kGap;

    ExLabelTTF* priceCaption =
        UI_Common::addLabel(this, getStringForIPhone("tStringPrice"), kAnchorBottomLeft, {kInset, y}, {.size = 24});
    UI_TextFieldBox* box = UI_TextFieldBox::allocUI_TextFieldBox(kOldFieldWidth);
    place(this, box, kAnchorRight, {right, y + std::max(heightOf(box), heightOf(priceCaption)) / 2}, 1);
    UI_Common::addResourceIcon(this, Resource::Gold, kAnchorRight, {leftOf(box) - kGap, box->position().y}, 0.7f);
    inputBox_ = box;
    field_ = addNumberField(box, saleValue, maximum_);
    // Only now can getCommission read a price; called before field_ was set, it would have reset
    // price_ to 0.
    if (commissionLabel_)
        commissionLabel_->setText(std::to_string(getCommission()));
    return std::max(topOf(priceCaption), topOf(box)) + kGap;
}

// Puts a number field over the given box and reports its changes to changedTextField. largest only
// limits how many digits can be typed; the true bounds are applied when the value is read or
// changed.
UI_TextField* UI_MarketRegistEquipment::addNumberField(Node* box, int value, int largest) {
    UI_TextField* field = UI_TextField::addOverBox(box, this);
    field->setTextFieldWithNumber(value, UI_TextField::getTextFieldRect(box), digitsOf(largest),
                                  {this, &View::changedTextField});
    field->setInvokeOnHide(true);
    return field;
}

// --- The new market: the fee, the cost item and its count ---

float UI_MarketRegistEquipment::addNewMarketRows(const MenuHandler& onRegister) {
    const float width = kRegistrationWidth;
    float y = kGap;
    ExLabelTTF* explanation =
        UI_Common::addLabel(this, getStringForIPhone_DBFirst("tST_20151019_014"), kAnchorBottomLeft, {kInset, y},
                            {.size = shortOrLong(16, 14), .width = width - 2 * kInset});
    y = topOf(explanation) + kGap;

    // The fee.
    int feeItem = -1;
    int feeQuantity = 0;
    if (g_pResourceMarketSettingHeader && g_pResourceMarketSettingHeader->feeQuantity > 0 &&
        g_pResourceMarketSettingHeader->feeItemId != -1) {
        feeItem = g_pResourceMarketSettingHeader->feeItemId;
        feeQuantity = g_pResourceMarketSettingHeader->feeQuantity;
    }
    registerButton_ = UI_Common::addNewButton(this, "tButtonTextRegister", ButtonLook::Small, 186, onRegister,
                                              kAnchorBottomRight, {width - kInset, y}, {.priority = kCostPriority});
    const float feeMiddle = y + heightOf(registerButton_) / 2;
    Sprite* feeIcon = UI_EquipmentCommon::addItemIcon(this, feeItem, kAnchorLeft, {kInset, feeMiddle}, 0.7f);
    ExLabelTTF* feeCaption = UI_Common::addLabel(this, getStringForIPhone("tStringCommission"), kAnchorLeft,
                                                 {(feeIcon ? rightOf(feeIcon) : kInset) + 4, feeMiddle}, {.size = 18});
    Node* feeBox = UI_Common::makeHorizonBox("ui_Full_black_resource.png", 60);
    place(this, feeBox, kAnchorLeft, {rightOf(feeCaption) + kGap, feeMiddle});
    const bool feeShort = ownedItems(feeItem) < feeQuantity;
    UI_Common::addLabel(feeBox, formatText("%d", feeQuantity), kAnchorCentre, feeBox->contentSize().centre(),
                        {.colour = UI_ProductionCostGold::getCostColor(feeShort)});
    if (feeItem != -1)
        UI_Common::addLabel(this, OM_Item::getItemName(feeItem), kAnchorLeft, {rightOf(feeBox) + kGap, feeMiddle},
                            {.size = 16,
                             .width = leftOf(registerButton_) - rightOf(feeBox) - 2 * kGap,
                             .height = 22,
                             .shrinkToFit = true});
    y = std::max(topOf(registerButton_), topOf(feeBox)) + kGap;
    // Being short is not enough to block the form: with 2 owned of a fee of 5 the number is
    // coloured as short, but the button is disabled only if the fee has no positive jewel price
    // either.
    if (feeShort && baseTable().getItem2Jewel(feeItem, feeQuantity) <= 0) {
        ExLabelTTF* warning =
            UI_Common::addLabel(this, getStringForIPhone_DBFirst("tST_20151019_015"), kAnchorBottomLeft, {kInset, y},
                                {.size = shortOrLong(16, 14), .colour = kNoteGrey, .width = width - 2 * kInset});
        y = topOf(warning) + kGap;
        registerButton_->setEnabled(false);
        feeShortForGood_ = true; // stays disabled whatever is chosen
    }

    // The cost item and its count.
    UI_EquipmentIcon* costBox =
        place(this, UI_EquipmentIcon::allocUI_ItemIcon(-1), kAnchorBottomLeft, {kInset, y + 24}, 1);
    costItemIcon_ = costBox;
    UI_Common::addTapArea(costBox, saleCostChooser(), {.info = this, .priority = kCostPriority});
    Sprite* focus = addSprite(this, "ui_Full_inven_equipedBox_sel.png", kAnchorCentre,
                              costBox->position() + Point{widthOf(costBox) / 2, heightOf(costBox) / 2}, 2);
    if (focus)
        startFocusBlink(focus);
    focusFrame_ = focus;
    const float costMiddle = y + 24 + heightOf(costBox) / 2;
    ExLabelTTF* caption = UI_Common::addLabel(this, getStringForIPhone_DBFirst("tST_20151019_007"), kAnchorLeft,
                                              {rightOf(costBox) + kGap, costMiddle + 20});
    UI_TextFieldBox* box = UI_TextFieldBox::allocUI_TextFieldBox(kNewFieldWidth);
    place(this, box, kAnchorLeft, {rightOf(caption) + kGap, costMiddle + 20}, 1);
    inputBox_ = box;
    // A placeholder of one digit, since no cost item is chosen yet; refreshCostInfo sets the real
    // value and input limit.
    field_ = addNumberField(box, 0, 1);

    auto* slider = ExSlider::sliderWithBackgroundSpriteFrameName("ui_amountGauge_back_02.png", "ui_amountGauge_btn.png",
                                                                 "ui_amountGauge_color2.png", 0.8f);
    place(this, slider, kAnchorLeft, {rightOf(costBox) + kGap + 30, costMiddle - 20}, 1);
    slider->setValueHandler([this](float value) { observeValueForKeyPath(value); });
    // Disabled until a cost item with a real range is chosen.
    slider->setEnabled(false);
    slider_ = slider;
    // The ends of the range, under the arrows that mark them.
    const auto addEnd = [&](float x, Weak<ExLabelTTF>& number) {
        addSprite(this, "timedungeon_redarrow.png", kAnchorTop, {x, bottomOf(slider)}, 2);
        number =
            UI_Common::addLabel(this, "", kAnchorTop, {x, bottomOf(slider) - 14}, {.size = 14, .colour = kNoteGrey});
    };
    // The arrows mark the ends of the slider's inner track, not of the whole widget, so they line
    // up with the smallest and largest count. Their numbers start empty and are filled in by
    // refreshCostInfo.
    addEnd(leftOf(slider) + slider->getInnerSpritePosition().x, minimumNumber_);
    addEnd(leftOf(slider) + slider->getInnerSpritePosition().x + slider->getInnerSpriteWidth(), maximumNumber_);
    y = std::max(topOf(costBox), topOf(box)) + kGap + 8;

    ExLabelTTF* name =
        UI_Common::addLabel(this, "", kAnchorBottomLeft, {kInset, y}, {.size = 18, .colour = kItemNameColour});
    itemNameLabel_ = name;
    y += 26;
    ExLabelTTF* choose = UI_Common::addLabel(this, getStringForIPhone_DBFirst("tST_20151019_006"), kAnchorBottomLeft,
                                             {kInset, y}, {.size = 16, .width = width - 2 * kInset});
    return topOf(choose) + kGap;
}

float UI_MarketRegistEquipment::addPurchaseRows(const MenuHandler& onBuy, float width) {
    const OM_EquipmentMarketForBuyer* offer = offer_.get();
    float y = kGap;
    UI_Button* buy = UI_Common::addNewButton(this, "tButtonTextBuy", ButtonLook::Small, 186, onBuy, kAnchorBottomRight,
                                             {width - kInset, y}, {.priority = kCostPriority});
    registerButton_ = buy;
    // The jewel cost appears only when no free trades are left and a further trade has a price.
    // Without a settings header it is left out.
    if (g_pResourceMarketSettingHeader && g_pResourceMarketSettingHeader->getRemainTradeCount() <= 0 &&
        setting(Setting::MarketTradeJewelCost) > 0) {
        auto* jewels = UI_ProductionCostResource::allocUI_ProductionCostResource(
            Resource::Jewel, setting(Setting::MarketTradeJewelCost), {.small = true});
        place(this, jewels, kAnchorRight, {leftOf(buy) - kGap, y + heightOf(buy) / 2}, 1);
        jewelCost_ = jewels;
        UI_Common::addLabel(this, getStringForIPhone_DBFirst("tST_20151019_010"), kAnchorRight,
                            {leftOf(jewels) - kGap, y + heightOf(buy) / 2}, {.size = 18});
        // Needs jewelCost_, which is why that is assigned first.
        refreshCostJewel();
    }
    y = topOf(buy) + kGap;

    // Same rule as for the fee: a shortage colours the number, and only a shortage without a
    // positive jewel price adds the warning and disables the button.
    const bool costShort = ownedItems(offer->costItemId) < offer->price;
    Sprite* icon = UI_EquipmentCommon::addItemIcon(this, offer->costItemId, kAnchorBottomLeft, {kInset, y}, 0.8f);
    const float middle = y + (icon ? heightOf(icon) : 40) / 2;
    Node* box = UI_Common::makeHorizonBox("ui_Full_black_resource.png", 80);
    place(this, box, kAnchorLeft, {(icon ? rightOf(icon) : kInset) + kGap, middle});
    UI_Common::addLabel(box, formatText("%d", offer->price), kAnchorCentre, box->contentSize().centre(),
                        {.colour = UI_ProductionCostGold::getCostColor(costShort)});
    if (offer->costItemId != -1)
        UI_Common::addLabel(this, OM_Item::getItemName(offer->costItemId), kAnchorLeft, {rightOf(box) + kGap, middle},
                            {.colour = kItemNameColour});
    // Without an icon the box alone decides how high this row is.
    y = std::max(icon ? topOf(icon) : y, topOf(box)) + kGap;
    if (costShort && baseTable().getItem2Jewel(offer->costItemId, offer->price) <= 0) {
        ExLabelTTF* warning =
            UI_Common::addLabel(this, getStringForIPhone_DBFirst("tST_20151019_015"), kAnchorBottomLeft, {kInset, y},
                                {.size = 16, .colour = kNoteGrey, .width = width - 2 * kInset});
        y = topOf(warning) + kGap;
        buy->setEnabled(false);
    }
    ExLabelTTF* caption =
        UI_Common::addLabel(this, getStringForIPhone_DBFirst("tST_20151019_007"), kAnchorBottomLeft, {kInset, y});
    return topOf(caption) + kGap;
}

// Draws the piece above the rows that end at y, then sizes the form. The text is stacked upward as
// well, with bonuses lowest, then the stats, then the name; the background comes last because the
// total height is known only then, and goes behind the rest with order -1.
void UI_MarketRegistEquipment::addCommonParts(float y, float width, bool withDivider) {
    OM_Equipment* piece = piece_.get();
    if (withDivider)
        y = addHorizonDivider(std::min(kDividerWidth, width - 2 * kInset), this, kAnchorBottom, {width / 2, y}) + kGap;
    Node* parts = makeNode();
    UI_EquipmentIcon* icon =
        UI_EquipmentCommon::addEquipmentIcon(parts, piece, "ui_Full_inven_equipedBox.png", kAnchorBottomLeft, {});
    // Text starts to the right of the icon; 88 stands in for the icon's width if there is none.
    const float textLeft = (icon ? widthOf(icon) : 88) + kInset;
    float textY = 0;
    if (piece->getEquipmentBonusCount() > 0)
        textY += UI_EquipmentCommon::addEquipSkillDesc(parts, piece->bonuses.get(), width - textLeft - kInset,
                                                       {textLeft, textY});
    textY += UI_EquipmentCommon::addEquipStat(parts, piece, {textLeft, textY});
    ExLabelTTF* name = UI_Common::addLabel(parts, titleOf(*piece, offer_ == nullptr), kAnchorBottomLeft,
                                           {textLeft, textY + 4}, {.colour = piece->getGradeColor()});
    const float top = std::max(topOf(name), icon ? heightOf(icon) : 0.0f);
    // The icon was added at the bottom and is now lifted to share its top with the text: with a
    // top of 120 and an icon of 88 it moves up to y = 32.
    if (icon)
        icon->setPosition({0, top - heightOf(icon)});
    parts->setContentSize({width, top});
    place(this, parts, kAnchorBottomLeft, {kInset, y}, 1);
    const float height = y + top + kGap;
    setContentSize({width, height});
    Node* background = UI_Common::makeVerticalBox("ui_2Dpop_contentBox", height);
    stretchTo(background, {width, height});
    place(this, background, kAnchorBottomLeft, {}, -1);
}

// --- Values ---

UI_TextField* UI_MarketRegistEquipment::field() const {
    return field_.get();
}

OM_EquipmentMarketForBuyer* UI_MarketRegistEquipment::getEquipmentMarketForBuyer() const {
    return offer_.get();
}

// Packs the cost item and its count into one number: item 321 with a count of 50 gives 32,100,050.
// The two parts can be told apart only while the count stays below 100,000.
int UI_MarketRegistEquipment::getPriceForNewMarket() const {
    return costItemId_ * 100'000 + price_;
}

// The old market rows do not set registerButton_, so this is false for that form.
bool UI_MarketRegistEquipment::isRegisterEnabled() const {
    return registerButton_ && registerButton_->isEnabled();
}

// Brings price_ up to date from the text. With bounds of 100 and 5000, typing 40 gives 100 and
// 9000 gives 5000; with a minimum of 0 a typed 0 becomes 1. The upper bound is applied last, so
// with a maximum of 0 the result is 0. Without a field the price is 0.
void UI_MarketRegistEquipment::getValue() {
    UI_TextField* input = field();
    if (!input) {
        price_ = 0;
        return;
    }
    // The keypad is closed before the text is read, because the field is set to invoke its handler
    // on hiding, and that may still correct the text.
    input->hideKeyPad();
    int value = input->getInputValue();
    if (value < minimum_ || value < 1)
        value = minimum_ > 0 && value < minimum_ ? minimum_ : 1;
    price_ = std::min(value, maximum_);
}

// More than a getter: through getValue it closes the keypad and overwrites price_.
std::int64_t UI_MarketRegistEquipment::getCommission() {
    getValue();
    return marketCommission(price_);
}

// Switches the new market form to the cost item at this index and starts its count at the minimum.
// Without a settings header everything stays as it was. A range of 10 to 60 gives sliderBase_ 10
// and sliderRange_ 50; if both ends are equal the count is fixed, so field and slider are disabled
// and the box is greyed.
void UI_MarketRegistEquipment::refreshCostInfo(int slot) {
    if (!g_pResourceMarketSettingHeader)
        return;
    const OM_ResourceMarketSettingHeader::CostItem cost = g_pResourceMarketSettingHeader->getCostItemWithIndex(slot);
    costItemId_ = cost.itemId;
    minimum_ = cost.minimum;
    maximum_ = cost.maximum;
    price_ = sliderBase_ = minimum_;
    sliderRange_ = maximum_ - minimum_;
    const bool ranged = sliderRange_ > 0;
    if (UI_TextField* input = field()) {
        input->setTextFieldMaxInputLength(std::max(maximum_, 1));
        input->setTextFieldText(formatText("%d", price_));
        input->setEnable(ranged);
    }
    if (slider_) {
        // Base, range and price are already the new ones here, so a slider callback caused by this
        // would compute the minimum again and change nothing.
        slider_->setValue(0);
        slider_->setEnabled(ranged);
    }
    callIf(inputBox_, &Node::setColor, ranged ? kWhite : kDisabledGrey);
    callIf(minimumNumber_, &ExLabelTTF::setText, formatText("Min %d", minimum_));
    callIf(maximumNumber_, &ExLabelTTF::setText, formatText("Max %d", maximum_));
    if (costItemId_ != -1) {
        callIf(itemNameLabel_, &ExLabelTTF::setText, OM_Item::getItemName(costItemId_));
        if (UI_EquipmentIcon* old = costItemIcon_.get()) {
            // The icon is replaced as a whole, so the new one needs the old one's anchor and
            // position and a tap area of its own. It is added before the old one is removed, while
            // old->parent() can still be asked.
            UI_EquipmentIcon* icon = UI_EquipmentIcon::allocUI_ItemIcon(costItemId_);
            icon->setAnchor(old->anchor());
            icon->setPosition(old->position());
            old->parent()->addChild(icon, 1);
            UI_Common::addTapArea(icon, saleCostChooser(), {.info = this, .priority = kCostPriority});
            old->removeFromParent();
            costItemIcon_ = icon;
        }
        // The blinking frame only invites the first choice, so it goes once an item is chosen.
        callIf(focusFrame_, &Node::setVisible, false);
    }
    if (registerButton_ && !feeShortForGood_)
        registerButton_->setEnabled(price_ != 0 && costItemId_ != -1);
}

// Turns the slider's position into a count. With base 10 and range 50, a value of 0.25 gives 12.5,
// which is rounded to 13 and makes 23. The result is kept within the bounds.
void UI_MarketRegistEquipment::observeValueForKeyPath(double value) {
    const int quantity =
        std::max(std::min(sliderBase_ + static_cast<int>(std::lround(value * sliderRange_)), maximum_), minimum_);
    // Small movements often round to the same count; stopping here avoids rewriting the text and
    // ends any echo from a slider set by code.
    if (quantity == price_)
        return;
    price_ = quantity;
    callIf(field_, &UI_TextField::setTextFieldText, formatText("%d", price_));
}

// Brings typed input into the bounds and carries it over to slider, text and price_.
void UI_MarketRegistEquipment::applyTextFieldChange(UI_TextField* input) {
    if (!input)
        return;
    int value = input->getInputValue();
    // Taking the smaller of both bounds keeps a low value from being raised above the maximum,
    // should the minimum be the larger one.
    value = value < minimum_ ? std::min(minimum_, maximum_) : std::min(value, maximum_);
    // The inverse of observeValueForKeyPath: a count of 35 with base 10 and range 50 puts the
    // slider at 0.5. The old market has no slider, and the range test avoids a division by zero.
    if (slider_ && sliderRange_ > 0)
        slider_->setValue(static_cast<double>(value - sliderBase_) / sliderRange_);
    // Text and price are written after the slider, so the typed count is the last one stored,
    // whatever a slider callback may have set.
    input->setTextFieldText(formatText("%d", value));
    price_ = value;
}

void UI_MarketRegistEquipment::changedTextField(Node* sender) {
    UI_TextField* input = field();
    if (!input)
        return;
    // With equal bounds there is nothing to choose, so the text is put back to the stored price.
    if (minimum_ == maximum_) {
        input->setTextFieldText(formatText("%d", price_));
        return;
    }
    applyTextFieldChange(dynamic_cast<UI_TextField*>(sender) ? dynamic_cast<UI_TextField*>(sender) : input);
    // Uses price_ directly instead of getCommission, which would close the keypad while the player
    // is still typing.
    if (!newMarket_ && commissionLabel_)
        commissionLabel_->setText(std::to_string(marketCommission(price_)));
}

// Colours the cost as short when the jewels do not cover it or there is no country. It does
// nothing while no jewel cost is shown, so it can be called after any change of jewels.
void UI_MarketRegistEquipment::refreshCostJewel() {
    if (jewelCost_)
        jewelCost_->setCostColor(!g_Country || g_Country->jewels < setting(Setting::MarketTradeJewelCost));
}

void UI_MarketRegistEquipment::setViewControlTargetForTextField(Node* target) {
    callIf(field_, &UI_TextField::setViewControlTargetForTextField, target);
}

void UI_MarketRegistEquipment::resetTextFieldPosition() {
    callIf(field_, &UI_TextField::resetTextFieldPosition);
}

// The keypad is closed while the field can still be reached, before the base class cleans up.
void UI_MarketRegistEquipment::onCleanUp() {
    callIf(field_, &UI_TextField::hideKeyPad);
    Node::onCleanUp();
}

// A separate node with the piece's icon, bonuses, stats and name, for use outside the form.
// Without a piece it is an empty node rather than null. The name leaves out the step and shrinks
// to the width beside the icon.
Node* UI_MarketRegistEquipment::makeEquipmentInfoNode(OM_Equipment* piece, float width) {
    Node* node = makeNode();
    if (!piece)
        return node;
    UI_EquipmentIcon* icon =
        UI_EquipmentCommon::addEquipmentIcon(node, piece, "ui_Full_inven_equipedBox.png", kAnchorTopRight, {});
    const float iconWidth = icon ? widthOf(icon) : 0;
    const float textLeft = kInset + iconWidth;
    float y = kInset;
    if (piece->getEquipmentBonusCount() > 0)
        y += UI_EquipmentCommon::addEquipSkillDesc(node, piece->bonuses.get(), width - iconWidth, {textLeft, y});
    y += UI_EquipmentCommon::addEquipStat(node, piece, {textLeft, y});
    const ExLabelTTF* name = UI_Common::addLabel(
        node, titleOf(*piece, false), kAnchorBottomLeft, {textLeft, y},
        {.colour = piece->getGradeColor(), .width = width - kInset - iconWidth - kGap, .shrinkToFit = true});
    const float top = topOf(name) + kGap;
    // The icon is anchored at its top right corner, so this x puts its left edge at 0, and top -
    // kGap is the upper edge of the name.
    if (icon)
        icon->setPosition({iconWidth, top - kGap});
    node->setContentSize({width, top});
    return node;
}
