/*
 * Draws one research as an entry of the list and starts, speeds up or completes it. The entry is
 * stacked from the bottom up: the methods that add lines take the y to start from and return the
 * new top, since heights are known only once the texts are made. Requirements and then costs
 * settle startCode_, which decides whether the start button can be pressed. On pressing, shortages
 * are weighed again and the request is sent or the missing goods are offered. For a running
 * research the gauge calls refreshOnResearch, which swaps the buttons when the time is up.
 */
#include "screens/research/UI_ResearchUnit.h"

#include "core/Format.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_Research.h"
#include "model/city/ResearchEffects.h"
#include "scene/Requests.h"
#include "screens/research/ResearchDoor.h"
#include "screens/shared/costs/BuildingCostWidgets.h"
#include "screens/shared/costs/UI_RemainGauge.h"
#include "tables/CostColumns.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/costs/CostShortages.h"
#include "widgets/costs/CostWidget.h"
#include "widgets/costs/UI_ProductionTime.h"
#include "widgets/icons/UI_EquipmentCommon.h"

namespace {

using Unit = UI_ResearchUnit;
using Col = ResearchLevelCol;

constexpr float kMargin = 8;
constexpr float kIconBoxScale = 0.8f;
constexpr float kTextLeft = 84 * kIconBoxScale + 2 * kMargin;
// The text starts at 84 * 0.8 + 16 = 83.2 and this width takes off 67.2 + 24 = 91.2, so the column
// ends 8 short of the right edge.
constexpr float kTextWidth = Unit::kWidth - 84 * kIconBoxScale - 24;
constexpr float kBannerWidth = 130;
constexpr float kEffectLeft = kMargin + kBannerWidth;
// Effect texts start at 8 + 130 = 138 and are 344 narrower than the block, so they end 206 before
// its right edge. The buttons reach 8 + 190 = 198 in from that edge, which leaves 8 between the
// two. If the banner or button width changes, this must follow.
constexpr float kEffectInset = 344;
constexpr float kButtonWidth = 190;
constexpr float kCostGap = 2;
constexpr int kCostsPerLine = 5;
constexpr int kLineSize = 20;
constexpr int kNameSize = 22;
constexpr int kNoteSize = 18;
constexpr Opacity kBackingOpacity = 110;
constexpr int kButtonPriority = -128;
constexpr int kFirstSoldierCategory = 1000;
constexpr int kLastSoldierCategory = 1254;

// The start codes of the next level.
enum StartCode { Startable = 0, CannotPay = 5, RequirementMissing = 7, Buyable = kResourcesMissing };

// Researches that rule each other out; -1 for one without a partner.
int partnerOf(int id) {
    // The pairs are 4 and 5, 7 and 8, 10 and 11, and each id names the other: 7 gives 8 and 8
    // gives 7. Keep both directions when adding a pair, as a unit asks only for its own id.
    switch (id) {
    case 4:
    case 7:
    case 10: return id + 1;
    case 5:
    case 8:
    case 11: return id - 1;
    default: return -1;
    }
}

bool isSoldierCategory(int category) {
    return category >= kFirstSoldierCategory && category <= kLastSoldierCategory;
}

// Level 1 is written as the bare name; any other level is added to it.
std::string leveledName(const std::string& name, int level) {
    return level == 1 ? name : formatText(getStringForIPhone("tStringTechTree_Format1"), name, level);
}

// The first unmet requirement sets the code. A code that is already set stays, so later unmet
// lines only turn red.
Node* makeRequirementLine(const std::string& text, bool met, int& code) {
    if (!met && code == Startable)
        code = RequirementMissing;
    return makeLabel(text, {.size = kLineSize, .colour = met ? kWhite : kShortageRed});
}

} // namespace

Unit* UI_ResearchUnit::allocUI_ResearchUnit(Row row, const OM_Research* record, const OM_Research* running,
                                            int currentLevel, int nextLevel, int maxLevel, bool first,
                                            OM_BuildingOfCity* building) {
    auto* unit = make<UI_ResearchUnit>();
    // The building and the levels must be set before the init call, which lays out the entry from
    // them.
    unit->building_ = building;
    unit->buildingType_ = building ? static_cast<int>(building->type) : -1;
    unit->currentLevel_ = currentLevel;
    unit->nextLevel_ = nextLevel;
    unit->maxLevel_ = maxLevel;
    unit->initUI_ResearchUnit(row, record, running, first);
    return unit;
}

