/*
 * Explains one building in a scrolling list of sections inside the help frame. refresh creates the
 * row stack and the section methods append to it in reading order: introduction, supervisors,
 * abilities and upgrade costs. Sections that have nothing to tell are left out together with their
 * divider. The links for more detail open pages of the web help. Two static helpers also serve
 * callers outside the popup, one for recognising monster nests and one for placing an ability
 * block.
 */
#include "screens/help/UI_HelpForBuilding.h"

#include "core/Assert.h"
#include "core/Texts.h"
#include "host/HostCalls.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/HelpTips.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/shared/citymap/OM_Building.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <algorithm>

namespace {

// Page numbers handed to showHelpForWebView by the two links.
constexpr int kBuildingsPage = 32;
constexpr int kUpgradesPage = 34;
constexpr float kGap = 8;
constexpr float kMargin = 16;
constexpr float kPanelWidth = 450;
// The costs stand in under the caption; the list keeps clear of the well's rim.
constexpr float kCostIndent = 65;
constexpr float kListInset = 5;
constexpr Color3B kLinkColour{125, 167, 236};

// A building site is explained as what it will become.
int shownLevel(const OM_BuildingOfCity& building) {
    // Level 0 reads as 1 throughout, so the next level of a building site is 2.
    return std::max(building.level, 1);
}

Node* makeText(std::string_view text, float width = 0) {
    return makeLabel(text, {.size = 18, .width = width});
}

Node* makeMoreLink(MenuHandler handler) {
    Node* link = makeLabel(getStringForIPhone("tStringHelp_More"), {.size = 18, .colour = kLinkColour});
    UI_Common::addTapArea(link, std::move(handler));
    return link;
}

// The panel under its heading; null for a building without one.
Node* makeAbilityBlock(const OM_Building* building, bool nextLevel, float width) {
    Node* panel = building ? makeAbilityPanel(*building, nextLevel, width) : nullptr;
    if (!panel)
        return nullptr;
    const auto heading = getStringForIPhoneWithColon(nextLevel ? "tStringHelp_Building_AblilityOfNextLevel"
                                                               : "tStringHelp_Building_AblilityOfCurrentLevel");
    // Wider than the panel by one gap, because the panel is indented by that much: 450 needs 458.
    RowStack* block = RowStack::create(width + kGap, kGap);
    block->addSpace(kGap);
    block->addLeft(makeLabel(heading, {.colour = kLightGrey}));
    block->addLeft(panel, kGap);
    return block;
}

} // namespace

UI_HelpForBuilding* UI_HelpForBuilding::allocUI_HelpForBuilding(OM_BuildingOfCity* building) {
    // The building is required; without one there is no popup.
    if (!expect(building))
        return nullptr;
    return makeInit(&UI_HelpForBuilding::initUI_HelpForBuilding, *building);
}

void UI_HelpForBuilding::initUI_HelpForBuilding(OM_BuildingOfCity& building) {
    initUI_HelpBase();
    refresh(building);
}

bool UI_HelpForBuilding::isMonsterNestBuildingImageType(IdOf<BuildingType> imageType) {
    // Both ends of a range belong to it: 26 and 117 are nests, 27 and 121 are not.
    constexpr std::array<OM_BaseTable::Range, 4> kNests{{{21, 26}, {117, 120}, {122, 125}, {222, 225}}};
    const int value = imageType;
    return std::ranges::any_of(kNests, [value](auto range) { return value >= range.low && value <= range.high; });
}

float UI_HelpForBuilding::addBuildingAbility(const OM_Building* building, Node* parent, bool nextLevel, Point position,
                                             float width) {
    // Gives the y of the block's upper edge, so a caller can stack the next thing on it: a block
    // 60 high placed at 100 returns 160.
    return position.y +
           heightOf(place(parent, makeAbilityBlock(building, nextLevel, width), kAnchorBottomLeft, position));
}

void UI_HelpForBuilding::refresh(OM_BuildingOfCity& building) {
    const Rect area = contentArea();
    // Has to exist before the sections are added, since they all append to rows_.
    rows_ = RowStack::create(area.width, kGap, kMargin);
    rows_->addSpace(kGap);
    addIntroduction(building);
    if (building.managerSlots > 0)
        addSupervisors(building);
    addAbilities(building);
    addUpgradeCosts(building);
    rows_->addSpace(kGap);

    // The list gives up 5 at the bottom and 5 at the top, hence twice the inset off the height.
    ExClippingScrollLayer::addList(this, rows_, {area.x, area.y + kListInset, area.width, area.height - 2 * kListInset},
                                   touchPriority() - 1);
}

void UI_HelpForBuilding::addDivider() {
    rows_->addSpace(4);
    rows_->addCentred(UI_Common::makeHorizonBox("ui_1Dpop_contentBox_divider.png", rows_->contentWidth() - 2 * kGap));
}

