/*
 * Lets the player choose a resource, a quantity and a unit price for a market sale, and shows the
 * total price and the commission as the numbers change. Each number control keeps a slider, a text
 * field and a Max button in step around one value. The control reports that value to its parent
 * view, which stores it by kind and works out both totals again. Choosing another resource gives
 * both controls new limits and returns them to their minimum. The controls find the view through
 * their parent link, so their reports reach it only once they are placed directly in it.
 */
#include "screens/market/UI_MarketRegistResource.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/market/OM_ResourceMarketSetting.h"
#include "scene/CallIf.h"
#include "screens/market/MarketRules.h"
#include "tables/OM_BaseTable.h"
#include "tables/PictureNames.h"
#include "tables/Settings.h"
#include "widgets/UI_Common.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/text/TextInput.h"
#include "widgets/text/UI_TextField.h"

#include <algorithm>
#include <cmath>

namespace {

using Unit = UI_MarketRegistResourceUnit;
using View = UI_MarketRegistResource;

constexpr float kGap = 8;
constexpr float kInset = 8;
constexpr float kFieldWidth = 170;
constexpr int kResourceTypes = 7;
constexpr Color3B kDisabledGrey{166, 166, 166};
constexpr Color3B kNoteGrey{201, 201, 201};

// A maximum of 0 means that nothing can be entered, and the number control greys itself out for
// it.
struct Limits {
    int minimum = 1;
    int step = 1;
    int maximum = 0;
};

// The quantity's most is also what the city has, in whole steps.
Limits quantityLimits(int type) {
    // A row for the resource type takes precedence; the general settings stand in when the table
    // or the row is absent.
    const OM_ResourceMarketSetting* row =
        g_pResourceMarketSettingHeader ? g_pResourceMarketSettingHeader->getResourceMarketSetting(type) : nullptr;
    Limits limits{row ? row->quantityMin() : setting(Setting::MarketQuantityMin),
                  row ? row->quantityStep() : setting(Setting::MarketQuantityStep),
                  row ? row->quantityMax() : setting(Setting::MarketQuantityMax)};
    const OM_City* city = currentCity();
    const int stock = city ? city->getResourceQty(type) : 0;
    // Keeps the division below from failing on a step of 0.
    const int step = std::max(limits.step, 1);
    // Integer division drops the part step: with a step of 100, a table maximum of 5000 and a
    // stock of 1250 the result is 1200. A stock of 80 gives 0, as does having no city.
    limits.maximum = step * (std::min(limits.maximum, stock) / step);
    return limits;
}

// Unlike the quantity, the price maximum is neither tied to the stock nor cut to whole steps here;
// the control rounds it when it applies the field.
Limits unitPriceLimits(int type) {
    const OM_ResourceMarketSetting* row =
        g_pResourceMarketSettingHeader ? g_pResourceMarketSettingHeader->getResourceMarketSetting(type) : nullptr;
    return {row ? row->unitPriceMin() : setting(Setting::MarketPriceMin),
            row ? row->unitPriceStep() : setting(Setting::MarketPriceStep),
            row ? row->unitPriceMax() : setting(Setting::MarketPriceMax)};
}

// Counts decimal digits, so 1200 gives 4. Values below 1 count as one digit, which leaves the
// field room for a "0" when the maximum is 0.
int digitsOf(int value) {
    return static_cast<int>(std::to_string(std::max(value, 1)).size());
}

} // namespace

// --- One number ---

Unit* UI_MarketRegistResourceUnit::allocUI_MarketRegistResourceUnit(int kind, int minimum, int maximum, int step,
                                                                    float fieldWidth, ColorLayer* host) {
    return makeInit(&Unit::initUI_MarketRegistResourceUnit, kind, minimum, maximum, step, fieldWidth, host);
}

