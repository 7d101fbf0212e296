#include "hosts/headless/Translations.h"

#include "content/reader/Tables.h"
#include "engine/system/PropertyList.h"
#include "realm/Folders.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 2;
    }
}

bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789.,+-") == std::string_view::npos;
}

} // namespace

Translations::Format Translations::formatOf(std::string_view text) {
    Format format;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            format.pieces.back() += text[i];
            continue;
        }
        if (text[i + 1] == '%') {
            format.pieces.back() += '%';
            ++i;
            continue;
        }
        const std::size_t end = text.find_first_of("diusf@", i + 1);
        if (end == std::string_view::npos) {
            format.pieces.back() += text[i];
            continue;
        }
        const std::string_view inside = text.substr(i + 1, end - i - 1);
        const std::size_t dollar = inside.find('$');
        format.arguments.push_back(dollar == std::string_view::npos
                                       ? static_cast<int>(format.arguments.size())
                                       : std::atoi(std::string(inside.substr(0, dollar)).c_str()) - 1);
        format.numbers.push_back(text[end] != 's' && text[end] != '@');
        format.pieces.emplace_back();
        i = end;
    }
    for (const std::string& piece : format.pieces)
        format.fixed += piece.size();
    return format;
}

namespace {

// What the placeholders of the format stand for in the text, if the text is made from it; numbers stand for numbers.
std::optional<std::vector<std::string>> argumentsIn(std::string_view text, const Translations::Format& format) {
    if (!text.starts_with(format.pieces.front()))
        return std::nullopt;
    std::vector<std::string> arguments;
    std::size_t at = format.pieces.front().size();
    for (std::size_t piece = 1; piece < format.pieces.size(); ++piece) {
        const std::string& fixed = format.pieces[piece];
        std::size_t end = 0;
        if (piece + 1 == format.pieces.size()) {
            if (!text.ends_with(fixed) || text.size() < at + fixed.size() + 1)
                return std::nullopt;
            end = text.size() - fixed.size();
        } else if (end = fixed.empty() ? at + 1 : text.find(fixed, at + 1); end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view argument = text.substr(at, end - at);
        if (format.numbers[piece - 1] && !isNumber(argument))
            return std::nullopt;
        arguments.emplace_back(argument);
        at = end + fixed.size();
    }
    return arguments;
}

std::optional<PropertyList> readList(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? PropertyList::fromString(text.str(), file.string()) : std::nullopt;
}

// Each pair, those that stay English too, whose formats make texts of translated pieces ("Lv.%d %s"); and each line
// of a text of several lines as a pair of its own.
void add(Pairs& pairs, const std::string& english, const std::string& translated) {
    if (english.empty())
        return;
    pairs.emplace_back(english, translated);
    const auto englishLines = linesOf(english);
    const auto translatedLines = linesOf(translated);
    if (englishLines.size() > 1 && englishLines.size() == translatedLines.size())
        for (std::size_t line = 0; line < englishLines.size(); ++line)
            if (!englishLines[line].empty())
                pairs.emplace_back(englishLines[line], translatedLines[line]);
}

// The game's own texts: every language has every table, its untranslated texts in English.
void addGameTexts(Pairs& pairs, std::string_view code) {
    const std::filesystem::path texts = realm::bundledFolder("resources") / "Text";
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(texts / "en.lproj", error)) {
        const auto english = readList(file.path());
        const auto translated = readList(texts / (std::string(code) + ".lproj") / file.path().filename());
        if (!english || !translated)
            continue;
        for (const auto& [key, value] : english->entries())
            if (const PropertyList* other = translated->find(key))
                add(pairs, value.text(), other->text());
    }
}

// The realm's texts, the names of buildings, items and heroes among them.
void addRealmTexts(Pairs& pairs, int language) {
    const content::Tables tables = content::Tables::load(realm::bundledFolder("tables"));
    for (const auto& [name, english] : tables.all()) {
        const content::Table* translated = tables.translation(language, name);
        if (!translated)
            continue;
        for (int index = 0; index < english->rows().size(); ++index) {
            const Row original = english->rows().getSFSArray(index);
            const Row other = translated->rows().getSFSArray(index);
            for (int column = 0; column < original.size(); ++column)
                if (original.at(column).type() == SFSDataType::UtfString)
                    add(pairs, original.getUtfString(column), other.getUtfString(column));
        }
    }
}

// The words of a line of the web site as its page shows them: without the markup.
std::string withoutMarkup(std::string_view line) {
    std::string text;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] != '<') {
            text += line[at];
            continue;
        }
        const std::size_t end = line.find('>', at);
        if (end == std::string_view::npos)
            return text + std::string(line.substr(at));
        at = end;
    }
    return text;
}

