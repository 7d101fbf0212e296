/*
 * Builds the scrolling list of soldier types from which a hero's battle line is filled, and the
 * rows in it; the row of the selected type is open and carries a count control and a stat strip.
 * The list takes the lines, the pool and the hero from its page and remembers the selected line,
 * the selected type and the type to scroll to. refresh changes these, and setPage then discards
 * the old scroll and builds a new one from them. A count chosen in the open row goes through
 * setInitCount, which corrects the number on the row's icon and hands the count to the page's
 * changeTroopCount. The list holds its page, scroll and open row weakly, so they are tested before
 * use.
 */
#include "screens/heroes/UI_SetTroopsContents_SoldierList.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "engine/Actions.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_Research.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/heroes/UI_SetTroopsContents.h"
#include "screens/heroes/UI_SetTroopsContents_SoldierUnit.h"
#include "screens/heroes/UI_TroopsLineOfHero.h"
#include "screens/troops/TroopDoor.h"
#include "tables/OM_BaseTable.h"
#include "tables/RowList.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/menus/CountControl.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/text/UI_TextField.h"

#include <algorithm>

namespace {

using List = UI_SetTroopsContents_SoldierList;
using Unit = UI_SetTroopsContents_SoldierUnit;

constexpr float kGap = 8;
constexpr float kIconScale = 0.6f;
constexpr SoldierClass kDragonClass{4};
// The numbers that getTargetReserchIDForSoldierResearch takes for the hero's two battle types;
// getAddedSoldierStat picks one of them from hero->battleType.
constexpr int kBattleTypeDefensive = 8;
constexpr int kBattleTypeOffensive = 9;
// A hero's tower skills count toward soldier stats only while he manages the matching building:
// this one for DEF, the next for ATK.
constexpr int kDefenseTowerBuilding = 12;
constexpr int kAttackTowerBuilding = 11;
// This order is shared by the names and box widths below and by statLabels_. getStatValue also
// writes ATK, DEF and SPD bonuses by the fixed indexes 2, 3 and 4, so moving an entry here means
// changing those places too.
constexpr std::array<int, Unit::kStats> kStatColumns{SoldierCol::LDS, SoldierCol::HP,  SoldierCol::ATK,
                                                     SoldierCol::DEF, SoldierCol::SPD, SoldierCol::CRI};
constexpr std::array<std::string_view, Unit::kStats> kStatNames{"LDS", "HP", "ATK", "DEF", "SPD", "CRI"};
constexpr std::array<float, Unit::kStats> kStatBoxWidths{40, 56, 56, 56, 56, 44};
// The city buffs that raise ATK, DEF and SPD.
constexpr int kAttackBuff = 13;
constexpr int kDefenseBuff = 14;
constexpr int kSpeedBuff = 16;

bool isScout(SoldierType type) {
    return type == SoldierType::Scout;
}

// A running buff decides the colour before the sign of the bonus is looked at, so a buffed stat is
// purple even when its total has fallen below the table's value.
Color3B statColour(int added, int buff) {
    if (buff != 0)
        return kPurple;
    if (added > 0)
        return kYellow;
    return added < 0 ? kRed : kWhite;
}

} // namespace

// --- The list ---

List* UI_SetTroopsContents_SoldierList::allocUI_SetTroopsContents_SoldierList(float height, float width,
                                                                              UI_SetTroopsContents* page,
                                                                              int selectedLine,
                                                                              MenuHandler rowSelector) {
    return makeInit(&List::initUI_SetTroopsContents_SoldierList, height, width, page, selectedLine,
                    std::move(rowSelector));
}

void UI_SetTroopsContents_SoldierList::initUI_SetTroopsContents_SoldierList(float height, float width,
                                                                            UI_SetTroopsContents* page,
                                                                            int selectedLine, MenuHandler rowSelector) {
    setContentSize({width, height});
    page_ = page;
    rowSelector_ = std::move(rowSelector);
    // page->lines() is indexed with this in setPage and just below, so it has to stay within 0 to
    // kBattleLineCount - 1; refresh keeps the same rule by ignoring a line outside it.
    selectedLine_ = std::clamp(selectedLine, 0, kBattleLineCount - 1);
    const OM_HeroTroop* copy = page ? page->lines()[selectedLine_].get() : nullptr;
    // Both start as the line's own type, so the first build opens that row and scrolls to it. An
    // empty line gives None.
    selectedType_ = focusType_ = copy ? copy->soldierType : SoldierType::None;
    setPage();
}