void UI_MarketRegistResourceUnit::initUI_MarketRegistResourceUnit(int kind, int minimum, int maximum, int step,
                                                                  float fieldWidth, ColorLayer* host) {
    kind_ = kind;
    minimum_ = std::max(minimum, 1);
    // The step is never smaller than the minimum: a minimum of 100 with a step of 10 moves in
    // steps of 100. As the minimum is at least 1, step_ can be divided by without a check.
    step_ = std::max(step, minimum_);
    maximum_ = maximum;
    value_ = minimum_;

    // The layout grows upwards from this button, whose height sets the position of the slider and
    // the box.
    maxButton_ = UI_Common::addNumberButton(this, "ui_Full_hero_stetBtn_max", maximum_, {this, &Unit::selectorMax},
                                            kAnchorBottomRight, {kWidth - kInset, kGap});
    const float middle = kGap + heightOf(maxButton_) / 2;
    UI_Common::addLabel(this, getStringForIPhone("tStringMax"), kAnchorRight, {leftOf(maxButton_) - 4, middle},
                        {.size = 18, .colour = kNoteGrey});
    auto* slider = ExSlider::sliderWithBackgroundSpriteFrameName("ui_amountGauge_back_02.png", "ui_amountGauge_btn.png",
                                                                 "ui_amountGauge_color2.png", 0.8f);
    place(this, slider, kAnchorLeft, {kInset, middle + heightOf(maxButton_) / 2 + 16}, 1);
    slider->setValueHandler([this](float value) { observeValueForKeyPath(value); });
    slider_ = slider;
    Sprite* box = addSprite(this, "ui_enterbox_white.png", kAnchorLeft, {rightOf(slider) + kGap, slider->position().y});
    if (box) {
        box->setScaleX(fieldWidth / std::max(box->contentWidth(), 1.0f));
        // The box stands taller than the slider: the row rises until the box clears the Max button.
        const float rise = topOf(maxButton_) + kGap - (box->position().y - heightOf(box) / 2);
        // Slider and box rise by the same amount, so their centres stay level.
        if (rise > 0) {
            slider->setPositionY(slider->position().y + rise);
            box->setPositionY(box->position().y + rise);
        }
    }
    inputBox_ = box;
    const std::string caption = getStringForIPhone(kind == Quantity ? "tMySaleList_Quantity" : "tMySaleList_UnitPrice");
    caption_ = UI_Common::addLabel(this, formatText(caption, minimum_), kAnchorBottomLeft,
                                   {kInset, std::max(topOf(slider), box ? topOf(box) : 0.0f) + 4}, {.size = 22});
    setContentSize({kWidth, topOf(caption_)});
    if (box) {
        // The field is laid over the box, so it is made after the box has its final width and
        // height. Without the box picture there is no field, which is why the other methods check
        // field_ or go through callIf.
        field_ = UI_TextField::addOverBox(box, nullptr, host);
        field_->setTextFieldWithNumber(minimum_, UI_TextField::getTextFieldRect(box), digitsOf(maximum_),
                                       {this, &Unit::changedTextField});
        field_->setInvokeOnHide(true);
        field_->setHint(caption_->text());
    }
    showEnabled();
}

void UI_MarketRegistResourceUnit::showEnabled() {
    const bool enabled = maximum_ > 0;
    if (slider_)
        slider_->setEnabled(enabled);
    if (maxButton_)
        maxButton_->setEnabled(enabled);
    if (field_)
        field_->setEnable(enabled);
    callIf(inputBox_, &Node::setColor, enabled ? kWhite : kDisabledGrey);
}

// Applies the same floors as the initialiser, then starts again from the minimum, so an amount
// entered for the previous resource is dropped.
void UI_MarketRegistResourceUnit::setUnitData(int minimum, int maximum, int step) {
    minimum = std::max(minimum, 1);
    step_ = std::max(step, minimum);
    if (maximum != maximum_) {
        maximum_ = maximum;
        callIf(maxButton_, &UI_Button::setButtonNumber, maximum_, std::nullopt);
    }
    if (minimum != minimum_) {
        minimum_ = minimum;
        const std::string caption =
            getStringForIPhone(kind_ == Quantity ? "tMySaleList_Quantity" : "tMySaleList_UnitPrice");
        callIf(caption_, &ExLabelTTF::setText, formatText(caption, minimum_));
    }
    value_ = minimum_;
    // The slider works in fractions of the maximum: 100 of 1200 is about 0.083. The check avoids
    // dividing by zero when nothing can be entered.
    if (slider_)
        slider_->setValue(maximum_ > 0 ? static_cast<double>(minimum_) / maximum_ : 0);
    if (field_) {
        field_->setTextFieldMaxInputLength(std::max(maximum_, 1));
        field_->setTextFieldText(formatText("%d", minimum_));
    }
    showEnabled();
    // Reads the field back through the usual clamping and reports to the view. With a maximum of 0
    // and the keypad hidden, this brings the minimum set above down to 0.
    changedTextField(field_.get());
    callIf(maxButton_, &UI_Button::setButtonNumber, maximum_, std::nullopt);
}