// A page of the web site: its title, then its headings, points and paragraphs in their order.
struct SitePage {
    std::vector<std::string> shortLines; // the title and the headings, each on a line of its own
    std::vector<std::string> paragraphs; // the points and paragraphs, which the page wraps
};

// The pages of a language's file of the site, by "help/12"; the words of the frame round them as a page of "".
std::map<std::string, SitePage> sitePagesOf(std::string_view code) {
    std::map<std::string, SitePage> pages;
    std::ifstream in(realm::bundledFolder("site") / (std::string(code) + ".txt"));
    SitePage* page = &pages[""];
    for (std::string line; std::getline(in, line);) {
        const std::string_view text = line;
        if (text.starts_with("= ")) {
            const std::size_t key = text.find(' ', 2);
            if (key == std::string_view::npos)
                continue;
            page = &pages[std::string(text.substr(2, key - 2))];
            page->shortLines.push_back(withoutMarkup(text.substr(key + 1)));
        } else if (text.starts_with("word ")) {
            if (const std::size_t equals = text.find("= "); equals != std::string_view::npos)
                pages[""].shortLines.push_back(std::string(text.substr(equals + 2)));
        } else if (text.starts_with("## ")) {
            page->shortLines.push_back(withoutMarkup(text.substr(3)));
        } else if (text.starts_with("- ")) {
            page->paragraphs.push_back(withoutMarkup(text.substr(2)));
        } else if (!text.empty() && !text.starts_with('#') && !text.starts_with("picture ") &&
                   !text.starts_with("see ")) {
            page->paragraphs.push_back(withoutMarkup(text));
        }
    }
    return pages;
}

// Where each sentence of a paragraph begins.
std::vector<std::size_t> sentenceStarts(std::string_view paragraph) {
    std::vector<std::size_t> starts{0};
    for (const std::string_view end : {". ", "! ", "? ", "\u3002", "\uff01", "\uff1f"})
        for (std::size_t at = paragraph.find(end); at != std::string_view::npos; at = paragraph.find(end, at + 1)) {
            const std::size_t next = paragraph.find_first_not_of(' ', at + end.size());
            if (next != std::string_view::npos)
                starts.push_back(next);
        }
    std::ranges::sort(starts);
    return starts;
}

// The first few characters from there: a page that wraps a paragraph shows at least those on one line.
std::string opening(std::string_view text) {
    constexpr int kCharacters = 6;
    std::size_t end = 0;
    for (int characters = 0; end < text.size() && characters < kCharacters; ++characters)
        do
            ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    return std::string(text.substr(0, end));
}

TextPattern patternOf(const std::string& text) {
    return Translations::formatOf(text).arguments.empty() ? TextPattern::literal(text) : TextPattern::fromFormat(text);
}

// Any of the texts will do.
template <class Pattern>
TextPattern anyOf(const std::vector<std::string>& texts, const Pattern& pattern) {
    TextPattern first = pattern(texts.front());
    for (std::size_t other = 1; other < texts.size(); ++other)
        first.otherwise.push_back(pattern(texts[other]));
    return first;
}

