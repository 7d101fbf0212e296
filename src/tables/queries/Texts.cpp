// The names and descriptions that the server sends in the player's language.
#include "core/Assert.h"
#include "core/Format.h"
#include "core/Strings.h"
#include "tables/BaseTable.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/ItemColumns.h"

namespace {

OM_BaseTable::Text textIfAny(const BaseTable& texts, int id, Column column) {
    return texts.text(texts.find(id), column);
}

} // namespace

std::string OM_BaseTable::getBuildingTypeText(Building type, Column column) const {
    const BaseTable& texts = at(Table::TextBuildingType);
    expect(!texts || texts.find(type));
    return texts.textOf(type, column);
}

OM_BaseTable::Text OM_BaseTable::getBuildingAbilityText(Building type, int index) const {
    const BaseTable& texts = at(Table::TextBuildingAbility);
    return texts.text(texts.find(type, index), AbilityTextCol::Text);
}

std::string OM_BaseTable::getTrapItemDescription(Item item) const {
    const Row trap = getBaseTrapItemInfo(item);
    return formatText(getItemText(item, TextCol::Description), trap.getInt(TrapItemCol::Chance),
                      trap.getInt(TrapItemCol::Amount), trap.getInt(TrapItemCol::StatCount));
}

OM_BaseTable::Text OM_BaseTable::getTextCompetition(int textType, Column column) const {
    // Trimmed before the line breaks are put in, so that those at its ends stay.
    const std::string text = trimmed(at(Table::TextCompetition).find(textType).at(column).text());
    return text.empty() ? std::nullopt : Text(replaceAll(text, "\\n", "\n"));
}

OM_BaseTable::Text OM_BaseTable::getTextInAppText(std::string_view key) const {
    const BaseTable& texts = at(Table::TextInAppText);
    const Text text = texts.text(texts.getRecord(key), PairCol::Value);
    return text == "" ? std::nullopt : text;
}

OM_BaseTable::Text OM_BaseTable::getBuildingTypeManagerText(Building type, Column column) const {
    return textIfAny(at(Table::TextBuildingTypeManager), type, column);
}

OM_BaseTable::Text OM_BaseTable::getLogTypeText(int logType) const {
    return textIfAny(at(Table::TextLogType), logType, TextCol::Name);
}

OM_BaseTable::Text OM_BaseTable::getMailTypeTitleText(int mailType) const {
    return textIfAny(at(Table::TextMailType), mailType, TextCol::Name);
}

OM_BaseTable::Text OM_BaseTable::getMailTypeBodyText(int mailType) const {
    return textIfAny(at(Table::TextMailType), mailType, TextCol::Description);
}

std::string OM_BaseTable::getResourceTypeText(IdOf<Resource> type) const {
    return at(Table::TextResourceType).textOf(type, TextCol::Name);
}

std::string OM_BaseTable::getSoldierTypeText(Soldier type) const {
    return at(Table::TextSoldierType).textOf(static_cast<std::uint8_t>(type), TextCol::Name);
}

std::string OM_BaseTable::getCityTypeText(City type, Column column) const {
    return at(Table::TextCityType).textOf(type, column);
}

std::string OM_BaseTable::getCountryTypeText(IdOf<CountryType> type, Column column) const {
    return at(Table::TextCountryType).textOf(type, column);
}

std::string OM_BaseTable::getSkillText(int skillType, Column column) const {
    return at(Table::TextSkillType).textOf(skillType, column);
}

std::string OM_BaseTable::getSkillDesc(int skillType) const {
    return at(Table::TextSkillType).textOf(skillType, SkillTextCol::Short);
}

std::string OM_BaseTable::getSkillDescForCardOnly(int skillType) const {
    return at(Table::TextSkillType).textOf(skillType, SkillTextCol::Short);
}

std::string OM_BaseTable::getSkillDesc_ForBattleLog(int skillType) const {
    return at(Table::TextSkillType).textOf(skillType, SkillTextCol::BattleLog);
}

std::string OM_BaseTable::getSkillDescForDetail(int skillType) const {
    return at(Table::TextSkillType).textOf(skillType, SkillTextCol::Detail);
}

std::string OM_BaseTable::getTextHeroGrade(int grade) const {
    return at(Table::TextHeroGrade).textOf(grade, TextCol::Name);
}

std::string OM_BaseTable::getDungeonTypeText(int dungeonType) const {
    return at(Table::TextDungeonType).textOf(dungeonType, TextCol::Name);
}

std::string OM_BaseTable::getC6DungeonTypeText(int dungeonType) const {
    return at(Table::TextC6DungeonType).textOf(dungeonType, TextCol::Name);
}

std::string OM_BaseTable::getMissionQuestText(int questId, Column column) const {
    return at(Table::TextMissionQuest).textOf(questId, column);
}

std::string OM_BaseTable::getDailyQuestText(int questId, Column column) const {
    return at(Table::TextDailyQuest).textOf(questId, column);
}

std::string OM_BaseTable::getQuestDisplayTypeText(int displayType) const {
    return at(Table::TextQuestDisplayType).textOf(displayType, TextCol::Name);
}

std::string OM_BaseTable::getEquipCollectionText(int collection, Column column) const {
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
    return at(Table::TextItem).textOf(item, column);
}

std::string OM_BaseTable::getBuffTypeText(Buff type, Column column) const {
    return at(Table::TextBuffType).textOf(type, column);
}

std::string OM_BaseTable::getShopTypeText(int shopType, Column column) const {
    return at(Table::TextShopType).textOf(shopType, column);
}

std::string OM_BaseTable::getResearchText(int id, Column column) const {
    return at(Table::TextResearch).textOf(id, column);
}

std::string OM_BaseTable::getUserGradeText(int grade, Column column) const {
    return at(Table::TextUserGrade).textOf(grade, column);
}

std::string OM_BaseTable::getTextMailGift(int id, Column column) const {
    return at(Table::TextMailGift).textOf(id, column);
}

std::string OM_BaseTable::getTextSpecialOffer(int questId, Column column) const {
    return at(Table::TextSpecialOffer).textOf(questId, column);
}

std::string OM_BaseTable::getTextFacebookShare(int shareId, Column column) const {
    return at(Table::TextFacebookShare).textOf(shareId, column);
}

std::string OM_BaseTable::getTextCompetitionTargetName(int target) const {
    return at(Table::TextCompetitionTarget).textOf(target, TextCol::Name);
}

std::string OM_BaseTable::getTextWarMedalClass(int warMedalClass, Column column) const {
    return at(Table::TextWarMedalClass).textOf(warMedalClass, column);
}
