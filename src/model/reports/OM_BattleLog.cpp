/*
 * Turns the text of a log entry into typed results and sums up a whole log for achievements. A
 * reader splits the text into Fields, checks with has() that the highest field it needs is there,
 * and then picks values by the enums that describe each layout. Soldier and skill attacks go
 * through shared helpers, which also accept entries without the later fields. A reader does not
 * check the entry's type, so the caller must choose the reader that fits it;
 * getAchievementDataFromBattleLog does so for each entry.
 */
#include "model/reports/OM_BattleLog.h"

#include "core/Numbers.h"
#include "core/Strings.h"
#include "model/OM_Country.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"

#include <algorithm>

namespace {

// The fields of an entry's text, as numbers.
class Fields {
public:
    // An empty text yields no fields at all, so has(0) is false and the readers give nothing for
    // it.
    explicit Fields(std::string_view text) : fields_(text.empty() ? std::vector<std::string>() : split(text, "|")) {}

    bool has(int field) const { return field < std::ssize(fields_); }
    // A field past the end reads as 0, which looks like a real value: byAttacker() would be true
    // for an empty text. Check has() for the highest required field first.
    int operator[](int field) const { return has(field) ? intValue(fields_[field]) : 0; }
    // Unlike the operator above, this has no range check, so has(field) must hold. The view points
    // into fields_ and must not outlive this object.
    std::string_view text(int field) const { return fields_[field]; }
    bool byAttacker() const { return (*this)[0] == 0; }

private:
    std::vector<std::string> fields_;
};

// The layouts of the entries. Each has the acting side in field 0, unless it names that field.

struct SiegeField {
    enum : int { SoldierType, Count, TowerType, Damage, EnduranceLeft };
};
// Stat is a name such as "ATK", not a number, so it is read with text().
struct TrapField {
    enum : int { Stat, Percent };
};
struct HeroSkillField {
    // In a freezing entry field 5 is the frozen line; in a skill attack the same field is the line
    // that was struck.
    enum : int { HeroId = 1, HeroName, Skill, Value, FrozenLine };
};
struct MonsterSkillField {
    // No hero stands here, so skill and value sit at 1 and 2 instead of 3 and 4. The blow still
    // starts at field 5, which lets both layouts share SkillBlowField.
    enum : int { Skill = 1, Value };
};
struct BuffField {
    enum : int { Type = 1, Value };
};
struct FlagField {
    enum : int { Side, TrophyKind, Amount, Source };
};
struct ItemField {
    enum : int { Side, ItemId, Count };
};
// What follows the skill and its value in both kinds of skill attack.
struct SkillBlowField {
    // Counting on from 5, Killed is 10, NoDamage 11, FullDamage 12 and Researches 13. Researches
    // holds the count and is followed by five ids, 14 to 18.
    enum : int {
        TargetLine = 5,
        TargetType,
        TargetBefore,
        Damage,
        Remain,
        Killed,
        NoDamage,
        FullDamage,
        Researches,
        LastResearch = 18,
    };
};
// Up to Critical a soldier attack reads the same with and without magic units.
struct AttackField {
    // Verdict is 11 and covers three fields, 11 to 13, so Details starts at 14 and its last
    // research is field 27.
    enum : int {
        Line = 1,
        Type,
        Living,
        TargetLine,
        TargetType,
        TargetBefore,
        Damage,
        Remain,
        Killed,
        Critical,
        Verdict,
        Details = 14,
    };
};
struct SupportField {
    // The magic unit fields push the verdict and the details back: the verdict covers 22 to 24,
    // and the details run from 25 to 38.
    enum : int { AttackerLine = 12, TargetLine = 17, AttackerLeft = 20, TargetLeft, Verdict, Details = 25 };
};
// These two count from a soldier attack's Verdict and Details.
struct VerdictField {
    enum : int { NoDamage, CriticalRolled, FullDamage };
};
struct DetailField {
    // Each research block takes six fields, a count and five ids: the attacker's at offsets 2 to
    // 7, the defender's at 8 to 13.
    enum : int { AttackValue, CriticalAttackValue, AttackerResearches, DefenderResearches = 8, LastResearch = 13 };
};

// Reads the count at first and the five ids behind it: with first 13 the ids come from 14 to 18.
// Absent fields would turn the ids into 0 instead of the default -1, so callers check for the last
// research beforehand.
AppliedResearches readResearches(const Fields& fields, int first) {
    AppliedResearches researches{.count = fields[first]};
    for (int& id : researches.ids)
        id = fields[++first];
    return researches;
}

// Reads what both kinds of soldier attack share; verdict tells where the three verdict fields
// start, 11 for a plain attack and 22 for a supported one. The caller must have checked that the
// fields up to Critical exist.
SoldierAttackLog readSoldierAttack(const Fields& fields, int verdict) {
    SoldierAttackLog attack;
    attack.byAttacker = fields.byAttacker();
    attack.attackLine = fields[AttackField::Line];
    attack.targetLine = fields[AttackField::TargetLine];
    attack.killPoints = OM_BattleLog::getKillPoints(fields[AttackField::TargetType], fields[AttackField::Killed]);
    attack.remainCount = fields[AttackField::Remain];
    attack.damage = fields[AttackField::Damage];

    // FullDamage is the last verdict field, so its presence proves the other two. The verdict then
    // replaces the plain Critical field.
    if (fields.has(verdict + VerdictField::FullDamage)) {
        attack.critical = fields[verdict + VerdictField::CriticalRolled] != 0;
        attack.noDamage = fields[verdict + VerdictField::NoDamage] != 0;
        attack.fullDamage = fields[verdict + VerdictField::FullDamage];
    } else {
        // Without a verdict the blow is judged by its damage: 0 means no damage, and the full
        // damage equals the damage dealt.
        attack.critical = fields[AttackField::Critical] != 0;
        attack.noDamage = attack.damage == 0;
        attack.fullDamage = attack.damage;
    }
    return attack;
}

// False when the entry ends before them.
bool readDetails(SoldierAttackLog& attack, const Fields& fields, int details) {
    // Checks the last field before writing anything, so an entry that is too short leaves the
    // defaults in place: values of 0 and ids of -1.
    if (!fields.has(details + DetailField::LastResearch))
        return false;
    attack.attackValue = fields[details + DetailField::AttackValue];
    attack.criticalAttackValue = fields[details + DetailField::CriticalAttackValue];
    attack.attackerResearches = readResearches(fields, details + DetailField::AttackerResearches);
    attack.defenderResearches = readResearches(fields, details + DetailField::DefenderResearches);
    return true;
}

// With details, a critical hit stands only if its value is above the plain one: 120 against 120
// clears the flag, 180 against 120 keeps it. When the details are absent, the flag stays as read,
// since both values would be 0 and the comparison would always clear it.
std::optional<SoldierAttackLog> readPlainAttack(const Fields& fields, bool withDetails) {
    if (!fields.has(AttackField::Critical))
        return std::nullopt;
    SoldierAttackLog attack = readSoldierAttack(fields, AttackField::Verdict);
    // A research may have cancelled the critical hit that was rolled.
    if (withDetails && readDetails(attack, fields, AttackField::Details) &&
        attack.criticalAttackValue <= attack.attackValue)
        attack.critical = false;
    return attack;
}

std::optional<SoldierAttackLog> readSupportedAttack(const Fields& fields, bool withDetails) {
    // TargetLine is field 17, so this check also covers the shared fields up to Critical at 10.
    if (!fields.has(SupportField::TargetLine))
        return std::nullopt;
    SoldierAttackLog attack = readSoldierAttack(fields, SupportField::Verdict);
    attack.attackerMagicUnit = fields[SupportField::AttackerLine];
    attack.targetMagicUnit = fields[SupportField::TargetLine];
    // The numbers of units left may be absent; they then stay 0 while the rest of the attack is
    // still returned.
    if (fields.has(SupportField::TargetLeft)) {
        attack.attackerMagicUnitsLeft = fields[SupportField::AttackerLeft];
        attack.targetMagicUnitsLeft = fields[SupportField::TargetLeft];
    }
    if (withDetails)
        readDetails(attack, fields, SupportField::Details);
    return attack;
}

// CasterField says where the skill and its value stand, HeroSkillField or MonsterSkillField;
// everything from the target line on is read alike.
template <class CasterField>
std::optional<SkillAttackLog> readSkillAttack(const Fields& fields, bool withResearches) {
    if (!fields.has(SkillBlowField::Killed))
        return std::nullopt;
    SkillAttackLog attack;
    attack.byAttacker = fields.byAttacker();
    attack.skill = HeroSkillType{fields[CasterField::Skill]};
    attack.skillValue = fields[CasterField::Value];
    attack.targetLine = fields[SkillBlowField::TargetLine];
    attack.killPoints = OM_BattleLog::getKillPoints(fields[SkillBlowField::TargetType], fields[SkillBlowField::Killed]);
    attack.remainCount = fields[SkillBlowField::Remain];
    attack.damage = fields[SkillBlowField::Damage];

    // An entry that ends at Killed is still accepted. Its damage then serves as full damage, and a
    // damage of 0 means that the blow did nothing.
    const bool hasVerdict = fields.has(SkillBlowField::FullDamage);
    attack.noDamage = hasVerdict ? fields[SkillBlowField::NoDamage] != 0 : attack.damage == 0;
    attack.fullDamage = hasVerdict ? fields[SkillBlowField::FullDamage] : attack.damage;
    if (withResearches && fields.has(SkillBlowField::LastResearch))
        attack.defenderResearches = readResearches(fields, SkillBlowField::Researches);
    return attack;
}

// Drops entries that killed nobody or name no soldier type, so that addKills receives only
// positive counts.
std::optional<KillLog> kills(int soldierType, int count) {
    if (soldierType == -1 || count < 1)
        return std::nullopt;
    return KillLog{SoldierType{soldierType}, count, OM_BattleLog::getKillPoints(soldierType, count)};
}

} // namespace

