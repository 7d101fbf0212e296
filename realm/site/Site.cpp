/*
 * Reads one text file per language into pages of HTML, joins them by links and then answers
 * requests for pages and pictures. What is not known while reading stays in the body as a mark of
 * control characters: \x01 around the number of a "see" line, \x02 around the key of a linked
 * page, \x03 for the heading above links. The constructor reads each file first and then lets link
 * replace the \x01 marks. For each request htmlOf fills in \x03 and page fills in \x02, both on a
 * copy, so the stored pages do not change after construction.
 */
#include "realm/site/Site.h"

#include "wire/Escapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace realm {

namespace {

// The game's numbers of the languages that the site is written in; the others read English.
constexpr std::array<std::string_view, 3> kLanguages{"en", "ko", "ja"};
// Numbers 0 to 9 are taken as languages; those past the end of kLanguages get the English pages.
constexpr int kMostLanguages = 10;
constexpr std::uintmax_t kLargestPicture = 4 << 20;

constexpr std::string_view kStyle = R"(body { margin: 0; padding: 14px 22px; background: #f6ecd2; color: #3b2a17;
  font-family: sans-serif; font-size: 17px; line-height: 1.4; }
h1 { margin: 0 0 10px 0; padding-bottom: 6px; border-bottom: 2px solid #b8893c; color: #6b3f12; font-size: 25px; }
h2 { margin: 16px 0 6px 0; color: #6b3f12; font-size: 20px; }
p { margin: 0 0 10px 0; }
ul { margin: 0 0 10px 0; padding-left: 24px; }
li { margin-bottom: 4px; }
a { color: #1d5fa8; text-decoration: underline; }
img { display: block; margin: 4px auto 12px auto; border: 2px solid #b8893c; max-width: 100%; max-height: 180px; }
.foot { margin-top: 18px; padding-top: 8px; border-top: 1px solid #cbb27a; font-size: 15px; }
)";

// A view into the given text, valid only as long as that text. The carriage return goes too, so
// files with Windows line ends read the same.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// "12" of "12.html", none for anything else.
std::optional<int> numberOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12a" stops early and is refused, "-1" is read but
    // refused as negative, and an empty text is an error of from_chars.
    if (error != std::errc{} || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Several spaces in a row part words like a single one, so no word is empty. The words are views
// into the given text.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// Where a page of the site is, for a reader of that language.
std::string addressOf(std::string_view key, int language) {
    const std::size_t slash = key.find('/');
    return fmt::format("/{}/{}/{}.html", key.substr(0, slash), language, key.substr(slash + 1));
}

} // namespace

Site::Site(const std::filesystem::path& pages, std::filesystem::path pictures) : pictures_(std::move(pictures)) {
    for (std::string_view code : kLanguages) {
        const auto file = pages / fmt::format("{}.txt", code);
        // A language without a file gets no entry and is served in English.
        if (std::filesystem::exists(file))
            read(file, languages_[std::string(code)]);
    }
    // A second pass, because a page may see one further down its file or one in English, and link
    // throws on a page it cannot find.
    for (auto& [code, language] : languages_)
        link(language);
}

// A page starts with "= key Title"; then "picture FILE", "## Heading", "- a point of a list", "see KEY..." (links to
// other pages by their titles) or a paragraph, each on a line of its own. "word KEY = TEXT" names the frame's words.
void Site::read(const std::filesystem::path& file, Language& language) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    // Points into the map of pages, whose entries stay where they are as more are added.
    Page* page = nullptr;
    std::string key;
    bool inList = false;
    auto& seeAlso = language.seeAlso;
    // Closes an open list once and does nothing otherwise, so each kind of line that ends a list
    // can call it without asking first.
    const auto endList = [&] {
        if (page && std::exchange(inList, false))
            page->body += "</ul>\n";
    };
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const std::string_view line = trimmed(text);
        const auto fail = [&](std::string_view why) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, why));
        };
        // A single # starts a remark. Skipped lines do not end a list, so points with blank lines
        // between them stay in one list.
        if (line.empty() || (line.starts_with('#') && !line.starts_with("##")))
            continue;
        // Words may stand before the first page, and they leave an open list open.
        if (line.starts_with("word ")) {
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos)
                fail("a word needs \"= TEXT\"");
            // Cut at the first equals sign, so the text may hold others: "word see = See also"
            // keeps "See also" under "see". A word given again replaces the earlier one.
            language.words[std::string(trimmed(line.substr(5, equals - 5)))] = trimmed(line.substr(equals + 1));
        } else if (line.starts_with("= ")) {
            // The list must end before page moves on, or its closing tag would land in the new
            // page.
            endList();
            const auto words = wordsOf(line.substr(2));
            if (words.size() < 2 || words[0].find('/') == std::string_view::npos)
                fail("a page starts with \"= SECTION/NAME Title\"");
            key = words[0];
            // Asked before the entry is made below, since the brackets would return the earlier
            // page and its body would be added to.
            if (language.pages.contains(key))
                fail("page " + key + " is written twice");
            page = &language.pages[key];
            page->title = trimmed(line.substr(2 + key.size()));
            page->line = number;
        } else if (!page) {
            fail("text before the first page");
        } else if (line.starts_with("picture ")) {
            endList();
            page->body +=
                fmt::format("<img src=\"/pictures/{}\" alt=\"\">\n", percentEncoded(trimmed(line.substr(8)), "/"));
        } else if (line.starts_with("## ")) {
            endList();
            // The text goes in as it is written, here as in points and paragraphs, so HTML in a
            // page file reaches the reader as HTML.
            page->body += fmt::format("<h2>{}</h2>\n", line.substr(3));
        } else if (line.starts_with("- ")) {
            if (!std::exchange(inList, true))
                page->body += "<ul>\n";
            page->body += fmt::format("<li>{}</li>\n", line.substr(2));
        } else if (line.starts_with("see ")) {
            endList();
            std::vector<std::string> keys;
            for (std::string_view key : wordsOf(line.substr(4)))
                keys.emplace_back(key);
            // Here key is the page being read again; the loop's own key is gone. The mark holds
            // the entry's place in seeAlso, 0 for the first, so the entries must keep their order
            // until link has run.
            seeAlso.emplace_back(key, std::move(keys));
            // Filled in once every page of the file is known.
            page->body += "\x01" + std::to_string(seeAlso.size() - 1) + "\x01";
        } else {
            endList();
            page->body += fmt::format("<p>{}</p>\n", line);
        }
    }
    // The last page may end in a list, with no later line to close it.
    endList();
    language.file = file.string();
}

