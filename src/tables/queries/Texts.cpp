// The names and descriptions that the server sends in the player's language.
#include "core/Assert.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "tables/BaseTable.h"
#include "tables/OM_BaseTable.h"
#include "tables/TextTables.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"

namespace {

// Turns ids into string keys and fetches the text stored under them. The Text classes each define
// the key for one kind of table and read one column through a shared helper, with the table passed
// in by the caller. The registry getters below supply that table with at() and decide what a
// missing text means: those returning Text pass the absence on, while those returning a string put
// an empty one in its place. Some simpler tables skip the classes and use textOf with the number.
std::string numberKey(int id) {
    return std::to_string(id);
}

std::optional<std::string> textUnder(const BaseTable& table, const std::string& key, Column column) {
    // The row is passed on without a check, so a key that is not in the table is left to
    // table.text to handle.
    return table.text(table.getRecord(key), column);
}

} // namespace

// --- Each text table ---

std::string TextBuildingType::makeKeyWithBuildingType(int type) {
    return numberKey(type);
}

std::optional<std::string> TextBuildingType::getTextWithBuildingType(const BaseTable& table, int type, Column column) {
    const Row row = table.getRecord(makeKeyWithBuildingType(type));
    // A table that tests false is accepted, but one that is present must have a row for the
    // building. The other text lookups make no such demand, so a building type added without its
    // text shows up here first.
    expect(!table || row);
    return table.text(row, column);
}

std::optional<std::string> TextBuildingTypeManager::getTextWithBuildingType(const BaseTable& table, int type,
                                                                            Column column) {
    // Borrows the key of TextBuildingType, so changing that key changes the lookup in both tables.
    // A missing row is not checked for here.
    return textUnder(table, TextBuildingType::makeKeyWithBuildingType(type), column);
}

std::string TextBuildingAbility::makeKeyWithBuildingType(int type, int index) {
    // Building 12 with index 3 gives "12_3". The separator keeps that pair apart from building 1
    // with index 23, which would otherwise share the key "123".
    return std::to_string(type) + "_" + std::to_string(index);
}

std::optional<std::string> TextBuildingAbility::getTextWithBuildingType(const BaseTable& table, int type, int index,
                                                                        Column column) {
    return textUnder(table, makeKeyWithBuildingType(type, index), column);
}

std::string TextResourceType::makeKeyWithResourceType(int type) {
    return numberKey(type);
}

std::optional<std::string> TextResourceType::getTextWithResourceType(const BaseTable& table, int type, Column column) {
    return textUnder(table, makeKeyWithResourceType(type), column);
}

std::string TextSoldierType::makeKeyWithSoldierType(int type) {
    return numberKey(type);
}

std::optional<std::string> TextSoldierType::getTextWithSoldierType(const BaseTable& table, int type, Column column) {
    // Uses the number as given; narrowing it to a byte is left to the caller, as
    // getSoldierTypeText does.
    return textUnder(table, makeKeyWithSoldierType(type), column);
}

std::string TextCityType::makeKeyWithCityType(int type) {
    return numberKey(type);
}

std::optional<std::string> TextCityType::getTextWithCityType(const BaseTable& table, int type, Column column) {
    return textUnder(table, makeKeyWithCityType(type), column);
}

std::string TextCountryType::makeKeyWithCountryType(int type) {
    return numberKey(type);
}

std::optional<std::string> TextCountryType::getTextWithCountryType(const BaseTable& table, int type, Column column) {
    return textUnder(table, makeKeyWithCountryType(type), column);
}

std::string TextSkillType::makeKeyWithSkillType(int type) {
    return numberKey(type);
}

std::optional<std::string> TextSkillType::getTextWithSkillType(const BaseTable& table, int type, Column column) {
    return textUnder(table, makeKeyWithSkillType(type), column);
}

std::string TextItem::makeKeyWithItem(int item) {
    return numberKey(item);
}

std::optional<std::string> TextItem::getTextWithItem(const BaseTable& table, int item, Column column) {
    // An unknown item stays distinguishable from an empty text at this level; getItemText is where
    // the difference is dropped.
    return textUnder(table, makeKeyWithItem(item), column);
}

std::string TextBuffType::makeKeyWithBuffType(int type) {
    return numberKey(type);
}

std::optional<std::string> TextBuffType::getTextWithBuffType(const BaseTable& table, int type, Column column) {
    return textUnder(table, makeKeyWithBuffType(type), column);
}

