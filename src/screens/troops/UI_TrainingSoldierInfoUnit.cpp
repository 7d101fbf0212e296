/*
 * Builds the wide panel for one soldier type in a training or healing popup: name, lines, stats
 * and costs on the left, counts and the order button on the right. The init method draws the fixed
 * parts and notes their places, then refresh fills in a soldier row; it reuses the name and the
 * numbers but builds the detail node anew from makeStats and makeCostRow. Whether the building is
 * a hospital decides the button's text, the costs and the limits. Other methods answer the popup's
 * questions about limits and obstacles, and makeSoldierInfoForHelp builds a smaller summary from a
 * type number alone.
 */
#include "screens/troops/UI_TrainingSoldierInfoUnit.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/shared/TutorialSupport.h"
#include "screens/shared/costs/UI_OwnedMagicStone.h"
#include "screens/troops/TroopDoor.h"
#include "screens/troops/UI_CountControlContentForTrainingSoldier.h"
#include "tables/BuildingRoles.h"
#include "tables/CostColumns.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/CostShortages.h"
#include "widgets/costs/UI_ProductionCostGold.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/costs/UI_ProductionCostResource.h"
#include "widgets/costs/UI_ProductionTime.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <algorithm>
#include <span>

namespace {

using InfoUnit = UI_TrainingSoldierInfoUnit;

constexpr float kWidth = 886;
constexpr float kTitleWidth = 240;
constexpr float kCountBoxX = 798;
constexpr float kCountBoxWidth = 80;
constexpr float kCountTextX = 658;
constexpr float kDividerX = 650;
constexpr float kStatBoxWidth = 100;
constexpr float kGap = 8;
constexpr int kNameSize = 20;
constexpr int kRowTextSize = 16;
constexpr int kStatValueGap = 2;
constexpr float kNumberScale = 0.9f;
constexpr float kLineNumberScale = 0.85f;
constexpr float kResearchIconScale = 0.5f;
constexpr float kMaxDividerY = 74;
constexpr Opacity kDividerOpacity = 75;
// Indices into kCountKeys and the arrays that run beside it: 4 is the row of the wounded, 1
// training, 3 healing. Whoever reorders the keys must move these along.
constexpr int kNoWoundedRow = 4;
constexpr int kTrainingRow = 1;
constexpr int kHealingRow = 3;
constexpr int kWizardLine = 5;
// Serves both as the number of count rows and as the number of lines a soldier can stand on, so a
// change for one carries the other along.
constexpr int kLineCount = 5;
constexpr int kNewTutorialMaximum = 5;
constexpr int kTrainingMaximum = 9999;
constexpr int kMissingRequirement = 7;
constexpr int kFirstLandType = 1;
constexpr int kLastLandType = 5;
// Added to the soldier type to get its research category: type 7 is looked up under 1007.
constexpr int kResearchCategoryOfSoldiers = 1000;
constexpr int kHelpFontSize = 20;
constexpr int kMagicTextSize = 18;

// The help ids of the click-help squares: training, healing.
struct HelpIds {
    int supply, time, stats;
};
constexpr HelpIds kTrainingHelp{7, 8, 13};
constexpr HelpIds kHealingHelp{10, 11, 14};
constexpr int kResearchHelp = 22;
constexpr int kItemHelp = 15;

constexpr std::array kCountKeys{"tStringStandbySoldier", "tStringTraining", "tStringDeployed", "tStringHealing",
                                "tStringWounded"};

void addHelp(Node* node, MenuHandler handler, int helpId, int tag, Node* info = nullptr) {
    UI_Common::addHelpButtonOnNode(
        node, std::move(handler),
        {.clickHelpID = helpId, .tag = tag, .info = info, .priority = TouchPriority::Default});
}

// The key ends in the class less first, padded to three digits. Class 51 with first 36 and class
// 61 with first 46 both give 015, so two ranges of classes ten apart share their texts.
std::string magicText(int soldierClass, int first) {
    return getStringForIPhone_DBFirst(formatText("tST_20140916_%03d", soldierClass - first));
}

} // namespace

InfoUnit* InfoUnit::allocUI_TrainingSoldierInfoUnit(Node*, MenuHandler selector, Row soldier,
                                                    OM_BuildingOfCity* building) {
    return makeInit(&InfoUnit::initUI_TrainingSoldierInfoUnit, std::move(selector), soldier, building);
}

