/*
 * Reads the head of a battle or scouting report from a row and words its lines for the reader. A
 * loader first resets the brief, then takes the columns that both layouts share, then those of its
 * own layout. City mail adds its extras in a separate step, which must follow the loading because
 * loading wipes them. The text getters work only from the stored values: kind decides whether a
 * line exists, battleFlag separates a battle from a scouting, and result, read as scouting depth,
 * decides what is shown or greyed out. An empty optional means that the report has no such line,
 * while the "unknown" text means that the scouts failed to see it.
 */
#include "model/reports/OM_BattleBrief.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "model/OM_Country.h"
#include "model/reports/OM_BattleHero.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/CommonColumns.h"

#include <utility>

namespace {

constexpr int kBattle = 1;
constexpr int kSkillsShown = 3;
constexpr std::string_view kGap = "     ";

// A rank below 1 stands for no alliance rank and gives -1, the same value a cleaned brief holds,
// without asking the table.
int allianceGradeOf(int rank) {
    return rank < 1 ? -1 : baseTable().getBaseAllianceGrade(rank);
}

ReportText change(int before, int after) {
    return {formatText("%d ▶ %d", before, after), ReportText::kShown};
}

std::string unknownText() {
    return getStringForIPhone("tReportValue_ScoutFail");
}

ReportText unknown() {
    return {unknownText(), ReportText::kHidden};
}

std::string describeSkill(const OM_HeroSkill& skill, int number) {
    const int type = IdOf(skill.type);
    const std::string format =
        isOn(Setting::DetailedSkillDesc) ? baseTable().getSkillDescForDetail(type) : baseTable().getSkillDesc(type);
    // The screens use this text as a plain caption, so it may come without placeholders.
    std::string caption = getStringForIPhone("tFormatHeroSkill");
    // A caption without a placeholder gets the number and text appended, so "Skill" becomes "Skill
    // 2: ..." for the second skill. A caption that has placeholders must take the number first and
    // the text second.
    if (caption.find('%') == std::string::npos)
        caption += " %d: %s";
    return formatText(caption, number, formatText(format, skill.value));
}

} // namespace

void OM_BattleBrief::clean() {
    // Assigning through the base resets the plain values in one go, so a field added to
    // BattleBriefValues is covered without a change here. The bonus lies outside that base and
    // needs its own reset.
    static_cast<BattleBriefValues&>(*this) = {};
    warMedalBonus.reset();
}

void OM_BattleBrief::setData(Row row) {
    // Cleaning comes before the row check, so a missing row leaves a default brief and not the
    // previous report.
    clean();
    if (!row)
        return;
    readSides(row);
    valueAfter = row.getBounded(Col::ValueAfter);
    kind = row.get<BriefKind>(Col::Kind);
    battleFlag = row.getInt(Col::BattleFlag);
    setResult(row.getInt(Col::Result));
    actionTime = row.getUtfString(Col::ActionTime);
    attackerValueBefore = row.getBounded(Col::AttackerValueBefore);
    attackerValueAfter = row.getBounded(Col::AttackerValueAfter);
    battleScore = row.getInt(Col::BattleScore);
    attackerAllianceGrade = allianceGradeOf(row.getInt(Col::AttackerAllianceRank));
    defenderAllianceGrade = allianceGradeOf(row.getInt(Col::DefenderAllianceRank));
    // Must come last: it needs kind and the defender's ids, and it overwrites names that readSides
    // has stored.
    nameTheSides();
}

void OM_BattleBrief::setDataWithScoutBrief(Row row) {
    clean();
    // Set before the row check, so even an empty scouting counts as a city report. battleFlag
    // stays 0 from clean(), which is what makes the getters treat this brief as a scouting.
    kind = BriefKind::City;
    if (!row)
        return;
    readSides(row);
    setResult(row.getInt(ScoutCol::Result));
    actionTime = row.getUtfString(ScoutCol::ActionTime);
    scoutsSent = row.getInt(ScoutCol::ScoutsSent);
    scoutsLost = row.getInt(ScoutCol::ScoutsLost);
    scoutValue = row.getInt(ScoutCol::ScoutValue);
}

// Stops at ValueBefore because the layouts part there: column 11 is ValueAfter in a battle row but
// Result in a scouting row.
void OM_BattleBrief::readSides(Row row) {
    attackerId = row.getLong(Col::AttackerId);
    attackerName = row.getUtfString(Col::AttackerName);
    attackerCityId = row.getLong(Col::AttackerCityId);
    attackerCityName = row.getUtfString(Col::AttackerCityName);
    defenderId = row.getLong(Col::DefenderId);
    defenderName = row.getUtfString(Col::DefenderName);
    defenderCityId = row.getLong(Col::DefenderCityId);
    defenderCityName = row.getUtfString(Col::DefenderCityName);
    towerKind = row.get<TowerKind>(Col::TowerKind);
    towerLevel = row.getInt(Col::TowerLevel);
    valueBefore = row.getBounded(Col::ValueBefore);
}

