// Display texts for the numbers in battle-log lines and mail headers.
#pragma once

#include "tables/Catalogues.h"

#include <optional>
#include <span>
#include <string>

// Empty when there is no name.
std::string getBuildingTypeText(IdOf<BuildingType> type);

// Fields count from 1. None when the field is missing, or is not shown in that kind of line or mail.
std::optional<std::string> getBattleLogEncoding(std::span<const std::string> fields, int number, int logType);
std::optional<std::string> getMailHeadEncoding(std::span<const std::string> fields, int number, int mailKind);
