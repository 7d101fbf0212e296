// The localised texts of content/texts/, and the property lists made of them.
#pragma once

#include "source/Source.h"

#include <array>
#include <map>

namespace pack {

// In the order of the game's language types.
constexpr std::array<std::string_view, 10> kLanguages{"en", "ko",      "ja", "fr",    "ru",
                                                      "de", "zh-Hant", "es", "pt-BR", "zh-Hans"};

using Dictionary = std::map<std::string, std::string>;

// Every table in every language, by the path of its file; what is not translated is in English.
std::map<std::string, Dictionary> readTexts(const fs::path& folder);

// Splits "key = value"; quotation marks round the whole value are dropped, and keep its outer blanks.
std::pair<std::string, std::string> splitAssignment(const Statement& statement);

std::string propertyList(const Dictionary& dictionary);

} // namespace pack
