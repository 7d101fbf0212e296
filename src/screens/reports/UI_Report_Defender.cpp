/*
 * Lays out the defending side of a report as one pane, stacking rows from the bottom edge upward:
 * a running y holds the height used so far, and its last value becomes the pane's height. The
 * static builder picks one of three layouts, for a scout report, a fight against monsters or a
 * fight between players, and all three borrow rows from UI_Report_Attacker. What is drawn first
 * therefore stands lowest, and a row's height must be known before the next one is placed.
 */
#include "screens/reports/UI_Report_Defender.h"

#include "core/FontMetrics.h"
#include "core/Format.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "model/heroes/OM_CommonHeroInfo.h"
#include "model/heroes/OM_HeroSkill.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_BattleHero.h"
#include "model/reports/OM_Report.h"
#include "screens/reports/UI_Report_Attacker.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/CommonColumns.h"
#include "widgets/UI_Common.h"
#include "widgets/icons/SkillDisplay.h"
#include "widgets/layout/Layout.h"

using namespace report_rows;
using Rows_ = UI_Report_Attacker;

namespace {

constexpr float kGap = 8;
constexpr float kIconScale = 0.7f;
constexpr int kNoTower = -1;

float line16() {
    return static_cast<float>(g_nFontHeight_16);
}

// The reputation beside the names, behind a trophy, in a box as wide as the caller gives for where the box starts;
// it gives where the box ends.
template <class WidthAt>
float addReputation(Node* pane, const Node* names, float y, std::string_view text, WidthAt widthAt) {
    // Trophy and text are centred on the names' row rather than set on y, so they line up with it
    // whatever its height.
    const float middle = y + heightOf(names) / 2;
    const Sprite* trophy =
        addScaledSprite(pane, "ui_ranking_trophy.png", kIconScale, kAnchorLeft, {rightOf(names) + 24, middle});
    // Without a trophy sprite the text starts 8 past the place where the trophy would have stood.
    const float x = (trophy ? rightOf(trophy) : rightOf(names) + 24) + kGap;
    // The width can depend on x, which is known only after the names and the trophy are placed, so
    // the caller passes a function and not a number. The player layout fills the rest of the pane:
    // with a pane of 600 and x at 400 it gives 600 - 400 - 8 = 192. The scout layout gives 70
    // wherever x lies.
    const float width = widthAt(x);
    // Long names can push x so far right that no width is left; the label is then kept at 1
    // instead of zero or less.
    UI_Common::addLabel(
        pane, text, kAnchorLeft, {x, middle},
        {.size = 16, .colour = kKeyColour, .width = std::max(width, 1.0f), .height = line16(), .shrinkToFit = true});
    return x + width;
}

// A skill's value as the hero's stats make it.
int skillValueOf(const OM_HeroSkill& skill, const OM_CommonHeroInfo& hero) {
    constexpr int kFieldBarrier = 42;
    constexpr int kDragonCommand = 44;
    constexpr int kDragonCritical = 45;
    // Active skills are handled first, so the switch sees only the others. Three of those are
    // worked out from one stat each, and the rest show the value stored in the skill.
    if (skill.isActiveSkill())
        return UI_Common::getActiveSkillValueWithMAG(hero.stats.mag, skill).value;
    switch (static_cast<int>(skill.type)) {
    case kDragonCritical: return UI_Common::getIncreaseDragonCriticalSkillValueWithMAG(hero.stats.mag, skill);
    case kDragonCommand: return UI_Common::getIncreaseDragonCommandSkillValueWithPOL(hero.stats.pol, skill);
    case kFieldBarrier: return UI_Common::getFieldBarrierSkillValueWithDEF(hero.stats.def, skill);
    default: return skill.value;
    }
}

// A row of the scouted hero's skills, with its number's box where it has one; gives where the next row starts.
float addSkillRow(Node* pane, float width, float y, std::string_view text, const std::optional<std::string>& key) {
    const Size box = addValueBox(pane, width - 214, kAnchorBottomLeft, {206, y});
    // The box runs from 206 to 8 short of the right edge, and the label sits at its centre, 8
    // narrower than the box. In a pane of 600 the box is 386 wide, ends at 592 and has its centre
    // at 399. The key, 100 wide around 148, ends at 198, which leaves 8 before the box.
    addBoxLabel(pane, text, width - 222, {206 + (width - 214) / 2, y + box.height / 2}, kSkillColour);
    if (key)
        addBoxLabel(pane, *key, 100, {148, y + box.height / 2}, kSkillColour);
    return y + box.height + 4;
}

// The skills that the scouts saw, the third first; a hero without one says so.
float addScoutedSkills(Node* pane, float width, float y, const OM_CommonHeroInfo* info) {
    bool any = false;
    // Rows stack upward, so counting down leaves the first skill on top. A missing skill takes no
    // row: a hero with skills 1 and 3 shows 1 directly above 3.
    for (int index = 2; index >= 0; --index) {
        const OM_HeroSkill* skill = info ? info->getSkill(index) : nullptr;
        if (!skill)
            continue;
        any = true;
        const int type = static_cast<int>(skill->type);
        // The table's description serves as the format string into which the skill's value is put;
        // the setting only chooses between the detailed and the plain wording.
        const std::string desc = setting(Setting::DetailedSkillDesc) > 0 ? baseTable().getSkillDescForDetail(type)
                                                                         : baseTable().getSkillDesc(type);
        y = addSkillRow(pane, width, y, formatText(desc, skillValueOf(*skill, *info)),
                        formatText("%s %d", getStringForIPhone("tFormatHeroSkill"), index + 1));
    }
    // Null info yields no skill at any index, so it ends in this row too.
    if (!any)
        y = addSkillRow(pane, width, y, getStringForIPhone("tString_HeroHasNoSkill"), std::nullopt);
    return y;
}

// The hero's five stats in a row from x, or what the scouts could not see.
void addScoutedStats(Node* pane, float x, float y, const OM_CommonHeroInfo* info, bool shown) {
    static constexpr std::string_view kStats[] = {"ATK", "DEF", "MAG", "POL", "SPD"};
    // Default stats stand in for null info so that the values can be read; the caller decides
    // through shown whether they appear.
    const HeroStats stats = info ? info->stats : HeroStats{};
    const int values[] = {stats.atk, stats.def, stats.mag, stats.pol, stats.spd};
    // One index reads both a name and its value, so the two arrays must keep the same order. From
    // x = 200 the boxes start at 200, 304, 408, 512 and 616.
    for (std::size_t stat = 0; stat < std::size(kStats); ++stat) {
        const Size box = addValueBox(pane, 100, kAnchorBottomLeft, {x, y});
        const std::string text = shown ? formatText("%s %d", kStats[stat], values[stat])
                                       : formatText("%s %s", kStats[stat], scoutFailText());
        addBoxLabel(pane, text, 92, {x + 50, y + box.height / 2}, kWhite);
        x += 100 + 4;
    }
}

// The defender's names and reputation, its tower and the tower's level as far as the scouts saw them; gives the
// height of the row.
float addScoutedDefense(Node* pane, float y, const OM_BattleBrief& brief) {
    Node* names = Rows_::addKingdomNCityNameForNewReport(pane, brief.defenderName, brief.defenderCityName,
                                                         kAnchorBottomLeft, {kGap, y});
    const std::optional<ReportText> reputation = brief.getDefenderReputationString();
    // A missing reputation gives an empty text but still takes its 70, so the tower box keeps its
    // distance from the names.
    const float reputationEnd =
        addReputation(pane, names, y, reputation ? reputation->text : "", [](float) { return 70.0f; });
    const float middle = y + heightOf(names) / 2;
    const int tower = static_cast<int>(brief.getDefenseTowerType());
    // The tower is named only if the brief lets its type be shown and the type is not -1;
    // otherwise the box carries the scouts' fail text.
    const bool towerKnown = brief.isShowDefenseTowerType() && tower != kNoTower;
    const std::string towerText = towerKnown
                                      ? baseTable().getBuildingTypeText(brief.getDefenseTowerType(), TextCol::Name)
                                      : formatText("%s %s", getStringForIPhone("tReportTower"), scoutFailText());
    const float towerX = reputationEnd + 24;
    addValueBox(pane, 200, kAnchorLeft, {towerX, middle});
    addBoxLabel(pane, towerText, 192, {towerX + 100, middle}, kSkillColour);
    // The level box is left out in one case only: the type is -1 and the level may be shown. With
    // type -1 and a hidden level it stays, and says that the scouts failed.
    if (!(tower == kNoTower && brief.isShowDefenseTowerLevel())) {
        const float levelX = towerX + 200 + 4;
        addValueBox(pane, 60, kAnchorLeft, {levelX, middle});
        const std::string level = brief.isShowDefenseTowerLevel() ? formatText("Lv %d", brief.towerLevel)
                                                                  : formatText("Lv %s", scoutFailText());
        addBoxLabel(pane, level, 52, {levelX + 30, middle}, kSkillColour);
    }
    return heightOf(names);
}

} // namespace