// The site's pages in both languages: their titles and headings as texts of their own, and their paragraphs, which
// only the page's lines show piece by piece.
void readSite(Pairs& pairs, Pairs& paragraphs, std::string_view code) {
    const auto english = sitePagesOf("en");
    const auto translated = sitePagesOf(code);
    for (const auto& [key, page] : english) {
        const auto other = translated.find(key);
        if (other == translated.end())
            continue;
        if (page.shortLines.size() == other->second.shortLines.size())
            for (std::size_t line = 0; line < page.shortLines.size(); ++line)
                add(pairs, page.shortLines[line], other->second.shortLines[line]);
        if (page.paragraphs.size() == other->second.paragraphs.size())
            for (std::size_t line = 0; line < page.paragraphs.size(); ++line)
                paragraphs.emplace_back(page.paragraphs[line], other->second.paragraphs[line]);
    }
}

} // namespace

int languageNumbered(std::string_view code) {
    const auto found = std::ranges::find(content::kLanguageCodes, code);
    if (found == std::end(content::kLanguageCodes))
        throw std::runtime_error("there is no language \"" + std::string(code) +
                                 "\"; the languages are en, ko, ja, fr, ru, de, zh-Hant, es, pt-BR and zh-Hans");
    return static_cast<int>(found - std::begin(content::kLanguageCodes));
}

Translations::Translations(int language) {
    if (language == 0)
        return;
    Pairs pairs;
    addGameTexts(pairs, content::kLanguageCodes[language]);
    addRealmTexts(pairs, language);
    readSite(pairs, paragraphs_, content::kLanguageCodes[language]);
    for (auto& [english, translated] : pairs) {
        std::vector<std::string>& known = whole_[english];
        if (std::ranges::find(known, translated) != known.end())
            continue;
        known.push_back(translated);
        if (Format format = formatOf(english); !format.arguments.empty())
            formats_.push_back({std::move(format), formatOf(translated)});
    }
}

std::optional<TextPattern> Translations::operator()(const std::string& english) const {
    std::optional<TextPattern> translated = translate(english);
    // What the game leaves in English, such as the names of rivals and heroes, does as well.
    if (translated)
        translated->otherwise.push_back(TextPattern::literal(english));
    return translated;
}

std::optional<TextPattern> Translations::translate(const std::string& english) const {
    if (whole_.empty())
        return std::nullopt;
    if (const auto found = whole_.find(english); found != whole_.end())
        return anyOf(found->second, TextPattern::literal);
    // Each reading that fits stands for it: a name inside a longer text ("Robber Baron" of "Robber Baron's Keep")
    // reads as a text of its own too ("Baron").
    std::vector<TextPattern> readings;
    if (auto made = filled(english))
        readings.push_back(TextPattern::literal(std::move(*made)));
    if (auto text = named(english))
        readings.push_back(TextPattern::literal(std::move(*text)));
    // A part that a text holds word for word is a part of that text; only a part that none holds is looked for in
    // what a format makes, whose placeholders would take in most words ("Three winters ago" as "%s ago", which in
    // Korean is any text with " 전" in it).
    if (auto part = within(english))
        readings.push_back(std::move(*part));
    else if (auto made = withinFormat(english))
        readings.push_back(std::move(*made));
    if (auto part = onPage(english))
        readings.push_back(std::move(*part));
    if (readings.empty())
        return std::nullopt;
    TextPattern first = std::move(readings.front());
    for (std::size_t other = 1; other < readings.size(); ++other)
        first.otherwise.push_back(std::move(readings[other]));
    return first;
}

std::string Translations::piece(const std::string& english) const {
    const auto found = whole_.find(english);
    return found != whole_.end() ? found->second.front() : filled(english).value_or(english);
}

// Of the formats that could have made the text, the one with the most fixed text, its arguments translated.
std::optional<std::string> Translations::filled(const std::string& english) const {
    constexpr std::size_t kLeastFixed = 3; // so that "%s %s" does not stand for everything
    const FormatPair* best = nullptr;
    std::vector<std::string> arguments;
    std::size_t bestLength = kLeastFixed - 1;
    for (const FormatPair& pair : formats_) {
        if (pair.english.fixed <= bestLength)
            continue;
        if (auto found = argumentsIn(english, pair.english)) {
            best = &pair;
            bestLength = pair.english.fixed;
            arguments = std::move(*found);
        }
    }
    if (!best)
        return std::nullopt;
    const Format& translated = best->translated;
    std::string text = translated.pieces.front();
    for (std::size_t slot = 0; slot < translated.arguments.size(); ++slot) {
        const auto argument = static_cast<std::size_t>(translated.arguments[slot]);
        if (argument >= arguments.size())
            return std::nullopt;
        text += piece(arguments[argument]) + translated.pieces[slot + 1];
    }
    return text;
}

