/*
 * Builds a list row for one soldier type and keeps its chosen count in step with a
 * slider-and-field control, in a manage form and a transfer form. One initialiser serves both: it
 * reads the counts, derives the maximum from them, and only then makes the control with that
 * maximum. A change in the control runs through changed to setInitCount, which clamps the count,
 * redraws the standby figures as a preview and calls the refresh handler. The transfer form takes
 * both cities from the country's transfer ids, so these must be set before a row is made and
 * before resetMax is called.
 */
#include "screens/shared/rows/UI_SoldierUnitForTransfer.h"

#include "core/FontMetrics.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_SoldierOfCity.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "screens/kingdom/KingdomDoor.h"
#include "screens/troops/TroopDoor.h"
#include "tables/BuildingRoles.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/text/UI_TextField.h"

#include <algorithm>

namespace {

using Unit = UI_SoldierUnitForTransfer;

// The inner positions are measured from this width: the count control ends at 886 - (186 + 16) =
// 684, which leaves the right end to the Dismiss button or the other city's counts.
constexpr float kWidth = 886;
constexpr float kCountsWidth = 186;
constexpr float kGap = 8;
constexpr float kIconScale = 0.7f;
constexpr float kNumberScale = 0.8f;
constexpr int kCaptionSize = 18;
constexpr int kNameSize = 22;
constexpr float kStatPitch = 120;
constexpr float kDismissWidth = 144;
constexpr float kMinHeight = 150;
// Height above the row's bottom at which the count control is centred; the Dismiss button sits
// slightly lower.
constexpr float kControlMiddle = 32;
// The count's box ends this far from the row's right edge, in both forms: a count block's width and a margin.
constexpr float kEntryBoxRightInset = kCountsWidth + 16;
constexpr float kDismissDrop = 2;
constexpr float kNameDrop = 4;
constexpr float kSliderScale = 0.8f;
constexpr float kSliderGap = 24;
// The type's face stands this far left of where the slider begins.
constexpr float kIconBeforeSlider = 32;
constexpr int kNoSoldierDismissed = 51;
constexpr int kMonsterKind = 2;
// The order must match Counts::values, since makeCountBlock and makeSoldierCountInfo pair caption
// and number by index.
constexpr std::array kCountKeys{"tStringStandbySoldier", "tStringTraining", "tStringDeployed", "tStringHealing",
                                "tStringWounded"};

// Index 0 is the standing soldiers, the only count the row can spend; then training, deployed,
// healing and wounded.
struct Counts {
    std::array<int, 5> values{};
};

// Standing and wounded come from the type's record, the other three are asked of the city itself.
// So a city without a record for the type still shows those three, while no city at all gives five
// zeros.
Counts countsInCurrentCity(int type, int soldierClass) {
    Counts counts;
    const OM_City* city = currentCity();
    if (!city)
        return counts;
    if (const OM_SoldierOfCity* record = city->soldiers ? city->soldiers->getSoldier(type) : nullptr) {
        counts.values[0] = record->standing;
        counts.values[4] = record->wounded;
    }
    counts.values[1] = city->getTrainingCount(type);
    counts.values[2] = city->getDeployedCount(type, soldierClass);
    counts.values[3] = city->getHealingCount(type);
    return counts;
}

// A transfer's side shows what the transfer rows told of it; zeros without the city or its record.
Counts countsOfTransferRecord(const OM_City* city, int type) {
    Counts counts;
    if (const OM_SoldierOfCity* record = city && city->soldiers ? city->soldiers->getSoldier(type) : nullptr)
        counts.values = {record->standing, record->inTraining, record->deployed, record->beingHealed, record->wounded};
    return counts;
}

// An id of -1 means that no city is chosen.
OM_City* transferCity(std::int64_t id) {
    return g_Country && id != -1 ? g_Country->getCityByID(id) : nullptr;
}

struct TransferCities {
    OM_City* from = nullptr;
    OM_City* to = nullptr;
    // The same city on both sides does not count as a transfer, so the row's maximum is then 0.
    bool usable() const { return from && to && from != to; }
};

TransferCities transferCities() {
    if (!g_Country)
        return {};
    return {transferCity(g_Country->transferFromCityId), transferCity(g_Country->transferToCityId)};
}

// Humans and monsters have separate capacities. A city above its capacity gives 0, not a negative
// number: 500 places with 520 taken leave 0.
int freeSupplyOf(const OM_City& city, bool human) {
    const CityOverview& overview = city.overview;
    return std::max(human ? overview.soldierCapacity - overview.soldierSupply
                          : overview.monsterCapacity - overview.monsterSupply,
                    0);
}

// A type that takes no supply is held back by nothing but the standing soldiers.
int transferMaximum(int standing, int free, int weight) {
    // The division rounds down, so a soldier that fits only in part is left out: 40 standing, 100
    // free and a weight of 3 give min(40, 33) = 33. The test on weight also keeps a zero from
    // being a divisor, and the inner max is needed because resetMax may pass a free supply below
    // zero.
    return weight > 0 ? std::min(standing, std::max(free, 0) / weight) : standing;
}

// The five lines, the first on top; gives the standby caption and number to whoever keeps them.
Node* makeCountBlock(const Counts& counts, ExLabelTTF** standbyLabel, AtlasLabel** standbyNumber) {
    Node* block = makeNode();
    const float line = static_cast<float>(std::max(g_nFontHeight_18, 20));
    // Height grows upwards from the block's bottom, so the loop runs backwards: index 4 lands at y
    // = 0 and index 0, the standby line, on top at four line heights.
    for (int index = 4; index >= 0; --index) {
        const float y = static_cast<float>(4 - index) * line;
        ExLabelTTF* caption = UI_Common::addLabel(block, getStringForIPhone(kCountKeys[index]), kAnchorBottomLeft,
                                                  {0, y}, {.size = kCaptionSize, .colour = kLightGrey});
        AtlasLabel* number =
            UI_Common::addNumberWithValue(block, counts.values[index], kAnchorRight, {kCountsWidth, y + line / 2});
        if (number)
            number->setScale(kNumberScale);
        if (index == 0 && standbyLabel)
            *standbyLabel = caption;
        if (index == 0 && standbyNumber)
            *standbyNumber = number;
    }
    block->setContentSize({kCountsWidth, 5 * line});
    return block;
}

} // namespace