// Draws the parts that do not depend on the soldier and notes their places, which refresh needs;
// that is why refresh is called last. The row may be empty: the button is then tagged with the
// None type and the panel shows only its empty text.
void InfoUnit::initUI_TrainingSoldierInfoUnit(MenuHandler selector, Row soldier, OM_BuildingOfCity* building) {
    const Size box = UI_Common::addHorizonStretchingBox(this, "ui_heal_train_contents_BG", kWidth);
    setContentSize(box);
    const float height = box.height;

    building_ = building;
    healing_ = building && building->type == BuildingType::Hospital;
    const int type = soldier ? soldier.getUnsignedByte(SoldierCol::Type) : static_cast<int>(SoldierType::None);

    titlePosition_ = {0, height};
    detailTop_ = height - kGap;
    // The fixed parts hang in a container of their own, so that refresh can hide them with one
    // call when there is no soldier. Button, empty text and numbers stand outside it and are
    // handled one by one.
    Node* left = place(this, makeNode(box), kAnchorBottomLeft, {});
    leftContainer_ = left;
    Node* title = place(left, UI_Common::makeHorizonBox("ui_title_soldier_name", kTitleWidth, kMirrored),
                        kAnchorTopLeft, titlePosition_);
    titleSize_ = title->contentSize();

    float y = height - 6;
    for (int row = 0; row < kLineCount; ++row) {
        // The row of the building's own work is yellow: healing in a hospital, training elsewhere.
        // The colour is kept for the number that refresh adds later.
        const bool lit = (!healing_ && row == kTrainingRow) || (healing_ && row == kHealingRow);
        rowColours_[row] = lit ? kYellow : kWhite;
        Node* countBox =
            place(left, UI_Common::makeHorizonBox("black_resource_result_smallsize", kCountBoxWidth, kMirrored),
                  kAnchorTopLeft, {kCountBoxX, y});
        countBoxSize_ = countBox->contentSize();
        // The box's middle line, used here for the caption and later by refresh for the number.
        countRowY_[row] = y - countBoxSize_.height / 2;
        UI_Common::addLabel(left, getStringForIPhone(kCountKeys[row]), kAnchorLeft, {kCountTextX, countRowY_[row]},
                            {.size = kRowTextSize, .colour = rowColours_[row]});
        y -= countBoxSize_.height + 4;
    }
    countNumberX_ = kCountBoxX + kCountBoxWidth / 2;

    ExNode_ForClip* divider = UI_Common::addFullPopupVerticalDivider(left, height - 16);
    divider->setAnchor(kAnchorBottomRight);
    divider->setPosition({kDividerX, 12});
    divider->setOpacity(kDividerOpacity);
    // The detail area ends 8 left of the divider. It hangs from height - 8 and is height - 16
    // tall, which leaves 8 free above and below.
    detailRight_ = kDividerX - widthOf(divider) - kGap;
    detailSize_ = {detailRight_ - titlePosition_.x, height - 16};

    const std::string_view buttonKey = healing_ ? "tButtonTextHeal" : "tButtonTextTrain";
    // Centred between the divider and the right edge: 650 + (886 - 650) / 2 = 768. By now y lies 4
    // below the last count box, so y + 2 leaves a gap of 2.
    button_ = UI_Common::addNewButton(this, buttonKey, ButtonLook::Small, 180, std::move(selector), kAnchorTop,
                                      {kDividerX + (kWidth - kDividerX) / 2, y + 2},
                                      {.fontSize = 20, .tag = type, .info = this});

    emptyLabel_ = UI_Common::addLabel(this, getStringForIPhone_DBFirst("tST_20150209_001"), kAnchorCentre,
                                      {box.width / 2, height / 2},
                                      {.size = kNameSize, .width = box.width - 50, .align = Align::Centre});
    refresh(soldier);
}

