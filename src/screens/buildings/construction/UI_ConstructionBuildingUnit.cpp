/*
 * Builds one row of the construction list upwards: requirements, costs, description and name, with
 * the icon hanging from the top. The init first settles the final code, starting from the caller's
 * and taking in requirements and shortages, and that code then steers the colours and the choice
 * between a button and a reason. The button goes in last, since it is placed against the finished
 * height. The focus getters let tutorials find the button and the icon later, and give zero when
 * the node they ask for is absent.
 */
#include "screens/buildings/construction/UI_ConstructionBuildingUnit.h"

#include "core/Texts.h"
#include "model/OM_User.h"
#include "scene/CallIf.h"
#include "scene/Script.h"
#include "screens/city/CityDoor.h"
#include "screens/shared/costs/BuildingCostWidgets.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BuildingColumns.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/CostWidget.h"
#include "widgets/menus/ExMenuItemSprite.h"

namespace {

constexpr float kMargin = 8;
constexpr float kCornerInset = 20;
constexpr float kCostGap = 2;
constexpr int kCostsPerLine = 5;
constexpr float kButtonWidth = 220;
constexpr int kButtonTextSize = 18;
constexpr int kNameSize = 22;
constexpr int kDescriptionSize = 20;
constexpr int kReasonSize = 16;
constexpr float kGradeMarkScale = 0.6f;

// The shortage check and the cost cells both draw on this one list, so the kinds of cost that are
// checked are the kinds that are shown.
std::vector<BuildingCost> listedCosts(Row record) {
    return costsOf(record, {CostKind::Jewels, CostKind::Gold, CostKind::Material, CostKind::Item});
}

// Takes the limit at grade 0 as the base and looks for a higher one up to the user's present
// grade. With limits 1, 1, 2 for grades 0, 1, 2, a user of grade 1 gets false and one of grade 2
// gets true.
bool userGradeRaisesLimit(int type) {
    const int plainLimit = baseTable().getMaxNumBuildingFromUserGradeBuilding(0, type);
    for (int grade = 1; grade <= callIf(g_User, &OM_User::getUserGrade); ++grade)
        if (baseTable().getMaxNumBuildingFromUserGradeBuilding(grade, type) > plainLimit)
            return true;
    return false;
}

Point leftMiddleOf(const Node* node) {
    return node ? node->toWorld(node->contentSize().at(kAnchorLeft)) : Point();
}

} // namespace

UI_ConstructionBuildingUnit* UI_ConstructionBuildingUnit::allocUI_ConstructionBuildingUnit(const MenuHandler& construct,
                                                                                           bool lowest, int code,
                                                                                           Row record) {
    return makeInit(&UI_ConstructionBuildingUnit::initUI_ConstructionBuildingUnit, construct, lowest, code, record);
}

void UI_ConstructionBuildingUnit::initUI_ConstructionBuildingUnit(const MenuHandler& construct, bool lowest, int code,
                                                                  Row record) {
    const int type = record.getInt(BuildingLevelCol::Type);
    const auto requirements = requirementsOf(type, 1);
    // A missing requirement replaces the code that the caller found, even a refusal such as
    // CityFull, before the costs are looked at. The code named for items without a price is the
    // one that addCosts and addTexts look for when they choose colours.
    code = checkShortages(listedCosts(record), allMet(requirements) ? code : ConstructCode::RequirementMissing,
                          {.record = false, .itemWithoutPrice = ConstructCode::ItemNotForSale});

    Sprite* icon =
        makeBuildingIcon(baseTable().getIntBuildingPropertyWithBuildingType(type, BuildingTypeCol::ImageType));
    const float left = widthOf(icon) + 2 * kMargin;
    // The divider is added only for rows that have another below them, and its height then lifts
    // everything else in the row.
    const float bottom = kMargin + (lowest ? 0 : heightOf(UI_Common::addFullPopupListDivider(this, kWidth)));
    float y = addRequirements(requirements, {left, bottom});
    y = addCosts(record, code, {left, y});
    y = addTexts(type, code, {left, y + 2 * kMargin});

    // Short texts may end below the top of the icon, so the row is made high enough for whichever
    // reaches further.
    const float top = std::max(y, bottom + heightOf(icon));
    icon_ = place(this, icon, kAnchorTopLeft, {kMargin, top});
    if (icon && userGradeRaisesLimit(type))
        addUserGradeMark(icon, kAnchorTopLeft, {kMargin, icon->contentHeight() - kMargin}, kGradeMarkScale);
    // The size must be set before addButtonOrReason, which reads contentHeight() to find the top
    // right corner.
    setContentSize({kWidth, top + kMargin});
    addButtonOrReason(type, code, construct);
}