// Turns the slider's fraction into an amount and rounds it down to a step: 0.53 of 1200 is 636,
// which becomes 600 with a step of 100. The closing call to changedTextField then moves the slider
// to the matching 0.5.
void UI_MarketRegistResourceUnit::observeValueForKeyPath(double value) {
    int amount = static_cast<int>(std::lround(maximum_ * value));
    amount = std::min(amount, maximum_);
    if (amount == 0)
        amount = 1;
    amount = step_ * (amount / step_);
    value_ = amount;
    callIf(field_, &UI_TextField::setTextFieldText, formatText("%d", amount));
    tellParent();
    changedTextField(field_.get());
}

// While the keypad is open the amount is only kept at 1 or more, so a half-typed number is not
// forced into range. The range and the step apply once it is hidden: 1250 with a maximum of 1200
// stays 1250 during typing and then becomes 1200. Until then value_ may lie outside the limits.
void UI_MarketRegistResourceUnit::applyTextFieldChange(UI_TextField* field) {
    if (!field)
        return;
    int amount = std::max(field->getInputValue(), 1);
    if (field->isKeyboardHidden()) {
        // The maximum is applied last and so wins over a larger minimum; a maximum of 0 always
        // yields 0.
        amount = std::min(std::max(amount, minimum_), maximum_);
        amount = step_ * (amount / step_);
        if (amount <= 0) {
            callIf(slider_, &ExSlider::setValue, 0.0);
            field->setTextFieldText("0");
            value_ = 0;
            return;
        }
    }
    // A number still being typed can exceed the maximum, so the fraction is capped at 1.
    if (slider_)
        slider_->setValue(maximum_ > 0 ? std::min(static_cast<double>(amount) / maximum_, 1.0) : 0);
    field->setTextFieldText(formatText("%d", amount));
    value_ = amount;
}

// A sender that is not a text field is replaced by the current global target, and a field
// belonging to another control is left alone. The report that counts is the last one, since value_
// may change in between.
void UI_MarketRegistResourceUnit::changedTextField(Node* sender) {
    tellParent();
    auto* field = dynamic_cast<UI_TextField*>(sender);
    if (!field)
        field = g_uiTextFieldTarget.get();
    if (field == field_.get())
        applyTextFieldChange(field);
    tellParent();
}

void UI_MarketRegistResourceUnit::tellParent() {
    if (auto* view = dynamic_cast<View*>(parent()))
        view->changeValue(value_, kind_);
}

// Passing through changedTextField also rounds a maximum that is not a whole number of steps: 1050
// with a step of 100 ends as 1000 when the keypad is hidden.
void UI_MarketRegistResourceUnit::selectorMax() {
    callIf(slider_, &ExSlider::setValue, 1.0);
    callIf(field_, &UI_TextField::setTextFieldText, formatText("%d", maximum_));
    value_ = maximum_;
    changedTextField(field_.get());
}

// Hides the keypad and applies the field before reading, because value_ may still hold an
// unclamped number from typing.
int UI_MarketRegistResourceUnit::getValue() {
    hideKeyPad(true);
    return value_;
}

// Writes only the text; value_ and the slider follow when changedTextField reads the field.
// Capping while still unsigned keeps a huge argument from turning negative in the cast.
void UI_MarketRegistResourceUnit::setValue(unsigned value) {
    callIf(field_, &UI_TextField::setTextFieldText,
           formatText("%d", static_cast<int>(std::min<unsigned>(value, static_cast<unsigned>(std::max(maximum_, 0))))));
}

