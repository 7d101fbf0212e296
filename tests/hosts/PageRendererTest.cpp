// The host's web view reads pages from outside: what they show and where their links lead, and what it refuses.
#include "hosts/common/PageRenderer.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The page that relative addresses start from: its folder is /help/0/ and its port 9, and the
// expected addresses below follow from both.
constexpr const char* kAddress = "http://127.0.0.1:9/help/0/2.html";

// Lays the page out 600 wide and paints it before reading its words, so tests that need word boxes
// call this first, even where they ignore the texts.
std::vector<std::string> textsOf(PageRenderer& page) {
    page.layOut(600);
    page.paint(1, 4096);
    std::vector<std::string> texts;
    for (const PageWords& words : page.words())
        texts.push_back(words.text);
    return texts;
}

// Returns the first piece containing the text, or null. The pointer leads into the page's own
// words, so use it before the page is laid out again.
const PageWords* find(const PageRenderer& page, std::string_view text) {
    for (const PageWords& words : page.words())
        if (words.text.find(text) != std::string::npos)
            return &words;
    return nullptr;
}

TEST(PageRenderer, APageShowsItsWordsAndItsLinksLeadOnFromIt) {
    PageRenderer page("<html><head><title>Two</title></head><body><h1>Building: resources</h1>"
                      "<p>Farms bring in food.</p><ul><li><a href=\"3.html\">The army</a></li>"
                      "<li><a href=\"/help/0/index.html\">All help pages</a></li></ul></body></html>",
                      kAddress);
    // The title is there as soon as the page is built, before any layout.
    EXPECT_EQ(page.title(), "Two");
    const auto texts = textsOf(page);
    EXPECT_THAT(texts, Contains("Building: resources"));
    EXPECT_THAT(texts, Contains("Farms bring in food."));

    // The first link is relative and replaces 2.html within /help/0/; the second starts with a
    // slash and keeps only the scheme, host and port.
    for (const auto& [words, address] : {std::pair{"The army", "http://127.0.0.1:9/help/0/3.html"},
                                         {"All help pages", "http://127.0.0.1:9/help/0/index.html"}}) {
        const PageWords* link = find(page, words);
        ASSERT_TRUE(link) << words;
        // The link is looked up by a point, as a tap would do it, using the middle of the box that
        // the layout gave its words.
        EXPECT_EQ(page.linkAt(link->box.centre()), address);
    }
    EXPECT_EQ(page.linkAt(find(page, "Farms")->box.centre()), std::nullopt);
    EXPECT_GT(page.height(), 100);
}

// Japanese has no spaces: its lines must still break within the page's width.
TEST(PageRenderer, ALineWithoutSpacesBreaksWithinThePage) {
    std::string text;
    for (int i = 0; i < 80; ++i)
        text += "王国";
    PageRenderer page("<p>" + text + "</p>", kAddress);
    textsOf(page);
    // Without this, a page that lost its text would pass the loop below unchecked.
    ASSERT_FALSE(page.words().empty());
    // One unit over the layout's width of 600 is allowed, for rounding.
    for (const PageWords& words : page.words())
        EXPECT_LE(words.box.x + words.box.width, 600 + 1);
    EXPECT_GT(page.words().size(), 3U);
}

TEST(PageRenderer, NoScriptOfAPageRunsOrShows) {
    PageRenderer page("<p>Shown</p><script>document.write('Written')</script><p onclick=\"x()\">Also</p>", kAddress);
    const auto texts = textsOf(page);
    EXPECT_THAT(texts, Contains("Shown"));
    // The word stands in the script's source as well as in what it would write, so this fails if
    // the script runs and also if its source is shown as text.
    EXPECT_THAT(texts, Not(Contains(HasSubstr("Written"))));
    EXPECT_THAT(texts, Not(Contains(HasSubstr("document"))));
}

TEST(PageRenderer, APageTooLargeOrTooDeepIsRefused) {
    const std::string large(PageRenderer::kLargestPage + 1, 'a');
    std::string deep;
    // Counting from 0 up to and including the limit opens one div more than is allowed.
    for (int i = 0; i <= PageRenderer::kDeepestNesting; ++i)
        deep += "<div>";
    std::string shallow;
    // The paragraph is closed each time, while br and img have no closing tag. If those two
    // counted as open, every round would nest deeper.
    for (int i = 0; i < 1000; ++i)
        shallow += "<p>x</p><br><img src=\"a.png\">";
    EXPECT_THROW(PageRenderer(large, kAddress), PageFault);
    EXPECT_THROW(PageRenderer(deep, kAddress), PageFault);
    EXPECT_NO_THROW(PageRenderer(shallow, kAddress));
}

TEST(PageRenderer, APageAsksForFewPicturesAndSkipsThoseItCannotRead) {
    std::string html;
    for (int i = 0; i < 40; ++i)
        html += "<img src=\"/pictures/" + std::to_string(i) + ".png\">";
    PageRenderer page(html + "<p>After</p>", kAddress);
    // Asserted, because front() below needs a list that is not empty.
    ASSERT_EQ(page.pictures().size(), PageRenderer::kMostPictures);
    EXPECT_EQ(page.pictures().front(), "http://127.0.0.1:9/pictures/0.png");
    const std::string garbage = "not a picture";
    // The bytes are given under the resolved address that the page asked for, and before the
    // layout, which must then do without the picture and still reach the words after it.
    page.givePicture(page.pictures().front(), {reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size()});
    EXPECT_THAT(textsOf(page), Contains("After"));
}

