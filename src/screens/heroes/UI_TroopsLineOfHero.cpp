/*
 * Builds the stacked display of a hero's troop lines with the command gauge and the dragon gauge,
 * and the two host nodes that put it on a page. A host clears itself, calls layOutTroopLines, and
 * then looks among its new children for the lines widget in order to forward later calls to it.
 * The widget reads a set of copies owned by its host through a raw pointer, or the hero's own
 * lines when it has no copies. An edited count goes into the copy of the selected line, so a line
 * must be selected first, and the command gauge has to be refreshed after the change. The presence
 * of a remove handler decides between the editing form and the plain form, and a visit to another
 * player turns line taps into help.
 */
#include "screens/heroes/UI_TroopsLineOfHero.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "core/Globals.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_SoldierOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "scene/Script.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_NewHeroTroop.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/SoldierColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/UI_EquipmentCommon.h"
#include "widgets/icons/UI_SoldierIcon.h"

#include <algorithm>

namespace {

constexpr float kEdge = 8;
constexpr float kArrowGap = 16;
constexpr float kIconInset = 8;
// The indent of the caption from the bar's left end and of the numbers from its right end.
constexpr float kGaugeRoom = 40;
constexpr float kResearchScale = 0.4f;
// Added to a soldier type's number it gives that type's research category, so type number 3 reads
// category 1003. The same sum is the tag of the research help.
constexpr int kResearchCategoryBase = 1000;
// Target types 8 and 9 in the research table bind a research to one battle type; other values
// count for every hero.
constexpr int kDefensiveTarget = 8;
constexpr int kOffensiveTarget = 9;
constexpr int kClickHelpResearch = 22;
constexpr int kClickHelpDragon = 18;
constexpr int kDragonSlots = 4;
// With more open lines than this there is no further slot to fill, so no progress towards one is
// worked out.
constexpr int kLastProgressLine = 3;
// The distance between slot centres, in widths of a slot.
constexpr float kSlotStep = 1.3f;
constexpr float kLitSlotScale = 1.1f;
constexpr Color3B kDragonTint{222, 104, 27};
constexpr float kPageTop = 454;
constexpr float kGaugeShare = 0.6f;

// A research bound to a battle type lights only for a hero of that type.
bool isResearchLit(int targetType, const OM_HeroOfCity* hero) {
    // Without a hero there is no battle type to compare, so nothing is dimmed.
    if (!hero)
        return true;
    if (targetType == kDefensiveTarget)
        return hero->battleType == HeroBattleType::Defensive;
    if (targetType == kOffensiveTarget)
        return hero->battleType == HeroBattleType::Offensive;
    return true;
}

} // namespace

// Each element gets an object of its own, even for a null hero or a missing line, so an editor can
// write to a line that was empty before.
TroopCopies makeTroopCopies(const OM_HeroOfCity* hero) {
    TroopCopies copies;
    for (int line = 0; line < kBattleLineCount; ++line)
        copies[line] = std::make_unique<OM_HeroTroop>(hero ? hero->getTroop(line) : nullptr);
    return copies;
}

// The default for exceptLine is -1, which matches no line and so sums them all. With a line's
// index the result is what the others take, which leaves that line's own share out. The count is
// widened before the multiplication, since widening the product afterwards would come too late to
// prevent an overflow.
std::int64_t commandUsedBy(const TroopCopies& lines, int exceptLine) {
    std::int64_t used = 0;
    for (int line = 0; line < kBattleLineCount; ++line)
        if (line != exceptLine && lines[line] && lines[line]->soldierType != SoldierType::None)
            used += std::int64_t{lines[line]->count} * leadershipOf(lines[line]->soldierType);
    return used;
}

// The height is ignored. setPage works out the widget's own height from the stacked lines and the
// gauge.
UI_TroopsLineOfHero* UI_TroopsLineOfHero::allocUI_TroopsLineOfHero(OM_HeroOfCity* hero, float width, float /*height*/,
                                                                   TroopCopies* troops, int selectedLine, Node* target,
                                                                   MenuHandler lineTap, MenuHandler remove) {
    return makeInit(&UI_TroopsLineOfHero::initUI_TroopsLineOfHero, hero, width, troops, selectedLine, target,
                    std::move(lineTap), std::move(remove));
}