void OM_BattleLog::setData(Row row) {
    // Assigned before the check: a null row still replaces the text, while country and type keep
    // their values.
    text = row.getUtfString(Col::Text);
    if (!row)
        return;
    countryId = row.getLong(Col::CountryId);
    type = row.get<BattleLogType>(Col::Type);
}

void OM_BattleLog::setDataWithBattleLog(const OM_BattleLog& other) {
    countryId = other.countryId;
    type = other.type;
    text = other.text;
}

int OM_BattleLog::getKillPoints(IdOf<SoldierType> soldierType, int count) {
    // The product is formed in 64 bits, because 3,000,000 kills at 1,000 points each would already
    // overflow an int; only the result is narrowed.
    return clampToInt(std::int64_t{count} * baseTable().getSoldierTypeInfo(soldierType).getInt(SoldierCol::LDS));
}

// Field 0 is the winning side here: "0" gives true, "1" gives false. An empty text gives no answer
// rather than a win for the attacker.
std::optional<bool> OM_BattleLog::getWinnerInfo() const {
    const Fields fields(text);
    return fields.has(0) ? std::optional(fields.byAttacker()) : std::nullopt;
}

std::optional<int> OM_BattleLog::getRoundInfo() const {
    const Fields fields(text);
    return fields.has(0) ? std::optional(fields[0]) : std::nullopt;
}