TEST(PageRenderer, ALinkResolvesAgainstItsPage) {
    // An address with a scheme of its own comes back unchanged, file and javascript included:
    // resolving refuses nothing, and PageView decides what opens. "#top" stays on the page, and a
    // leading double slash takes over only the scheme.
    const std::pair<const char*, const char*> cases[] = {
        {"3.html", "http://127.0.0.1:9/help/0/3.html"},
        {"/events/0/Event_1.html", "http://127.0.0.1:9/events/0/Event_1.html"},
        {"#top", "http://127.0.0.1:9/help/0/2.html#top"},
        {"https://elsewhere.example/x", "https://elsewhere.example/x"},
        {"//elsewhere.example/x", "http://elsewhere.example/x"},
        {"file:///etc/passwd", "file:///etc/passwd"},
        {"javascript:alert(1)", "javascript:alert(1)"},
    };
    for (const auto& [link, address] : cases)
        EXPECT_EQ(resolveAddress(kAddress, link), address) << link;
    // The query goes with the page's file name and does not pass to the link.
    EXPECT_EQ(resolveAddress("http://127.0.0.1:9/a/b.html?x=1", "c.html"), "http://127.0.0.1:9/a/c.html");
}

} // namespace

#include "engine/TextLabel.h"
#include "engine/system/Resources.h"
#include "hosts/common/PageView.h"
#include "tests/support/paths/TestPaths.h"

namespace {

std::vector<std::string> labelsOf(const Node& node) {
    std::vector<std::string> texts;
    for (const Node* child : node.descendants())
        if (const auto* label = dynamic_cast<const TextLabel*>(child))
            texts.push_back(label->text());
    return texts;
}

// Only the realm's own pages open; a page that cannot be had or read says so in the frame, in the game's words.
TEST(PageView, ItOpensOnlyPagesOfItsSiteAndSaysWhatWentWrong) {
    setResourceFolders({resourceDir()});
    std::vector<std::string> fetched;
    std::optional<std::string> served;
    // The callback answers within the call, so the labels can be read right after open. It reads
    // served anew each time: empty stands for a page that cannot be had, a string for its
    // contents.
    Ref<PageView> view = make<PageView>(Rect{0, 0, 400, 300}, "http://127.0.0.1:9/",
                                        [&](const std::string& address, const PageView::Answer& answer) {
                                            fetched.push_back(address);
                                            answer(served);
                                        });
    // Port 99 begins with the same characters as the site's port 9, and the address with ".."
    // begins with the whole site, yet both are refused. Only the last address passes, and fails
    // because nothing is served.
    const std::pair<const char*, const char*> cases[] = {
        {"file:///etc/passwd", "does not open here"},
        {"javascript:alert(1)", "does not open here"},
        {"https://elsewhere.example/", "does not open here"},
        {"http://127.0.0.1:99/help/0/1.html", "does not open here"},
        {"http://127.0.0.1:9/../etc/x.html", "does not open here"},
        {"http://127.0.0.1:9/help/0/404.html", "could not be loaded"},
    };
    for (const auto& [address, said] : cases) {
        view->open(address);
        EXPECT_THAT(labelsOf(*view), Contains(HasSubstr(said))) << address;
    }
    // The message alone would not show that a refused address was never asked for; this list does.
    EXPECT_EQ(fetched, std::vector<std::string>{"http://127.0.0.1:9/help/0/404.html"});

    // One div past the nesting limit: this page is fetched, but PageRenderer refuses it, which has
    // a message of its own.
    served = "";
    for (int i = 0; i <= PageRenderer::kDeepestNesting; ++i)
        *served += "<div>";
    view->open("http://127.0.0.1:9/deep.html");
    EXPECT_THAT(labelsOf(*view), Contains(HasSubstr("cannot be shown")));

    served = "<p>Welcome, ruler</p>";
    view->open("http://127.0.0.1:9/help/0/1.html");
    EXPECT_THAT(labelsOf(*view), Contains("Welcome, ruler"));
    EXPECT_THAT(labelsOf(*view), Not(Contains(HasSubstr("cannot be shown"))));
    // The test's reference goes first, so that it no longer holds the view when the frame's
    // objects are released.
    view = nullptr;
    releaseFrameObjects(); // as a frame would, so that this page is gone for the next test
}

// The wheel over a long page scrolls it, and nowhere else.
TEST(PageView, TheWheelScrollsThePageUnderIt) {
    // Sixty-one paragraphs are far more than a frame 300 high can show, so there is room to
    // scroll.
    std::string page = "<p>First line</p>";
    for (int i = 0; i < 60; ++i)
        page += "<p>More</p>";
    Ref<PageView> view = make<PageView>(Rect{100, 100, 400, 300}, "http://127.0.0.1:9/",
                                        [&](const std::string&, const PageView::Answer& answer) { answer(page); });
    view->open("http://127.0.0.1:9/long.html");
    // Looks the label up afresh on each call rather than keeping a pointer across a scroll. A
    // missing line gives -1, which the assertion on top catches.
    const auto firstLine = [&] {
        for (const Node* child : view->descendants())
            if (const auto* label = dynamic_cast<const TextLabel*>(child); label && label->text() == "First line")
                return label->toWorld({}).y;
        return -1.0f;
    };
    const float top = firstLine();
    ASSERT_GT(top, 0);
    // The view spans 100 to 500 across and 100 to 400 up, so this point lies outside it, while
    // 300, 250 is its middle.
    EXPECT_FALSE(PageView::scrollPageAt({50, 50}, -2));
    EXPECT_EQ(firstLine(), top);
    EXPECT_TRUE(PageView::scrollPageAt({300, 250}, -2));
    // World y grows upwards, so reading on down the page lifts its first line.
    EXPECT_GT(firstLine(), top);
    // Back up, and no further than the top.
    EXPECT_TRUE(PageView::scrollPageAt({300, 250}, 50));
    EXPECT_EQ(firstLine(), top);
}

} // namespace