void UI_TroopsLineOfHero::initUI_TroopsLineOfHero(OM_HeroOfCity* hero, float width, TroopCopies* troops,
                                                  int selectedLine, Node* target, MenuHandler lineTap,
                                                  MenuHandler remove) {
    hero_ = hero;
    troops_ = troops;
    target_ = target;
    lineTap_ = std::move(lineTap);
    remove_ = std::move(remove);
    types_.fill(SoldierType::None);
    // The page comes before the selection, because setPage creates the highlight that
    // setSelectedSlot shows and moves.
    setPage(width);
    setSelectedSlot(selectedLine);
}

// Copies win over the hero, so edits show before they reach his record. The result can be null,
// for instance without copies and without a hero, and callers test for that.
const OM_HeroTroop* UI_TroopsLineOfHero::troopOf(int line) const {
    if (troops_)
        return (*troops_)[line].get();
    return hero_ ? hero_->getTroop(line) : nullptr;
}

// Accepts an index outside the lines and gives null for it, which setSelectedSlot and the focus
// methods rely on.
Node* UI_TroopsLineOfHero::boxOf(int line) const {
    return line >= 0 && line < kBattleLineCount ? boxes_[line].get() : nullptr;
}

void UI_TroopsLineOfHero::setPage(float width) {
    // Lines are stacked upwards, so line 0 ends at the top.
    float y = 0;
    // addLine moves y up by the height of the line it added, so the last line sits at the bottom
    // and y ends as the top of the stack, where the gauge goes.
    for (int line = kBattleLineCount - 1; line >= 0; --line)
        addLine(line, y, width, isVisiting() ? nullptr : this);

    if (Node* first = boxOf(0)) {
        Node* highlight = makeNode(first->contentSize());
        UI_Common::addHorizonStretchingBox(highlight, "ui_troop_Btn_second_expansion_sel", first->contentWidth());
        highlight_ = place(this, highlight, first->anchor(), first->position(), 2);
        highlight->setVisible(false);
    }

    // The command gauge, its bar a share of the full width.
    const float gaugeBottom = y + 10;
    const bool raised = hero_ && hero_->hasIncreaseLDS();
    const std::string_view gaugeFrame = raised ? "ui_lds_on_gage2.png" : "ui_lds_on_gage.png";
    Node* row = makeNode();
    Sprite* gauge = Sprite::fromFrame(gaugeFrame);
    // Both widths are kept because setCommandString needs them to turn a share into a scale. At a
    // width of 400 the bar is 240 long, or as long as its frame if that is longer. The background
    // is 8 wider, which leaves 4 at either end.
    if (gauge) {
        // The bar is one frame, stretched to the gauge's length and then cut to the share used.
        gaugeWidth_ = std::max(width * kGaugeShare, gauge->contentWidth());
        frameWidth_ = gauge->contentWidth();
        const Size box = UI_Common::addHorizonStretchingBox(row, "ui_lds_under", gaugeWidth_ + 8, kMirrored);
        row->setContentSize(box);
        // With raised leadership a faint bar of full length lies beneath the real one, so the
        // unused part stays visible in the raised colour.
        if (raised)
            if (Sprite* faint = addSprite(row, gaugeFrame, kAnchorLeft, {4, box.height / 2}, 1)) {
                faint->setOpacity(75);
                faint->setScaleX(gaugeWidth_ / frameWidth_);
            }
        commandGauge_ = place(row, gauge, kAnchorLeft, {4, box.height / 2}, 2);
        // The caption and the numbers lie over the bar.
        Node* over = place(row, makeNode(box), kAnchorBottomLeft, {}, 3);
        UI_Common::addStatLabel(over, "LDS", kAnchorLeft, {4 + kGaugeRoom, box.height / 2});
        commandLabel_ =
            UI_Common::addLabel(over, "", kAnchorRight, {4 + gaugeWidth_ - kGaugeRoom, box.height / 2}, {.size = 18});
    }
    place(this, row, kAnchorBottomRight, {width - kEdge, gaugeBottom}, 1);
    setContentSize({width, gaugeBottom + heightOf(row) + 10});
    // This has to follow the creation of the label and the bar, since it returns early while
    // either is missing.
    setCommandString(troops_);
}