void UI_ResearchUnit::initUI_ResearchUnit(Row row, const OM_Research* record, const OM_Research* running, bool first) {
    researchId_ = row.getShort(ResearchCol::Id);
    // The unit marked as first lies lowest on the page and has no divider below it; for the others
    // the height of the divider lifts everything else.
    const float bottom = first ? 0 : heightOf(UI_Common::addFullPopupListDivider(this, kWidth));

    const int partner = partnerOf(researchId_);
    // A record of the partner at any level is enough to block: the next level with its costs and
    // button is left out, while a level already reached is still shown.
    const bool blocked = partner != -1 && g_Country && g_Country->getResearch(partner);

    Node* column = makeNode();
    float y = 0;
    if (!blocked && nextLevel_ != currentLevel_)
        y = addNextLevel(column, y, record, running);
    // There is no line for level 0, nor for a level without a row in the table.
    if (currentLevel_ >= 1 && baseTable().getResearchLevelInfo(researchId_, currentLevel_)) {
        Node* block = makeNode();
        const float height = addLevelLine(block, kMargin, currentLevel_, kYellow, kTextWidth) + kMargin;
        block->setContentSize({kTextWidth, height});
        y = topOf(place(column, block, kAnchorBottomLeft, {0, y}));
    }

    const float noteWidth = kTextWidth - 2 * kMargin;
    const LabelOptions note{.size = kNoteSize, .colour = kLightGrey, .width = noteWidth};
    if (partner != -1) {
        const std::string text = formatText(getStringForIPhone("tString_ResearchAorB"),
                                            baseTable().getResearchText(partner, ResearchTextCol::Name));
        y = topOf(UI_Common::addLabel(column, text, kAnchorBottomLeft, {kMargin, y + kMargin}, note));
    }
    std::string description = baseTable().getResearchText(researchId_, ResearchTextCol::Description);
    // Leading line breaks would open a gap under the name. For a text of nothing but breaks the
    // search gives npos, so erase empties it and no label is made.
    description.erase(0, description.find_first_not_of('\n'));
    if (!description.empty())
        y = topOf(UI_Common::addLabel(column, description, kAnchorBottomLeft, {kMargin, y + kMargin}, note));
    y = topOf(UI_Common::addLabel(column, baseTable().getResearchText(researchId_, ResearchTextCol::Name),
                                  kAnchorBottomLeft, {kMargin, y + kMargin}, {.size = kNameSize}));

    Sprite* box = Sprite::fromFrame(kItemBoxFrame);
    const float boxHeight = box ? box->contentHeight() * kIconBoxScale : 0;
    // A short text still gets the full height of the icon box, so the box doesn't reach below the
    // entry.
    const float height = std::max(y + kMargin, boxHeight);
    column->setContentSize({kTextWidth, height});
    // Added once the size is final, as the backing takes the column's size; -1 puts it behind the
    // texts.
    UI_Common::addBlackBoxWithWidth(column, column->contentSize(), kBackingOpacity, kAnchorBottomLeft, {}, -1);
    place(this, column, kAnchorBottomLeft, {kTextLeft, bottom + kMargin});

    if (box) {
        box->setScale(kIconBoxScale);
        // Lines up the tops of box and column: the column starts at bottom + kMargin and is height
        // tall.
        place(this, box, kAnchorTopLeft, {kMargin, bottom + kMargin + height});
        UI_EquipmentCommon::addResearchIcon(box, researchId_, kAnchorCentre, box->contentSize().centre());
    }
    setContentSize({kWidth, bottom + height + 2 * kMargin});
}

