/*
 * Builds a band of fixed width, with a header over a strip of buff icons and their percentages,
 * and can turn the strip from one grade's values into another's. addStrip() gives each shown buff
 * a slot, records in the slot arrays how it changes, and tags its nodes by slot. The ticks of
 * selectorAnimation() read those arrays and find the nodes again by tag, so the strip has to be
 * built before the animation starts. Each changed slot begins one tick after the one before it,
 * and its labels then change places through a chain of callbacks that ends in
 * selectorStopAction().
 */
#include "screens/items/UI_BriefAllianceBuff.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "screens/items/ItemDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/ItemColumns.h"
#include "widgets/UI_Common.h"

namespace {

constexpr float kMargin = 8;
constexpr int kCityKind = 0;
// Not 0, because 0 is the place of the first slot that changes.
constexpr int kUnchanged = -1;
// The tag of a node is its base plus the slot. The bases lie 1000 apart and slots run from 0 to 8,
// so the ranges can't meet: slot 8 has the icon 3008 and the highlight 4008.
constexpr int kIconTag = 3000;
constexpr int kHighlightTag = 4000;
constexpr int kShownValueTag = 5000;
constexpr int kNewValueTag = 6000;
// Added to the tag of a shown label, this gives the tag of the new label in the same slot: 5002
// becomes 6002.
constexpr int kNextLabel = kNewValueTag - kShownValueTag;
// The numbers are part of the picture names, so they can't be renumbered without renaming the
// frames.
enum IconVariant { NoValue = 1, HasValue = 2, Fell = 3, Rose = 4 };
constexpr Color3B kNoGradeColour{153, 153, 153};
constexpr double kTickSeconds = 0.1;
constexpr float kSlideSeconds = 0.2f;
constexpr float kElasticPeriod = 0.1f;
constexpr float kHighlightScale = 2.0f;

std::string iconFrame(int buffType, int variant) {
    // Type 3 with HasValue gives "buff type icon_3_2.png".
    return formatText("buff type icon_%d_%d.png", buffType, variant);
}

std::string percentText(int value) {
    return formatText("%d %%", value);
}

// The steps of one changed buff, a tick apart: the icon pulses and takes its new look, the highlight flares and fades.
struct Step {
    // An empty optional leaves the highlight as an earlier step set it.
    float iconScale;
    std::optional<float> highlightScale;
    std::optional<Opacity> highlightOpacity;
};
// One entry per tick, so a buff takes eight ticks of 0.1 s. The highlight's scales are twice the
// icon's, in keeping with kHighlightScale.
constexpr std::array<Step, 8> kSteps{{
    {0.7f, {}, {}},
    {1.02f, 2.04f, {}},
    {0.98f, 1.96f, 200},
    {1.01f, 2.02f, 150},
    {0.99f, 1.98f, 100},
    {1.005f, 2.01f, 50},
    {0.995f, {}, {}},
    {1.0f, {}, {}},
}};
// These three are indices into kSteps and have to move with its entries: the highlight goes one
// step after its last fade, and the labels slide at the final entry.
constexpr int kShowHighlightStep = 1;
constexpr int kHideHighlightStep = 6;
constexpr int kSlideStep = 7;

} // namespace

UI_BriefAllianceBuff* UI_BriefAllianceBuff::allocUI_BriefAllianceBuff(bool changed, int previousGrade,
                                                                      int currentGrade) {
    return makeInit(&UI_BriefAllianceBuff::initUI_BriefAllianceBuff, changed, previousGrade, currentGrade);
}

void UI_BriefAllianceBuff::initUI_BriefAllianceBuff(bool changed, int previousGrade, int currentGrade) {
    // Has to come before addStrip(), which writes only the slots that change; a slot left at 0
    // would count as the first to change.
    changeOrder_.fill(kUnchanged);
    lastChangedSlot_ = 0;
    const Size strip = addStrip(changed, changed ? previousGrade : currentGrade, currentGrade);
    // The strip stands kMargin above the bottom edge, so this leaves another kMargin between its
    // top and the header.
    const float headerY = strip.height + 2 * kMargin;
    addHeader(headerY, kWidth / 2 - strip.width / 2);
    if (changed)
        startBuffChangeAnimation();
}