// Adds one line with its bottom edge at y and moves y to its top edge. A null menu means a visit:
// the line cannot be tapped, and its soldier icon offers help instead.
void UI_TroopsLineOfHero::addLine(int line, float& y, float width, Node* menu) {
    Sprite* arrow = Sprite::fromFrame("ui_troop_arrow.png");
    const float arrowWidth = widthOf(arrow);
    Node* box = makeNode();
    // The 24 is the gap of 16 beside the arrow plus a margin of 8 at the right. With a width of
    // 400 and an arrow of 20 the box is 356 wide and runs from 36 to 392.
    const Size boxSize =
        UI_Common::addHorizonStretchingBox(box, "ui_troop_Btn_second", width - arrowWidth - 24, BoxOptions{});
    box->setContentSize(boxSize);
    const float h = boxSize.height;
    place(this, arrow, kAnchorLeft, {kEdge, y + h / 2 + 2});
    place(this, box, kAnchorLeft, {arrowWidth + kArrowGap, y + h / 2});
    boxes_[line] = box;

    if (Sprite* badge = addSprite(box, "ui_classnumber.png", kAnchorLeft, {kEdge, h / 2 + 2}, 1))
        UI_Common::addNumberWithValue(badge, line + 1, kAnchorCentre, badge->contentSize().centre());

    const OM_HeroTroop* troop = troopOf(line);
    const SoldierType type = troop ? troop->soldierType : SoldierType::None;
    const int count = troop ? troop->count : 0;
    auto* icon =
        UI_Common::addSoldierIcon(box, type, kAnchorRight, {boxSize.width - kIconInset, h / 2 + 2}, {.count = count});
    if (icon) {
        // Fits the icon into the box with 4 to spare above and below: a box 68 high and an icon
        // 120 high give a scale of 0.5. The lower bound of 1 keeps an icon without height from
        // causing a division by zero.
        icon->setScale((h - kIconInset) / std::max(icon->contentHeight(), 1.0f));
        icon->setZOrder(1);
    }
    icons_[line] = icon;

    if (menu)
        UI_Common::addTapArea(box, lineTap_, {.tag = line}, 0);
    else if (type != SoldierType::None && icon)
        UI_Common::addHelpButtonOnNode(icon, withGameScene(showHelpForSoldierForDungeonMonsterWithSoldierTag),
                                       {.tag = static_cast<int>(type)});

    // The remove button and the research row share this spot left of the icon. They do not
    // collide, because addResearchStatus does nothing in the editing form. Type and point are
    // stored so that refreshHeroBattleType can rebuild the row later.
    const Point point{leftOf(icon) - kEdge, h / 2 + 2};
    types_[line] = type;
    researchPoints_[line] = point;
    if (isEditForm())
        addRemoveBtnSoldierFromTroopLine(line, type, kAnchorRight, point);
    addResearchStatus(type, line, kAnchorRight, point);
    y += h;
}

// The button is made for an empty line too and merely hidden, so that refreshRemoveBtn can show it
// once the line gets soldiers.
void UI_TroopsLineOfHero::addRemoveBtnSoldierFromTroopLine(int line, SoldierType type, Point anchor, Point position) {
    Node* box = boxOf(line);
    if (!box)
        return;
    // It takes its touch before the line it stands on, which opens the line's soldiers.
    UI_Button* button = UI_Common::addButton(box, "Icon_box_Troop_subtractBtn", remove_, anchor, position,
                                             {.tag = line, .priority = TouchPriority::PopupButton});
    removeButtons_[line] = button;
    refreshRemoveBtn(line, type);
}