// Takes the smaller of two limits: the soldiers at hand and the command the hero has left. With
// 500 standing, 200 already in the line, 600 command left and 2 leadership a soldier, the limits
// are 700 and 300, so the answer is 300. A missing line, a line out of range or the type None
// gives 0.
int UI_SetTroopsContents_SoldierList::calculateMax(SoldierType type, int line, const TroopCopies& lines,
                                                   const std::vector<StandingSoldiers>& pool,
                                                   const OM_HeroOfCity& hero) {
    if (type == SoldierType::None || line < 0 || line >= kBattleLineCount || !lines[line])
        return 0;
    // The line's present count is added back, since those soldiers can be chosen again for the
    // same line. The sum is made in 64 bits so that two large counts cannot overflow.
    const std::int64_t soldiers =
        std::int64_t{OM_City::getStandingSoldierCount_ForSetTroop(type, pool)} + lines[line]->count;
    // A type whose leadership is 0 would otherwise divide by zero below.
    const int each = std::max(leadershipOf(type), 1);
    // The division rounds down, so 100 command left at 3 a soldier leaves room for 33. Overspent
    // command makes this zero or negative, and the next line turns a negative result into 0.
    const std::int64_t room = (std::int64_t{hero.getCMD()} - commandUsedBy(lines, line)) / each;
    std::int64_t most = std::max<std::int64_t>(std::min(soldiers, room), 0);

    // A hero gives dragons only so many lines.
    if (OM_HeroTroop::getClassType(type) == kDragonClass) {
        // Counts the other lines that really hold dragons; a line with a dragon type but a count
        // of 0 takes up no place. With a limit of 1 and one such line elsewhere, this line may
        // hold none.
        int dragonLines = 0;
        for (int other = 0; other < kBattleLineCount; ++other)
            if (other != line && lines[other] && lines[other]->count > 0 &&
                OM_HeroTroop::getClassType(lines[other]->soldierType) == kDragonClass)
                ++dragonLines;
        if (dragonLines >= hero.getDragonAssignableLineCount())
            most = 0;
    }
    // Capped before the cast, because the 64-bit result may be larger than an int can hold.
    return static_cast<int>(std::min<std::int64_t>(most, INT32_MAX));
}

// Answers for the type selected in the list and the selected line, from the page's present lines,
// pool and hero, so the result goes stale when another line changes. Without a page or a hero it
// is 0.
int UI_SetTroopsContents_SoldierList::calculateMax() const {
    const UI_SetTroopsContents* page = page_.get();
    const OM_HeroOfCity* hero = page ? page->getHero() : nullptr;
    if (!hero)
        return 0;
    return calculateMax(selectedType_, selectedLine_, page->lines(), page->pool(), *hero);
}

bool UI_SetTroopsContents_SoldierList::isAvailableSoldierIn6thLandDungeon(std::uint8_t type, int n,
                                                                          const SFSArray* rows) {
    return isAvailableSoldierIn6thLandDungeon(SoldierType{type}, n, RowList(Rows(rows)));
}

bool UI_SetTroopsContents_SoldierList::isAvailableSoldierIn6thLandDungeon(SoldierType type, int n,
                                                                          const RowList& rows) {
    if (type == SoldierType::None)
        return false;
    // n may be larger than the table or negative: the smaller number rules, and a negative one
    // makes the loop do nothing, so the answer is false.
    const int count = std::min(n, static_cast<int>(rows.size()));
    for (int index = 0; index < count; ++index)
        if (rows[index].getUnsignedByte(SoldierCol::Type) == static_cast<int>(type))
            return true;
    return false;
}