void UI_HelpForBuilding::addIntroduction(const OM_BuildingOfCity& building) {
    // The format takes the level first and the name second.
    const std::array levelAndName{std::to_string(shownLevel(building)),
                                  baseTable().getBuildingTypeText(building.type, TextCol::Name)};
    const auto title = getFotmaterStringJNI(getStringForIPhone("tStringHelp_Building_Name_N_Level"), levelAndName);
    rows_->addPair(makeLabel(title, {.colour = kStatColour}),
                   makeMoreLink({this, &UI_HelpForBuilding::selectorMoreBuilding}));
    rows_->addLeft(
        makeText(baseTable().getBuildingTypeText(building.type, TextCol::Detail), rows_->contentWidth() - 2 * kMargin));
    rows_->addLeft(
        makeText(formatText("%s %d", getStringForIPhoneWithColon("tStringHelp_Building_MaxLevel"), building.maxLevel)));
}

void UI_HelpForBuilding::addSupervisors(const OM_BuildingOfCity& building) {
    const float width = rows_->contentWidth() - 2 * kMargin;
    addDivider();
    rows_->addLeft(makeText(getStringForIPhoneWithColon("tStringHelp_Building_Supervisor")));
    // The slots and the combined effect are drawn from the display object; without it the heading
    // stands alone.
    if (!building.display)
        return;

    // Runs from the last slot to the first, so three slots appear as 2, 1, 0.
    for (int slot = building.managerSlots - 1; slot >= 0; --slot) {
        // The slot panel takes a handler, but tapping it in the help should have no effect.
        Node* panel =
            makeSupervisorSlotForHelp(*building.display, slot, {this, &UI_HelpForBuilding::selectorDoNothing});
        // The detail gets the width that the panel and a gap leave, and the row is as high as the
        // taller of the two.
        Node* detail = makeHeroDetail(building, slot, width - widthOf(panel) - kGap);
        Node* row = makeNode({width, std::max(heightOf(panel), heightOf(detail))});
        placeInside(row, panel, kAnchorTopLeft);
        placeInside(row, detail, kAnchorTopRight);
        rows_->addLeft(row);
    }
    if (const auto effect = supervisorsAbility(building.display, ManagerText::Help))
        rows_->addLeft(makeText(*effect, width));
}

Node* UI_HelpForBuilding::makeHeroDetail(const OM_BuildingOfCity& building, int slot, float width) {
    const OM_HeroOfCity* hero = building.getManagedHero(slot);
    // An empty slot has no detail, and its row shows the panel alone.
    if (!hero)
        return nullptr;
    const auto level =
        formatText("%s %d", getStringForIPhoneWithColon("tStringHelp_Building_Supervisor_Level"), hero->getLevel());

    RowStack* detail = RowStack::create(width);
    detail->addLeft(makeLabel(level, {.colour = kLightGrey}));
    detail->addLeft(makeLabel(getHeroStatForBuildingType(building.type, *hero), {.colour = kLightGrey}));
    Node* skills = makeNode();
    // addHeroSkillDesc fills the node and its result becomes the node's height. The size must be
    // set before the node joins the stack, which would otherwise have no height to reserve for it.
    skills->setContentSize(
        {width, UI_Common::addHeroSkillDesc(skills, hero->info, hero->getSkillCount(), width, {}, false)});
    detail->addLeft(skills);
    return detail;
}

void UI_HelpForBuilding::addAbilities(const OM_BuildingOfCity& building) {
    // A building with a single level has no current-level block, except for the TimeDungeon image
    // type.
    const bool showsCurrent = building.maxLevel != 1 || building.imageType == BuildingType::TimeDungeon;
    const bool showsNext = shownLevel(building) < building.maxLevel;
    Node* current = showsCurrent ? makeAbilityBlock(building.display, false, kPanelWidth) : nullptr;
    Node* next = showsNext ? makeAbilityBlock(building.display, true, kPanelWidth) : nullptr;
    // One divider serves both blocks, and it is left out when neither was made.
    if (current || next)
        addDivider();
    rows_->addLeft(current);
    rows_->addLeft(next);
}

void UI_HelpForBuilding::addUpgradeCosts(OM_BuildingOfCity& building) {
    const int level = shownLevel(building);
    // The costs are those of reaching the next level: a building at 9 of 10 reads the record for
    // 10, a site at 0 the one for 2. At the highest level the row is empty and the section is
    // dropped.
    const Row upgrade = level < building.maxLevel ? baseTable().getUpgradeRecord(building.type, level + 1) : Row();
    if (!upgrade)
        return;
    addDivider();
    rows_->addPair(makeText(getStringForIPhoneWithColon("tStringHelp_Building_Upgrade")),
                   makeMoreLink({this, &UI_HelpForBuilding::selectorMoreUpgrade}));
    // The stack already indents by its margin of 16, so adding 49 puts the costs at 65.
    rows_->addLeft(makeUpgradeCosts(&building, upgrade), kCostIndent - kMargin);
}

void UI_HelpForBuilding::selectorDoNothing(Node*) {}

void UI_HelpForBuilding::selectorMoreBuilding() {
    showHelpForWebView(kBuildingsPage);
}

void UI_HelpForBuilding::selectorMoreUpgrade() {
    showHelpForWebView(kUpgradesPage);
}