// Lays out the block of the next level and returns its top in the column. A running research shows
// its gauge; otherwise requirements, time and costs appear if the table has the level.
float UI_ResearchUnit::addNextLevel(Node* column, float bottom, const OM_Research* record, const OM_Research* running) {
    Node* block = makeNode();
    float y = kMargin;
    // Compares the objects, not the ids. The test of record keeps two null pointers from counting
    // as a running research.
    running_ = record && record == running;
    if (running_) {
        progressTime_ = record->time;
        // With the time used up there is no gauge, and addRunningButtons shows the complete button
        // instead.
        if (progressTime_ && progressTime_->getRemainTime() > 0) {
            gauge_ = place(block,
                           UI_RemainGauge::allocUI_RemainGauge(&*progressTime_, GaugeStyle::Grows,
                                                               {this, &Unit::refreshOnResearch}),
                           kAnchorBottomLeft, {kMargin, y});
            y = topOf(gauge_) + kMargin;
        }
    } else if (baseTable().getResearchLevelInfo(researchId_, nextLevel_)) {
        // The requirements are weighed before the costs, as the start code is set by the first cause found, but they
        // stand above them: the time and costs lie lowest.
        Node* requirements = makeNode();
        // Built from 0 in a node of its own, so the result is a plain height; the node is moved
        // above the costs once their top is known.
        const float height = addRequirements(requirements, 0);
        y = addCosts(block, y);
        place(block, requirements, kAnchorBottomLeft, {0, y});
        y += height;
    }
    y = addSoldierCostLines(block, y, kTextWidth - kEffectInset);
    const float top = addLevelLine(block, y, nextLevel_, kWhite, kTextWidth) + kMargin;
    block->setContentSize({kTextWidth, top});

    const Point corner{kTextWidth - kMargin, top - kMargin};
    const ButtonOptions options{.fontSize = 18, .priority = kButtonPriority};
    if (running_) {
        addRunningButtons(block, corner.x, corner.y);
    } else if (nextLevel_ <= maxLevel_ && !runningResearch()) {
        // Offered only while nothing is being researched in this type of building.
        startButton_ = UI_Common::addNewButton(block, "tButtonText_Research_Start", ButtonLook::Small, kButtonWidth,
                                               {this, &Unit::selectorStartResearch}, kAnchorTopRight, corner, options);
        // Buyable keeps the button enabled, as the press then offers to make up what is missing.
        // CannotPay and RequirementMissing disable it.
        startButton_->setEnabled(startCode_ == Startable || startCode_ == Buyable);
    }
    UI_Common::addBlackBoxWithWidth(block, block->contentSize(), kBackingOpacity, kAnchorBottomLeft, {}, -1);
    return topOf(place(column, block, kAnchorBottomLeft, {0, bottom}));
}

void UI_ResearchUnit::addRunningButtons(Node* block, float right, float top) {
    const ButtonOptions options{.fontSize = 18, .priority = kButtonPriority};
    // Both buttons share one corner, so no more than one may be visible at a time. Both are made
    // now so that refreshOnResearch can swap them when the time runs out, without a new layout.
    speedUpButton_ =
        UI_Common::addNewButton(block, "tButtonTextSpeedup", ButtonLook::SmallJewel, kButtonWidth,
                                {this, &Unit::selectorSpeedupResearch}, kAnchorTopRight, {right, top}, options);
    completeButton_ =
        UI_Common::addNewButton(block, "tButtonText_Research_Complete", ButtonLook::Small, kButtonWidth,
                                {this, &Unit::selectorCompleteResearch}, kAnchorTopRight, {right, top}, options);
    const bool waiting = progressTime_ && progressTime_->getRemainTime() > 0;
    speedUpButton_->setVisible(waiting);
    completeButton_->setVisible(!waiting);
}