// Rebuilds the whole list from the page's present state. Rows are not reused, so a pointer to a
// row taken earlier must not be kept across this call.
void UI_SetTroopsContents_SoldierList::setPage() {
    if (Node* old = scroll_.get())
        old->removeFromParent();
    // Cleared before the early return below, so that an empty list, or one without a row of the
    // selected type, has no open row to forward calls to.
    expanded_ = nullptr;
    UI_SetTroopsContents* page = page_.get();
    const OM_City* city = currentCity();
    const Size size = contentSize();
    // A gap of 8 is kept above and below, so a list 300 high shows a window of 284. The max stops
    // a very low list from getting a negative height.
    const Rect window{0, kGap, size.width, std::max(size.height - 2 * kGap, 0.0f)};
    Node* content = makeNode({size.width, 0});
    if (!g_Country || !page || page->pool().empty()) {
        scroll_ = ExClippingScrollLayer::addList(this, content, window);
        return;
    }

    const OM_HeroTroop* copy = page->lines()[selectedLine_].get();
    std::vector<SoldierChoice> rows = OM_City::getSoldierListForSetTroops(selectedLine_, page->pool(), copy);
    // Scouts are dropped whatever their number. Another type stays if some of it stand idle, if it
    // is the selected type, or if this city can train it; so a type with no soldiers can still be
    // listed, and is greyed further down.
    std::erase_if(rows, [&](const SoldierChoice& row) {
        if (isScout(row.type))
            return true;
        const Row design = baseTable().getSoldierTypeInfo(row.type);
        const bool trainable =
            city && design && baseTable().isAvailableOnTheCity(design.getInt(SoldierCol::CityTypeMask), city->cityType);
        return row.standing <= 0 && row.type != selectedType_ && !trainable;
    });

    // In the sixth land the types that its dungeon admits come first; the others are greyed below them.
    const bool sixthLand = hasGameStatus(GameStatus::SixthLand) && city;
    // Outside the sixth land this stays empty and isAdmitted says yes without looking at it, so
    // the empty list does not shut out every type.
    const RowList admitted = sixthLand ? baseTable().getAvailableSoldierListFor6thDungeon(city->cityType) : RowList{};
    const auto isAdmitted = [&](SoldierType type) {
        return !sixthLand || isAvailableSoldierIn6thLandDungeon(type, static_cast<int>(admitted.size()), admitted);
    };

    // Worked out once, for the selected type. Each row is handed the number, but it has a meaning
    // just for the open one, which limits its count control by it.
    const int most = calculateMax();
    float y = 0;
    float focus = -1;
    // Rows are stacked from the bottom up, so what should be read last is placed first: the types
    // not admitted go in the first pass, and each pass walks the rows backwards. With A, B and C
    // where B is not admitted, the placing order is B, C, A, which reads A, C, B from the top.
    // Outside the sixth land the first pass is skipped.
    for (const bool admittedPass : {false, true}) {
        if (!sixthLand && !admittedPass)
            continue;
        for (auto index = rows.size(); index-- > 0;) {
            const SoldierChoice& row = rows[index];
            if (sixthLand && isAdmitted(row.type) != admittedPass)
                continue;
            const bool open = row.type == selectedType_;
            // The line's copy goes to the open row alone, so the other rows start with a count of
            // 0.
            auto* unit = Unit::allocUI_SetTroopsContents_SoldierUnit(page, size.width, rowSelector_, selectedType_,
                                                                     most, open ? copy : nullptr, row);
            place(content, unit, {0.5f, 0}, {size.width / 2, y});
            if (open)
                expanded_ = unit;
            // Greyed when there are no soldiers of the type, neither idle nor in the line, or when
            // the dungeon does not admit it. Laid after the row is built, since the cover takes
            // the row's finished size.
            if (row.assigned + row.standing < 1 || !admittedPass)
                UI_Common::addVerticalStretchingBoxForDisable(unit, unit->contentSize(), 150, {}, 5);
            // The middle of the row to scroll to, measured from the bottom of the content. If the
            // type has no row, focus stays at -1 and the scroll keeps the position that addList
            // gave it.
            if (row.type == focusType_)
                focus = y + heightOf(unit) / 2;
            y += heightOf(unit);
        }
    }
    content->setContentSize({size.width, y});
    auto* scroll = ExClippingScrollLayer::addList(this, content, window);
    if (focus >= 0) {
        // Puts the middle of the focused row at the middle of the window. With the window at 8,
        // 284 high, and the row's middle at 400, the content goes to 8 + 142 - 400 = -250. For a
        // row near either end this can overshoot the content, hence fixPosition afterwards.
        scroll->setPosition({scroll->position().x, window.y + window.height / 2 - focus});
        scroll->fixPosition();
    }
    scroll->setPrevPosition();
    // The new scroll knows nothing of the shifts that the list has been through, so their sum is
    // applied to it again.
    scroll->moveClippingRect(offset_);
    scroll_ = scroll;
    // The control's text field is tied to the new scroll here, after the scroll position and the
    // clipping are settled, because the field's position is reset against them.
    if (Unit* open = expanded_.get())
        if (CountControl* control = open->countControl()) {
            control->setViewControlTargetForTextField(scroll);
            control->resetTextFieldPosition();
        }
}

// Null when the list is empty or the selected type has no row. The row lasts until the next
// setPage.
UI_SetTroopsContents_SoldierUnit* UI_SetTroopsContents_SoldierList::getExpandedRow() const {
    return expanded_.get();
}

// The type to open and the type to scroll to are separate, so the list can centre on one row while
// another is open. A line out of range leaves the selected line as it was, yet the types are still
// taken and the list is rebuilt.
void UI_SetTroopsContents_SoldierList::refresh(int line, SoldierType type, SoldierType focusType) {
    if (line >= 0 && line < kBattleLineCount)
        selectedLine_ = line;
    selectedType_ = type;
    focusType_ = focusType;
    setPage();
}

void UI_SetTroopsContents_SoldierList::refreshForLine(int line) {
    const UI_SetTroopsContents* page = page_.get();
    if (!page || line < 0 || line >= kBattleLineCount)
        return;
    const OM_HeroTroop* copy = page->lines()[line].get();
    const SoldierType type = copy ? copy->soldierType : SoldierType::None;
    // Compares line and type but not the count, so a change of number alone does not tear down the
    // row that is being edited. With no open row the list is rebuilt, even for the same line and
    // type.
    if (line == selectedLine_ && type == selectedType_ && expanded_)
        return;
    refresh(line, type, type);
}

