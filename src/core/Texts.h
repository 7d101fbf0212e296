// Display texts by key, in the player's language. A key without a text gives the key itself.
#pragma once

#include "core/Format.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class Language {
    English = 0,
    Korean = 1,
    Japanese = 2,
    French = 3,
    Russian = 4,
    German = 5,
    TraditionalChinese = 6,
    Spanish = 7,
    Portuguese = 8,
    SimplifiedChinese = 9,
};
inline constexpr int kMinLanguageCount = 3;
inline constexpr int kLanguageCount = 10;

// The player's language, or the device's before there is an account; English when that one is not offered.
Language currentLanguage();
// "en.lproj", "ko.lproj" ...
std::string_view languageFolder(Language language);

// Hears every key that has no text.
using MissingTextHook = std::function<void(std::string_view key)>;
void setMissingTextHook(MissingTextHook hook);

std::string NSLocalizedStringFromTable(std::string_view key, std::string_view table);
std::string getStringForIPhone_Table(std::string_view key, std::string_view table);
// From the table "Common".
std::string getStringForIPhone(std::string_view key);
std::string getStringForIPhoneWithColon(std::string_view key);
std::string getErrorMsg(int code);
template <class Code>
    requires std::is_enum_v<Code>
std::string getErrorMsg(Code code) {
    return getErrorMsg(static_cast<int>(code));
}

// The _DBFirst forms prefer the text that the server sent with the design tables.
std::optional<std::string> getStringFromInAppTextDB(std::string_view key);
std::string getStringForIPhone_DBFirst(std::string_view key);
std::string getStringForIPhoneWithColon_DBFirst(std::string_view key);
std::string getStringForIPhone_Table_DBFirst(std::string_view key, std::string_view table);