// Shows another soldier, or the same one after a change. Name and numbers only get new text, while
// the detail node is thrown away, since its widgets differ from type to type. An empty row clears
// the panel down to the empty text.
void InfoUnit::refresh(Row soldier) {
    // The unit keeps a copy of the row's array: the rest of this method reads it, and getInitMax
    // does so later.
    soldier_ = soldier ? std::optional<SFSArray>(*soldier.array()) : std::nullopt;
    if (detail_) {
        detail_->removeFromParent();
        detail_ = nullptr;
    }
    // The stone widget hung in the detail node just removed. makeCostRow sets the field again if
    // the new type calls for one.
    ownedStone_ = nullptr;

    if (!soldier) {
        if (nameLabel_)
            nameLabel_->removeFromParent();
        nameLabel_ = nullptr;
        // The numbers are children of the unit itself, so hiding the container would leave them
        // standing.
        for (auto& number : countNumbers_) {
            if (number)
                number->removeFromParent();
            number = nullptr;
        }
        callIf(button_, &Node::setVisible, false);
        callIf(leftContainer_, &Node::setVisible, false);
        callIf(emptyLabel_, &Node::setVisible, true);
        return;
    }

    const Row row = soldier_;
    const int soldierClass = row.getInt(SoldierCol::Class);
    const int type = row.getUnsignedByte(SoldierCol::Type);
    setTag(type);
    const std::string name = baseTable().getSoldierTypeText(type);
    if (nameLabel_)
        nameLabel_->setText(name);
    else
        nameLabel_ =
            UI_Common::addLabel(leftContainer_, name, kAnchorCentre,
                                {titlePosition_.x + titleSize_.width / 2, titlePosition_.y - titleSize_.height / 2},
                                {.size = kNameSize,
                                 .width = titleSize_.width - 8,
                                 .height = g_nFontHeight_20,
                                 .align = Align::Centre,
                                 .shrinkToFit = true});

    // Without a city the zeros stay, and the row of the wounded reads 0/0.
    std::array<int, kLineCount> counts{};
    int hospitalLimit = 0;
    if (const OM_City* city = currentCity()) {
        if (const OM_SoldierOfCity* record = city->soldiers ? city->soldiers->getSoldier(type) : nullptr) {
            counts[0] = record->standing;
            counts[kNoWoundedRow] = record->wounded;
        }
        counts[1] = city->getTrainingCount(type);
        counts[2] = city->getDeployedCount(type, soldierClass);
        counts[3] = city->getHealingCount(type);
        const OM_BuildingOfCity* hospital = city->getBuilding(BuildingType::Hospital);
        hospitalLimit = hospital ? city->getHospitalLimitWounded(hospital->level) : 0;
        // The wounded shown never exceed the hospital's room: 30 with a limit of 20 read 20/20,
        // and without a hospital 0/0. The cap belongs to this display; getInitMax takes the
        // record's own number.
        counts[kNoWoundedRow] = std::min(counts[kNoWoundedRow], hospitalLimit);
    }
    for (int index = 0; index < kLineCount; ++index) {
        const std::string text =
            index == kNoWoundedRow ? formatText("%d/%d", counts[index], hospitalLimit) : std::to_string(counts[index]);
        // A number that could not be made stays null and is tried again at the next refresh.
        if (countNumbers_[index]) {
            countNumbers_[index]->setText(text);
        } else if (AtlasLabel* number = UI_Common::addNumberWithString(
                       this, text, kAnchorCentre, {countNumberX_, countRowY_[index]}, rowColours_[index])) {
            number->setScale(kNumberScale);
            countNumbers_[index] = number;
        }
    }

    Node* detail = place(this, makeNode(detailSize_), kAnchorTopLeft, {titlePosition_.x, detailTop_});
    detail_ = detail;
    const float cW = detailSize_.width;
    const float cH = detailSize_.height;

    const Node* lines = addAssignableToInfo(row, detail, kAnchorTopRight, {cW, cH}, kRowTextSize, 0.6f);

    // The finished researches of the type. Without the research table there is no list and no icon.
    Node* icons = makeNode();
    float x = 0;
    float iconHeight = 0;
    if (g_Country && g_BaseTable)
        for (Row research : baseTable().getResearchListWithCategory(type + kResearchCategoryOfSoldiers)) {
            const int id = research.getShort(0);
            if (!g_Country->getActiveResearch(id))
                continue;
            const Sprite* icon = UI_EquipmentCommon::addResearchIcon(icons, id, kAnchorBottomLeft, {x, 0},
                                                                     kResearchIconScale, true, research.getInt(5));
            x += widthOf(icon) + kGap;
            iconHeight = std::max(iconHeight, heightOf(icon));
        }
    // After the last icon x holds one gap too many: two icons 40 wide give 96, and the node
    // becomes 88 wide. At 0 no icon was added, and neither the node nor its help is put on the
    // panel.
    if (x > 0) {
        icons->setContentSize({x - kGap, iconHeight});
        place(detail, icons, kAnchorLeft, {titleSize_.width + kGap, bottomOf(lines) + heightOf(lines) / 2});
        addHelp(icons, troopHelp(TroopHelp::SoldierResearch), kResearchHelp, type + kResearchCategoryOfSoldiers);
    }

    Node* stats = place(detail, makeStats(row), kAnchorTopLeft, {10, cH - titleSize_.height});
    // The divider stands at 74, or lower where the stats reach further down: with their bottom at
    // 70 it goes to 62. A long text in place of the stats thus pushes the costs down instead of
    // running into them.
    const float dividerY = std::min(kMaxDividerY, bottomOf(stats) - kGap);
    Node* divider = UI_Common::addFullPopupListDivider(detail, cW);
    divider->setAnchor(kAnchorTop);
    divider->setPosition({cW / 2, dividerY});
    // Has to run before the stone is placed below, because this call creates it.
    Node* costs = makeCostRow(row, detail);
    shrinkToWidth(costs, cW - 20); // the costs of the dearest types would run into the counts
    place(detail, costs, kAnchorTopLeft, {10, bottomOf(divider) - kGap});
    // On the name's line, where the stats leave no room for it.
    if (ownedStone_)
        place(detail, ownedStone_.get(), kAnchorLeft, {titleSize_.width + 16, cH - titleSize_.height / 2});

    callIf(button_, &Node::setVisible, true);
    callIf(leftContainer_, &Node::setVisible, true);
    callIf(emptyLabel_, &Node::setVisible, false);
}