void UI_SetTroopsContents_SoldierList::setListPosition(Point point) {
    ExClippingScrollLayer* scroll = scroll_.get();
    if (!scroll)
        return;
    // The origin stands for a request to bring the scroll back within its bounds, so this method
    // cannot be used to place the scroll exactly at the origin.
    if (point == Point{}) {
        scroll->fixPosition();
        return;
    }
    scroll->setPosition(point);
}

void UI_SetTroopsContents_SoldierList::moveClippingRect(Point offset) {
    // Summed even while there is no scroll, so that setPage can apply the total later: shifts of 5
    // and then 3 give a new scroll 8. The present scroll gets just the new step, as it has the
    // earlier ones already.
    offset_ = offset_ + offset;
    if (ExClippingScrollLayer* scroll = scroll_.get()) {
        scroll->moveClippingRect(offset);
        scroll->setBoundsUIView();
        scroll->resetTextFieldPosition();
    }
}

void UI_SetTroopsContents_SoldierList::fixPositionForTextField() {
    callIf(scroll_, &ExClippingScrollLayer::fixPosition);
}

void UI_SetTroopsContents_SoldierList::refreshHeroBattleType() {
    callIf(expanded_, &Unit::refreshHeroBattleType);
}

void UI_SetTroopsContents_SoldierList::refreshSoldierStatOnBuffTimeOver(int kind) {
    callIf(expanded_, &Unit::refreshSoldierStatOnBuffTimeOver, kind);
}

// Without the row there is no count to set; the script still goes on. The completion carries its own target.
void UI_SetTroopsContents_SoldierList::setCountForNewTutorial(int count, Node* /*target*/, NodeCallback done) {
    callIf(expanded_, &Unit::setCountForNewTutorial, count);
    // The action runs on the list and not on the row, so replacing the rows during the 0.3 seconds
    // does not take the waiting step away with them.
    runAction(sequence(delay(0.3f), call(std::move(done))));
}

Size UI_SetTroopsContents_SoldierList::getFocusCountControl_SetTroopButtonSize() const {
    return callIf(expanded_, &Unit::getFocusCountControl_SetTroopButtonSize);
}

Point UI_SetTroopsContents_SoldierList::getFocusCountControl_SetTroopButtonPosition() const {
    return callIf(expanded_, &Unit::getFocusCountControl_SetTroopButtonPosition);
}

Point UI_SetTroopsContents_SoldierList::getFocusCountControlMax_SetTroopButtonPosition() const {
    return callIf(expanded_, &Unit::getFocusCountControlMax_SetTroopButtonPosition);
}

Size UI_SetTroopsContents_SoldierList::getFocusCountControlMax_SetTroopButtonSize() const {
    return callIf(expanded_, &Unit::getFocusCountControlMax_SetTroopButtonSize);
}

// --- A row ---

Unit* UI_SetTroopsContents_SoldierUnit::allocUI_SetTroopsContents_SoldierUnit(UI_SetTroopsContents* page, float width,
                                                                              MenuHandler selector,
                                                                              SoldierType selectedType, int maximum,
                                                                              const OM_HeroTroop* lineCopy,
                                                                              const SoldierChoice& row) {
    return makeInit(&Unit::initUI_SetTroopsContents_SoldierUnit, page, width, std::move(selector), selectedType,
                    maximum, lineCopy, row);
}

// Turns the wider argument list into the call above: the row's array becomes a SoldierChoice and
// the unnamed arguments are ignored. A target that is not a UI_SetTroopsContents becomes a null
// page, and the row is then built without a hero or a pool.
Unit* UI_SetTroopsContents_SoldierUnit::allocUI_SetTroopsContents_SoldierUnit(
    Node* target, double width, MenuHandler selector, uint8_t selectedType, int32_t /*touchPriority*/, int32_t maximum,
    OM_HeroTroop* lineCopy, int32_t* /*poolCounts*/, int32_t* /*poolTypes*/, int32_t /*poolSize*/, uint8_t /*first*/,
    const SFSArray* row, ColorLayer* /*hostLayer*/) {
    return allocUI_SetTroopsContents_SoldierUnit(dynamic_cast<UI_SetTroopsContents*>(target), static_cast<float>(width),
                                                 std::move(selector), static_cast<SoldierType>(selectedType), maximum,
                                                 lineCopy, soldierChoiceOf(row));
}