// Requires the fields up to Critical although only Line is returned, so a text too short to be a
// soldier attack gives no turn.
std::optional<int> OM_BattleLog::getTurnBySoldierInfo() const {
    const Fields fields(text);
    return fields.has(AttackField::Critical) ? std::optional(fields[AttackField::Line]) : std::nullopt;
}

std::optional<SiegeLog> OM_BattleLog::getSeigeWeaponAttackInfo() const {
    const Fields fields(text);
    if (!fields.has(SiegeField::EnduranceLeft))
        return std::nullopt;
    // SiegeLog lists the endurance left first, whereas in the text the damage comes before it.
    return SiegeLog{fields[SiegeField::EnduranceLeft], fields[SiegeField::Damage]};
}

std::optional<TrapLog> OM_BattleLog::getTrapInfo() const {
    const Fields fields(text);
    if (!fields.has(TrapField::Percent))
        return std::nullopt;
    // The position in this list becomes the TrapStat, so the order must match the enum: "MAG|15"
    // is found at 2 and gives MAG with 15 percent. A name not listed gives Unknown, and the
    // percentage is still returned.
    constexpr std::array<std::string_view, 4> kStats{"ATK", "DEF", "MAG", "SPD"};
    const auto found = std::ranges::find(kStats, fields.text(TrapField::Stat));
    return TrapLog{found == kStats.end() ? TrapStat::Unknown : static_cast<TrapStat>(found - kStats.begin()),
                   fields[TrapField::Percent]};
}

std::optional<PassiveSkillLog> OM_BattleLog::getPassiveSkillInfo() const {
    const Fields fields(text);
    if (!fields.has(HeroSkillField::Value))
        return std::nullopt;
    return PassiveSkillLog{fields.byAttacker(), HeroSkillType{fields[HeroSkillField::Skill]},
                           fields[HeroSkillField::Value]};
}

std::optional<FreezingLog> OM_BattleLog::getFreezingSkillInfo() const {
    const Fields fields(text);
    if (!fields.has(HeroSkillField::FrozenLine))
        return std::nullopt;
    return FreezingLog{fields.byAttacker(), HeroSkillType{fields[HeroSkillField::Skill]},
                       fields[HeroSkillField::FrozenLine]};
}

std::optional<BuffLog> OM_BattleLog::getNewBuffInfo() const {
    const Fields fields(text);
    if (!fields.has(BuffField::Value))
        return std::nullopt;
    return BuffLog{fields.byAttacker(), fields[BuffField::Type], fields[BuffField::Value]};
}

