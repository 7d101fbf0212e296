/*
 * Builds small sites in temporary folders and checks what Site answers for the paths a browser
 * would ask for. Each of these tests writes its page texts and pictures through Folder, lets
 * siteOf read them, and then looks at the optional that page() returns, which is empty for a path
 * that is not served. Page texts are read when the Site is constructed, so a fault in them shows
 * as an exception from siteOf and not from page(). The last test takes the project's own content
 * instead and walks over the pages that must exist.
 */
#include "realm/site/Site.h"
#include "tests/support/paths/TestPaths.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using realm::Site;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    Folder() {
        // mkdtemp writes the chosen name over the six X's in this buffer, so the pattern has to be
        // a writable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "site-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path); }
    void write(const fs::path& name, std::string_view text) const {
        // An ofstream creates no folders, and without them it would fail without a word and leave
        // the test reading a site that lacks the file.
        fs::create_directories((path / name).parent_path());
        std::ofstream(path / name) << text;
    }
};

Site siteOf(const Folder& folder) {
    return Site(folder.path / "pages", folder.path / "pictures");
}

TEST(Site, APageIsServedInItsReadersLanguageAndItsLinksKeepToIt) {
    Folder folder;
    folder.write("pages/en.txt",
                 "word see = See also\n= help/1 One\nFirst.\n- a\n- b\nsee help/2\n= help/2 Two\nSecond.\n");
    folder.write("pages/ko.txt", "word see = KO-SEE\n= help/1 KO-One\nKO-First.\nsee help/2\n");
    const Site site = siteOf(folder);

    const auto korean = site.page("/help/1/1.html");
    ASSERT_TRUE(korean);
    EXPECT_THAT(*korean, HasSubstr("<h1>KO-One</h1>"));
    EXPECT_THAT(*korean, HasSubstr("<h2>KO-SEE</h2>"));
    // Page 2 is not written in Korean: its English title, and the link stays Korean.
    EXPECT_THAT(*korean, HasSubstr("<a href=\"/help/1/2.html\">Two</a>"));
    // The Korean text has no page 2, so the page itself falls back to English under a path that
    // still says language 1.
    EXPECT_THAT(*site.page("/help/1/2.html"), HasSubstr("<h1>Two</h1>"));
    EXPECT_THAT(*site.page("/help/0/1.html"), HasSubstr("<ul>\n<li>a</li>\n<li>b</li>\n</ul>"));
    // Languages the site is not written in read English.
    EXPECT_THAT(*site.page("/help/5/1.html"), HasSubstr("<h1>One</h1>"));
    EXPECT_THAT(*site.page("/help/1/index.html"), HasSubstr("<a href=\"/help/1/1.html\">KO-One</a>"));
}

TEST(Site, OnlyItsPagesAndPicturesAreServed) {
    Folder folder;
    folder.write("pages/en.txt", "= help/1 One\nFirst.\n= events/Event_0 Sale\nCheap.\n");
    folder.write("pictures/a/b c.png", "PNG");
    // This file and the one below do exist, so their refusal cannot come from a missing file:
    // "/pictures/../secret.png" would lead to a real picture if the path were simply joined to the
    // folder.
    folder.write("pictures/a/b.txt", "secret");
    folder.write("secret.png", "secret");
    const Site site = siteOf(folder);

    EXPECT_EQ(site.page("/pictures/a/b c.png"), "PNG");
    // The web server undid the escapes once; a name that still holds one is taken as it stands.
    EXPECT_FALSE(site.page("/pictures/a/b%20c.png"));
    EXPECT_TRUE(site.page("/events/0/Event_0.html"));
    // Among these are an unknown page, a wrong ending, a language that is no single digit, a
    // folder too many and a missing first slash.
    for (const char* path : {"/help/0/3.html", "/help/0/1.htm", "/help/x/1.html", "/help/10/1.html", "/help/0/1/1.html",
                             "/help/-1/1.html", "help/0/1.html", "/pictures/a/b.txt", "/pictures/../secret.png",
                             "/pictures/a/%2e%2e/../secret.png", "/pictures//etc/passwd.png", "/pictures/"})
        EXPECT_FALSE(site.page(path)) << path;
}

TEST(Site, AFaultInAPageNamesItsLine) {
    // In turn: text before the first heading, a page written twice, a link to a page that is not
    // there, and a heading whose name has no section.
    for (const char* text : {"Before any page.\n", "= help/1 One\n= help/1 Again\n", "= help/1 One\nsee help/9\n",
                             "= nosection Title\n"}) {
        Folder folder;
        folder.write("pages/en.txt", text);
        EXPECT_THROW(siteOf(folder), std::runtime_error) << text;
    }
}

// Every page that a screen of the game opens is written, in each language of the site.
TEST(Site, TheGamesSiteHasEveryPageItsScreensOpen) {
    const Site site(sourceDir() + "/content/site", sourceDir() + "/content/pictures");
    std::vector<std::string> pages{"/forum/{}/index.html", "/cs/{}/index.html", "/help/{}/index.html"};
    for (int event = 0; event <= 2; ++event)
        pages.push_back("/events/{}/Event_" + std::to_string(event) + ".html");
    // The four numbers left out have no page to check, which makes 55 help pages and, with the six
    // above, 61 paths in each language.
    for (int help = 1; help <= 59; ++help)
        if (help != 41 && help != 45 && help != 46 && help != 47)
            pages.push_back("/help/{}/" + std::to_string(help) + ".html");

    for (const char* language : {"0", "1", "2"})
        for (std::string path : pages) {
            // The loop takes each path by value, so the list keeps its "{}" for the next language.
            path.replace(path.find("{}"), 2, language);
            const auto page = site.page(path);
            ASSERT_TRUE(page) << path;
            // A page missing from languages 1 and 2 would still be served, in English, so being
            // served is not proof enough; the English mark gives the fallback away.
            if (std::string_view(language) != "0")
                EXPECT_THAT(*page, Not(HasSubstr("lang=\"en\""))) << path << " is not translated";
        }
}

} // namespace