// Unpacks three values from one decimal number: 213 gives result 3, troopScoutingBlocked 1 and
// resourceScoutingBlocked 2.
void OM_BattleBrief::setResult(int digits) {
    result = digits % 10;
    troopScoutingBlocked = digits / 10 % 10;
    resourceScoutingBlocked = digits / 100;
}

// Monsters have no kingdom: their side goes by the name of the place.
void OM_BattleBrief::nameTheSides() {
    if (kind == BriefKind::Dungeon || kind == BriefKind::C6Dungeon) {
        // For dungeons the defender's ids hold the type and stage, so defenderId 3 with
        // defenderCityId 7 is named as stage 7 of dungeon type 3.
        const std::string dungeon = kind == BriefKind::Dungeon ? baseTable().getDungeonTypeText(dungeonType())
                                                               : baseTable().getC6DungeonTypeText(dungeonType());
        defenderName = formatText(getStringForIPhone("tFormatDefenderNameForDungeonBattle"), dungeon, dungeonStage());
    } else if (kind == BriefKind::NewLand) {
        // Moves the place's name into defenderName and leaves the city name empty, so that it does
        // not appear twice.
        defenderName = std::exchange(defenderCityName, {});
    }
    if (kind == BriefKind::Dungeon || kind == BriefKind::NewLand) {
        attackerName.clear();
        attackerCityName.clear();
    }
}

void OM_BattleBrief::setDataForBattleCityMail(Row row) {
    if (!row)
        return;
    magicUnitType = SoldierType{row.getUnsignedByte(MailCol::MagicUnitType)};
    magicUnitCount = row.getCount(MailCol::MagicUnitCount);
    setWarMedalClassBonus(row.getRows(MailCol::WarMedalBonus));
    warMedalClass = row.getInt(MailCol::WarMedalClass);
    enemyBanner = row.getInt(MailCol::EnemyBanner);
}

void OM_BattleBrief::setWarMedalClassBonus(Rows rows) {
    if (rows)
        ensure(warMedalBonus).setData(rows);
    else
        warMedalBonus.reset();
}

void OM_BattleBrief::setDataWithBattleBrief(const OM_BattleBrief& other) {
    // Without this check a self-copy would destroy its own bonus in the reset below before it
    // could be copied.
    if (&other == this)
        return;
    static_cast<BattleBriefValues&>(*this) = other;
    warMedalBonus.reset();
    if (other.warMedalBonus)
        ensure(warMedalBonus).setDataWithResourceOfCityHeader(*other.warMedalBonus);
}

bool OM_BattleBrief::isAttacker() const {
    // Without a country the reader counts as the defender, which also turns isWin() around: result
    // 0 is then a loss.
    return g_Country && attackerId == (g_bBattleShareReplayMode ? g_nSharerCountryID : g_Country->id);
}

BuildingType OM_BattleBrief::getDefenseTowerType() const {
    switch (towerKind) {
    case TowerKind::Doom: return BuildingType::TowerOfDoom;
    case TowerKind::Light: return BuildingType::TowerOfLight;
    default: return BuildingType::None;
    }
}

int OM_BattleBrief::getWarMedalClassBonusResourceQty(IdOf<Resource> type) const {
    return warMedalBonus ? warMedalBonus->getResourceQty(type) : 0;
}

bool OM_BattleBrief::isLastStage() const {
    const Row design = baseTable().getDungeonInfo(dungeonType());
    // A missing design row gives false, and a stage beyond the count still passes as the last.
    return design && dungeonStage() >= design.getInt(DungeonCol::StageCount);
}

bool OM_BattleBrief::isC6LastStage() const {
    const Row design = baseTable().getC6DungeonTypeInfo(dungeonType());
    return design && dungeonStage() >= design.getInt(C6DungeonCol::StageCount);
}

bool OM_BattleBrief::whereAreYouInTheDungeon(int percent) const {
    const Row design = baseTable().getDungeonInfo(dungeonType());
    const auto stages = static_cast<float>(design.getInt(DungeonCol::StageCount));
    // Stage 5 of 10 gives 50.0, which meets a percent of 50 but not 51.
    return design && static_cast<float>(dungeonStage()) * 100.0f / stages >= static_cast<float>(percent);
}