// Banner and text are centred on one line as high as the taller of them: with a banner of 40 and a
// text of 60 both centres lie at y + 30, and y + 60 is returned.
float UI_ResearchUnit::addLevelLine(Node* block, float y, int level, Color3B colour, float width) {
    Node* banner = UI_Common::makeHorizonBox("levelbanner", kBannerWidth);
    UI_Common::addLabel(banner, formatText("%s %d", getStringForIPhone("tTimeDungeon_AfterLevel_ForComplete"), level),
                        kAnchorCentre, banner->contentSize().centre(), {.size = kLineSize, .colour = colour});
    // A level without an effect text keeps its banner, beside an empty label.
    const std::string effect = describeResearchEffects(researchId_, level, ResearchTextCol::EffectFormat).value_or("");
    ExLabelTTF* text = makeLabel(effect, {.size = kLineSize, .colour = colour, .width = width - kEffectInset});
    const float height = std::max(heightOf(banner), heightOf(text));
    place(block, banner, kAnchorLeft, {kMargin, y + height / 2});
    place(block, text, kAnchorLeft, {kEffectLeft, y + height / 2});
    return y + height;
}

// Adds what the next level gains in training time and cost. Returns y unchanged when the setting
// is 0 or less or the category is not a soldier's.
float UI_ResearchUnit::addSoldierCostLines(Node* block, float y, float width) {
    const Row research = baseTable().getResearchInfo(researchId_);
    if (setting(Setting::TrainingCostCut) <= 0 || !isSoldierCategory(research.getInt(ResearchCol::Category)))
        return y;
    const Row next = baseTable().getResearchLevelInfo(researchId_, nextLevel_);
    const Row current = baseTable().getResearchLevelInfo(researchId_, currentLevel_);
    // The time line lies lowest, the cost line above it.
    for (const auto& [column, key] :
         {std::pair{Col::TrainTimePercent, "tST_20141211_002"}, std::pair{Col::TrainCostPercent, "tST_20141211_001"}}) {
        const int value = next.getInt(column);
        // The line shows the step between two levels: 10 now and 15 next gives +5%. Without a row
        // for the current level the whole 15 is shown, and a step of 0 adds no line.
        const int gain = current ? value - current.getInt(column) : value;
        if (value > 0 && gain > 0)
            y = topOf(UI_Common::addLabel(block, formatText("%s +%d%%", getStringForIPhone(key), gain),
                                          kAnchorBottomLeft, {kEffectLeft, y}, {.size = kLineSize, .width = width}));
    }
    return y;
}

// Adds a line for each requirement and lets the unmet ones set startCode_. Returns the top of the
// heading plus a small gap, or y itself if nothing is added.
float UI_ResearchUnit::addRequirements(Node* block, float y) {
    const Row level = baseTable().getResearchLevelInfo(researchId_, nextLevel_);
    const int centreLevel = level.getUnsignedByte(Col::CenterLevel);
    // The centre's line is the one beside the heading. Without a centre level the method ends
    // here, before the other requirements are looked at.
    if (centreLevel <= 0)
        return y;

    std::vector<Node*> lines; // from the top down; the first stands beside the heading
    const OM_BuildingOfCity* building = building_.get();
    lines.push_back(makeRequirementLine(leveledName(getBuildingTypeText(buildingType_), centreLevel),
                                        building && building->level >= centreLevel, startCode_));
    const int otherType = level.getShort(Col::RequiredBuilding);
    const int otherLevel = level.getUnsignedByte(Col::RequiredLevel);
    // A second building is asked for only if the row is long enough, the level isn't 0 and the
    // type isn't -1.
    if (level.size() > Col::RequiredLevel && otherLevel != 0 && otherType != -1) {
        const OM_City* city = currentCity();
        const bool met = city && city->getBuilding(otherType, BuildingPick::AtLeastLevel, otherLevel);
        lines.push_back(makeRequirementLine(leveledName(getBuildingTypeText(otherType), otherLevel), met, startCode_));
    }
    const RowList constraints = baseTable().getResearchConstraintInfo(researchId_, nextLevel_);
    // Needed researches follow the buildings, the last constraint first. A research without a
    // record counts as unmet.
    for (auto index = constraints.size(); index-- > 0;) {
        const Row needed = constraints[index];
        const int id = needed.getShort(ResearchConstraintCol::RequiredId);
        const int neededLevel = needed.getUnsignedByte(ResearchConstraintCol::RequiredLevel);
        const OM_Research* reached = g_Country ? g_Country->getResearch(id) : nullptr;
        lines.push_back(
            makeRequirementLine(formatText(getStringForIPhone("tStringTechTree_Format1"),
                                           baseTable().getResearchText(id, ResearchTextCol::Name), neededLevel),
                                reached && reached->level >= neededLevel, startCode_));
    }

    Node* heading = makeRequirementHeading();
    const float left = kMargin + widthOf(heading) + kMargin;
    // Stacks from the last line up to the second, as lines runs from the top down. With three
    // lines the third lies at y, the second above it and the first on top, level with the heading.
    for (auto index = lines.size(); index-- > 1;)
        y = topOf(place(block, lines[index], kAnchorBottomLeft, {left, y}));
    place(block, lines.front(), kAnchorBottomLeft, {left, y});
    return topOf(place(block, heading, kAnchorBottomLeft, {kMargin, y})) + kMargin / 2;
}