// The stats, or what a magic unit does in their place.
Node* InfoUnit::makeStats(Row row) {
    Node* node = makeNode();
    const int soldierClass = row.getInt(SoldierCol::Class);
    const bool flyer = OM_BaseTable::isMagicFlySoldierClass(soldierClass);
    // Wizards and magic flyers get a text wrapped to the detail width, and return before the help
    // for stats is added.
    if (flyer || OM_BaseTable::isWizardSoldierClass(soldierClass)) {
        const Node* label = UI_Common::addLabel(node, magicText(soldierClass, flyer ? 46 : 36), kAnchorBottomLeft, {},
                                                {.size = kRowTextSize, .width = detailSize_.width - 20});
        node->setContentSize(label->contentSize());
        return node;
    }

    struct Stat {
        const char* name;
        int column;
    };
    static constexpr std::array kStats{Stat{"HP", SoldierCol::HP},   Stat{"ATK", SoldierCol::ATK},
                                       Stat{"DEF", SoldierCol::DEF}, Stat{"SPD", SoldierCol::SPD},
                                       Stat{"CAP", SoldierCol::CAP}, Stat{"CRI", SoldierCol::CRI}};
    static constexpr std::array kScoutStats{Stat{"SCO", SoldierCol::SCO}};
    // A scout is shown by its SCO value alone, the other types by the six usual stats.
    const bool scout = row.getUnsignedByte(SoldierCol::Type) == static_cast<int>(SoldierType::Scout);
    const std::span<const Stat> stats = scout ? std::span<const Stat>(kScoutStats) : std::span<const Stat>(kStats);
    float x = 0;
    float height = 0;
    for (const Stat& stat : stats) {
        Node* box = place(node, UI_Common::makeHorizonBox("black_resource_result_smallsize", kStatBoxWidth, kMirrored),
                          kAnchorBottomLeft, {x, 0});
        if (AtlasLabel* value = UI_Common::addNumberWithValue(box, row.getInt(stat.column), kAnchorCentre,
                                                              box->contentSize().at(kAnchorCentre)))
            value->setScale(kNumberScale);
        const Size caption = UI_Common::addStatLabel(node, stat.name, kAnchorBottomLeft, {x, heightOf(box)});
        height = heightOf(box) + caption.height;
        x += widthOf(box) + kStatValueGap;
    }
    // The width keeps the gap of 2 behind the last box: six boxes of 100 give 612, a scout's
    // single one 102.
    node->setContentSize({x, height});
    const HelpIds ids = healing_ ? kHealingHelp : kTrainingHelp;
    addHelp(node, troopHelp(TroopHelp::SoldierStat), ids.stats, 0);
    return node;
}