void UI_TroopsLineOfHero::refreshRemoveBtn(int line, SoldierType type) {
    if (UI_Button* button = line >= 0 && line < kBattleLineCount ? removeButtons_[line].get() : nullptr)
        button->setVisible(type != SoldierType::None);
}

// Redraws the numbers and the bar from the current lines. A null argument keeps the copies already
// in use rather than dropping them; without any copies the hero's own lines are summed.
void UI_TroopsLineOfHero::setCommandString(TroopCopies* troops) {
    troops_ = troops ? troops : troops_;
    if (!hero_ || !commandLabel_ || !commandGauge_)
        return;
    std::int64_t used = 0;
    if (troops_) {
        used = commandUsedBy(*troops_);
    } else {
        for (int line = 0; line < kBattleLineCount; ++line)
            if (const OM_HeroTroop* troop = troopOf(line); troop && troop->soldierType != SoldierType::None)
                used += std::int64_t{troop->count} * leadershipOf(troop->soldierType);
    }
    const int capacity = hero_->getCMD();
    commandLabel_->setText(formatText("%lld/%d", static_cast<long long>(used), capacity));
    // Without any command the bar is full, as it is for lines that take more than there is.
    const double share = capacity <= 0 ? 1.0 : std::min(static_cast<double>(used) / capacity, 1.0);
    commandGauge_->setScaleX(static_cast<float>(share) * gaugeWidth_ / std::max(frameWidth_, 1.0f));
}

// Lays the icons of the active researches side by side, each starting where the one before it
// ended. The row is sized to the icons it really got, and the result is null if there were none,
// so callers must test it before placing it.
Node* UI_TroopsLineOfHero::makeResearchRow(SoldierType type, const OM_HeroOfCity* hero, const OM_Country& country,
                                           bool flashLit, int helpPriority) {
    Node* row = makeNode();
    float x = 0;
    float height = 0;
    for (Row research : baseTable().getResearchListWithCategory(kResearchCategoryBase + static_cast<int>(type))) {
        const int id = research.getShort(ResearchCol::Id);
        if (!country.getActiveResearch(id))
            continue;
        const int targetType = research.getInt(ResearchCol::TargetType);
        const bool lit = isResearchLit(targetType, hero);
        Sprite* icon = UI_EquipmentCommon::addResearchIcon(row, id, kAnchorBottomLeft, {x, 0}, kResearchScale, lit,
                                                           research.getInt(ResearchCol::Icon));
        if (!icon)
            continue;
        // After a battle-type change the research that now counts flashes.
        if (flashLit && lit && (targetType == kDefensiveTarget || targetType == kOffensiveTarget))
            showHarvestSparkle(icon, icon->contentSize().centre());
        x += widthOf(icon);
        height = std::max(height, heightOf(icon));
    }
    if (x <= 0)
        return nullptr;
    row->setContentSize({x, height});
    UI_Common::addHelpButtonOnNode(row, withGameScene(showHelpForSoldierResearchNewStyle),
                                   {.clickHelpID = kClickHelpResearch,
                                    .tag = kResearchCategoryBase + static_cast<int>(type),
                                    .priority = helpPriority});
    return row;
}

// Replaces the research row of one line. The country is the visited one during a visit, since the
// hero shown then belongs to it. Without a country, or in the editing form, it returns before
// touching the row that is there; with no soldier type the old row goes and none takes its place.
void UI_TroopsLineOfHero::addResearchStatus(SoldierType type, int line, Point anchor, Point position) {
    if (line < 0 || line >= kBattleLineCount)
        return;
    const OM_Country* country =
        isVisiting() ? (g_Country ? g_Country->visitedCountry.get() : nullptr) : g_Country.get();
    if (!country || isEditForm())
        return;
    // Must be read before the old row is removed and its reference cleared. A row built for the
    // first time does not flash, only one that replaces another, and none does during a visit.
    const bool replacing = static_cast<bool>(researchRows_[line]);
    if (Node* old = researchRows_[line].get())
        old->removeFromParent();
    researchRows_[line] = nullptr;
    if (type == SoldierType::None)
        return;

    if (!boxOf(line))
        return;
    if (Node* row =
            makeResearchRow(type, hero_.get(), *country, replacing && !isVisiting(), TouchPriority::PopupButton))
        researchRows_[line] = place(boxOf(line), row, anchor, position, 1);
}

