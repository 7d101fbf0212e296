/*
 * Turns a building's level into rows of a title and a boxed figure, for the panels that derive
 * from it. A panel calls begin, which fixes the type, the level shown and the widths, then adds
 * its rows and ends with finish. The ability lookups read those fields, so a change of level has
 * to come before the values are fetched.
 */
#include "screens/buildings/abilities/AbilityPanel.h"

#include "core/Format.h"
#include "model/OM_City.h"
#include "screens/buildings/BuildingPopupStyle.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"

#include <algorithm>

namespace {

constexpr float kPopupSpacing = 2;
constexpr float kHelpSpacing = 4;
// The figure keeps clear of the rounded ends of its box.
constexpr float kValueInset = 8;
constexpr float kIconCentre = 14;
constexpr float kIconScale = 0.5f;

// Covers plain and numbered placeholders. A bare percent sign, as in "+5%", does not count, so
// such a text remains a title.
bool holdsPlaceholder(std::string_view text) {
    return std::ranges::any_of(std::array{"%d", "%1$", "%@", "$d", "$@"},
                               [text](const char* mark) { return text.find(mark) != std::string_view::npos; });
}

TextLabel* makeTitle(std::string_view text, float width) {
    return makeLabel(text, {.size = popupTextSize(), .width = width});
}

} // namespace

TextLabel* AbilityPanel::addAbilityTitleLabel(Node* parent, std::string_view text, float width, Point anchor,
                                              Point position) {
    return place(parent, makeTitle(text, width), anchor, position);
}

bool AbilityPanel::begin(const OM_Building& building, bool helpMode, bool nextLevel, float width, float boxWidth) {
    if (!g_BaseTable)
        return false;
    type_ = building.getBuildingType();
    // The highest level is not checked here; the caller decides whether there is a next one to
    // show.
    level_ = building.getLevel() + (nextLevel ? 1 : 0);
    boxWidth_ = boxWidth;
    spacing_ = helpMode ? kHelpSpacing : kPopupSpacing;
    initRowStack(width, spacing_);
    addSpace(spacing_);
    return true;
}

void AbilityPanel::finish() {
    addSpace(2 * spacing_);
}

// Must follow begin, which sets the level this adds to. A site at level 0 is then shown as level
// 1.
void AbilityPanel::showSiteAsFirstLevel(const OM_Building& building) {
    if (building.getLevel() == 0)
        ++level_;
}

int AbilityPanel::ability(int index) const {
    return baseTable().getBuildingLevelAbility(type_, level_, index);
}

std::optional<std::string> AbilityPanel::abilityText(int index) const {
    return baseTable().getBuildingAbilityText(type_, index);
}

Node* AbilityPanel::makeValue(int value, Unit unit) {
    if (unit == Unit::Number)
        return makeNumber(value);
    // The holder takes the size of the number and its unit, so that addValueRow can centre and
    // shrink the two as one node.
    Node* holder = makeNode();
    holder->setContentSize(
        UI_Common::addNumberWithValueWithPercentageUnit(holder, value, kAnchorBottomLeft, {})->contentSize());
    return holder;
}

Node* AbilityPanel::makePair(int count, int limit) {
    return makeNumber(formatText("%d/%d", count, limit));
}

Node* AbilityPanel::addValueRow(std::string_view title, Node* value, Resource icon) {
    Node* box = UI_Common::makeHorizonBox(kValueBox, boxWidth_, kMirrored);
    placeInside(box, value, kAnchorCentre, {}, 1);
    // In a box of 90 the figure may be 90 - 8 = 82 wide.
    shrinkToWidth(value, boxWidth_ - kValueInset);

    // The title wraps in what the box and the indent leave: 330 - 90 - 32 = 208. The node around
    // it takes the label's height, so a wrapped title makes the row taller.
    TextLabel* label = makeTitle(title, contentWidth() - boxWidth_ - titleIndent_);
    Node* name = makeNode({contentWidth() - boxWidth_, heightOf(label)});
    placeInside(name, label, kAnchorLeft, {titleIndent_, 0});
    if (icon != Resource::None)
        UI_Common::addResourceIcon(name, icon, kAnchorCentre, {kIconCentre, heightOf(label) / 2}, kIconScale);
    addPair(name, box);
    return box;
}

void AbilityPanel::addTextRow(std::string_view text) {
    addLeft(makeTitle(text, contentWidth()));
}

void AbilityPanel::addFreeSlotsRow(std::string_view title, const OM_City& city, const OM_BuildingOfCity& factory) {
    addValueRow(title,
                makePair(city.getAvailableTrainingSlotCount(&factory), city.getOpenedTrainingSlotCount(&factory)));
}

void AbilityPanel::addAbilityRow(int index, int value, Unit unit) {
    const auto text = abilityText(index);
    if (!text)
        return;
    // The unit is ignored for a sentence, whose text has to carry its own.
    if (holdsPlaceholder(*text))
        addTextRow(formatText(*text, value));
    else
        addValueRow(*text, makeValue(value, unit));
}
