// The getters of the text tables, each under its table's name: a key builder, and the text of a column of the row
// under that key, none when the row is missing. The registry's getters read the texts through these.
#pragma once

#include "tables/BaseTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace TextBuildingType {
std::string makeKeyWithBuildingType(int type);
// A missing row is reported.
std::optional<std::string> getTextWithBuildingType(const BaseTable& table, int type, Column column);
} // namespace TextBuildingType

namespace TextBuildingTypeManager {
std::optional<std::string> getTextWithBuildingType(const BaseTable& table, int type, Column column);
} // namespace TextBuildingTypeManager

namespace TextBuildingAbility {
std::string makeKeyWithBuildingType(int type, int index);
std::optional<std::string> getTextWithBuildingType(const BaseTable& table, int type, int index, Column column);
} // namespace TextBuildingAbility

namespace TextResourceType {
std::string makeKeyWithResourceType(int type);
std::optional<std::string> getTextWithResourceType(const BaseTable& table, int type, Column column);
} // namespace TextResourceType

namespace TextSoldierType {
std::string makeKeyWithSoldierType(int type);
std::optional<std::string> getTextWithSoldierType(const BaseTable& table, int type, Column column);
} // namespace TextSoldierType

namespace TextCityType {
std::string makeKeyWithCityType(int type);
std::optional<std::string> getTextWithCityType(const BaseTable& table, int type, Column column);
} // namespace TextCityType

namespace TextCountryType {
std::string makeKeyWithCountryType(int type);
std::optional<std::string> getTextWithCountryType(const BaseTable& table, int type, Column column);
} // namespace TextCountryType

namespace TextSkillType {
std::string makeKeyWithSkillType(int type);
std::optional<std::string> getTextWithSkillType(const BaseTable& table, int type, Column column);
} // namespace TextSkillType

namespace TextItem {
std::string makeKeyWithItem(int item);
std::optional<std::string> getTextWithItem(const BaseTable& table, int item, Column column);
} // namespace TextItem

namespace TextBuffType {
std::string makeKeyWithBuffType(int type);
std::optional<std::string> getTextWithBuffType(const BaseTable& table, int type, Column column);
} // namespace TextBuffType

namespace TextShopType {
std::string makeKeyWithShopType(int type);
std::optional<std::string> getTextWithShopType(const BaseTable& table, int type, Column column);
} // namespace TextShopType

namespace TextLogType {
std::string makeKeyWithLogType(int type);
std::optional<std::string> getTextWithLogType(const BaseTable& table, int type, Column column);
} // namespace TextLogType

// The mission and the daily quests.
namespace TextQuest {
std::string makeKeyWithQuestID(int questId);
std::optional<std::string> getTextWithQuestID(const BaseTable& table, int questId, Column column);
} // namespace TextQuest

namespace TextQuestDisplayType {
std::string makeKeyWithQuestDisplayType(int type);
std::optional<std::string> getTextWithQuestDisplayType(const BaseTable& table, int type, Column column);
} // namespace TextQuestDisplayType

namespace TextMailType {
std::string makeKeyWithMailType(int type);
std::optional<std::string> getTextWithMailType(const BaseTable& table, int type, Column column);
} // namespace TextMailType

namespace TextMailGift {
std::string makeKeyWithMsgID(int id);
std::optional<std::string> getTextMailGift(const BaseTable& table, int id, Column column);
} // namespace TextMailGift

namespace TextUserGrade {
std::string makeKeyWithUserGrade(int grade);
std::optional<std::string> getTextUserGrade(const BaseTable& table, int grade, Column column);
} // namespace TextUserGrade

namespace TextResearch {
// Empty, not none, for a research without a row.
std::string getTextWithResearchID(const BaseTable& table, int id, Column column);
} // namespace TextResearch

namespace TextSpecialOffer {
std::optional<std::string> getTextSpecialOffer(const BaseTable& table, int id, Column column);
} // namespace TextSpecialOffer

namespace TextInAppText {
std::string makeKeyWithTextID(std::string_view key);
// None also for an empty text, so that the caller falls back to the game's own.
std::optional<std::string> getTextInAppText(const BaseTable& table, std::string_view key);
} // namespace TextInAppText