Unit* Unit::allocUI_SoldierUnitForManage(bool firstRow, Row soldier, int soldierType, ColorLayer* textLayer) {
    return makeInit(&Unit::initUI_SoldierUnit, firstRow, true, soldier, soldierType, textLayer);
}

Unit* Unit::allocUI_SoldierUnitForTransfer(bool firstRow, Row soldier, int soldierType, ColorLayer* textLayer) {
    return makeInit(&Unit::initUI_SoldierUnit, firstRow, false, soldier, soldierType, textLayer);
}

// The help's own form: wider and smaller than a row's, white, and titled.
Node* Unit::makeSoldierCountInfo(int soldierType, int soldierClass) {
    constexpr float kInfoWidth = 250;
    constexpr int kInfoFontSize = 16;
    // These are the current city's counts even when the help is opened from a row about another
    // city.
    const Counts counts = countsInCurrentCity(soldierType, soldierClass);
    Node* info = makeNode();
    float y = 0;
    for (int index = 4; index >= 0; --index) {
        const Size caption = UI_Common::addStatLabel(info, getStringForIPhone(kCountKeys[index]), kAnchorBottomLeft,
                                                     {0, y}, kWhite, kInfoFontSize);
        UI_Common::addNumberWithValue(info, counts.values[index], kAnchorRight, {kInfoWidth, y + caption.height / 2});
        // Each line is as high as its caption measured, so the loop's final y is where the title
        // begins.
        y += caption.height;
    }
    const Node* title = UI_Common::addLabel(info, getStringForIPhoneWithColon("tStringHelp_Soldier_CountInfo"),
                                            kAnchorBottomLeft, {0, y}, {.size = kInfoFontSize});
    info->setContentSize({kInfoWidth, y + heightOf(title) + kGap});
    return info;
}

