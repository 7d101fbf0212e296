// The game's web site as the practice realm serves it: the help pages, the event notices, the forum's and customer
// service's pages, each in the languages it is written in, and the pictures they show. The pages are written as plain
// text with a little markup (see content/site/README.md) and become HTML as they are read.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace realm {

class Site {
public:
    // A folder that does not exist gives a site without pages. Throws on a page that cannot be read.
    Site(const std::filesystem::path& pages, std::filesystem::path pictures);

    // "/help/<language>/<page>.html", "/help/<language>/index.html", "/events/<language>/Event_<type>.html",
    // "/forum/<language>/index.html", "/cs/<language>/index.html" and "/pictures/<file of the resources>"; the language
    // is the game's number of it, and the path's escapes are already undone. None: no such page.
    std::optional<std::string> page(std::string_view path) const;

    // What the server should say a page is.
    static std::string_view contentType(std::string_view path);

private:
    struct Page {
        std::string title;
        std::string body; // HTML
        int line = 0;
    };
    using Pages = std::map<std::string, Page, std::less<>>; // by "help/12", "events/Event_0", "forum/index"
    struct Language {
        Pages pages;
        std::map<std::string, std::string, std::less<>> words; // of the frame around every page
        // The pages that each page's "see" names, until every language is read.
        std::vector<std::pair<std::string, std::vector<std::string>>> seeAlso;
        std::string file;
    };

    void read(const std::filesystem::path& file, Language& language);
    void link(Language& language) const;
    std::optional<std::string> htmlOf(const std::string& code, std::string_view key) const;
    Page contents(const std::string& code) const;
    const Language& language(const std::string& code) const;
    std::string word(const std::string& code, std::string_view key) const;
    std::optional<std::string> picture(std::string_view file) const;

    std::map<std::string, Language, std::less<>> languages_; // by "en", "ko", "ja"
    std::filesystem::path pictures_;
};

} // namespace realm