// The argument is not used: the rows read the battle type from the hero, so his record must hold
// the new type before this is called. Empty lines are skipped.
void UI_TroopsLineOfHero::refreshHeroBattleType(int /*battleType*/) {
    for (int line = 0; line < kBattleLineCount; ++line)
        if (types_[line] != SoldierType::None)
            addResearchStatus(types_[line], line, kAnchorRight, researchPoints_[line]);
}

void UI_TroopsLineOfHero::resetSoldierIcon(const OM_HeroTroop* troop, int line, uint8_t /*unused*/) {
    resetSoldierIcon(troop, line);
}

// Shows the given troop on a line and selects that line. It only reads the troop and stores it
// nowhere, and it leaves the command gauge as it is, so the caller refreshes that with
// setCommandString. To show an emptied line, pass a troop of type None; a null troop changes
// nothing.
void UI_TroopsLineOfHero::resetSoldierIcon(const OM_HeroTroop* troop, int line) {
    if (!troop || line < 0 || line >= kBattleLineCount)
        return;
    setSelectedSlot(line);
    if (UI_SoldierIcon* icon = icons_[line].get()) {
        // The scale fitted to the box in addLine is carried over the refresh.
        const float scale = icon->scale();
        icon->refresh(troop->soldierType, {.count = troop->count});
        icon->setScale(scale);
    }
    types_[line] = troop->soldierType;
    refreshRemoveBtn(line, troop->soldierType);
}

// Writes the count into the owner's copy of the selected line and onto its icon, with a negative
// count taken as 0. Nothing happens while no line is selected. Without copies only the icon
// changes; the hero's own line is left alone.
void UI_TroopsLineOfHero::changeTroopCount(int count) {
    if (selected_ < 0 || selected_ >= kBattleLineCount)
        return;
    if (troops_ && (*troops_)[selected_])
        (*troops_)[selected_]->count = std::max(count, 0);
    if (UI_SoldierIcon* icon = icons_[selected_].get())
        icon->setCount(std::max(count, 0));
}

// An index outside the lines becomes -1, for which boxOf gives null, and that hides the highlight.
// The selection also decides which line changeTroopCount writes to, so it is stored even when
// there is no highlight.
void UI_TroopsLineOfHero::setSelectedSlot(int slot) {
    selected_ = slot >= 0 && slot < kBattleLineCount ? slot : -1;
    Node* highlight = highlight_.get();
    if (!highlight)
        return;
    Node* box = boxOf(selected_);
    highlight->setVisible(box != nullptr);
    if (box)
        highlight->setPosition(box->position());
}

// --- Focus points of the tutorial ---

Size UI_TroopsLineOfHero::getFocusTroopSlotButtonSize() const {
    // Index 1 is the second line from the top.
    const Node* box = boxOf(1);
    return box ? box->contentSize() : Size{};
}

Point UI_TroopsLineOfHero::getFocusTroopSlotButtonPosition() const {
    const Node* box = boxOf(1);
    return box ? box->toWorld({0, box->contentHeight() / 2}) : Point{};
}

Point UI_TroopsLineOfHero::getFocusSetTroopManageHeroButtonPosition() const {
    const Node* highlight = highlight_.get();
    if (!highlight)
        return {};
    g_uiFocusBtnForNewTutorial = const_cast<Node*>(highlight);
    return highlight->toWorld({highlight->contentWidth() / 2, highlight->contentHeight()});
}

Size UI_TroopsLineOfHero::getFocusAssignTroopSlot_ButtonSize(int n) const {
    const Node* box = boxOf(n - 1);
    return box ? box->contentSize() : Size{};
}