// The order matters for an open row: the count control must be placed before addStatStrip, which
// reads its top and right edge, and researchPoint_ must be set before addResearchNode uses it.
void UI_SetTroopsContents_SoldierUnit::initUI_SetTroopsContents_SoldierUnit(UI_SetTroopsContents* page, float width,
                                                                            MenuHandler selector,
                                                                            SoldierType selectedType, int maximum,
                                                                            const OM_HeroTroop* lineCopy,
                                                                            const SoldierChoice& row) {
    page_ = page;
    type_ = row.type;
    // Idle and assigned soldiers are recorded as they were when the row was built. setInitCount
    // works out the idle number from their sum, so many moves of the slider add up no error.
    idleAtBuild_ = row.standing;
    lineAtBuild_ = row.assigned;
    // Later code clamps counts between 0 and this value, and std::clamp requires that the upper
    // bound is not below the lower one.
    maximum_ = std::max(maximum, 0);
    const bool open = type_ == selectedType;
    count_ = open && lineCopy ? lineCopy->count : 0;

    const std::string_view frame = open ? "ui_troop_Btn_third_expansion_sel" : "ui_troop_Btn_third";
    // The open row is wider and starts at the left edge: with a width of 400 its box is 392 wide
    // at 0, while a closed one is 360 wide at 16. The 8 added to the height leaves 4 free below
    // and above the box.
    const float boxWidth = open ? width - 8 : width - 40;
    Node* box = UI_Common::makeHorizonBox(frame, boxWidth);
    const float boxHeight = heightOf(box);
    const float height = boxHeight + 8;
    setContentSize({width, height});
    place(this, box, kAnchorBottomLeft, {open ? 0.0f : 16.0f, 4});
    const float left = leftOf(box);
    const float top = 4 + boxHeight;

    // With a page the number comes from its pool at this moment; the recorded number stands in
    // when there is no page.
    const int idle = page ? OM_City::getStandingSoldierCount_ForSetTroop(type_, page->pool()) : idleAtBuild_;
    UI_SoldierIcon* icon =
        open ? UI_Common::addSoldierIconWithHelp(this, type_, kAnchorTopLeft, {left + kGap, top - kGap},
                                                 {.count = idle}, TouchPriority::Default)
             : UI_Common::addSoldierIcon(this, type_, kAnchorTopLeft, {left + kGap, top - kGap}, {.count = idle});
    float textX = left + kGap;
    if (icon) {
        icon->setScale(kIconScale);
        icon->setZOrder(1);
        textX = rightOf(icon) + kGap;
        // The help stands beside the icon as it is drawn, level with its top, and the name starts beyond it.
        if (UI_Button* help = icon->getHelpButton()) {
            const Size size = help->scaledSize();
            help->setPosition({rightOf(icon) + kGap / 2 + size.width / 2, topOf(icon) - size.height / 2});
            textX = rightOf(help) + kGap / 2;
        }
    }
    icon_ = icon;
    const ExLabelTTF* name = UI_Common::addLabel(this, baseTable().getSoldierTypeText(type_), kAnchorTopLeft,
                                                 {textX, top - kGap}, {.size = 20});
    addAssignableToInfo(baseTable().getSoldierTypeInfo(type_), this, kAnchorTopLeft, {textX, bottomOf(name) - 2}, 16,
                        0.6f);

    if (!open) {
        Node* lds = UI_Common::makeHorizonBox("black_resource_result_smallsize", 60);
        place(this, lds, kAnchorRight, {rightOf(box) - kGap, top - heightOf(lds) / 2 - kGap}, 1);
        UI_Common::addNumberWithValue(lds, leadershipOf(type_), kAnchorCentre, lds->contentSize().centre())
            ->setScale(0.9f);
        UI_Common::addStatLabel(this, "LDS", kAnchorRight, {leftOf(lds) - 4, lds->position().y}, kStatColour);
    } else {
        // The count sits under the stats, the stats under the name.
        const float controlY = 4 + kGap;
        auto* control = CountControl::allocCountControl({.maximum = maximum_,
                                                         .limit = maximum_,
                                                         .count = std::min(count_, maximum_),
                                                         .least = 0,
                                                         .changed = [this](int count) { setInitCount(count); }});
        shrinkToWidth(control, boxWidth - 4 * kGap);
        control_ = place(this, control, kAnchorBottomRight, {rightOf(box) - 2 * kGap, controlY}, 2);
        addStatStrip(topOf(control) + 4, left + kGap);
        // Kept in a field because addResearchNode runs again when the hero's battle type changes,
        // long after these local edges are gone. Closed rows do not set it.
        researchPoint_ = {rightOf(box) - 2 * kGap, bottomOf(name)};
        addResearchNode();
    }
    // The rows share one selector, and the tag tells it which type was tapped.
    UI_Common::addTapArea(this, std::move(selector), {.tag = static_cast<int>(type_)}, 0);
}