Size UI_BriefAllianceBuff::addStrip(bool changed, int shownGrade, int currentGrade) {
    Node* strip = makeNode();
    strip_ = strip;
    const float lineHeight = static_cast<float>(g_nFontHeight_18);
    float x = 0;
    float slotWidth = 0;
    float iconHeight = 0;
    int slot = 0;
    int changedSlots = 0;
    for (Row row : baseTable().getBaseBuffTypeAry()) {
        // The slot arrays have kMostSlots entries, so the loop must end before a further row is
        // written to them.
        if (slot >= kMostSlots)
            break;
        // A skipped row takes no slot, so the shown buffs stay side by side.
        if (!row || row.getInt(BuffCol::Kind) == kCityKind)
            continue;
        const int type = row.getInt(BuffCol::Type);
        const bool graded = shownGrade != -1;
        const int value = graded ? baseTable().getBaseAllianceGradeBuffValue(shownGrade, type) : 0;
        const Color3B colour = graded ? kWhite : kNoGradeColour;
        oldState_[slot] = value == 0 ? NoValue : HasValue;
        int newValue = value;
        if (changed) {
            slotBuffType_[slot] = type;
            newValue = currentGrade == -1 ? 0 : baseTable().getBaseAllianceGradeBuffValue(currentGrade, type);
            if (newValue != value) {
                // The order counts changed slots only: if slots 1 and 4 change, they get 0 and 1
                // and start at ticks 0 and 1, with no pause for the slots between.
                changeOrder_[slot] = changedSlots++;
                highlightState_[slot] = value < newValue ? Rose : Fell;
                lastChangedSlot_ = slot;
            }
            newState_[slot] = newValue == 0 ? NoValue : HasValue;
        }

        Sprite* icon = Sprite::fromFrame(iconFrame(type, oldState_[slot]));
        if (!icon)
            continue;
        // The first icon sets the width and height that the whole strip is laid out with.
        if (slot == 0) {
            slotWidth = icon->contentWidth();
            iconHeight = icon->contentHeight();
        }
        const Point centre{x + slotWidth / 2, kMargin + lineHeight + iconHeight / 2};
        place(strip, icon, kAnchorCentre, centre, 1)->setTag(kIconTag + slot);
        if (changeOrder_[slot] != kUnchanged) {
            Sprite* highlight =
                place(strip, Sprite::fromFrame(iconFrame(type, highlightState_[slot])), kAnchorCentre, centre, 1);
            if (highlight) {
                highlight->setTag(kHighlightTag + slot);
                highlight->setScale(kHighlightScale);
                highlight->setVisible(false);
            }
        }
        Node* shown = UI_Common::addLabel(strip, percentText(value), kAnchorBottom, {centre.x, kMargin},
                                          {.size = 18, .colour = colour});
        if (changed) {
            shown->setTag(kShownValueTag + slot);
            // Waits hidden at minus its height. The later slide up by its height plus kMargin
            // brings it to kMargin, where the old label stood.
            Node* next = UI_Common::addLabel(strip, percentText(newValue), kAnchorBottom, {centre.x, -heightOf(shown)},
                                             {.size = 18, .colour = colour});
            next->setTag(kNewValueTag + slot);
            next->setVisible(false);
        }
        x += slotWidth + kMargin;
        ++slot;
    }
    // x ends with a margin after the last slot, which is taken off again; with no slot at all that
    // would give -8, hence the lower limit of 0.
    const Size size{std::max(x - kMargin, 0.0f), kMargin + lineHeight + iconHeight};
    strip->setContentSize(size);
    place(this, strip, kAnchorBottom, {kWidth / 2, kMargin});
    return size;
}