Point UI_TroopsLineOfHero::getFocusAssignTroopSlot_ButtonPosition(int n) const {
    const Node* box = boxOf(n - 1);
    return box ? box->toWorld(box->contentSize().centre()) : Point{};
}

Size UI_TroopsLineOfHero::getFocusAssignTroopLDS_ButtonSize() const {
    return commandGauge_ ? commandGauge_->contentSize() : Size{};
}

Point UI_TroopsLineOfHero::getFocusAssignTroopLDS_ButtonPosition() const {
    return commandGauge_ ? commandGauge_->toWorld({gaugeWidth_ / 2, 0}) : Point{};
}

// --- Dragon command ---

bool UI_TroopsLineOfHero::isShowDragonCommandUI(OM_HeroOfCity* hero) {
    if (!g_Country)
        return false;
    if (hero && hero->getSkillValue(HeroSkillType::DragonCommand) > 0)
        return true;
    if (const OM_City* city = currentCity(); city && city->soldiers && city->soldiers->haveDragonTypeSoldier())
        return true;
    return isOn(Setting::DragonCommandHeroLevel) && g_Country->maxHeroLevel >= setting(Setting::DragonCommandHeroLevel);
}

// Can be called again on the same parent to refresh the gauge. The old one is found by its tag and
// removed before the test for showing, so a gauge that is no longer wanted disappears as well.
Node* UI_TroopsLineOfHero::addDragonCommandGage(OM_HeroOfCity* hero, Node* parent, Point anchor, Point position) {
    if (hero && parent)
        if (Node* old = parent->childByTag(kDragonGaugeTag))
            old->removeFromParent();
    if (!g_Country || !hero || !parent || !isShowDragonCommandUI(hero))
        return nullptr;

    const int command = hero->getDragonCommand();
    const int lines = hero->getDragonAssignableLineCount();
    const int used = hero->getDragonAssignedLineCount();
    int span = 0;
    int missing = 0;
    // The command between two thresholds is shown as progress on the next slot. With 2 lines open,
    // thresholds of 100 and 200 and a command of 150, span is 100 and missing is 50, so the third
    // slot is half filled.
    if (lines <= kLastProgressLine) {
        const int from = baseTable().getBaseDragonCommandFromValue(lines);
        const int next = baseTable().getBaseDragonCommandFromValue(lines + 1);
        span = std::max(next - from, 0);
        missing = std::max(next - command, 0);
    }

    Node* gauge = makeNode();
    float x = 17;
    for (int slot = 0; slot < kDragonSlots; ++slot) {
        Sprite* back = addSprite(gauge, "dragonlevel1.png", kAnchorCentre, {x, 19}, 0);
        if (!back)
            break;
        back->setTag(slot);
        // Slots below used show a line that has dragons assigned, those up to lines one that is
        // open but free. The slot right after them shows the progress, and any later slot only its
        // background.
        if (slot < lines) {
            Sprite* lit =
                addSprite(gauge, slot < used ? "dragonlevel3.png" : "dragonlevel2.png", kAnchorCentre, {x, 19}, 1);
            back->setScale(kLitSlotScale);
            if (lit)
                lit->setScale(kLitSlotScale);
        } else if (slot == lines && missing > 0 && span != 0) {
            if (Sprite* part = addSprite(gauge, "dragonlevel2.png", kAnchorLeft, {x - widthOf(back) / 2, 19}, 1))
                part->setScaleX(std::max(0.0f, 1.0f - static_cast<float>(missing) / static_cast<float>(span)));
        }
        x += kSlotStep * widthOf(back);
    }
    // After the loop x stands one step past the last slot, and 17 is taken off to bring the number
    // closer to it.
    AtlasLabel* value = makeNumber(formatText("%3d", command), kDragonTint);
    place(gauge, value, kAnchorLeft, {x - 17, 19}, 1);
    Sprite* percent = addSprite(gauge, "num_dragonlv_percent.png", kAnchorLeft, {rightOf(value), 17}, 1);
    if (percent)
        percent->setColor(kDragonTint);
    gauge->setContentSize({std::max(rightOf(percent), rightOf(value)), 38});
    gauge->setTag(kDragonGaugeTag);
    place(parent, gauge, anchor, position, 1);
    UI_Common::addHelpButtonOnNode(gauge, withGameScene(showHelpForDragonCommand), {.clickHelpID = kClickHelpDragon});
    return gauge;
}