std::string TextShopType::makeKeyWithShopType(int type) {
    return numberKey(type);
}

std::optional<std::string> TextShopType::getTextWithShopType(const BaseTable& table, int type, Column column) {
    return textUnder(table, makeKeyWithShopType(type), column);
}

std::string TextLogType::makeKeyWithLogType(int type) {
    return numberKey(type);
}

std::optional<std::string> TextLogType::getTextWithLogType(const BaseTable& table, int type, Column column) {
    return textUnder(table, makeKeyWithLogType(type), column);
}

std::string TextQuest::makeKeyWithQuestID(int questId) {
    return numberKey(questId);
}

std::optional<std::string> TextQuest::getTextWithQuestID(const BaseTable& table, int questId, Column column) {
    // Serves both mission and daily quests, which have separate tables with the same kind of key.
    // The caller must pass the table that matches the quest.
    return textUnder(table, makeKeyWithQuestID(questId), column);
}

std::string TextQuestDisplayType::makeKeyWithQuestDisplayType(int type) {
    return numberKey(type);
}

std::optional<std::string> TextQuestDisplayType::getTextWithQuestDisplayType(const BaseTable& table, int type,
                                                                             Column column) {
    return textUnder(table, makeKeyWithQuestDisplayType(type), column);
}

std::string TextMailType::makeKeyWithMailType(int type) {
    return numberKey(type);
}

std::optional<std::string> TextMailType::getTextWithMailType(const BaseTable& table, int type, Column column) {
    return textUnder(table, makeKeyWithMailType(type), column);
}

std::string TextMailGift::makeKeyWithMsgID(int id) {
    return numberKey(id);
}

std::optional<std::string> TextMailGift::getTextMailGift(const BaseTable& table, int id, Column column) {
    return textUnder(table, makeKeyWithMsgID(id), column);
}

std::string TextUserGrade::makeKeyWithUserGrade(int grade) {
    return numberKey(grade);
}

std::optional<std::string> TextUserGrade::getTextUserGrade(const BaseTable& table, int grade, Column column) {
    return textUnder(table, makeKeyWithUserGrade(grade), column);
}

std::string TextResearch::getTextWithResearchID(const BaseTable& table, int id, Column column) {
    // The fallback is applied here rather than in the registry getter, so callers cannot tell a
    // missing research text from an empty one.
    return textUnder(table, numberKey(id), column).value_or("");
}

std::optional<std::string> TextSpecialOffer::getTextSpecialOffer(const BaseTable& table, int id, Column column) {
    // The number is turned into a key on the spot, as there is no separate key method to keep in
    // step.
    return textUnder(table, numberKey(id), column);
}

std::string TextInAppText::makeKeyWithTextID(std::string_view key) {
    // The key is already text; it is copied because the record lookup takes a std::string.
    return std::string(key);
}

std::optional<std::string> TextInAppText::getTextInAppText(const BaseTable& table, std::string_view key) {
    std::optional<std::string> text = textUnder(table, makeKeyWithTextID(key), PairCol::Value);
    // A text that is present but empty is reported as absent, so callers need a single check. An
    // optional without a value does not equal "", so it falls through and is returned as it is.
    return text == "" ? std::nullopt : text;
}

// --- The registry's getters ---

std::string OM_BaseTable::getBuildingTypeText(Building type, Column column) const {
    // Callers get an empty string when there is no text, but the expectation inside the lookup
    // still applies to a building type missing from a table that is present.
    return TextBuildingType::getTextWithBuildingType(at(Table::TextBuildingType), type, column).value_or("");
}

OM_BaseTable::Text OM_BaseTable::getBuildingAbilityText(Building type, int index) const {
    // The absence is passed on, which lets a caller tell that a building has no ability text at
    // this index.
    return TextBuildingAbility::getTextWithBuildingType(at(Table::TextBuildingAbility), type, index,
                                                        AbilityTextCol::Text);
}

std::string OM_BaseTable::getTrapItemDescription(Item item) const {
    const Row trap = getBaseTrapItemInfo(item);
    // The item's description doubles as the format string, so its placeholders must take the
    // chance, the amount and the stat count in this order. Changing the order here would garble
    // every trap description already written.
    return formatText(getItemText(item, TextCol::Description), trap.getInt(TrapItemCol::Chance),
                      trap.getInt(TrapItemCol::Amount), trap.getInt(TrapItemCol::StatCount));
}