// The scout test comes first, so newLand, vsMonster and isAttacker count for nothing in a scout
// report. After that newLand matters only against monsters and isAttacker only between players;
// the last argument is not used.
UI_Report_Defender* UI_Report_Defender::allocUI_Report_Defender(unsigned width, OM_Report* report, bool newLand,
                                                                bool vsMonster, bool battle, bool isAttacker, bool) {
    auto* pane = make<UI_Report_Defender>();
    if (!battle)
        pane->initUI_Report_DefenderForScout(width, report);
    else if (vsMonster)
        pane->initUI_Report_DefenderForMonster(width, report, newLand);
    else
        pane->initUI_Report_DefenderForPvp(width, report, isAttacker);
    return pane;
}

// From the bottom up: troops, hero, then names with reputation. The hero and name rows start at x
// = 130, which leaves the left column to the title, 8 to 122.
void UI_Report_Defender::initUI_Report_DefenderForPvp(unsigned width, const OM_Report* report, bool isAttacker) {
    const auto w = static_cast<float>(width);
    // A feint shows the attacker nothing of the defender but where he lives.
    const bool hidden = isAttacker && report && !report->showBattleInfo;
    const OM_BattleHero* hero = report ? report->defender.get() : nullptr;
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    float y = 0;
    // A hero that is not null was read from the report, so report->kind needs no null test of its
    // own.
    if (hero && hero->troops)
        y = Rows_::addReportTroopCountTable(this, report->kind == BattleKind::C6Dungeon, report, false, true, false,
                                            hidden, hero->troops.get(), 0);
    // The row is placed at the present y, and only then is y raised by the row's height and a gap
    // of 4.
    y += heightOf(Rows_::addHeroLevelNExpForNewReport(this, hero, hidden ? Rows_::Hidden : Rows_::Full, brief, false,
                                                      false, kAnchorBottomLeft, {130, y})) +
         4;
    if (brief) {
        Node* names = Rows_::addKingdomNCityNameForNewReport(this, brief->defenderName, brief->defenderCityName,
                                                             kAnchorBottomLeft, {130, y});
        std::string reputation;
        if (hidden)
            reputation = scoutFailText();
        else if (const std::optional<ReportText> text = brief->getDefenderReputationString())
            reputation = text->text;
        addReputation(this, names, y, reputation, [&](float x) { return w - x - kGap; });
        y += heightOf(names);
    }
    // The title hangs by its top edge from the final y, the top of the pane, so it must come after
    // the last row has been added.
    UI_Common::addLabel(
        this, getStringForIPhone("tBattleLog_AttackOrDefense_1"), kAnchorTopLeft, {kGap, y},
        {.size = 18, .width = 114, .height = static_cast<float>(g_nFontHeight_18), .shrinkToFit = true});
    setContentSize({w, y});
}