// --- The two hosts ---

void layOutTroopLines(Node* host, OM_HeroOfCity* hero, TroopCopies* troops, int selectedLine, Node* target,
                      MenuHandler lineTap, MenuHandler remove) {
    host->removeAllChildren();
    const Size size = host->contentSize();
    // Centres a page 454 high in the host and starts at its top edge. In a host 600 high that is
    // 527. A dragon gauge, 38 high, takes 8 more as a gap, and the lines then start at 481.
    float y = (kPageTop + size.height) / 2;
    if (Node* gauge = UI_TroopsLineOfHero::addDragonCommandGage(hero, host, kAnchorTopRight, {size.width - 48, y}))
        y -= heightOf(gauge) + 8;
    auto* lines = UI_TroopsLineOfHero::allocUI_TroopsLineOfHero(hero, size.width, size.height, troops, selectedLine,
                                                                target, std::move(lineTap), std::move(remove));
    place(host, lines, kAnchorTop, {size.width / 2, y}, 1);
}

UI_NewHeroTroop* UI_NewHeroTroop::allocUI_NewHeroTroop(OM_HeroOfCity* hero, float width, float height) {
    return makeInit(&UI_NewHeroTroop::initUI_NewHeroTroop, hero, width, height);
}

void UI_NewHeroTroop::initUI_NewHeroTroop(OM_HeroOfCity* hero, float width, float height) {
    width_ = width;
    height_ = height;
    // The size has to be set before refresh, because layOutTroopLines places everything by the
    // host's size.
    setContentSize({width, height});
    refresh(hero);
}

void UI_NewHeroTroop::refresh(OM_HeroOfCity* hero) {
    hero_ = hero;
    setTroopsPage(hero);
}

void UI_NewHeroTroop::setTroopsPage(OM_HeroOfCity* hero) {
    // The copies are made anew at each refresh, so the page shows the hero's lines as they are
    // now. They are replaced inside the same member, whose address the lines widget holds.
    troops_ = makeTroopCopies(hero);
    removeAllChildren();
    if (!hero)
        return;
    // The empty last argument is the missing remove handler, which gives the plain form with
    // research rows and no remove buttons. The -1 leaves no line highlighted.
    layOutTroopLines(this, hero, &troops_, -1, this, {this, &UI_NewHeroTroop::selectorSetTroops}, {});
    lines_ = nullptr;
    for (Node* child : children())
        if (auto* lines = dynamic_cast<UI_TroopsLineOfHero*>(child))
            lines_ = lines;
}

void UI_NewHeroTroop::selectorSetTroops(Node* sender) {
    if (!sender || !hero_)
        return;
    // The sender's tag is the index of the tapped line, as addLine set it. The popup is requested
    // before the tutorial's script moves on to its next step.
    showFullPopupSetTroops(hero_.get(), sender->tag());
    if (g_bNewTutorial)
        hideMenu();
    if (g_bTutorial) {
        hideMenu();
        doNextScript();
    }
}

void UI_NewHeroTroop::refreshHeroBattleType(int battleType) {
    callIf(lines_, &UI_TroopsLineOfHero::refreshHeroBattleType, battleType);
}

Size UI_NewHeroTroop::getFocusSetTroopManageHeroButtonSize() const {
    return callIf(lines_, &UI_TroopsLineOfHero::getFocusSetTroopManageHeroButtonSize);
}

Point UI_NewHeroTroop::getFocusSetTroopManageHeroButtonPosition() const {
    return callIf(lines_, &UI_TroopsLineOfHero::getFocusSetTroopManageHeroButtonPosition);
}

Size UI_NewHeroTroop::getFocusTroopSlotButtonSize() const {
    return callIf(lines_, &UI_TroopsLineOfHero::getFocusTroopSlotButtonSize);
}

