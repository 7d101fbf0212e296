/*
 * Checks the web page layer against a fake host that writes down each call to show or hide a view.
 * A page is opened by its address and a rectangle, or a help page's address is built from the
 * user, the country and the settings, and the recorded calls or the address are then compared. The
 * host is made before the layer in each test, as it is where the calls arrive.
 */
#include "core/Format.h"
#include "core/Globals.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "screens/shared/popups/UI_WebViewLayer.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tests/support/FakeHost.h"
#include "tests/support/Tables.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

class WebHost : public FakeHost {
    // The overrides are private yet still run, because virtual calls go by the base class's
    // access. The last flag is not written down.
    void showWebView(int x, int y, int width, int height, std::string_view address, bool) override {
        calls.push_back(formatText("show %d %d %d %d %s", x, y, width, height, address));
    }
    void hideWebView() override { calls.emplace_back("hide"); }
    void hideWebView2() override { calls.emplace_back("hide2"); }
};

} // namespace

TEST(WebView, ThePageIsPlacedInPixelsAndGoesWithItsLayer) {
    WebHost host;
    // At a scale of 2 the rectangle 10, 20, 300, 400 reaches the host as 20, 40, 600, 800.
    gfScaleForClipping = 2;
    UI_WebViewLayer* layer = UI_WebViewLayer::openWebPage({10, 20, 300, 400}, "http://b/2/7.html");
    layer->onEnter();
    layer->onExit();
    EXPECT_THAT(host.calls, ElementsAre("show 20 40 600 800 http://b/2/7.html", "hide", "hide2"));
}

TEST(WebView, AnAddressThatIsNoWebPageOpensNothing) {
    for (const char* address : {"B/2/7.html", "file:///etc/passwd", "javascript:alert(1)", "", "HTTP:/x"}) {
        // A fresh host for each address keeps the calls of one from being counted against the
        // next.
        WebHost host;
        UI_WebViewLayer::openWebPage({10, 20, 300, 400}, address);
        EXPECT_THAT(host.calls, testing::IsEmpty()) << address;
    }
}

TEST(WebView, NoNameCanAddToTheQueryOfAHelpPage) {
    FakeHost host;
    OM_User::newInstance()->setAccount("a&b");
    g_User->setRecentZoneID(3);
    ensure(g_Country).name = "East & West=1";
    installTable(Table::BaseString, {{static_cast<int>(BaseStringId::HelpPage), "B"}});

    setSetting(Setting::WebHelp, 0);
    EXPECT_EQ(UI_WebViewLayer::makeHelpPageURL(7), "B/0/7.html");
    setSetting(Setting::WebHelp, 1);
    // Escaping turns & into %26, a space into %20 and = into %3D, so "East & West=1" stays one
    // value and begins no parameter of its own. The middle of the address is left unchecked.
    EXPECT_THAT(UI_WebViewLayer::makeHelpPageURL(7), AllOf(StartsWith("B_PHP/7.php?LID=a%26b&LANG=0&MODEL=Model%20"),
                                                           EndsWith("&ZoneID=3&CountryName=East%20%26%20West%3D1")));
}

// The page keeps what its popup gave it to call when it has loaded and when it is to close, each in its place.
TEST(WebView, ThePageKeepsItsHandlersInTheirPlaces) {
    WebHost host;
    std::vector<std::string> heard;
    const auto hear = [&heard](const char* what) {
        return MenuHandler::untargeted([&heard, what] { heard.emplace_back(what); });
    };
    UI_WebViewLayer* layer =
        UI_WebViewLayer::openWebPage({0, 0, 10, 10}, "http://b/1.html", hear("closed"), hear("loaded"));
    layer->getLoadFinishedHandler()();
    layer->getCloseHandler()();
    // The order is turned round here: setSender takes the handler for loading first, while
    // openWebPage takes the one for closing first. The empty second argument clears the old close
    // handler instead of keeping it.
    layer->setSender(hear("loaded again"), {});
    layer->getLoadFinishedHandler()();
    EXPECT_FALSE(layer->getCloseHandler());
    EXPECT_THAT(heard, ElementsAre("loaded", "closed", "loaded again"));
}