// Room, time and what one soldier costs; under them the building that training needs.
Node* InfoUnit::makeCostRow(Row row, Node*) {
    Node* node = makeNode();
    const OM_City* city = currentCity();
    const OM_BuildingOfCity* building = building_.get();
    const HelpIds ids = healing_ ? kHealingHelp : kTrainingHelp;
    const MenuHandler clickHelp = withScene(showHelpWithClickHelpID);
    float x = 0;
    float tallest = 0;
    // Puts a widget at the row's end and moves x on by its width and the gap, so the order of the
    // calls is the order on screen. The tallest widget sets the row's height.
    const auto add = [&](Node* widget, float gap) {
        place(node, widget, kAnchorBottomLeft, {x, 0});
        x += widthOf(widget) + gap;
        tallest = std::max(tallest, heightOf(widget));
        return widget;
    };

    // A negative weight leaves the widget out; a weight of 0 is still shown.
    if (const int weight = row.getInt(SoldierCol::SupplyWeight); weight >= 0) {
        auto* supply = UI_ProductionCostResource::allocUI_ProductionCostResource(
            getSupplyWeightResourceType(row.get<BuildingType>(SoldierCol::TrainingBuilding)), weight,
            {.small = true, .check = false});
        add(supply, kGap);
        addHelp(supply, clickHelp, ids.supply, ids.supply);
    }
    // Without a city the time reads 0, but the widget keeps its place in the row.
    const int seconds =
        city ? (healing_ ? city->getHealingCostTime(building, row) : city->getTrainingCostTime(building, row)) : 0;
    Node* time = add(UI_ProductionTime::allocUI_ProductionTime(seconds, "ui_Full_black_time.png"), kGap);
    addHelp(time, clickHelp, ids.time, ids.time);

    // The loop needs the training costs from Jewels to Crystal to lie side by side in SoldierCol.
    // Healing has a single cost column, so there it takes one step.
    const int first = healing_ ? SoldierCol::HealFood : SoldierCol::Jewels;
    const int last = healing_ ? SoldierCol::HealFood : SoldierCol::Crystal;
    for (int column = first; column <= last; ++column) {
        // The city works out the price for this building; without a city the row's plain value is
        // shown. Amounts of 0 or less take no room.
        const int amount = city ? city->getTrainingCostResource(building, row, column) : row.getInt(column);
        if (amount <= 0)
            continue;
        if (column == SoldierCol::Gold)
            add(UI_ProductionCostGold::allocUI_ProductionCostGold(amount, "ui_Full_black_gold.png"), 4);
        else
            add(UI_ProductionCostResource::allocUI_ProductionCostResource(
                    BaseSoldierType::getResourceTypeFromCostIndex(column), amount, {.small = true}),
                4);
    }

    // Healing asks for neither an item nor a required building. For training, item -1 or a count
    // of 0 means that no item is needed.
    if (!healing_) {
        const int item = row.getInt(SoldierCol::Item);
        if (item != -1 && row.getInt(SoldierCol::ItemCount) > 0) {
            auto* widget = UI_ProductionCostItem::allocUI_ProductionCostItem(item, row.getInt(SoldierCol::ItemCount),
                                                                             {.small = true});
            add(widget, 4);
            addHelp(widget, withScene(showHelpForItem), kItemHelp, 0, widget);
            // Only created here: refresh places it beside the name, outside this row, so it does
            // not add to the row's width.
            if (g_BaseTable && baseTable().getItemSlotInfo(item))
                ownedStone_ = UI_OwnedMagicStone::allocUI_OwnedMagicStone(item);
        }

        const int requiredType = row.getShort(SoldierCol::RequiredBuilding);
        const int level = requiredLevelOf(row, city ? static_cast<int>(city->cityType) : 0);
        // Level 0 or building -1 stands for no requirement. Level 1 shows the building's name
        // alone, and from 2 on the level is written with it.
        if (level != 0 && requiredType != -1) {
            const std::string buildingName = getBuildingTypeText(requiredType);
            const std::string needed =
                level == 1 ? buildingName
                           : formatText(getStringForIPhone("tStringTechTree_Format1"), buildingName, level);
            // Without a city the requirement counts as unmet and is written in red.
            const bool met = city && city->isConstraintBuildingExist(requiredType, level);
            UI_Common::addLabel(node, formatText("%s: %s", getStringForIPhone("tStringTechTreeLimitLabel"), needed),
                                kAnchorTopLeft, {0, -4}, {.size = kRowTextSize, .colour = met ? kWhite : kShortageRed});
        }
    }
    // Takes 4 off for the gap behind the last widget. The requirement hangs below the row, from -4
    // down, and is not part of this size.
    node->setContentSize({std::max(x - 4, 0.0f), tallest});
    return node;
}

// City type 3 reads the third column after Class, provided the row is long enough. Type 0, which
// makeCostRow passes when there is no city, lies outside the range and takes the general column.
int InfoUnit::requiredLevelOf(Row soldier, int cityType) {
    // A land's own column counts only where the row reaches it.
    const int landColumn = SoldierCol::Class + cityType;
    const bool byLand =
        cityType >= kFirstLandType && cityType <= kLastLandType && static_cast<int>(soldier.size()) > landColumn;
    return soldier.getUnsignedByte(byLand ? landColumn : SoldierCol::RequiredLevel);
}