// Lays the name and number of each stat from left to right in a strip of its own, then scales and
// places the strip as one piece. Needs control_ to be in place, as its right edge is where the
// strip ends.
void UI_SetTroopsContents_SoldierUnit::addStatStrip(float y, float left) {
    std::array<int, kStats> base{};
    std::array<int, kStats> added{};
    std::array<int, kStats> buff{};
    getStatValue(base, added, buff);
    Node* strip = makeNode();
    float x = 0;
    float height = 0;
    for (int stat = 0; stat < kStats; ++stat) {
        const Size name = UI_Common::addStatLabel(strip, kStatNames[stat], kAnchorLeft, {x, 0}, kStatColour);
        x += name.width + 2;
        Node* box = UI_Common::makeHorizonBox("black_resource_result_smallsize", kStatBoxWidths[stat]);
        place(strip, box, kAnchorLeft, {x, 0});
        const auto* label = UI_Common::addLabel(box, formatText("%d", base[stat] + added[stat]), kAnchorRight,
                                                {widthOf(box) - 6, heightOf(box) / 2},
                                                {.size = 16, .colour = statColour(added[stat], buff[stat])});
        // addLabel returns a const pointer, but rewriteStats must change the text and colour
        // later, so the const is cast away here.
        statLabels_[stat] = const_cast<ExLabelTTF*>(label);
        x = rightOf(box) + 6;
        height = std::max({height, heightOf(box), name.height});
    }
    // The strip was laid about its middle line; it ends at the count's right edge and, in a narrow row, shrinks so
    // that the first stat stays inside the box.
    for (Node* child : strip->children())
        child->setPositionY(child->position().y + height / 2);
    // x has run one gap of 6 past the last box, so that gap is taken off: a box that ends at 300
    // leaves x at 306 and the width at 300.
    strip->setContentSize({x - 6, height});
    const float right = rightOf(control_.get());
    shrinkToWidth(strip, right - left);
    place(this, strip, kAnchorBottomRight, {right, y}, 1);
    // A tap on the stats tells where their bonuses come from.
    Node* tap = place(this, makeNode({widthOf(strip), heightOf(strip)}), kAnchorBottomLeft, {leftOf(strip), y}, 3);
    UI_Common::addHelpButtonOnNode(tap, withScene(showHelpForSetTroopsFromSetTroopAddedStatNode),
                                   {.info = this, .priority = TouchPriority::Default});
}

// Changes text and colour in place, so the open control and its slider are left alone. A closed
// row has no stat labels, and the loop passes over the missing ones.
void UI_SetTroopsContents_SoldierUnit::rewriteStats() {
    std::array<int, kStats> base{};
    std::array<int, kStats> added{};
    std::array<int, kStats> buff{};
    getStatValue(base, added, buff);
    for (int stat = 0; stat < kStats; ++stat)
        if (ExLabelTTF* label = statLabels_[stat].get()) {
            label->setText(formatText("%d", base[stat] + added[stat]));
            label->setColor(statColour(added[stat], buff[stat]));
        }
}

// The battle type changes the ATK and HP bonuses and the research marks, so both are renewed. When
// a buff runs out, the numbers alone are rewritten.
void UI_SetTroopsContents_SoldierUnit::refreshHeroBattleType() {
    rewriteStats();
    addResearchNode();
}

// Unlike the troop lines', these marks are there while the lines are edited, and they never flash.
void UI_SetTroopsContents_SoldierUnit::addResearchNode() {
    if (Node* old = researchNode_.get())
        old->removeFromParent();
    // Cleared before the returns below, so that the field does not point at the removed marks when
    // no new ones are made.
    researchNode_ = nullptr;
    // While visiting, the research shown is that of the visited country and not the player's own;
    // if there is none, no marks are drawn.
    const OM_Country* country =
        hasGameStatus(GameStatus::Visiting) ? (g_Country ? g_Country->visitedCountry.get() : nullptr) : g_Country.get();
    if (!country || type_ == SoldierType::None)
        return;
    if (Node* row =
            UI_TroopsLineOfHero::makeResearchRow(type_, getHero(), *country, false, TouchPriority::PopupButton - 1))
        researchNode_ = place(this, row, kAnchorBottomRight, researchPoint_, 3);
}

// Which buff ended makes no difference, as getStatValue reads the three buffs afresh.
void UI_SetTroopsContents_SoldierUnit::refreshSoldierStatOnBuffTimeOver(int /*kind*/) {
    rewriteStats();
}

CountControl* UI_SetTroopsContents_SoldierUnit::countControl() const {
    return control_.get();
}

// Asked from the page each time and not stored, so the stats follow the page's present hero.
// Callers must expect null.
OM_HeroOfCity* UI_SetTroopsContents_SoldierUnit::getHero() const {
    return callIf(page_, &UI_SetTroopsContents::getHero);
}

// Fills three parallel arrays: the table's value, the bonus to add to it, and the buff percentage,
// which later serves for the colour. LDS and CRI get no bonus, and HP has no buff. Missing table
// rows, cities or buffs give zeros.
void UI_SetTroopsContents_SoldierUnit::getStatValue(std::array<int, kStats>& base, std::array<int, kStats>& added,
                                                    std::array<int, kStats>& buff) const {
    const Row design = baseTable().getSoldierTypeInfo(type_);
    for (int stat = 0; stat < kStats; ++stat)
        base[stat] = design ? design.getInt(kStatColumns[stat]) : 0;
    buff.fill(0);
    if (const OM_City* city = currentCity()) {
        const auto value = [&](int type) {
            const OM_BuffOfCity* found = UI_Common::getNewBuffValue_OnlyFrom13To24(city->buffs.get(), BuffType{type});
            return found ? found->value : 0;
        };
        buff[2] = value(kAttackBuff);
        buff[3] = value(kDefenseBuff);
        buff[4] = value(kSpeedBuff);
    }
    added = {0,
             getAddedSoldierStat(SoldierCol::HP, 0),
             getAddedSoldierStat(SoldierCol::ATK, buff[2]),
             getAddedSoldierStat(SoldierCol::DEF, buff[3]),
             getAddedSoldierStat(SoldierCol::SPD, buff[4]),
             0};
}

