/*
 * Turns the numbers in battle-log entries and mail headers into words for display. It works in two
 * steps: the entry's type and the field's position choose a Field, then displayText renders the
 * raw value by that Field. Names come from the design tables through tableText, other words from
 * keyed strings. A missing result means that the field is not shown, while an empty string is a
 * shown field without a name. Nothing is kept between calls.
 */
#include "tables/FieldTexts.h"

#include "core/Strings.h"
#include "core/Texts.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/mail/OM_Mail.h"
#include "model/reports/BattleLogType.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"

namespace {

// What a field's number stands for.
enum class Field {
    // Gives no text at all, unlike Raw, which passes the field's own characters through.
    Hidden,
    Raw,
    Side,
    Line,
    Critical,
    Soldier,
    MagicUnit,
    Building,
    Skill,
    // Reads the same description as Skill, but is left out when there is none, where Skill falls
    // back to a keyed string.
    SkillIfDescribed,
    SkillName,
    BattleType,
    Collection,
    CompetitionTarget,
    Item,
    Equipment,
    ResourceName,
    Dungeon,
    City,
    C6Dungeon,
};

// Numbers count from 1, and positions past the list are hidden: pick(5, ...) on a list of four
// gives Hidden. A number below 1 would read before the list, so callers must check with hasField
// first.
Field pick(int number, std::initializer_list<Field> fields) {
    return number <= std::ssize(fields) ? fields.begin()[number - 1] : Field::Hidden;
}

Field battleLogField(IdOf<BattleLogType> type, int number) {
    using enum Field;
    // The three group tests run before the switch, so a type that belongs to a group never reaches
    // the cases below. Each list follows the order of the fields in the entry; inserting one
    // shifts the meaning of those after it.
    if (isSoldierAttackLogType(type) || isSupportedAttackLogType(type) || type.is(BattleLogType::Rebirth))
        return pick(number, {Side,      Line, Soldier, Raw, Line, Soldier,   Raw,  Raw,     Raw, Raw, Critical,
                             MagicUnit, Line, Soldier, Raw, Side, MagicUnit, Line, Soldier, Raw, Raw, Raw});
    if (isNewLandSkillLogType(type))
        return pick(number, {Side, SkillName, Hidden, Hidden, Hidden, Line, Soldier, Raw, Raw, Raw, Raw});
    if (isActiveSkillLogType(type))
        return pick(number, {Side, Hidden, Raw, Skill, Hidden, Line, Soldier, Raw, Raw, Raw, Raw});

    switch (type.named()) {
    case BattleLogType::SiegeHit:
    case BattleLogType::TowerDestroyed: return pick(number, {Soldier, Raw, Building, Raw, Raw});
    case BattleLogType::PassiveSkill:
    case BattleLogType::PassiveSkillCancelled: return pick(number, {Side, Hidden, Raw, Skill});
    case BattleLogType::EquipCollection:
        return pick(number, {Side, Hidden, Raw, SkillIfDescribed, Raw, Collection, Raw, Raw});
    case BattleLogType::HeroBattleType: return pick(number, {Side, Hidden, Raw, BattleType});
    case BattleLogType::Freezing: return pick(number, {Side, Hidden, Raw, Skill, Hidden, Line});
    case BattleLogType::FrozenTurn:
    case BattleLogType::Round:
    case BattleLogType::Turn:
    // Every position is raw here, however many fields the entry has.
    case BattleLogType::Trap: return Raw;
    case BattleLogType::Winner: return pick(number, {Side});
    case BattleLogType::EarnedFlag: return pick(number, {Side, CompetitionTarget, Raw});
    case BattleLogType::EarnedItem: return pick(number, {Side, Item, Raw});
    default: return Hidden;
    }
}

Field mailHeadField(MailType type, int number) {
    constexpr int kGoodsField = 3;
    constexpr int kPlaceField = 5;
    // Most mail kinds have a single field that needs a name; the other positions stay as sent.
    const auto rawExcept = [number](int named, Field field) { return number == named ? field : Field::Raw; };
    switch (type) {
    case MailType::System1: return rawExcept(kGoodsField, Field::Equipment);
    case MailType::System2: return rawExcept(kGoodsField, Field::ResourceName);
    case MailType::DungeonWon:
    case MailType::DungeonLost: return rawExcept(kPlaceField, Field::Dungeon);
    case MailType::NewLandWon: return rawExcept(kPlaceField, Field::City);
    case MailType::C6Dungeon: return rawExcept(kPlaceField, Field::C6Dungeon);
    // The comparison goes by the numbers of the mail types and leaves out both ends, so a letter
    // is hidden, and a type added between the two is shown raw without a case of its own.
    default: return type > MailType::Letter && type < MailType::C6Dungeon ? Field::Raw : Field::Hidden;
    }
}

// Empty when the design tables have no such text.
std::string tableText(Field field, int value) {
    if (!g_BaseTable)
        return {};
    const OM_BaseTable& tables = *g_BaseTable;
    switch (field) {
    // The cast keeps the low eight bits: -1 becomes 255, the number of SoldierType::None, and 256
    // becomes 0.
    case Field::Soldier: return tables.getSoldierTypeText(static_cast<std::uint8_t>(value));
    case Field::Building: return tables.getBuildingTypeText(value, TextCol::Name);
    case Field::Skill:
    case Field::SkillIfDescribed: return tables.getSkillDesc_ForBattleLog(value);
    case Field::SkillName: return tables.getSkillText(value, SkillTextCol::BattleLog);
    case Field::Collection: return tables.getEquipCollectionText(value, TextCol::Name);
    case Field::CompetitionTarget: return tables.getTextCompetitionTargetName(value);
    case Field::Item: return tables.getItemText(value, TextCol::Name);
    case Field::Equipment: return tables.getEquipmentTypeText(value);
    case Field::ResourceName: return tables.getResourceTypeText(value);
    case Field::Dungeon: return tables.getDungeonTypeText(value);
    case Field::City: return tables.getCityTypeText(value, TextCol::Name);
    case Field::C6Dungeon: return tables.getC6DungeonTypeText(value);
    default: return {};
    }
}

std::string_view battleTypeKey(HeroBattleType type) {
    switch (type) {
    case HeroBattleType::Defensive: return "tCategoryHeroBattleType_Defensive";
    case HeroBattleType::Offensive: return "tCategoryHeroBattleType_Offensive";
    // Any other value, also one outside the enum, reads as a normal battle.
    default: return "tCategoryHeroBattleType_Normal";
    }
}

std::optional<std::string> displayText(Field field, const std::string& raw) {
    constexpr std::int64_t kMagicUnitTextOffset = 985;
    constexpr int kLastLine = 4; // the magic line
    const int value = intValue(raw);
    const auto keyed = [value](std::string_view key) { return getStringForIPhone(formatText(key, value)); };
    // Looked up for all fields before the switch; those without a table come back empty at no cost
    // to the cases that ignore the name.
    const std::string name = tableText(field, value);
    switch (field) {
    case Field::Hidden: return std::nullopt;
    case Field::Raw: return raw;
    // Every field is encoded, also those that the entry's format leaves out and that hold other numbers there: only
    // a side, a line or a magic unit has a text to look up.
    case Field::Side: return value == 0 || value == 1 ? keyed("tBattleLog_AttackOrDefense_%d") : raw;
    case Field::Line: return value >= 0 && value <= kLastLine ? keyed("tBattleLog_Line_%d") : raw;
    // Only 1 has a text. Any other value drops the field instead of showing a number.
    case Field::Critical: return value == 1 ? std::optional(keyed("tBattleLog_Critical_%d")) : std::nullopt;
    case Field::MagicUnit:
        // Magic unit texts are numbered from 985 on: 985 gives the key ending in 000 and 990 the
        // one ending in 005. Smaller values would make a negative number in the key, so they stay
        // raw.
        if (value < kMagicUnitTextOffset)
            return raw;
        return getStringForIPhone_DBFirst(formatText("tST_20140916_%03d", value - kMagicUnitTextOffset));
    case Field::BattleType: return getStringForIPhone_DBFirst(battleTypeKey(static_cast<HeroBattleType>(value)));
    case Field::Skill: return name.empty() ? keyed("tStringBattlelog_skilltype_%d") : name;
    case Field::SkillIfDescribed: return name.empty() ? std::nullopt : std::optional(name);
    // An unknown name gives a single space, so the field still counts as shown and is not an empty
    // string.
    case Field::SkillName: return name.empty() ? " " : name;
    // The remaining fields show the table's name as it is. An unknown item or dungeon thus gives
    // an empty text, not a missing one.
    default: return name;
    }
}

// Guards both the index number - 1 into the fields and the lower bound that pick relies on. The
// signed size keeps a negative number from comparing as a huge one.
bool hasField(std::span<const std::string> fields, int number) {
    return number >= 1 && number <= std::ssize(fields);
}

} // namespace

std::string getBuildingTypeText(IdOf<BuildingType> type) {
    return tableText(Field::Building, type);
}

std::optional<std::string> getBattleLogEncoding(std::span<const std::string> fields, int number, int logType) {
    // The check comes first because only the chosen branch is evaluated: a missing field is never
    // indexed.
    return hasField(fields, number) ? displayText(battleLogField(logType, number), fields[number - 1]) : std::nullopt;
}

std::optional<std::string> getMailHeadEncoding(std::span<const std::string> fields, int number, int mailKind) {
    if (!hasField(fields, number))
        return std::nullopt;
    // The kind is cast unchecked; a number without a case in mailHeadField falls to its range
    // test.
    return displayText(mailHeadField(static_cast<MailType>(mailKind), number), fields[number - 1]);
}
