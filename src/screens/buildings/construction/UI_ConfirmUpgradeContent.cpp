/*
 * Lays out the body of an upgrade confirmation from the bottom up, each block starting at the
 * height the one before it reached. The factory turns a null building away, so the init can work
 * with a reference while it stacks abilities, costs and name beside the icon. The static
 * setCostInfoNode both draws the costs and judges them, and the code it finds ends up in
 * errorCode_ for getErrorCode. It also works without an instance, and empties the shared list of
 * missing costs on each call.
 */
#include "screens/buildings/construction/UI_ConfirmUpgradeContent.h"

#include "core/FontMetrics.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/HeroSkillType.h"
#include "screens/help/HelpDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "screens/shared/costs/BuildingCostWidgets.h"
#include "tables/FieldTexts.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/Layout.h"

#include <algorithm>

namespace {

constexpr float kWidth = 640;
constexpr float kMargin = 8;
constexpr int kNameSize = 26;
constexpr int kCellsPerLine = 4;
constexpr float kCellWidth = 114;
// Four cells of 114 and three margins of 8 between them make 456 + 24 = 480.
constexpr float kCostsWidth = kCellsPerLine * kCellWidth + (kCellsPerLine - 1) * kMargin;
constexpr float kCellHeight = 34;
constexpr float kLinePitch = kCellHeight + kMargin;

// The heading, and beside it one requirement a line, the last at the bottom. Gives the height they take.
float addRequirementList(Node* node, const std::vector<BuildingRequirement>& requirements) {
    if (requirements.empty())
        return 0;
    const int count = static_cast<int>(requirements.size());
    // The heading is raised by count - 1 font heights to stand beside the topmost requirement. The
    // lines themselves are spaced by the heading's own height, so the two heights have to agree.
    Node* heading = place(node, makeRequirementHeading(), kAnchorBottomLeft,
                          {0, static_cast<float>(g_nFontHeight_22 * (count - 1))});
    const float lineHeight = heightOf(heading);
    for (int line = 0; line < count; ++line)
        place(node, makeRequirementLabel(requirements[count - 1 - line]), kAnchorBottomLeft,
              {widthOf(heading) + kMargin, static_cast<float>(line) * lineHeight});
    return static_cast<float>(count) * lineHeight + kMargin;
}

// Side by side from the left edge.
void addLine(Node* node, const std::vector<Node*>& cells, float y) {
    float x = 0;
    for (Node* cell : cells)
        x = rightOf(place(node, cell, kAnchorBottomLeft, {x, y})) + kMargin;
}

} // namespace

UI_ConfirmUpgradeContent* UI_ConfirmUpgradeContent::allocUI_ConfirmUpgradeContent(OM_BuildingOfCity* building,
                                                                                  Row upgrade) {
    if (!building)
        return nullptr;
    return makeInit(&UI_ConfirmUpgradeContent::initUI_ConfirmUpgradeContent, *building, upgrade);
}

void UI_ConfirmUpgradeContent::initUI_ConfirmUpgradeContent(OM_BuildingOfCity& building, Row upgrade) {
    building_ = &building;
    Sprite* icon = makeBuildingIcon(building.imageType);
    const float left = widthOf(icon) + kMargin;

    // From the bottom up: the next level's abilities, the costs straight on them, a margin, and the name.
    float y = addBuildingAbility(building.display.get(), this, true, {left, kMargin}, kWidth - 2 * widthOf(icon));
    // Building this node also fills errorCode_, which still has its initial 0 until then.
    y = topOf(place(this, setCostInfoNode(&building, upgrade, &errorCode_), kAnchorBottomLeft, {left, y}));
    y = topOf(UI_Common::addLabel(this, getBuildingTypeText(building.type), kAnchorBottomLeft, {left, y + kMargin},
                                  {.size = kNameSize}));

    // The texts may end below the top of a tall icon, so the higher of the two sets the height
    // from which the icon hangs.
    const float height = std::max(y, heightOf(icon));
    place(this, icon, kAnchorTopLeft, {0, height});
    setContentSize({kWidth, height});
}

Node* UI_ConfirmUpgradeContent::setCostInfoNode(OM_BuildingOfCity* building, Row upgrade, int* errorCode) {
    using enum CostKind;
    // Has to come before checkShortages, or the shortages of an earlier call would stay in the
    // list beside the new ones.
    cleanNotEnoughCost();
    // The requirements are those of the level to be reached: a building at level 4 is held to
    // those of level 5. Without a building there are none to meet.
    const auto requirements =
        building ? requirementsOf(building->type, building->level + 1) : std::vector<BuildingRequirement>();
    const int code = checkShortages(costsOf(upgrade, {Material, Item, Jewels, Gold}),
                                    allMet(requirements) ? ConstructCode::Allowed : ConstructCode::RequirementMissing);
    if (errorCode)
        *errorCode = code;

    // From the bottom up: the requirements, the material costs four to a line, and the time with jewels and gold.
    Node* node = makeNode();
    const float costsBottom = addRequirementList(node, requirements);
    const std::vector<Node*> cells = makeCostWidgets(costsOf(upgrade, {Material, Item}));
    place(node, makeCostGrid(cells, kCellsPerLine, kMargin), kAnchorBottomLeft, {0, costsBottom});
    // Rounds up to whole lines: five cells give (5 + 3) / 4 = 2. With no cells the result would be
    // 0, so one line's height is kept and the time line stays at the same place as with one to
    // four cells.
    const int lines = std::max((static_cast<int>(cells.size()) + kCellsPerLine - 1) / kCellsPerLine, 1);
    const float topLine = costsBottom + static_cast<float>(lines) * kLinePitch;

    std::vector<Node*> top = makeCostWidgets(costsOf(upgrade, {Jewels, Gold}));
    top.insert(top.begin(), makeBuildTime(upgrade));
    addLine(node, top, topLine);
    node->setContentSize({kCostsWidth, topLine + kCellHeight + kMargin});
    return node;
}

int UI_ConfirmUpgradeContent::getDecreaseCostTimePercentage() {
    return supervisorTimeSaving();
}

OM_BuildingOfCity* UI_ConfirmUpgradeContent::getBuildingOfCity() const {
    return building_;
}