float UI_ResearchUnit::addCosts(Node* block, float y) {
    const Row level = baseTable().getResearchLevelInfo(researchId_, nextLevel_);
    std::vector<Node*> cells;
    // Makes the widget for one cost and files it by kind, so that checkMissingResource can ask the
    // gold and item widgets again. A cost of 0 or less makes no cell.
    const auto add = [&](const BuildingCost& cost) {
        if (cost.amount <= 0)
            return;
        CostWidget* widget = makeCostWidget(cost);
        cells.push_back(widget);
        const bool isShort = widget->isNotEnoughResource();
        if (cost.kind == CostKind::Gold)
            goldCost_ = widget;
        else if (cost.kind == CostKind::Item)
            itemCost_ = widget;
        else
            resourceCosts_.emplace_back(widget);
        // A code set by a requirement or an earlier cost stands.
        if (!isShort || startCode_ != Startable)
            return;
        // Missing jewels can't be made up with jewels; for the rest it depends on
        // jewelsBuyShortages(). An item must also have a jewel price above 0.
        if (cost.kind == CostKind::Jewels || !jewelsBuyShortages())
            startCode_ = CannotPay;
        else if (cost.kind == CostKind::Item)
            startCode_ = baseTable().getItem2Jewel(cost.id, 1) > 0 ? Buyable : CannotPay;
        else
            startCode_ = Buyable;
    };
    // Jewels come first, so that a lack of them sets CannotPay before a shortage that could be
    // bought sets Buyable.
    add({CostKind::Jewels, static_cast<int>(Resource::Jewel), level.getInt(Col::Jewels)});
    add({CostKind::Gold, static_cast<int>(Resource::Gold), level.getInt(Col::Gold)});
    // Counts on the material columns lying side by side from Iron to Crystal; a column put between
    // them would be taken as a cost too.
    for (int column = Col::Iron; column <= Col::Crystal; ++column)
        add({CostKind::Material, static_cast<int>(BaseResearchLevel::getResourceTypeFromCostIndex(column)),
             level.getInt(column)});
    // An item of -1 means none is needed. The id is kept for checkMissingResource, which records a
    // missing item by it.
    if (const int item = level.getInt(Col::Item); item != -1 && level.getInt(Col::ItemCount) > 0) {
        itemId_ = item;
        add({CostKind::Item, item, level.getInt(Col::ItemCount)});
    }

    Node* time = UI_ProductionTime::allocUI_ProductionTime(level.getInt(Col::Seconds), "ui_Full_black_time.png");
    const Node* grid = place(block, makeCostGrid(cells, kCostsPerLine, kCostGap), kAnchorBottomLeft,
                             {kMargin + widthOf(time) + kCostGap, y});
    // The time hangs from the upper edge of the cost grid, so it stays up there however many lines
    // the costs take.
    place(block, time, kAnchorTopLeft, {kMargin, topOf(grid)});
    return topOf(grid) + kMargin / 2;
}

// Asked by building type, so it can be the research of another unit in the list.
const OM_Research* UI_ResearchUnit::runningResearch() const {
    return g_Country ? g_Country->getOnUpgradeResearch(buildingType_) : nullptr;
}