void UI_MarketRegistResourceUnit::hideKeyPad(bool apply) {
    if (!field_)
        return;
    field_->hideKeyPad();
    if (apply)
        changedTextField(field_.get());
}

// The view hands this layer to the second control as its host; it is null when the control has no
// field.
ColorLayer* UI_MarketRegistResourceUnit::getUIView() const {
    return field_ ? field_->getUIView() : nullptr;
}

// Rewrites the text from value_, so typed text that has not been applied is replaced.
void UI_MarketRegistResourceUnit::setViewControlTargetForTextField(Node* target) {
    callIf(field_, &UI_TextField::setViewControlTargetForTextField, target);
    callIf(field_, &UI_TextField::setTextFieldText, formatText("%d", value_));
}

void UI_MarketRegistResourceUnit::resetTextFieldPosition() {
    callIf(field_, &UI_TextField::resetTextFieldPosition);
}

// Reports the number again on entering the scene. This also fills the totals when there was no
// city at creation, as setResourceType then returns before it sets the controls.
void UI_MarketRegistResourceUnit::onEnter() {
    changedTextField(field_.get());
    Node::onEnter();
}

// --- The view ---

View* UI_MarketRegistResource::allocUI_MarketRegistResource() {
    return makeInit(&View::initUI_MarketRegistResource);
}

void UI_MarketRegistResource::initUI_MarketRegistResource() {
    const std::vector<int> types = marketResourceTypes();
    // The view opens on the first type that the market trades.
    const int first = types.empty() ? 1 : types.front();
    const Limits price = unitPriceLimits(first);
    const Limits quantity = quantityLimits(first);

    // Rows are built from the bottom up, and y is the lower edge of the next one. The helper below
    // advances it by reference, so the commission, added first, ends up lowest.
    float y = kGap;
    const auto addTotalRow = [&](std::string_view key, Weak<ExLabelTTF>& value) {
        ExLabelTTF* caption =
            UI_Common::addLabel(this, getStringForIPhone(key), kAnchorBottomLeft, {kInset, y}, {.size = 24});
        UI_Common::addResourceIcon(this, Resource::Gold, kAnchorLeft,
                                   {rightOf(caption) + kGap, y + heightOf(caption) / 2}, 0.7f);
        value =
            UI_Common::addLabel(this, "0", kAnchorRight, {kWidth - kInset, y + heightOf(caption) / 2}, {.size = 22});
        y = topOf(caption) + kGap;
    };
    addTotalRow("tStringCommission", commissionLabel_);
    addTotalRow("tStringPrice", totalLabel_);

    unitPriceControl_ = place(this,
                              Unit::allocUI_MarketRegistResourceUnit(Unit::UnitPrice, price.minimum, price.maximum,
                                                                     price.step, kFieldWidth, nullptr),
                              kAnchorBottomLeft, {0, y});
    y = topOf(unitPriceControl_) + kGap;
    // Must come after the unit price control, whose layer it takes as host.
    quantityControl_ =
        place(this,
              Unit::allocUI_MarketRegistResourceUnit(Unit::Quantity, quantity.minimum, quantity.maximum, quantity.step,
                                                     kFieldWidth, unitPriceControl_->getUIView()),
              kAnchorBottomLeft, {0, y});
    y = topOf(quantityControl_) + kGap;

    ExLabelTTF* caption =
        UI_Common::addLabel(this, getStringForIPhone("tStringResources"), kAnchorBottomLeft, {kInset, y}, {.size = 24});
    const float middle = y + heightOf(caption) / 2;
    icon_ = addSprite(this, getResourceSpriteFrameName(first), kAnchorLeft, {rightOf(caption) + kGap, middle}, 1);
    if (icon_)
        icon_->setScale(0.8f);
    Node* pager = setPageButton();
    place(this, pager, kAnchorRight, {kWidth - kInset, middle}, 1);
    resourceType_ = 0;
    // Comes after the name label and both controls exist, since callIf would pass over missing
    // ones and leave them unset.
    setResourceType(first);
    setContentSize({kWidth, std::max(topOf(caption), topOf(pager))});
}