// Returns the row of lines already placed in the parent, so that the caller can measure it; an
// empty soldier row gives null. Flyers and scouts get a text, wizards the single mark 5, and the
// others one mark for each line their mask allows.
Node* InfoUnit::addAssignableToInfo(Row row, Node* parent, Point anchor, Point position, float fontSize,
                                    float markScale) {
    if (!row)
        return nullptr;
    const int mask = row.getUnsignedByte(SoldierCol::LineMask);
    const int soldierClass = row.getInt(SoldierCol::Class);
    const int type = row.getUnsignedByte(SoldierCol::Type);

    Node* node = makeNode();
    const Node* label = UI_Common::addLabel(node, getStringForIPhone("tStringAvailableLine"), kAnchorBottomLeft, {},
                                            {.size = fontSize});
    float x = widthOf(label) + kGap;
    const float middle = heightOf(label) / 2;
    // Reads x for its place but leaves moving on to the caller, because a wizard's mark has no gap
    // behind it. A picture that does not load counts as width 0.
    const auto addMark = [&](int line) {
        Sprite* mark = addScaledSprite(node, "ui_classnumber.png", markScale, kAnchorLeft, {x, middle});
        if (!mark)
            return 0.0f;
        if (AtlasLabel* number =
                UI_Common::addNumberWithValue(mark, line, kAnchorCentre, mark->contentSize().at(kAnchorCentre)))
            number->setScale(kLineNumberScale);
        return widthOf(mark);
    };

    const bool flyer = OM_BaseTable::isMagicFlySoldierClass(soldierClass);
    if (!flyer && type != static_cast<int>(SoldierType::Scout)) {
        if (OM_BaseTable::isWizardSoldierClass(soldierClass)) {
            x += addMark(kWizardLine);
        } else {
            bool any = false;
            // Lines are shown from 1 but asked for from 0, so mark 1 stands for index 0.
            for (int line = 1; line <= kLineCount; ++line)
                if (baseTable().isAvailableOnTheLine(line - 1, mask)) {
                    x += addMark(line) + kGap;
                    any = true;
                }
            // Takes off the gap behind the last mark. Without a mark there is none to take off,
            // and x stays just past the caption.
            if (any)
                x -= kGap;
        }
    } else {
        // The text gets 202 of the box's 210 and may shrink, as its length depends on the soldier.
        Node* box = place(node, UI_Common::makeHorizonBox("black_resource_result_smallsize", 210, kMirrored),
                          kAnchorLeft, {x, middle});
        UI_Common::addLabel(box, baseTable().getAvailableLineText(mask, type, soldierClass), kAnchorCentre,
                            box->contentSize().at(kAnchorCentre),
                            {.size = kRowTextSize,
                             .width = 202,
                             .height = g_nFontHeight_16,
                             .align = Align::Centre,
                             .shrinkToFit = true});
        x += 210;
    }
    // The height is the caption's alone, with marks and box centred on it. refresh lines its
    // research icons up with the middle of this node.
    node->setContentSize({x, heightOf(label)});
    return place(parent, node, anchor, position);
}