void UI_BriefAllianceBuff::addHeader(float y, float left) {
    const Size label =
        UI_Common::addStatLabel(this, getStringForIPhoneWithColon("tAlliance"), kAnchorBottomLeft, {left, y});
    const float middle = y + label.height / 2;
    float x = left + label.width + kMargin;
    float tallest = label.height;
    if (!g_Country || !g_Country->hasAlliance()) {
        UI_Common::addLabel(this, getStringForIPhone("tStringAlliance_None"), kAnchorLeft, {x, middle}, {.size = 22});
    } else {
        if (g_Country->allianceGrade != -1) {
            const Size grade =
                UI_Common::addAllianceGradeIcon(this, g_Country->allianceGrade, kAnchorLeft, {x, middle}, 0.5f);
            x += grade.width + kMargin;
            tallest = std::max(tallest, grade.height);
        }
        UI_Common::addLabel(this, g_Country->allianceName, kAnchorLeft, {x, middle}, {.size = 22});
    }
    // The grade icon may be taller than the text, so the taller of the two sets the height of the
    // band.
    setContentSize({kWidth, y + tallest + kMargin});
}

// --- The change of grade ---

void UI_BriefAllianceBuff::startBuffChangeAnimation() {
    // Starting from 0 replays the steps from the first. The direct call applies tick 0 at once,
    // and the repeated calls go on from tick 1.
    tick_ = 0;
    selectorAnimation();
    repeatOnNode(this, {this, &UI_BriefAllianceBuff::selectorAnimation}, kTickSeconds);
}

void UI_BriefAllianceBuff::selectorAnimation() {
    if (!strip_)
        return;
    for (int slot = 0; slot < kMostSlots; ++slot) {
        if (changeOrder_[slot] == kUnchanged)
            continue;
        // A slot with order 2 is at step 3 on tick 5. Below 0 its turn has not come, and from 8 on
        // it is done.
        const int step = tick_ - changeOrder_[slot];
        if (step < 0 || step >= std::ssize(kSteps))
            continue;
        auto* icon = strip_->childByTag<Sprite>(kIconTag + slot);
        auto* highlight = strip_->childByTag<Sprite>(kHighlightTag + slot);
        // The picture only tells whether there is a value, so it changes between zero and
        // non-zero; a rise from 5 to 8 keeps the icon and shows in the highlight alone.
        if (step == kShowHighlightStep && icon && newState_[slot] != oldState_[slot])
            icon->showFrame(iconFrame(slotBuffType_[slot], newState_[slot]));
        callIf(icon, &Node::setScale, kSteps[step].iconScale);
        if (highlight) {
            if (const auto scale = kSteps[step].highlightScale)
                highlight->setScale(*scale);
            if (const auto opacity = kSteps[step].highlightOpacity)
                highlight->setOpacity(*opacity);
            if (step == kShowHighlightStep)
                highlight->setVisible(true);
            if (step == kHideHighlightStep)
                highlight->setVisible(false);
        }
        if (step == kSlideStep)
            downPrevBuffValueLabel(slot);
    }
    ++tick_;
}

void UI_BriefAllianceBuff::downPrevBuffValueLabel(int slot) {
    Node* label = strip_ ? strip_->childByTag(kShownValueTag + slot) : nullptr;
    // The old label goes down first, and the new one starts only from the callback, so the two
    // never cross.
    if (label)
        label->runAction(sequence(moveBy(kSlideSeconds, {0, -(heightOf(label) + kMargin)}),
                                  call(this, [this, label] { selectorUpBuffValueLabel(label); })));
}

void UI_BriefAllianceBuff::selectorUpBuffValueLabel(Node* label) {
    label->setVisible(false);
    Node* next = strip_ ? strip_->childByTag(label->tag() + kNextLabel) : nullptr;
    if (!next)
        return;
    next->setVisible(true);
    next->runAction(sequence(elasticOut(moveBy(kSlideSeconds, {0, heightOf(next) + kMargin}), kElasticPeriod),
                             call(this, [this, next] { selectorStopAction(next); })));
}

void UI_BriefAllianceBuff::selectorStopAction(Node* label) {
    // Orders rise with the slot number, so the last changed slot is also the last to start. Once
    // its new label has arrived, the other slides are over and this node's actions can end.
    if (label->tag() == kNewValueTag + lastChangedSlot_)
        stopAllActions();
}