OM_BaseTable::Text OM_BaseTable::getTextCompetition(int textType, Column column) const {
    // Trimmed before the line breaks are put in, so that those at its ends stay.
    const std::string text = trimmed(at(Table::TextCompetition).find(textType).at(column).text());
    // Texts carry line breaks as a backslash followed by the letter n, which become real breaks
    // here. A text of nothing but blanks is trimmed away and gives nullopt, while one holding just
    // such a marker is kept and gives a single break.
    return text.empty() ? std::nullopt : Text(replaceAll(text, "\\n", "\n"));
}

OM_BaseTable::Text OM_BaseTable::getTextInAppText(std::string_view key) const {
    return TextInAppText::getTextInAppText(at(Table::TextInAppText), key);
}

OM_BaseTable::Text OM_BaseTable::getBuildingTypeManagerText(Building type, Column column) const {
    // Reads a table of its own, so a building may have a text here and none in
    // getBuildingTypeText, or the reverse.
    return TextBuildingTypeManager::getTextWithBuildingType(at(Table::TextBuildingTypeManager), type, column);
}

OM_BaseTable::Text OM_BaseTable::getLogTypeText(int logType) const {
    return TextLogType::getTextWithLogType(at(Table::TextLogType), logType, TextCol::Name);
}

OM_BaseTable::Text OM_BaseTable::getMailTypeTitleText(int mailType) const {
    // The title sits in the name column and the body in the description column of the same row, so
    // one mail type needs one row for both.
    return TextMailType::getTextWithMailType(at(Table::TextMailType), mailType, TextCol::Name);
}

OM_BaseTable::Text OM_BaseTable::getMailTypeBodyText(int mailType) const {
    return TextMailType::getTextWithMailType(at(Table::TextMailType), mailType, TextCol::Description);
}

std::string OM_BaseTable::getResourceTypeText(IdOf<Resource> type) const {
    return TextResourceType::getTextWithResourceType(at(Table::TextResourceType), type, TextCol::Name).value_or("");
}

std::string OM_BaseTable::getSoldierTypeText(Soldier type) const {
    // Narrowed to a byte just as in getSoldierTypeInfo, so a soldier's name and its stats are
    // found under the same number: 261 reads the key "5" here and row 5 there.
    return TextSoldierType::getTextWithSoldierType(at(Table::TextSoldierType), static_cast<std::uint8_t>(type),
                                                   TextCol::Name)
        .value_or("");
}

std::string OM_BaseTable::getCityTypeText(City type, Column column) const {
    return TextCityType::getTextWithCityType(at(Table::TextCityType), type, column).value_or("");
}

std::string OM_BaseTable::getCountryTypeText(IdOf<CountryType> type, Column column) const {
    return TextCountryType::getTextWithCountryType(at(Table::TextCountryType), type, column).value_or("");
}

std::string OM_BaseTable::getSkillText(int skillType, Column column) const {
    // The column is the caller's choice; the skill getters that follow fix it for one use each.
    return TextSkillType::getTextWithSkillType(at(Table::TextSkillType), skillType, column).value_or("");
}

std::string OM_BaseTable::getSkillDesc(int skillType) const {
    return TextSkillType::getTextWithSkillType(at(Table::TextSkillType), skillType, SkillTextCol::Short).value_or("");
}

std::string OM_BaseTable::getSkillDescForCardOnly(int skillType) const {
    // Reads the same short text as getSkillDesc. A change meant for both places has to be made in
    // both methods.
    return TextSkillType::getTextWithSkillType(at(Table::TextSkillType), skillType, SkillTextCol::Short).value_or("");
}

std::string OM_BaseTable::getSkillDesc_ForBattleLog(int skillType) const {
    // Battle logs have their own column, so rewording a skill's short text leaves its log text
    // untouched.
    return TextSkillType::getTextWithSkillType(at(Table::TextSkillType), skillType, SkillTextCol::BattleLog)
        .value_or("");
}

std::string OM_BaseTable::getSkillDescForDetail(int skillType) const {
    return TextSkillType::getTextWithSkillType(at(Table::TextSkillType), skillType, SkillTextCol::Detail).value_or("");
}

std::string OM_BaseTable::getTextHeroGrade(int grade) const {
    // textOf takes the grade as a number and returns a plain string, so neither a key nor a
    // fallback is needed here.
    return at(Table::TextHeroGrade).textOf(grade, TextCol::Name);
}

std::string OM_BaseTable::getDungeonTypeText(int dungeonType) const {
    return at(Table::TextDungeonType).textOf(dungeonType, TextCol::Name);
}