// Everything is placed from the bottom up, so what is added last stands on top. Mode 0 has wider
// columns, the available lines at the bottom and, except for scouts, a help button; other modes
// put the name on top instead. The width matters for the text of magic units alone, which is
// wrapped to it.
Node* InfoUnit::makeSoldierInfoForHelp(int soldierType, int mode, float width) {
    Node* node = makeNode();
    // The remainder picks the type, so 263 is read as 7. Without a table or a matching row the
    // caller gets an empty node, not null.
    const Row row = g_BaseTable ? baseTable().getSoldierTypeInfo(soldierType % 256) : Row();
    if (!row)
        return node;
    const bool helpForm = mode == 0;
    const float x0 = helpForm ? 16 : 8;
    const float cw = helpForm ? 240 : 200;
    const float vx = helpForm ? 80 : 70;
    const int fontSize = kHelpFontSize;
    float y0 = 8;
    if (helpForm) {
        const Node* lines = addAssignableToInfo(row, node, kAnchorBottomLeft, {16, 0}, fontSize, 0.6f);
        y0 = heightOf(lines) + 12;
    }

    const int soldierClass = row.getInt(SoldierCol::Class);
    const int weight = row.getInt(SoldierCol::SupplyWeight);
    const auto supplyWidget = [&](Point position) {
        if (weight < 0)
            return;
        place(node,
              UI_ProductionCostResource::allocUI_ProductionCostResource(
                  getSupplyWeightResourceType(row.get<BuildingType>(SoldierCol::TrainingBuilding)), weight,
                  {.small = true, .check = false}),
              kAnchorLeft, position);
    };
    // Gives back the caption's height, from which the caller works out where the next row stands.
    const auto statCell = [&](const char* name, int column, float x, float y) {
        const Size caption = UI_Common::addStatLabel(node, name, kAnchorBottomLeft, {x, y}, kStatColour);
        UI_Common::addNumberWithValue(node, row.getInt(column), kAnchorLeft, {x + vx, y + caption.height / 2});
        return caption.height;
    };

    float y = y0;
    // Left margin and two columns: 16 + 2 * 240 = 496 in mode 0, 8 + 2 * 200 = 408 otherwise.
    float contentWidth = x0 + 2 * cw;
    const bool flyer = OM_BaseTable::isMagicFlySoldierClass(soldierClass);
    if (flyer || OM_BaseTable::isWizardSoldierClass(soldierClass)) {
        // Two texts, the second five numbers below the first: class 51 as a wizard shows 015 and
        // then 010. The first is the one makeStats shows.
        const int first = flyer ? 46 : 36;
        const Node* label =
            UI_Common::addLabel(node, magicText(soldierClass, first) + "\n" + magicText(soldierClass, first + 5),
                                kAnchorBottomLeft, {x0, y0}, {.size = kMagicTextSize, .width = width});
        y = y0 + heightOf(label);
        // The tag counts from a different class for each kind: class 61 as a flyer and class 51 as
        // a wizard both give 0.
        if (helpForm)
            UI_Common::addGreenHelpButton(
                node, troopHelp(TroopHelp::MagicUnit), {0, y - 8},
                {.tag = soldierClass - (flyer ? 61 : 51), .priority = TouchPriority::Default});
        contentWidth = x0 + width;
    } else if (row.getUnsignedByte(SoldierCol::Type) == static_cast<int>(SoldierType::Scout)) {
        const float h = statCell("SCO", SoldierCol::SCO, x0, y0);
        supplyWidget({x0 + cw, y0 + h / 2});
        y = y0 + h;
    } else {
        const float x1 = x0 + cw;
        // The rows climb, so on screen HP and SPD stand at the top and LDS with the supply weight
        // at the bottom. The height of the first row serves for all four.
        float rowY = y0;
        float h = 0;
        h = statCell("LDS", SoldierCol::LDS, x0, rowY);
        supplyWidget({x0 + 2 * cw - 20, rowY + h / 2});
        rowY += h + 8;
        statCell("DEF", SoldierCol::DEF, x0, rowY);
        statCell("CRI", SoldierCol::CRI, x1, rowY);
        rowY += h + 8;
        statCell("ATK", SoldierCol::ATK, x0, rowY);
        statCell("CAP", SoldierCol::CAP, x1, rowY);
        rowY += h + 8;
        statCell("HP", SoldierCol::HP, x0, rowY);
        statCell("SPD", SoldierCol::SPD, x1, rowY);
        if (helpForm)
            UI_Common::addGreenHelpButton(node, troopHelp(TroopHelp::SoldierStat), {0, rowY + h - 8},
                                          {.tag = 0, .priority = TouchPriority::Default});
        y = rowY + h;
    }

    if (!helpForm) {
        y += 12;
        const Node* name =
            UI_Common::addLabel(node, baseTable().getSoldierTypeText(row.getUnsignedByte(SoldierCol::Type)),
                                kAnchorBottomLeft, {x0, y}, {.size = fontSize});
        y += heightOf(name);
    }
    node->setContentSize({contentWidth, y});
    return node;
}

// --- What the popup asks of the unit ---

OM_BuildingOfCity* InfoUnit::getBuildingOfCity() const {
    return building_.get();
}

// The new tutorial gives 5 whatever the building. Otherwise training gives a fixed 9999, and
// healing the wounded of the type shown, or 0 if the soldier, the city or its record is missing.
int InfoUnit::getInitMax() const {
    if (g_bNewTutorial)
        return kNewTutorialMaximum;
    if (!healing_)
        return kTrainingMaximum;
    const Row row = soldier_;
    const OM_City* city = currentCity();
    const int type = row ? row.getUnsignedByte(SoldierCol::Type) : static_cast<int>(SoldierType::None);
    if (type == static_cast<int>(SoldierType::None) || !city || !city->soldiers)
        return 0;
    const OM_SoldierOfCity* record = city->soldiers->getSoldier(type);
    return record ? record->wounded : 0;
}

// The unit remembers the content for getContentNode but does not add it to itself; placing it is
// up to the caller.
UI_CountControlContentForTrainingSoldier* InfoUnit::makeCountControlContent(Row soldier, int initMax) {
    auto* content = UI_CountControlContentForTrainingSoldier::allocUI_CountControlContentForTrainingSoldier(
        soldier, building_.get(), healing_, initMax);
    content_ = content;
    return content;
}

