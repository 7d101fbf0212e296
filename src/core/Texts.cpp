/*
 * Looks display texts up by key in property lists, which are grouped by language folder except for
 * one table that all languages share. The lookups in those lists all end in
 * `NSLocalizedStringFromTable`; the _DBFirst forms ask the player link first and go there only
 * when it has nothing. The language is worked out anew for each such lookup, so a change shows
 * from the next call on, and tables already read for another language stay in the cache.
 */
#include "core/Texts.h"

#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "core/PlayerLink.h"
#include "core/Strings.h"
#include "engine/system/PropertyList.h"
#include "engine/system/Resources.h"
#include "host/HostCalls.h"

#include <map>

namespace {

constexpr std::string_view kCommonTable = "Common";
constexpr std::string_view kScriptTable = "Script"; // the same in every language

// Every text table read this run, by its path: a table file is read at most once.
std::map<std::string, PropertyList> plistDic;
const GlobalReset reset(plistDic);

MissingTextHook missingTextHook;

// Only a table that was found is stored, so a path without one is looked for again at the next
// call. The pointer stays good while further tables are added, because a map does not move its
// elements.
const PropertyList* findTable(const std::string& path) {
    if (const auto cached = plistDic.find(path); cached != plistDic.end())
        return &cached->second;
    auto table = resourceExists(path) ? PropertyList::fromFile(path) : std::nullopt;
    return table ? &plistDic.emplace(path, std::move(*table)).first->second : nullptr;
}

} // namespace

void setMissingTextHook(MissingTextHook hook) {
    missingTextHook = std::move(hook);
}

// Not a plain read: the type that was settled on is handed back to the player link. With three
// languages on offer, a chosen 5 (German) is out of range, becomes 0 and is set as English.
Language currentLanguage() {
    const std::optional<int> chosen = playerLink().languageType();
    int type = chosen ? *chosen : getDefaultLanguageJNI();
    // Just the exact value 3 narrows the choice to English, Korean and Japanese; with any other
    // value all ten are offered.
    const int offered = g_nMaxLanguageTypeCount == kMinLanguageCount ? kMinLanguageCount : kLanguageCount;
    if (type < 0 || type >= offered)
        type = static_cast<int>(Language::English);
    playerLink().setLanguageType(type);
    return static_cast<Language>(type);
}

std::string_view languageFolder(Language language) {
    // In the order of the values of `Language`, which serve as the index.
    static constexpr std::array<std::string_view, kLanguageCount> kFolders{
        "en.lproj", "ko.lproj",      "ja.lproj", "fr.lproj",    "ru.lproj",
        "de.lproj", "zh-Hant.lproj", "es.lproj", "pt-BR.lproj", "zh-Hans.lproj"};
    // A negative value turns into a huge index here, so the one comparison below catches both ends
    // and falls back to English.
    const auto index = static_cast<std::size_t>(language);
    return kFolders[index < kFolders.size() ? index : 0];
}

std::string NSLocalizedStringFromTable(std::string_view key, std::string_view table) {
    const std::string_view folder = languageFolder(currentLanguage());
    // In Korean, "Common" leads to Text/ko.lproj/Common.plist, while "Script" leads to
    // Text/Script.plist.
    const PropertyList* texts = findTable(table == kScriptTable ? formatText("Text/%s.plist", table)
                                                                : formatText("Text/%s/%s.plist", folder, table));
    const PropertyList* entry = texts ? texts->find(key) : nullptr;
    if (!entry && missingTextHook)
        missingTextHook(key);
    // The tables write a line break as a backslash and an n. A key that stands in for its missing
    // text is converted too.
    return replaceAll(entry ? std::string_view(entry->text()) : key, "\\n", "\n");
}

std::string getStringForIPhone_Table(std::string_view key, std::string_view table) {
    return NSLocalizedStringFromTable(key, table);
}

std::string getStringForIPhone(std::string_view key) {
    return NSLocalizedStringFromTable(key, kCommonTable);
}

std::string getStringForIPhoneWithColon(std::string_view key) {
    return getStringForIPhone(key) + ':';
}

// Code 12 looks up "tErrorMsg_12", which is also what the caller gets when there is no such text.
std::string getErrorMsg(int code) {
    return getStringForIPhone(formatText("tErrorMsg_%d", code));
}

std::optional<std::string> getStringFromInAppTextDB(std::string_view key) {
    return playerLink().inAppText(key);
}

// Only an absent text falls back to the table; an empty one counts as found. The line-break
// conversion is not applied here to what the player link returns.
std::string getStringForIPhone_Table_DBFirst(std::string_view key, std::string_view table) {
    auto text = getStringFromInAppTextDB(key);
    return text ? std::move(*text) : NSLocalizedStringFromTable(key, table);
}

std::string getStringForIPhone_DBFirst(std::string_view key) {
    return getStringForIPhone_Table_DBFirst(key, kCommonTable);
}

std::string getStringForIPhoneWithColon_DBFirst(std::string_view key) {
    return getStringForIPhone_DBFirst(key) + ':';
}
