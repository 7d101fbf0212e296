#include "screens/buildings/construction/UI_ConfirmUpgradeContent.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/HeroSkillType.h"
#include "screens/buildings/construction/BuildingCostWidgets.h"
#include "screens/help/UI_HelpForBuilding.h"
#include "screens/map/OM_Building.h"
#include "tables/FieldTexts.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"

namespace {

constexpr float kWidth = 640;
constexpr float kMargin = 8;
constexpr int kNameSize = 26;
constexpr int kCellsPerLine = 4;
constexpr float kCellWidth = 114;
constexpr float kCostsWidth = kCellsPerLine * kCellWidth + (kCellsPerLine - 1) * kMargin;

// The heading, and beside it one requirement a line.
Node* makeRequirementList(const std::vector<BuildingRequirement>& requirements) {
    if (requirements.empty())
        return nullptr;
    Node* heading = makeRequirementHeading();
    RowStack* list = RowStack::create(kCostsWidth);
    for (const BuildingRequirement& requirement : requirements)
        list->addLeft(makeRequirementLabel(requirement), widthOf(heading) + kMargin);
    placeInside(list, heading, kAnchorTopLeft);
    return list;
}

} // namespace

UI_ConfirmUpgradeContent* UI_ConfirmUpgradeContent::allocUI_ConfirmUpgradeContent(OM_BuildingOfCity* building,
                                                                                  Row upgrade) {
    if (!building)
        return nullptr;
    auto* content = make<UI_ConfirmUpgradeContent>();
    content->initUI_ConfirmUpgradeContent(*building, upgrade);
    return content;
}

void UI_ConfirmUpgradeContent::initUI_ConfirmUpgradeContent(OM_BuildingOfCity& building, Row upgrade) {
    building_ = &building;
    Sprite* icon = makeBuildingIcon(building.imageType);
    const float left = widthOf(icon) + 2 * kMargin;

    float y = UI_HelpForBuilding::addBuildingAbility(building.display.get(), this, true, {left, kMargin}, kCostsWidth);
    y = topOf(place(this, setCostInfoNode(&building, upgrade, &errorCode_), kAnchorBottomLeft, {left, y + kMargin}));
    y = topOf(UI_Common::addLabel(this, getBuildingTypeText(building.type), kAnchorBottomLeft, {left, y + kMargin},
                                  {.size = kNameSize}));

    const float height = std::max(y, heightOf(icon));
    place(this, icon, kAnchorTopLeft, {0, height});
    setContentSize({kWidth, height});
}

Node* UI_ConfirmUpgradeContent::setCostInfoNode(OM_BuildingOfCity* building, Row upgrade, int* errorCode) {
    using enum CostKind;
    cleanNotEnoughCost();
    const auto requirements =
        building ? requirementsOf(building->type, building->level + 1) : std::vector<BuildingRequirement>();
    const int code = checkShortages(costsOf(upgrade, {Material, Item, Jewels, Gold}),
                                    allMet(requirements) ? ConstructCode::Allowed : ConstructCode::RequirementMissing);
    if (errorCode)
        *errorCode = code;

    std::vector<Node*> topLine = makeCostWidgets(costsOf(upgrade, {Jewels, Gold}));
    topLine.insert(topLine.begin(), makeBuildTime(upgrade));

    RowStack* rows = RowStack::create(kCostsWidth, kMargin);
    rows->addLeft(makeCostGrid(topLine, kCellsPerLine, kMargin));
    rows->addLeft(makeCostGrid(makeCostWidgets(costsOf(upgrade, {Material, Item})), kCellsPerLine, kMargin));
    rows->addLeft(makeRequirementList(requirements));
    return rows;
}

int UI_ConfirmUpgradeContent::getDecreaseCostTimePercentage() {
    const OM_City* city = currentCity();
    return city ? static_cast<int>(city->getCastleSupervisorBuf(HeroSkillType::ConstructionTime)) : 0;
}

OM_BuildingOfCity* UI_ConfirmUpgradeContent::getBuildingOfCity() const {
    return building_;
}