UI_CountControlContentForTrainingSoldier* InfoUnit::getContentNode() const {
    return content_.get();
}

// Status 7 alone disables the button. Any other status enables it again, even after an earlier 7.
void InfoUnit::setTrainingButtonStatus(int status) {
    if (button_)
        button_->setEnabled(status != kMissingRequirement);
}

void InfoUnit::setFocusSpriteForQuickQuestGuideOnTrainingButton() {
    if (button_)
        setFocusSpriteForQuickQuestGuideWithButton(button_.get());
}

void InfoUnit::refreshOwnedMagicStone() {
    callIf(ownedStone_, &UI_OwnedMagicStone::refresh);
}

Point InfoUnit::getFocusTrainingButtonPosition() const {
    return takeTutorialFocus(button_, kAnchorLeft);
}

// Visibility is tested as well because refresh, without a soldier, hides the button but does not
// disable it.
Size InfoUnit::getFocusTrainingButtonSize() const {
    return button_ && button_->isEnabled() && button_->isVisible() ? tutorialFocusSize(button_) : Size();
}

// Weighs a single soldier, not a whole order: weight 3 with 2 of the supply resource left gives
// false. A weight of 0 or less needs no room and passes.
bool InfoUnit::hasRoomToHouse(const OM_City& city, Row soldier) {
    const int weight = soldier.getInt(SoldierCol::SupplyWeight);
    const Resource side = getSupplyWeightResourceType(soldier.get<BuildingType>(SoldierCol::TrainingBuilding));
    return weight <= 0 || weight <= city.getResourceQty(side);
}

// Collects the reasons against ordering this soldier, one to a line, in the order of the checks.
// The text is empty if none was found, but also if soldier, country or city is missing, so a
// caller can't tell these cases apart by it.
std::string InfoUnit::getTrainingErrorMessage(Row soldier, const OM_BuildingOfCity* building) {
    const OM_City* city = currentCity();
    if (!soldier || !g_Country || !city)
        return {};
    std::vector<std::string> reasons;
    // Taken from the building passed in, not from healing_: no field of the unit is read in this
    // method.
    const bool healing = building && building->type == BuildingType::Hospital;
    const int type = soldier.getUnsignedByte(SoldierCol::Type);
    if (healing) {
        const OM_SoldierOfCity* record = city->soldiers ? city->soldiers->getSoldier(type) : nullptr;
        if (!record || record->wounded <= 0)
            reasons.push_back(getStringForIPhone_DBFirst("tST_20150519_004"));
    }
    if (!hasRoomToHouse(*city, soldier))
        reasons.push_back(getStringForIPhone_DBFirst("tST_20150519_002"));

    // Where jewels can cover shortages, a lack of resources is no reason. A lack of items then
    // counts only if the item has no jewel price, meaning that getItem2Jewel gives less than 1.
    const bool buyable = jewelsBuyShortages();
    bool blocked = false;
    bool itemMissing = false;
    if (!healing) {
        const int item = soldier.getInt(SoldierCol::Item);
        const int needed = soldier.getInt(SoldierCol::ItemCount);
        if (item != -1 && needed > 0 && g_Country->getItemCount(item) < needed &&
            (!buyable || baseTable().getItem2Jewel(item, 1) < 1)) {
            reasons.push_back(getStringForIPhone_DBFirst("tST_20150519_001"));
            itemMissing = true;
        }
    }
    // Skipped once the item is missing: in training both shortages have the same text, which would
    // otherwise appear twice.
    if (!itemMissing) {
        const int first = healing ? SoldierCol::HealFood : SoldierCol::Gold;
        const int last = healing ? SoldierCol::HealFood : SoldierCol::Crystal;
        for (int column = first; column <= last; ++column) {
            const int cost = city->getTrainingCostResource(building, soldier, column);
            if (cost > 0 && cost > city->getResourceQty(BaseSoldierType::getResourceTypeFromCostIndex(column)) &&
                !buyable)
                blocked = true;
        }
        // However many resources fall short, they add a single line.
        if (blocked)
            reasons.push_back(getStringForIPhone_DBFirst(healing ? "tST_20150519_001-1" : "tST_20150519_001"));
    }

    std::string text;
    for (const std::string& reason : reasons)
        text += (text.empty() ? "" : "\n") + reason;
    return text;
}

void InfoUnit::dealloc() {
    removeNewHelpSqurareFocus();
}

// The help focus is taken away first, before the base class cleans up the node.
void InfoUnit::onCleanUp() {
    dealloc();
    Node::onCleanUp();
}

UI_Button* UI_TrainingSoldierInfoUnit::getTrainingButton() const {
    return button_.get();
}