// The order matters: the maximum is worked out before the control is made, and the control is
// placed before the icon, name and supply cost, which take their positions from it.
void Unit::initUI_SoldierUnit(bool firstRow, bool manage, Row soldier, int soldierType, ColorLayer* textLayer) {
    soldierType_ = soldierType;
    supplyWeight_ = soldier.getInt(SoldierCol::SupplyWeight);
    const int soldierClass = soldier.getInt(SoldierCol::Class);
    const bool human = soldier.getUnsignedByte(SoldierCol::Kind) != kMonsterKind;
    // The manage form leaves both cities null; the code below reads them for a transfer only.
    const TransferCities cities = manage ? TransferCities{} : transferCities();
    const Counts counts =
        manage ? countsInCurrentCity(soldierType, soldierClass) : countsOfTransferRecord(cities.from, soldierType);
    fromStandby_ = counts.values[0];
    // A transfer without two usable cities keeps the maximum at its initial 0, so nothing can be
    // chosen.
    if (manage)
        maximum_ = fromStandby_;
    else if (cities.usable())
        maximum_ = transferMaximum(fromStandby_, freeSupplyOf(*cities.to, human), supplyWeight_);

    ExLabelTTF* standbyLabel = nullptr;
    AtlasLabel* standbyNumber = nullptr;
    Node* block = makeCountBlock(counts, &standbyLabel, &standbyNumber);
    fromStandbyLabel_ = standbyLabel;
    fromStandbyNumber_ = standbyNumber;
    // Five lines of 20 make 100 + 16 = 116, which is raised to 150; from a line height of 27 on
    // the block decides the height, 135 + 16 = 151.
    const float height = std::max(heightOf(block) + 16, kMinHeight);
    if (!firstRow) {
        Point line{0, 0};
        UI_Common::addReportSimpleLine(this, line, kWidth);
    }
    setContentSize({kWidth, height}); // the line gave the row its own size
    place(this, block, kAnchorLeft, {0, height / 2});

    // Along the bottom: the count, and the Dismiss button or the other city's counts; above them the type's face,
    // name, room and stats.
    if (manage) {
        // The button's tag carries the soldier type, which selectorDismiss reads back from its
        // sender.
        dismiss_ = UI_Common::addNewButton(this, "tButtonTextTroopDismiss", ButtonLook::Small, kDismissWidth,
                                           {this, &Unit::selectorDismiss}, kAnchorRight,
                                           {kWidth - kGap, kControlMiddle - kDismissDrop},
                                           {.fontSize = kCaptionSize, .tag = soldierType, .info = this});
        if (maximum_ < 1)
            dismiss_->setEnabled(false);
    } else {
        const Counts other = countsOfTransferRecord(cities.to, soldierType);
        // Kept as the base of the preview, so setInitCount can add the chosen count to it afresh
        // each time.
        toStandby_ = other.values[0];
        ExLabelTTF* toLabel = nullptr;
        AtlasLabel* toNumber = nullptr;
        Node* toBlock = makeCountBlock(other, &toLabel, &toNumber);
        toStandbyLabel_ = toLabel;
        toStandbyNumber_ = toNumber;
        place(this, toBlock, kAnchorRight, {kWidth - 4, height / 2});
    }
    // control_ is assigned only after the control is built, which is why setInitCount tests it
    // before use.
    auto* control = CountControl::allocCountControl({.maximum = maximum_,
                                                     .limit = maximum_,
                                                     .count = 0,
                                                     .least = 0,
                                                     .hostView = textLayer,
                                                     .withMax = false,
                                                     .sliderScale = kSliderScale,
                                                     .sliderGap = kSliderGap,
                                                     .changed = [this](int count) { changed(count); }});
    // The control ends with its box.
    control_ = place(this, control, kAnchorRight, {kWidth - kEntryBoxRightInset, kControlMiddle});

    // The slider's left edge is relative to the control, so the control's own left is added to get
    // a position in the row: a slider at 40 in a control at 300 gives 40 + 300 - 32 = 308.
    const float left = leftOf(control->slider()) + leftOf(control) - kIconBeforeSlider;
    UI_SoldierIcon* icon = UI_Common::addSoldierIcon(this, soldierType, kAnchorTopLeft, {left, height - 8});
    // Without an icon the texts begin where the icon would have stood.
    float textX = left;
    if (icon) {
        icon->setScale(kIconScale);
        UI_Common::addHelpButtonOnNode(icon, withScene(&showHelpForSoldier), {.tag = -1, .info = icon});
        textX = rightOf(icon) + kGap;
    }
    const Node* name = UI_Common::addLabel(this, baseTable().getSoldierTypeText(soldierType), kAnchorTopLeft,
                                           {textX, height - 8 - kNameDrop}, {.size = kNameSize});
    // A weight of 0 is still shown; only a negative one hides the cost. The cost's right edge
    // lines up with the control's.
    if (supplyWeight_ >= 0)
        place(this,
              UI_ProductionCostResource::allocUI_ProductionCostResource(
                  getSupplyWeightResourceType(soldier.get<BuildingType>(SoldierCol::TrainingBuilding)), supplyWeight_,
                  {.small = true, .check = false}),
              kAnchorTopRight, {rightOf(control), topOf(name)});

    // These two classes get no stat lines. The return skips the rest of the method, so anything
    // that all rows need must be added above it.
    if (OM_BaseTable::isMagicFlySoldierClass(soldierClass) || OM_BaseTable::isWizardSoldierClass(soldierClass))
        return;
    struct Stat {
        const char* name;
        int column;
    };
    // A scout shows one stat in place of the two lines of three.
    const bool scout = soldierType == static_cast<int>(SoldierType::Scout);
    const std::vector<std::vector<Stat>> lines =
        scout ? std::vector<std::vector<Stat>>{{{"SCO", SoldierCol::SCO}}}
              : std::vector<std::vector<Stat>>{
                    {{"HP", SoldierCol::HP}, {"ATK", SoldierCol::ATK}, {"DEF", SoldierCol::DEF}},
                    {{"SPD", SoldierCol::SPD}, {"CAP", SoldierCol::CAP}, {"CRI", SoldierCol::CRI}}};
    float y = bottomOf(name) - 4;
    for (const auto& stats : lines) {
        float x = textX;
        float lineHeight = 0;
        for (const Stat& stat : stats) {
            const Size caption = UI_Common::addStatLabel(this, stat.name, kAnchorTopLeft, {x, y});
            UI_Common::addNumberWithValue(this, soldier.getInt(stat.column), kAnchorLeft,
                                          {x + caption.width + 6, y - caption.height / 2});
            lineHeight = std::max(lineHeight, caption.height);
            // Stats stand at fixed steps of 120 from the text's left edge, so the columns of both
            // lines align whatever the captions' widths.
            x += kStatPitch;
        }
        y -= lineHeight + 2;
    }
}