float UI_ConstructionBuildingUnit::addRequirements(const std::vector<BuildingRequirement>& requirements, Point corner) {
    // Without requirements nothing is used up, and the costs start right at the corner.
    if (requirements.empty())
        return corner.y;
    const Node* heading = place(this, makeRequirementHeading(), kAnchorBottomLeft, corner);
    const Node* last = heading;
    // The test comes before the decrement, so the unsigned index runs 2, 1, 0 for three
    // requirements and stops without wrapping. Each label starts where the previous one ended, and
    // the flag is false only for index 0, the last one placed.
    for (auto index = requirements.size(); index-- > 0;)
        last = place(this, makeRequirementLabel(requirements[index], index > 0), kAnchorBottomLeft,
                     {rightOf(last) + kMargin, corner.y});
    return topOf(heading);
}

float UI_ConstructionBuildingUnit::addCosts(Row record, int code, Point corner) {
    std::vector<Node*> cells;
    for (const BuildingCost& cost : listedCosts(record)) {
        CostWidget* cell = makeCostWidget(cost);
        // The code belongs to the whole row, so each item cell in it turns yellow, not just the
        // item that has no price.
        if (cost.kind == CostKind::Item && code == ConstructCode::ItemNotForSale)
            cell->setCostColorWithColor(kYellow);
        cells.push_back(cell);
    }
    // The time is made first because its width decides where the grid starts, but placed last
    // because its top is aligned with the top of the grid.
    Node* time = makeBuildTime(record);
    const Node* grid = place(this, makeCostGrid(cells, kCostsPerLine, kCostGap), kAnchorBottomLeft,
                             corner + Point(widthOf(time) + kCostGap, 0));
    return topOf(place(this, time, kAnchorTopLeft, {corner.x, topOf(grid)}));
}

float UI_ConstructionBuildingUnit::addTexts(int type, int code, Point corner) {
    // The text wraps at what is left of the row: with the corner at x = 116 that is 886 - 8 - 116
    // = 762.
    const Node* description = UI_Common::addLabel(
        this, baseTable().getBuildingTypeText(type, TextCol::Description), kAnchorBottomLeft, corner,
        {.size = kDescriptionSize, .colour = kLightGrey, .width = kWidth - kMargin - corner.x});
    const bool locked = code == ConstructCode::RequirementMissing || code == ConstructCode::ItemNotForSale;
    return topOf(UI_Common::addLabel(this, baseTable().getBuildingTypeText(type, TextCol::Name), kAnchorBottomLeft,
                                     {corner.x, topOf(description) + 2 * kMargin},
                                     {.size = kNameSize, .colour = locked ? kYellow : kWhite}));
}

void UI_ConstructionBuildingUnit::addButtonOrReason(int type, int code, const MenuHandler& construct) {
    const Point corner{kWidth - kCornerInset, contentHeight()};
    // These three codes replace the button with their message. Any other code gets a button, which
    // is greyed out or live as ConstructCode::permits decides, so button_ stays empty only for
    // these rows.
    if (code == ConstructCode::CityFull || code == ConstructCode::AlreadyBuilt ||
        code == ConstructCode::TypeLimitReached) {
        UI_Common::addLabel(this, getErrorMsg(code), kAnchorTopRight, corner - Point(0, kMargin),
                            {.size = kReasonSize, .colour = kLightGrey});
        return;
    }
    // The tag is how the shared construct handler learns which building type was chosen.
    button_ = UI_Common::addNewButton(this, "tButtonTextConstruct", ButtonLook::Small, kButtonWidth, construct,
                                      kAnchorTopRight, corner, {.fontSize = kButtonTextSize, .tag = type});
    button_->setEnabled(ConstructCode::permits(code));
}

// Although const, this also hands the button's selected image to the global that the new tutorial
// uses. A disabled button still has a position, while getFocusConstructButtonSize gives zero for
// it.
Point UI_ConstructionBuildingUnit::getFocusConstructButtonPosition() const {
    if (button_)
        g_uiFocusBtnForNewTutorial = button_->getMenuItemSprite()->selectedImage();
    return leftMiddleOf(button_);
}

Size UI_ConstructionBuildingUnit::getFocusConstructButtonSize() const {
    return button_ && button_->isEnabled() ? button_->contentSize() : Size();
}

Point UI_ConstructionBuildingUnit::getFocusConstructBuildingIconPosition() const {
    return leftMiddleOf(icon_);
}

Size UI_ConstructionBuildingUnit::getFocusConstructBuildingIconSize() const {
    return icon_ ? icon_->contentSize() : Size();
}

// Does nothing on a row that shows a reason in place of the button.
void UI_ConstructionBuildingUnit::setFocusSpriteForQuickQuestGuideOnConstructButton() {
    if (button_)
        setFocusSpriteForQuickQuestGuideWithButton(button_.get());
}