std::string OM_BaseTable::getC6DungeonTypeText(int dungeonType) const {
    // Kept in a separate table from getDungeonTypeText, so one number may carry different names in
    // the two and callers must know which set their dungeon type belongs to.
    return at(Table::TextC6DungeonType).textOf(dungeonType, TextCol::Name);
}

std::string OM_BaseTable::getMissionQuestText(int questId, Column column) const {
    // Mission and daily quest ids are looked up in different tables, as they are in
    // getBaseQuestInfo. Using the wrong getter may return another quest's text instead of an empty
    // string.
    return TextQuest::getTextWithQuestID(at(Table::TextMissionQuest), questId, column).value_or("");
}

std::string OM_BaseTable::getDailyQuestText(int questId, Column column) const {
    return TextQuest::getTextWithQuestID(at(Table::TextDailyQuest), questId, column).value_or("");
}

std::string OM_BaseTable::getQuestDisplayTypeText(int displayType) const {
    return TextQuestDisplayType::getTextWithQuestDisplayType(at(Table::TextQuestDisplayType), displayType,
                                                             TextCol::Name)
        .value_or("");
}

std::string OM_BaseTable::getEquipCollectionText(int collection, Column column) const {
    // The column is open because a collection has more than one text, unlike the equipment getters
    // below, which read the name.
    return at(Table::TextEquipCollection).textOf(collection, column);
}

std::string OM_BaseTable::getEquipmentTypeText(int type) const {
    return at(Table::TextEquipmentType).textOf(type, TextCol::Name);
}

std::string OM_BaseTable::getEquipmentBonustypeText(int bonusType) const {
    return at(Table::TextEquipmentBonusType).textOf(bonusType, TextCol::Name);
}

std::string OM_BaseTable::getEquipmentCategoryText(int category) const {
    return at(Table::TextEquipmentCategory).textOf(category, TextCol::Name);
}

std::string OM_BaseTable::getEquipmentGradeText(int grade) const {
    return at(Table::TextEquipmentGrade).textOf(grade, TextCol::Name);
}

std::string OM_BaseTable::getItemText(Item item, Column column) const {
    // Also supplies the format for getTrapItemDescription, so a missing description leaves that
    // method with an empty format and its numbers are not shown.
    return TextItem::getTextWithItem(at(Table::TextItem), item, column).value_or("");
}

std::string OM_BaseTable::getBuffTypeText(Buff type, Column column) const {
    return TextBuffType::getTextWithBuffType(at(Table::TextBuffType), type, column).value_or("");
}

std::string OM_BaseTable::getShopTypeText(int shopType, Column column) const {
    return TextShopType::getTextWithShopType(at(Table::TextShopType), shopType, column).value_or("");
}

std::string OM_BaseTable::getResearchText(int id, Column column) const {
    // No fallback is needed, since getTextWithResearchID already returns a plain string.
    return TextResearch::getTextWithResearchID(at(Table::TextResearch), id, column);
}

std::string OM_BaseTable::getUserGradeText(int grade, Column column) const {
    return TextUserGrade::getTextUserGrade(at(Table::TextUserGrade), grade, column).value_or("");
}

std::string OM_BaseTable::getTextMailGift(int id, Column column) const {
    return TextMailGift::getTextMailGift(at(Table::TextMailGift), id, column).value_or("");
}

std::string OM_BaseTable::getTextSpecialOffer(int questId, Column column) const {
    // The number is used directly as the key of the offer text table; no quest table is consulted.
    return TextSpecialOffer::getTextSpecialOffer(at(Table::TextSpecialOffer), questId, column).value_or("");
}

std::string OM_BaseTable::getTextFacebookShare(int shareId, Column column) const {
    // Takes the share id, whereas BaseFacebookShare is keyed by mission. Starting from a mission,
    // fetch the row with getBaseFacebookShareWithMissionID first and pass on its id column.
    return at(Table::TextFacebookShare).textOf(shareId, column);
}

std::string OM_BaseTable::getTextCompetitionTargetName(int target) const {
    return at(Table::TextCompetitionTarget).textOf(target, TextCol::Name);
}

std::string OM_BaseTable::getTextWarMedalClass(int warMedalClass, Column column) const {
    // Expects the class, not a medal count; getBaseWarMedalClassFromQtyNotationWM turns the count
    // into the class.
    return at(Table::TextWarMedalClass).textOf(warMedalClass, column);
}