// A page may see one that is written only in English.
void Site::link(Language& language) const {
    for (std::size_t index = 0; index < language.seeAlso.size(); ++index) {
        auto& [from, keys] = language.seeAlso[index];
        Page& page = language.pages.at(from);
        std::string links;
        for (const std::string& key : keys) {
            const Page* to = nullptr;
            // The page's own language comes first, and a page found there is not replaced by the
            // English one.
            for (const Language* in : {static_cast<const Language*>(&language), &this->language("en")})
                if (const auto found = in->pages.find(key); !to && found != in->pages.end())
                    to = &found->second;
            if (!to)
                throw std::runtime_error(
                    fmt::format("{}:{}: {} sees {}, which is not written", language.file, page.line, from, key));
            links += fmt::format("<li><a href=\"\x02{}\x02\">{}</a></li>\n", key, to->title);
        }
        // The closing \x01 keeps the mark of entry 1 from matching the start of entry 10's.
        const std::string mark = "\x01" + std::to_string(index) + "\x01";
        page.body.replace(page.body.find(mark), mark.size(), "<h2>\x03</h2>\n<ul>\n" + links + "</ul>\n");
    }
}

// An unknown code gives an empty language that lives as long as the program, so callers can search
// the result without a check and keep the reference.
const Site::Language& Site::language(const std::string& code) const {
    static const Language none;
    const auto found = languages_.find(code);
    return found != languages_.end() ? found->second : none;
}

// Tries the reader's language, then English, and at last gives the key itself, so a missing word
// shows as its key.
std::string Site::word(const std::string& code, std::string_view key) const {
    for (const std::string& in : {code, std::string("en")})
        if (const auto found = language(in).words.find(key); found != language(in).words.end())
            return found->second;
    return std::string(key);
}

std::optional<std::string> Site::page(std::string_view path) const {
    // "/help/1/12.html" gives "help", "1" and "12.html". A slash at the end adds an empty part,
    // which makes four and so no page.
    const auto parts = [&] {
        std::vector<std::string_view> parts;
        for (std::size_t at = 1; at <= path.size();) {
            const std::size_t end = std::min(path.find('/', at), path.size());
            parts.push_back(path.substr(at, end - at));
            at = end + 1;
        }
        return parts;
    }();
    if (!path.starts_with('/') || parts.empty())
        return std::nullopt;
    if (parts[0] == "pictures")
        return picture(path.substr(std::string_view("/pictures/").size()));

    // Without exactly three parts there is no language, and the test below stops before it reaches
    // for the third part.
    const auto language = parts.size() == 3 ? numberOf(parts[1]) : std::nullopt;
    if (!language || *language >= kMostLanguages || !parts[2].ends_with(".html"))
        return std::nullopt;
    const std::string_view name = parts[2].substr(0, parts[2].size() - 5);
    // Language 7 reads the English page, yet its links are written with 7, so the reader's choice
    // is not lost on the way.
    const std::string code(*language < static_cast<int>(kLanguages.size()) ? kLanguages.at(*language) : "en");
    const std::string key = fmt::format("{}/{}", parts[0], name);
    auto html = htmlOf(code, key);
    if (!html)
        return std::nullopt;
    // The links between pages keep to the reader's language.
    for (std::size_t at = 0; (at = html->find('\x02', at)) != std::string::npos;) {
        const std::size_t end = html->find('\x02', at + 1);
        const std::string address = addressOf(std::string_view(*html).substr(at + 1, end - at - 1), *language);
        html->replace(at, end - at + 1, address);
        // Goes on behind the address just put in, to the next mark.
        at += address.size();
    }
    return html;
}