// Records each shortage it finds for the jewel offer and returns kResourcesMissing if there was
// one. The records are kept outside this unit, so cleanNotEnoughCost must run first. When jewels
// can't buy shortages it returns 0 at once and records nothing.
int UI_ResearchUnit::checkMissingResource() {
    if (!jewelsBuyShortages())
        return 0;
    bool recorded = false;
    if (goldCost_ && goldCost_->isNotEnoughResource()) {
        addNotEnoughResourceCost(Resource::Gold, goldCost_->getUnitValue(), 1);
        recorded = true;
    }
    if (itemCost_ && itemCost_->isNotEnoughResource()) {
        addNotEnoughItemCost(itemId_, itemCost_->getUnitValue(), 1);
        recorded = true;
    }
    const Row level = baseTable().getResearchLevelInfo(researchId_, nextLevel_);
    for (int column = Col::Iron; column <= Col::Crystal; ++column) {
        const int amount = level.getInt(column);
        const Resource type = BaseResearchLevel::getResourceTypeFromCostIndex(column);
        // A result below 1 means the stock doesn't cover the amount even once. Materials are read
        // from the table again, not asked from their widgets.
        if (amount > 0 && UI_Common::getMaxProductionQty(amount, type) < 1) {
            addNotEnoughResourceCost(type, amount, 1);
            recorded = true;
        }
    }
    return recorded ? kResourcesMissing : 0;
}

void UI_ResearchUnit::selectorStartResearch() {
    OM_BuildingOfCity* building = building_.get();
    if (!g_Country || !currentCity() || !building)
        return;
    // The values go in by position: building id, its type, the research, then the level reached so
    // far, not the one aimed at. The number of jewels follows last in both branches.
    SFSArray body = cityBody({Int(building->id), Short(buildingType_), Short(researchId_), Byte(currentLevel_)});
    cleanNotEnoughCost();
    // Weighed anew at the press and not taken from startCode_, since stocks may have changed after
    // the layout.
    if (checkMissingResource() == kResourcesMissing) {
        // With a shortage the body goes to the offer with the jewels needed and is not sent from
        // here. Otherwise 0 is added and it is sent at once.
        body.addInt(getNeedJewelForNotEnoughCost());
        offerMissingForResearch(body);
        return;
    }
    body.addInt(0);
    send("research.start", MsgFlags::Busy, body);
}

void UI_ResearchUnit::selectorSpeedupResearch() {
    // The time is dereferenced below, so a unit that isn't running or has no time must stop here.
    if (!running_ || !progressTime_)
        return;
    showResearchSpeedups(getStringForIPhone("tTitleUseItem_Speedup"),
                         baseTable().getBaseItemAryWithGroup(ItemGroup::SpeedUp), &*progressTime_, building_.get(),
                         researchId_);
}

void UI_ResearchUnit::selectorCompleteResearch() {
    completeResearch(building_.get(), researchId_);
}

// Called by the gauge. It looks up the running research afresh instead of using running_, which
// was set at layout and would still name a research that has ended since.
void UI_ResearchUnit::refreshOnResearch() {
    const OM_Research* running = runningResearch();
    const bool waiting = running && running->id == researchId_ && running->time && running->time->getRemainTime() > 0;
    // With nothing running in this building type neither button applies, so both are hidden along
    // with the gauge.
    if (!running) {
        for (Node* node : {static_cast<Node*>(gauge_.get()), static_cast<Node*>(speedUpButton_.get()),
                           static_cast<Node*>(completeButton_.get())})
            if (node)
                node->setVisible(false);
        return;
    }
    // While time remains the gauge is brought up to date. After that the free function for the
    // research centre is called, and the leading :: names it outside this class.
    if (waiting) {
        if (gauge_)
            gauge_->refreshRemainTime();
    } else if (OM_BuildingOfCity* building = building_.get()) {
        ::refreshGetResourceUI_ForResearchCenter(building);
    }
    // Each node is tested by itself, as a unit laid out after its time ran out has buttons but no
    // gauge.
    if (gauge_)
        gauge_->setVisible(waiting);
    if (speedUpButton_)
        speedUpButton_->setVisible(waiting);
    if (completeButton_)
        completeButton_->setVisible(!waiting);
}