// Returns the difference between the improved stat and the table's value, not the stat itself,
// because the callers show base plus added. It can be negative, for instance when a battle type
// lowers ATK.
int UI_SetTroopsContents_SoldierUnit::getAddedSoldierStat(int column, int buffPercent) const {
    const OM_HeroOfCity* hero = getHero();
    const Row design = baseTable().getSoldierTypeInfo(type_);
    const OM_City* city = currentCity();
    if (!hero || !design || !city || !g_Country)
        return 0;
    const int soldierClass = design.getInt(SoldierCol::Class);
    // Soldiers of these classes get no bonus at all, though a running buff still turns their ATK,
    // DEF and SPD purple through statColour.
    if ((soldierClass >= 61 && soldierClass <= 65) || (soldierClass >= 51 && soldierClass <= 55))
        return 0;
    const int b = design.getInt(column);
    const auto skill = [&](HeroSkillType type) { return hero->getSkillValue(type); };
    const auto factor = [&](int value, StatFactor kind) { return baseTable().getBaseHeroStatFactor(value, kind); };
    const auto manages = [&](int buildingType) {
        const OM_BuildingOfCity* building = city->getBuilding(BuildingType{buildingType});
        return building && building->id == hero->managedBuildingId;
    };

    // The research that the hero's battle type brings; a missing level row brings nothing.
    int attackShift = 0;
    int hpShift = 0;
    const bool defensive = hero->battleType == HeroBattleType::Defensive;
    const bool offensive = hero->battleType == HeroBattleType::Offensive;
    // One level row carries both effects: the first shifts ATK, the second HP. Negative values
    // count as 0. The direction is chosen further down: defensive lowers ATK and raises HP,
    // offensive does the opposite.
    if (defensive || offensive) {
        const int id = baseTable().getTargetReserchIDForSoldierResearch(type_, defensive ? kBattleTypeDefensive
                                                                                         : kBattleTypeOffensive);
        if (const OM_Research* research = id != -1 ? g_Country->getActiveResearch(id) : nullptr) {
            if (const Row level = baseTable().getResearchLevelInfo(id, research->level)) {
                attackShift = std::max(level.getInt(ResearchLevelCol::Effect1), 0);
                hpShift = std::max(level.getInt(ResearchLevelCol::Effect2), 0);
            }
        }
    }
    // The two percentages multiply and are not summed: 200 with 50 and 25 gives 200 * 1.5 * 1.25 =
    // 375. The cast drops the fraction, so 101 with 50 and 0 gives 151.
    const auto scaled = [](int value, float a, float b2) {
        return static_cast<int>(static_cast<float>(value) * (1 + a / 100) * (1 + b2 / 100));
    };
    // Equipment is added to the base before the percentages, so it is raised by them as well: base
    // 100, equipment 20 and 50 percent make 180, a bonus of 80. HP takes nothing from equipment
    // here.
    const int equip =
        column == SoldierCol::HP ? 0 : city->getEquipmentBonus_ForSoldierStat(hero, SoldierStat{column}, type_);
    switch (column) {
    case SoldierCol::SPD:
        return scaled(b + equip, static_cast<float>(skill(HeroSkillType::IncreaseSPD) + buffPercent),
                      static_cast<float>(factor(hero->getSPD(), StatFactor::SoldierSpeed))) -
               b;
    case SoldierCol::DEF: {
        const int tower = manages(kDefenseTowerBuilding)
                              ? skill(HeroSkillType::DefenderDEF) + skill(HeroSkillType::TowerOfLightBuff)
                              : 0;
        return scaled(b + equip, static_cast<float>(buffPercent + skill(HeroSkillType::IncreaseDEF) + tower),
                      static_cast<float>(factor(hero->getDEF(), StatFactor::SoldierDefense))) -
               b;
    }
    case SoldierCol::ATK: {
        const int tower = manages(kAttackTowerBuilding)
                              ? skill(HeroSkillType::DefenderATK) + skill(HeroSkillType::TowerOfDoomBuff)
                              : 0;
        int v = scaled(b + equip, static_cast<float>(tower + skill(HeroSkillType::IncreaseATK) + buffPercent),
                       static_cast<float>(factor(hero->getATK(), StatFactor::SoldierAttack)));
        // The research shift is applied to the value already raised by skills, buff and the hero's
        // own attack, so it acts on the total and not on the table's number.
        if (defensive)
            v = decreasePercentage(v, attackShift);
        else if (offensive)
            v = increasePercentage(v, attackShift);
        return v - b;
    }
    case SoldierCol::HP: {
        // HP is raised by a skill and the battle type alone; buffPercent and equipment play no
        // part. A base of 400 with a skill of 25 gives 500, a bonus of 100 before the research
        // shift.
        const int k = std::max(skill(HeroSkillType::IncreaseHP), 0);
        int v = static_cast<int>(static_cast<float>(b) * (1 + static_cast<float>(k) / 100));
        if (offensive)
            v = decreasePercentage(v, hpShift);
        else if (defensive)
            v = increasePercentage(v, hpShift);
        return v - b;
    }
    default: return 0;
    }
}