// The variable in ends up as the language the page was found in, and the frame's words follow it:
// a page that exists only in English gets an English heading and foot, even for a Japanese reader.
std::optional<std::string> Site::htmlOf(const std::string& code, std::string_view key) const {
    const Page* page = nullptr;
    std::string in = code;
    for (const std::string& tried : {code, std::string("en")}) {
        if (const auto found = language(tried).pages.find(key); found != language(tried).pages.end()) {
            page = &found->second;
            in = tried;
            break;
        }
    }
    Page index;
    // The index is put together at each request and takes the place of a written page of that key.
    // It stands in for a missing one too, so help/index is always found. The page is held outside
    // this block because the pointer is used after it.
    if (key == "help/index") {
        index = contents(code);
        page = &index;
        in = code;
    }
    if (!page)
        return std::nullopt;
    // A copy, as the stored page serves later requests with its marks still in it.
    std::string body = page->body;
    for (std::size_t at; (at = body.find('\x03')) != std::string::npos;)
        body.replace(at, 1, word(in, "see"));
    std::string foot;
    if (key.starts_with("help/") && key != "help/index")
        foot = fmt::format("<p class=\"foot\"><a href=\"\x02help/index\x02\">{}</a></p>\n", word(in, "contents"));
    return fmt::format("<!DOCTYPE html>\n<html lang=\"{}\"><head><meta charset=\"utf-8\"><title>{}</title>\n"
                       "<style>\n{}</style></head>\n<body>\n<h1>{}</h1>\n{}{}</body></html>\n",
                       in, markupEscaped(page->title), kStyle, page->title, body, foot);
}

// Every help page, in the order of their numbers, for a reader of that language.
Site::Page Site::contents(const std::string& code) const {
    // English goes in first, and a page of the reader's language then replaces the entry of the
    // same number, so untranslated pages still appear. Pages without a number, such as help/index,
    // are left out.
    std::vector<std::pair<int, std::string>> entries;
    for (const std::string& in : {std::string("en"), code})
        for (const auto& [key, page] : language(in).pages)
            if (const auto number = key.starts_with("help/") ? numberOf(key.substr(5)) : std::nullopt) {
                std::erase_if(entries, [&](const auto& entry) { return entry.first == *number; });
                entries.emplace_back(*number, fmt::format("<li><a href=\"\x02{}\x02\">{}</a></li>\n", key, page.title));
            }
    // By number, so 2 comes before 10; the map's order of text keys would put "help/10" first.
    std::ranges::sort(entries);
    Page page{.title = word(code, "contents"), .body = "<ul>\n"};
    for (const auto& entry : entries)
        page.body += entry.second;
    page.body += "</ul>\n";
    return page;
}

std::optional<std::string> Site::picture(std::string_view file) const {
    const std::string name(file);
    const std::filesystem::path relative(name);
    // Only a relative name without "." or ".." among its parts is looked up.
    const bool plain = !name.empty() && !relative.is_absolute() &&
                       std::ranges::none_of(relative, [](const auto& part) { return part == ".." || part == "."; });
    const std::string extension = relative.extension().string();
    // The ending must match to the letter: ".PNG" is no picture here.
    if (!plain || (extension != ".png" && extension != ".jpg"))
        return std::nullopt;
    std::error_code error;
    const auto where = pictures_ / relative;
    // With an error code these calls do not throw, and a size that cannot be read comes back as
    // the largest number, which is over the limit. A file of exactly 4 MiB is still served.
    if (!std::filesystem::is_regular_file(where, error) || std::filesystem::file_size(where, error) > kLargestPicture)
        return std::nullopt;
    std::ifstream in(where, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// Goes by the ending of the path alone, whether or not there is such a page.
std::string_view Site::contentType(std::string_view path) {
    if (path.ends_with(".html"))
        return "text/html; charset=utf-8";
    if (path.ends_with(".png"))
        return "image/png";
    if (path.ends_with(".jpg"))
        return "image/jpeg";
    return "text/plain";
}

} // namespace realm