// There is no hero row here, only the troops and above them one row that names the place. For a
// new land the brief's defenderName holds that name; a dungeon is named by its type, from a
// separate table for the 6th-land kind, together with its layer.
void UI_Report_Defender::initUI_Report_DefenderForMonster(unsigned width, const OM_Report* report, bool newLand) {
    const OM_BattleHero* hero = report ? report->defender.get() : nullptr;
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    float y = 0;
    if (hero && hero->troops)
        y = Rows_::addReportTroopCountTable(this, report->kind == BattleKind::C6Dungeon, report, true, true, false,
                                            false, hero->troops.get(), 0);
    Node* place = nullptr;
    if (newLand) {
        place = Rows_::addNewLandNameForNewReport(this, brief ? brief->defenderName : "", kAnchorBottomLeft, {kGap, y});
    } else {
        const int type = brief ? brief->dungeonType() : -1;
        const std::string name = report && report->kind == BattleKind::C6Dungeon
                                     ? baseTable().getC6DungeonTypeText(type)
                                     : baseTable().getDungeonTypeText(type);
        const std::string layer = formatText(getStringForIPhone("tST_20141223_001"), brief ? brief->dungeonStage() : 0);
        place = Rows_::addDungeonNameForNewReport(this, name, layer, kAnchorBottomLeft, {kGap, y});
    }
    y += heightOf(place);
    setContentSize({static_cast<float>(width), y});
}

// The scout layout keeps a row for most things the scouts missed and fills it with the fail text,
// so a gap in knowledge is shown and not passed over.
void UI_Report_Defender::initUI_Report_DefenderForScout(unsigned width, const OM_Report* report) {
    const auto w = static_cast<float>(width);
    const OM_BattleBrief* brief = report ? report->brief.get() : nullptr;
    const OM_BattleHero* hero = report ? report->defender.get() : nullptr;
    const OM_CommonHeroInfo* info = hero ? hero->info.get() : nullptr;
    const bool showName = brief && brief->isShowHeroName();
    float y = Rows_::addReportTroopCountTableForScout(this, brief, hero ? hero->troops.get() : nullptr, 0);

    // Three cases: a hero whose skills may be shown lists them; a hero with hidden skills, or no
    // hero while even the name is hidden, gets the fail row; no hero although the name may be
    // shown gets no skill row.
    if (hero && brief && brief->isShowHeroSkill())
        y = addScoutedSkills(this, w, y, info);
    else if (hero || !showName)
        y = addSkillRow(this, w, y, scoutFailText(), getStringForIPhone("tFormatHeroSkill"));

    Node* heroRow = Rows_::addHeroLevelNExpForNewReport(this, hero, Rows_::Scouted, brief, false, false,
                                                        kAnchorBottomLeft, {kGap, y});
    // The stats share the hero row's y and start 20 past its right end, so that row must be built
    // first. They are skipped in the same case as the skills: no hero, though the name may be
    // shown.
    if (hero || !showName)
        addScoutedStats(this, kGap + widthOf(heroRow) + 20, y, info, hero && brief && brief->isShowHeroStat());
    y += heightOf(heroRow) + 4;

    if (brief)
        y += addScoutedDefense(this, y, *brief);
    setContentSize({w, y});
}