std::optional<ReportText> OM_BattleBrief::getThreatString() const {
    if (kind != BriefKind::NewLand && kind != BriefKind::C6Dungeon)
        return std::nullopt;
    return change(valueBefore, valueAfter);
}

std::optional<ReportText> OM_BattleBrief::getAttackerReputationString() const {
    if (kind != BriefKind::City || battleFlag == 0)
        return std::nullopt;
    return change(attackerValueBefore, attackerValueAfter);
}

std::optional<ReportText> OM_BattleBrief::getDefenderReputationString() const {
    if (kind != BriefKind::City)
        return std::nullopt;
    // A battle shows the change, such as "1200 ▶ 1180"; a scouting knows only the value before,
    // and only from depth 1.
    if (battleFlag != 0)
        return change(valueBefore, valueAfter);
    return isShowReputation() ? ReportText{std::to_string(valueBefore), ReportText::kShown} : unknown();
}

std::optional<ReportText> OM_BattleBrief::getDefenseTowerString() const {
    const bool fought = battleFlag == kBattle;
    // An attacker gets no tower line after a battle, while the defender does; scouts see the tower
    // from depth 3.
    if (kind != BriefKind::City || (fought && isAttacker()))
        return std::nullopt;
    if (!fought && !isShowDefenseTowerType())
        return unknown();

    const Color3B colour = fought ? ReportText::kNeutral : ReportText::kShown;
    if (towerKind == TowerKind::None)
        return ReportText{getStringForIPhone("tReportValueText_None"), colour};
    const BuildingType tower = getDefenseTowerType();
    // TowerKind::None was answered above, so this catches only kinds that getDefenseTowerType()
    // does not know.
    if (tower == BuildingType::None)
        return unknown();
    return ReportText{formatText(getStringForIPhone("tStringDefenseTowerInfo_Format"),
                                 baseTable().getBuildingTypeText(tower, TextCol::Name), towerLevel),
                      colour};
}

std::optional<ReportText> OM_BattleBrief::getAttackHeroString(const OM_BattleHero* hero, bool* levelUpFlag) const {
    if (!hero)
        return std::nullopt;
    if (battleFlag != kBattle || !isAttacker())
        return ReportText{
            formatText(getStringForIPhone("tStringHeroInfo_1_Format"), hero->getName(), hero->levelAfter)};

    const bool rose = hero->levelBefore < hero->levelAfter;
    // The flag is only ever raised, never cleared, so the caller must set it to false first and
    // may pass the same one for several heroes.
    if (levelUpFlag && rose)
        *levelUpFlag = true;
    const std::string format = getStringForIPhone(rose ? "tStringHeroInfo_2_Format" : "tStringHeroInfo_3_Format");
    return ReportText{formatText(format, hero->getName(), hero->levelAfter, hero->experienceGained, "EXP"),
                      ReportText::kShown};
}

std::optional<ReportText> OM_BattleBrief::getDefenseHeroStatString(const OM_BattleHero* hero) const {
    const OM_CommonHeroInfo* info = hero ? hero->info.get() : nullptr;
    // Past this line a null info means a result below 4, so isShowHeroStat(), which needs 5, is
    // false and info is not dereferenced in the loop.
    if (!info && isShowHeroName())
        return std::nullopt; // the scouts saw that there is no hero

    std::vector<std::string> stats;
    stats.reserve(kHeroStatCount);
    for (int stat = 0; stat < kHeroStatCount; ++stat)
        stats.push_back(formatText("%s: %s", heroStatName(stat),
                                   isShowHeroStat() ? std::to_string(info->stats[stat]) : unknownText()));
    return ReportText{join(stats, kGap), isShowHeroStat() ? ReportText::kShown : ReportText::kHidden};
}

std::optional<ReportText> OM_BattleBrief::getDefenseHeroSkillString(const OM_BattleHero* hero) const {
    // Below depth 5 there are three unknown lines whether or not a hero exists, so the count gives
    // nothing away.
    if (!isShowHeroSkill())
        return ReportText{join(std::vector(kSkillsShown, unknownText()), "\n"), ReportText::kHidden};

    std::vector<std::string> skills;
    // Empty slots are skipped but the numbering follows the slot: skills in slots 0 and 2 are
    // listed as 1 and 3. A missing hero ends up with the "no skill" text.
    for (int index = 0; index < kSkillsShown; ++index)
        if (const OM_HeroSkill* skill = hero && hero->info ? hero->info->getSkill(index) : nullptr)
            skills.push_back(describeSkill(*skill, index + 1));
    return ReportText{skills.empty() ? getStringForIPhone("tString_HeroHasNoSkill") : join(skills, "\n"),
                      ReportText::kShown};
}