Point UI_NewHeroTroop::getFocusTroopSlotButtonPosition() const {
    return callIf(lines_, &UI_TroopsLineOfHero::getFocusTroopSlotButtonPosition);
}

UI_SetTroopsContents_Line* UI_SetTroopsContents_Line::allocUI_SetTroopsContents_Line(OM_HeroOfCity* hero, Size size,
                                                                                     TroopCopies* troops,
                                                                                     int selectedLine, Node* target,
                                                                                     MenuHandler lineTap,
                                                                                     MenuHandler remove) {
    return makeInit(&UI_SetTroopsContents_Line::initUI_SetTroopsContents_Lines, hero, size, troops, selectedLine,
                    target, std::move(lineTap), std::move(remove));
}

void UI_SetTroopsContents_Line::initUI_SetTroopsContents_Lines(OM_HeroOfCity* hero, Size size, TroopCopies* troops,
                                                               int selectedLine, Node* target, MenuHandler lineTap,
                                                               MenuHandler remove) {
    // Target and handlers are kept because refresh throws the lines widget away and must hand them
    // to the next one. For the same reason refresh passes copies of the handlers and does not move
    // them.
    target_ = target;
    lineTap_ = std::move(lineTap);
    remove_ = std::move(remove);
    selected_ = selectedLine >= 0 && selectedLine < kBattleLineCount ? selectedLine : kNoLine;
    setContentSize(size);
    refresh(hero, troops);
}

// Rebuilds everything from the given copies, which the caller owns and must keep alive while this
// node shows them. With null the node is left empty.
void UI_SetTroopsContents_Line::refresh(OM_HeroOfCity* hero, TroopCopies* troops) {
    hero_ = hero;
    troops_ = troops;
    lines_ = nullptr;
    removeAllChildren();
    if (!troops_)
        return;
    layOutTroopLines(this, hero, troops_, getSelectedTroopSlot(), target_.get(), lineTap_, remove_);
    for (Node* child : children())
        if (auto* lines = dynamic_cast<UI_TroopsLineOfHero*>(child))
            lines_ = lines;
}

// Updates the icon and the selection only. A change that affects the command also needs
// setCommandString.
void UI_SetTroopsContents_Line::resetSoldierIcon(const OM_HeroTroop* troop, int line) {
    if (UI_TroopsLineOfHero* lines = lines_.get())
        lines->resetSoldierIcon(troop, line);
}

void UI_SetTroopsContents_Line::resetSoldierIcon(const OM_HeroTroop* troop, uint8_t line, uint8_t /*unused*/) {
    resetSoldierIcon(troop, static_cast<int>(line));
}

void UI_SetTroopsContents_Line::setCommandString() {
    callIf(lines_, &UI_TroopsLineOfHero::setCommandString, troops_);
}

// The count goes into the copy first, since setCommandString sums the copies and would otherwise
// show the old total.
void UI_SetTroopsContents_Line::changeTroopCount(int count) {
    callIf(lines_, &UI_TroopsLineOfHero::changeTroopCount, count);
    setCommandString();
}

Size UI_SetTroopsContents_Line::getFocusAssignTroopLDS_ButtonSize() const {
    return callIf(lines_, &UI_TroopsLineOfHero::getFocusAssignTroopLDS_ButtonSize);
}

Point UI_SetTroopsContents_Line::getFocusAssignTroopLDS_ButtonPosition() const {
    return callIf(lines_, &UI_TroopsLineOfHero::getFocusAssignTroopLDS_ButtonPosition);
}

Size UI_SetTroopsContents_Line::getFocusAssignTroopSlot_ButtonSize(int n) const {
    return callIf(lines_, &UI_TroopsLineOfHero::getFocusAssignTroopSlot_ButtonSize, n);
}

Point UI_SetTroopsContents_Line::getFocusAssignTroopSlot_ButtonPosition(int n) const {
    return callIf(lines_, &UI_TroopsLineOfHero::getFocusAssignTroopSlot_ButtonPosition, n);
}