// --- The count ---

void Unit::changed(int count) {
    setInitCount(count);
}

// Takes the count from the control or a caller, and is where the count, the colours and both
// previews are brought into agreement.
void Unit::setInitCount(int count) {
    // A count above the maximum is cut to it: 40 with a maximum of 33 becomes 33, and the control
    // is then made to show 33. When both already agree, the control is not written again.
    count_ = std::min(count, maximum_);
    if (control_ && control_->count() != count_)
        control_->showCount(count_);
    const bool chosen = count_ > 0;
    if (fromStandbyLabel_)
        fromStandbyLabel_->setColor(chosen ? kYellow : kLightGrey);
    if (fromStandbyNumber_) {
        fromStandbyNumber_->setColor(chosen ? kYellow : kWhite);
        // The numbers are computed from the stored standby counts, not from the text shown, so
        // repeated changes do not add up. With 50 here, 7 there and 12 chosen, they read 38 and
        // 19; with 0 chosen they go back to 50 and 7.
        fromStandbyNumber_->setText(std::to_string(chosen ? fromStandby_ - count_ : fromStandby_));
    }
    if (toStandbyLabel_)
        toStandbyLabel_->setColor(chosen ? kYellow : kLightGrey);
    if (toStandbyNumber_) {
        toStandbyNumber_->setColor(chosen ? kYellow : kWhite);
        toStandbyNumber_->setText(std::to_string(chosen ? toStandby_ + count_ : toStandby_));
    }
    if (!notify_)
        return;
    // The handler needs its sender too, so a row whose popup was not set or no longer exists only
    // updates itself.
    if (sender_ && refreshSoldierLimit_)
        refreshSoldierLimit_(this);
}

void Unit::resetInitCount(int count) {
    // While the control is being written, notify_ keeps setInitCount from calling the refresh
    // handler. It must be set back afterwards, or later changes by the player would not reach the
    // popup.
    notify_ = false;
    if (control_)
        control_->showCount(count);
    notify_ = true;
}

// usedByOthers is in supply, not in soldiers: with 100 free, 40 used by others, a weight of 3 and
// 50 standing, the new maximum is min(50, 60 / 3) = 20. The chosen count is not assigned here;
// setInitCount applies the new maximum when it next runs.
void Unit::resetMax(int usedByOthers, bool human) {
    const TransferCities cities = transferCities();
    maximum_ = cities.usable()
                   ? transferMaximum(fromStandby_, freeSupplyOf(*cities.to, human) - usedByOthers, supplyWeight_)
                   : 0;
    callIf(control_, &CountControl::resetMaximum, maximum_);
}

// Reads the field as it stands, without applying it to the count; 0 when there is no control or
// field.
int Unit::getInputValue() {
    const UI_TextField* field = control_ ? control_->field() : nullptr;
    return field ? const_cast<UI_TextField*>(field)->getInputValue() : 0;
}

// With apply, the typed text is first taken over by the control and then passed through
// setInitCount, so it meets the same clamp and preview as a slider move. Without it, count_ is not
// updated here.
void Unit::hideKeyPad(bool apply) {
    if (!control_)
        return;
    control_->hideKeyPad(false);
    if (apply) {
        control_->applyTextFieldChange();
        setInitCount(control_->count());
    }
}

// More than a getter: it applies pending text, and so may redraw the row and call the refresh
// handler. Code inside that handler should bear this in mind.
int Unit::getValue() {
    hideKeyPad(true);
    return count_;
}

ColorLayer* Unit::getUIView() const {
    const UI_TextField* field = control_ ? control_->field() : nullptr;
    return field ? field->getUIView() : nullptr;
}

void Unit::setListPosition(Node* owner, std::function<void(Point)> handler, Point position) {
    callIf(control_, &CountControl::setListPosition, owner, std::move(handler), position);
}

void Unit::selectorDismiss(Node* sender) {
    // getValue comes first so that a number still being typed is the one tested and confirmed.
    const int count = getValue();
    if (count <= 0) {
        showAlertWithErrorCode(kNoSoldierDismissed);
        return;
    }
    showConfirmSoldierDismiss(sender ? sender->tag() : soldierType_, count, this);
}