// The tag tells selectorResourceType the direction: 0 steps back, 1 steps forward. The parts are
// first set side by side, then centred on the tallest.
Node* UI_MarketRegistResource::setPageButton() {
    Node* pager = makeNode();
    UI_Button* left = UI_Common::addButton(pager, "ui_territory_rotateBtn", {this, &View::selectorResourceType},
                                           kAnchorLeft, {}, {.tag = 0});
    Node* box = UI_Common::makeHorizonBox("ui_Full_black_resource.png", 150);
    place(pager, box, kAnchorLeft, {rightOf(left) + 10, 0});
    nameLabel_ = UI_Common::addLabel(box, "", kAnchorCentre, box->contentSize().centre(), {.size = 22});
    UI_Button* right = UI_Common::addButton(pager, "ui_territory_rotateBtn", {this, &View::selectorResourceType},
                                            kAnchorLeft, {rightOf(box) + 10, 0}, {.tag = 1});
    right->setFlipX(true);
    const float height = std::max({heightOf(left), heightOf(box), heightOf(right)});
    for (Node* node : {static_cast<Node*>(left), box, static_cast<Node*>(right)})
        node->setPositionY(height / 2);
    pager->setContentSize({rightOf(right), height});
    return pager;
}

void UI_MarketRegistResource::selectorResourceType(Node* sender) {
    const int tag = tagOf(sender);
    if (tag != 0 && tag != 1)
        return;
    // Special types are passed over; after a whole round the type stays.
    int type = resourceType_;
    for (int tries = 0; tries < kResourceTypes; ++tries) {
        // Types run from 1 to 7 and wrap round: back from 1 gives 7, forward from 7 gives 1.
        type = tag == 0 ? (type <= 1 ? kResourceTypes : type - 1) : (type >= kResourceTypes ? 1 : type + 1);
        if (baseTable().getSpecialFlag(type) == 0)
            return setResourceType(type);
    }
}

void UI_MarketRegistResource::setResourceType(int type) {
    if (type != resourceType_ && icon_)
        icon_->showFrame(getResourceSpriteFrameName(type), IfMissing::StayQuiet);
    resourceType_ = type;
    callIf(nameLabel_, &ExLabelTTF::setText, baseTable().getResourceTypeText(type));
    // Without a city only the icon and the name change; the controls keep their limits and
    // numbers.
    if (!currentCity())
        return;
    const Limits price = unitPriceLimits(type);
    const Limits quantity = quantityLimits(type);
    callIf(unitPriceControl_, &Unit::setUnitData, price.minimum, price.maximum, price.step);
    callIf(quantityControl_, &Unit::setUnitData, quantity.minimum, quantity.maximum, quantity.step);
}

// Called by the controls on every report, so the totals also follow a number while it is being
// typed.
void UI_MarketRegistResource::changeValue(int value, int kind) {
    if (kind == Unit::Quantity)
        quantity_ = value;
    else
        unitPrice_ = value;
    showTotals();
}

std::int64_t UI_MarketRegistResource::getPrice() const {
    // Widened before multiplying: 100000 units at 100000 each make 10000000000, more than a 32-bit
    // int holds.
    return std::int64_t{quantity_} * unitPrice_;
}

std::int64_t UI_MarketRegistResource::getCommission() const {
    return marketCommission(getPrice());
}

void UI_MarketRegistResource::showTotals() {
    callIf(totalLabel_, &ExLabelTTF::setText, std::to_string(getPrice()));
    callIf(commissionLabel_, &ExLabelTTF::setText, std::to_string(getCommission()));
}

void UI_MarketRegistResource::setViewControlTargetForTextField(Node* target) {
    callIf(unitPriceControl_, &Unit::setViewControlTargetForTextField, target);
    callIf(quantityControl_, &Unit::setViewControlTargetForTextField, target);
}

void UI_MarketRegistResource::resetTextFieldPosition() {
    callIf(unitPriceControl_, &Unit::resetTextFieldPosition);
    callIf(quantityControl_, &Unit::resetTextFieldPosition);
}

UI_TextField* UI_MarketRegistResourceUnit::field() const {
    return field_.get();
}