// The names of the tables that the text holds, word by word, the longest first: "Lv.1 Stone Cutter".
std::optional<std::string> Translations::named(const std::string& english) const {
    constexpr std::size_t kShortest = 3;
    std::vector<std::string> words;
    std::vector<bool> glued; // to the word before it, with no space
    for (std::istringstream in(english); in;)
        if (std::string word; in >> word) {
            // A count glued to its caption's colon: "Premium Points:0".
            const std::size_t colon = word.find(':');
            if (colon != std::string::npos && colon + 1 < word.size() && isNumber(word.substr(colon + 1))) {
                words.push_back(word.substr(0, colon + 1));
                glued.push_back(false);
                word.erase(0, colon + 1);
                words.push_back(std::move(word));
                glued.push_back(true);
                continue;
            }
            words.push_back(std::move(word));
            glued.push_back(false);
        }
    std::string text;
    bool changed = false;
    for (std::size_t first = 0; first < words.size();) {
        std::size_t end = words.size();
        std::optional<std::string> translation;
        for (; end > first && !translation; --end) {
            std::string name = words[first];
            for (std::size_t word = first + 1; word < end; ++word)
                name += ' ' + words[word];
            // A caption takes a colon after it: "Heroes: 1/3".
            const bool colon = name.ends_with(':') && !whole_.contains(name);
            if (colon)
                name.pop_back();
            if (const auto found = whole_.find(name);
                name.size() >= kShortest && found != whole_.end() && found->second.front() != name)
                translation = (colon ? found->second.front() + ':' : found->second.front());
        }
        text += text.empty() || glued[first] ? "" : " ";
        if (translation) {
            text += *translation;
            changed = true;
            first = end + 1;
        } else {
            text += words[first++];
        }
    }
    return changed ? std::optional(text) : std::nullopt;
}

// A part of the English: the translations of the few texts that hold it stand for it; where many hold it, all at
// their beginning ("Tip: ..."), the beginning that all their translations share.
std::optional<TextPattern> Translations::within(const std::string& english) const {
    constexpr std::size_t kShortest = 4;
    constexpr std::size_t kMostTexts = 4;
    if (english.size() < kShortest)
        return std::nullopt;
    std::vector<std::string> translations;
    bool allBegin = true;
    for (const auto& [whole, translated] : whole_) {
        if (whole.find(english) == std::string::npos)
            continue;
        allBegin = allBegin && whole.starts_with(english);
        for (const std::string& text : translated)
            if (std::ranges::find(translations, text) == translations.end())
                translations.push_back(text);
    }
    if (translations.empty())
        return std::nullopt;
    if (translations.size() <= kMostTexts)
        return anyOf(translations, patternOf);
    if (!allBegin)
        return std::nullopt;
    std::string shared = translations.front();
    for (const std::string& text : translations)
        shared.resize(std::ranges::mismatch(shared, text).in1 - shared.begin());
    // Not in the middle of a character.
    while (!shared.empty() && (static_cast<unsigned char>(shared.back()) & 0xC0) == 0x80)
        shared.pop_back();
    if (!shared.empty() && static_cast<unsigned char>(shared.back()) >= 0xC0)
        shared.pop_back();
    if (shared.size() < 2)
        return std::nullopt;
    return TextPattern::literal(shared);
}