std::optional<EarnedFlagLog> OM_BattleLog::getEarnedFlagInfo() const {
    const Fields fields(text);
    if (!fields.has(FlagField::Source))
        return std::nullopt;
    // The side is passed on as the number it is, not turned into byAttacker.
    return EarnedFlagLog{fields[FlagField::Side], fields[FlagField::TrophyKind], fields[FlagField::Amount],
                         fields[FlagField::Source]};
}

std::optional<EarnedItemLog> OM_BattleLog::getEarnedItemInC6DungeonInfo() const {
    const Fields fields(text);
    if (!fields.has(ItemField::Count))
        return std::nullopt;
    return EarnedItemLog{fields[ItemField::Side], fields[ItemField::ItemId], fields[ItemField::Count]};
}

std::optional<SoldierAttackLog> OM_BattleLog::getAttackBySoldierInfo() const {
    return readPlainAttack(Fields(text), false);
}

std::optional<SoldierAttackLog> OM_BattleLog::getAttackBySoldierInfoForLast() const {
    return readPlainAttack(Fields(text), true);
}

std::optional<SoldierAttackLog> OM_BattleLog::getAttackBySoldierInfoWithMagicUnit() const {
    return readSupportedAttack(Fields(text), false);
}

std::optional<SoldierAttackLog> OM_BattleLog::getAttackBySoldierInfoWithMagicUnitForLast() const {
    return readSupportedAttack(Fields(text), true);
}

std::optional<SkillAttackLog> OM_BattleLog::getAttackSkillInfo() const {
    return readSkillAttack<HeroSkillField>(Fields(text), false);
}

std::optional<SkillAttackLog> OM_BattleLog::getAttackSkillInfoForLast() const {
    return readSkillAttack<HeroSkillField>(Fields(text), true);
}

std::optional<SkillAttackLog> OM_BattleLog::getNewLandSkillInfo() const {
    return readSkillAttack<MonsterSkillField>(Fields(text), false);
}

std::optional<SkillAttackLog> OM_BattleLog::getNewLandSkillInfoForLast() const {
    return readSkillAttack<MonsterSkillField>(Fields(text), true);
}

// Counts only blows struck by the attacker. The fields it reads lie before Critical, where entries
// with and without magic units agree, so one reader serves both.
std::optional<KillLog> OM_BattleLog::getAttackBySoldierInfo_ForAchievement() const {
    const Fields fields(text);
    if (!fields.has(AttackField::Critical) || !fields.byAttacker())
        return std::nullopt;
    return kills(fields[AttackField::TargetType], fields[AttackField::Killed]);
}

std::optional<KillLog> OM_BattleLog::getAttackSkillInfo_ForAchievement() const {
    const Fields fields(text);
    if (!fields.has(SkillBlowField::Killed) || fields.byAttacker())
        return std::nullopt;
    return kills(fields[SkillBlowField::TargetType], fields[SkillBlowField::Killed]);
}

// Gives an exact copy only when this list is empty; OM_Report copies into a newly made header for
// that reason.
void OM_BattleLogHeader::setDataWithBattleLogHeader(const OM_BattleLogHeader& other) {
    for (const OM_BattleLog& entry : other)
        addNew().setDataWithBattleLog(entry);
}

namespace {

// The type decides which layout the text has, so it must be tested before a reader is chosen;
// other types count no kills.
std::optional<KillLog> killsForAchievement(const OM_BattleLog& entry) {
    if (isSoldierAttackLogType(entry.type))
        return entry.getAttackBySoldierInfo_ForAchievement();
    if (isActiveSkillLogType(entry.type))
        return entry.getAttackSkillInfo_ForAchievement();
    return std::nullopt;
}

// Every kill counts towards the total, but kill points only go to missions whose mission value
// names the killed soldier type. Two missions with the same type both receive the points, and
// without a country only the total grows.
void addKills(BattleAchievementData& data, const KillLog& killed) {
    data.kills += killed.count;
    for (std::size_t index = 0; index < kTrackedKillMissions.size(); ++index)
        if (g_Country && SoldierType{g_Country->getMissionValue(kTrackedKillMissions[index])} == killed.soldierType)
            data.trackedKillPoints[index] += killed.killPoints;
}

} // namespace

// Goes through the log once and starts from zero, so repeated calls give the same sums as long as
// the log and the missions stay the same.
BattleAchievementData OM_BattleLogHeader::getAchievementDataFromBattleLog() const {
    BattleAchievementData data;
    for (const OM_BattleLog& entry : *this) {
        if (entry.type == BattleLogType::TowerDestroyed)
            data.towerDestroyed = true;
        else if (const std::optional<KillLog> killed = killsForAchievement(entry))
            addKills(data, *killed);
    }
    return data;
}