// Changes from the control, the text field and the tutorial meet here. The page is told last,
// after the row's own count and icon are right.
void UI_SetTroopsContents_SoldierUnit::setInitCount(int count) {
    count_ = std::clamp(count, 0, maximum_);
    UI_SetTroopsContents* page = page_.get();
    if (!page)
        return;
    // What remains idle after the choice: with 500 idle and 200 in the line at the build, choosing
    // 300 leaves 400.
    const int idle = idleAtBuild_ + lineAtBuild_ - count_;
    if (icon_)
        icon_->setCount(idle);
    page->changeTroopCount(count_);
}

void UI_SetTroopsContents_SoldierUnit::observeValueForKeyPath(double value) {
    callIf(control_, &CountControl::sliderMoved, value);
}

void UI_SetTroopsContents_SoldierUnit::changedTextField(Node*) {
    if (CountControl* control = control_.get()) {
        // The typed text must be taken over by the control first; read before that, count() would
        // give the number from before the edit.
        applyTextFieldChange(control->field());
        setInitCount(control->count());
    }
}

void UI_SetTroopsContents_SoldierUnit::applyTextFieldChange(UI_TextField* field) {
    // The field must be this row's own, so an event from another text field changes nothing.
    if (CountControl* control = control_.get(); control && field && field == control->field())
        control->applyTextFieldChange();
}

ColorLayer* UI_SetTroopsContents_SoldierUnit::getUIView() const {
    const CountControl* control = control_.get();
    const UI_TextField* field = control ? control->field() : nullptr;
    return field ? field->getUIView() : nullptr;
}

void UI_SetTroopsContents_SoldierUnit::setListPosition(Node* owner, std::function<void(Point)> handler,
                                                       Point position) {
    callIf(control_, &CountControl::setListPosition, owner, std::move(handler), position);
}

// The wanted count is cut to the row's maximum, so a tutorial step that asks for 100 where 60 are
// possible sets 60. setInitCount is called directly, so the page learns the number even if there
// is no control to show it.
void UI_SetTroopsContents_SoldierUnit::setCountForNewTutorial(int count) {
    const int chosen = std::clamp(count, 0, maximum_);
    if (CountControl* control = control_.get())
        control->showCount(chosen);
    setInitCount(chosen);
}

void UI_SetTroopsContents_SoldierUnit::selectorMax() {
    if (CountControl* control = control_.get())
        control->selectMax();
    // During either tutorial, pressing the maximum button is itself the awaited step. The menu is
    // hidden before the script goes on, so that hiding it cannot undo what the next step puts up.
    if (g_bTutorial || g_bNewTutorial) {
        hideMenu();
        doNextScript();
    }
}

Size UI_SetTroopsContents_SoldierUnit::getFocusCountControl_SetTroopButtonSize() const {
    const CountControl* control = control_.get();
    return control && control->slider() ? control->slider()->contentSize() : Size{};
}

Point UI_SetTroopsContents_SoldierUnit::getFocusCountControl_SetTroopButtonPosition() const {
    const CountControl* control = control_.get();
    const ExSlider* slider = control ? control->slider() : nullptr;
    // The middle of the slider's top edge in world coordinates; without a slider, the origin.
    return slider ? slider->toWorld({slider->contentWidth() / 2, slider->contentHeight()}) : Point{};
}

Point UI_SetTroopsContents_SoldierUnit::getFocusCountControlMax_SetTroopButtonPosition() const {
    const CountControl* control = control_.get();
    UI_Button* button = control ? control->maxButton() : nullptr;
    if (!button)
        return {};
    // Besides giving the middle of the button's left edge, this records the button as the
    // tutorial's focus. The size getter below does not, so asking for the size alone leaves the
    // focus unchanged, as does a missing button here.
    g_uiFocusBtnForNewTutorial = button;
    return button->toWorld({0, button->contentHeight() / 2});
}

Size UI_SetTroopsContents_SoldierUnit::getFocusCountControlMax_SetTroopButtonSize() const {
    const CountControl* control = control_.get();
    const UI_Button* button = control ? control->maxButton() : nullptr;
    return button ? button->contentSize() : Size{};
}