namespace {

bool isPlaceholderWord(std::string_view word) {
    return word.find('%') != std::string_view::npos;
}

// A placeholder of a number ("%d", "%3$d%%") stands for one word that begins with a figure.
bool isNumberPlaceholder(std::string_view word) {
    const std::size_t start = word.find('%');
    const std::size_t end = word.find_first_of("diusf@", start);
    return end != std::string_view::npos && word[end] != 's' && word[end] != '@';
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    for (std::istringstream in{std::string(text)}; in;)
        if (std::string word; in >> word)
            words.push_back(std::move(word));
    return words;
}

// Whether the words of a part of a text follow the format's words from one of them on; a placeholder takes one word
// or more, and the part may begin inside a word and end inside one. At least one word of the part must be one of the
// format's own, not only what its placeholders stand for.
bool follows(const std::vector<std::string>& part, std::size_t at, const std::vector<std::string>& format,
             std::size_t from, bool ownWord = false) {
    constexpr std::size_t kShortestWord = 3;
    if (at == part.size())
        return ownWord;
    if (from == format.size())
        return false;
    const std::string& word = format[from];
    if (isNumberPlaceholder(word)) {
        // What stands before the number is the format's own: "+%d%%" is not "-3%". The part's first word may have
        // begun after it.
        const std::string_view before = std::string_view(word).substr(0, word.find('%'));
        std::string_view mine = part[at];
        if (mine.starts_with(before))
            mine.remove_prefix(before.size());
        else if (at != 0)
            return false;
        const char figure = mine.empty() ? '\0' : mine.front();
        const bool sign = before.empty() && (figure == '+' || figure == '-');
        return (std::isdigit(static_cast<unsigned char>(figure)) || sign) &&
               follows(part, at + 1, format, from + 1, ownWord);
    }
    if (isPlaceholderWord(word)) {
        for (std::size_t taken = at + 1; taken <= part.size(); ++taken)
            if (follows(part, taken, format, from + 1, ownWord))
                return true;
        return false;
    }
    const std::string& mine = part[at];
    const bool fits =
        mine == word || (at + 1 == part.size() && word.starts_with(mine)) || (at == 0 && word.ends_with(mine));
    const bool own = ownWord || (fits && mine.size() >= kShortestWord && !isNumber(mine));
    return fits && follows(part, at + 1, format, from + 1, own);
}

} // namespace

// A part of a text that a format makes ("plundered Oakhaven" of "%1$s plundered %4$s"): the translations of the few
// formats that it fits stand for it, their placeholders matching anything.
std::optional<TextPattern> Translations::withinFormat(const std::string& english) const {
    constexpr std::size_t kMostFormats = 6;
    const std::vector<std::string> part = wordsOf(english);
    if (part.empty())
        return std::nullopt;
    std::vector<std::string> translations;
    for (const auto& [whole, translated] : whole_) {
        if (formatOf(whole).arguments.empty())
            continue;
        const std::vector<std::string> format = wordsOf(whole);
        bool fits = false;
        for (std::size_t from = 0; from < format.size() && !fits; ++from)
            fits = follows(part, 0, format, from);
        if (!fits)
            continue;
        for (const std::string& text : translated)
            if (std::ranges::find(translations, text) == translations.end())
                translations.push_back(text);
        if (translations.size() > kMostFormats)
            return std::nullopt;
    }
    if (translations.empty())
        return std::nullopt;
    return anyOf(translations, [](const std::string& text) { return TextPattern::fromFormat(text); });
}

// The beginning of a paragraph of the web site, or of one of its sentences where both languages have as many: the
// opening of the translated one stands for it, which the page shows on the line where it begins.
std::optional<TextPattern> Translations::onPage(const std::string& english) const {
    std::vector<std::string> openings;
    for (const auto& [paragraph, translated] : paragraphs_) {
        const std::size_t at = paragraph.find(english);
        if (at == std::string::npos)
            continue;
        const std::vector<std::size_t> starts = sentenceStarts(paragraph);
        const std::vector<std::size_t> others = sentenceStarts(translated);
        const auto sentence = std::ranges::find(starts, at);
        if (sentence == starts.end() || (at != 0 && starts.size() != others.size()))
            continue;
        std::string text = opening(std::string_view(translated).substr(others[sentence - starts.begin()]));
        if (std::ranges::find(openings, text) == openings.end())
            openings.push_back(std::move(text));
    }
    if (openings.empty())
        return std::nullopt;
    return anyOf(openings, TextPattern::literal);
}
