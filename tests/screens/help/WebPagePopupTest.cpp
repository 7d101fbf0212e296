/*
 * Opens the help, customer service and forum popups in a headless game and holds them against the
 * page view that the host lays over them. A test first puts the page addresses in the base string
 * table, then asks the scene or a popup's own factory for the popup, lets game time pass and
 * searches the running scene by type for what came of it. One test follows the pages from the
 * address to the view and on to the closing; the other uses addresses that lead to no web page and
 * expects neither frame nor view.
 */
#include "core/Globals.h"
#include "hosts/common/PageView.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "screens/help/UI_CSForWebView.h"
#include "screens/help/UI_ForumForWebView.h"
#include "screens/help/UI_HelpForWebView.h"
#include "tables/Settings.h"
#include "tests/support/Tables.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// Row ids in the base string table, under which nameThePages stores the base address of each kind
// of page.
enum StringId { HelpPages = 1, CustomerService = 12, Forum = 13 };

class WebPagePopup : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }
    void TearDown() override { EXPECT_THAT(game.takeFaults(), IsEmpty()); }

    static void nameThePages(std::string_view help, std::string_view service, std::string_view forum) {
        // A string_view need not end in a null, so each one is copied to a std::string first;
        // these temporaries last until installTable returns, which keeps the c_str pointers good
        // for the whole call.
        installTable(Table::BaseString, {{HelpPages, std::string(help).c_str()},
                                         {CustomerService, std::string(service).c_str()},
                                         {Forum, std::string(forum).c_str()}});
    }

    template <class T>
    static std::vector<T*> shown() {
        // The match is by dynamic type, so asking for UI_HelpBase also finds the frames of classes
        // derived from it.
        std::vector<T*> found;
        for (Node* node : director().runningScene()->descendants())
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        return found;
    }

    HeadlessGame game;
};

} // namespace

// The host's view lies exactly over the frame's content area and shows the page that the popup asked for.
TEST_F(WebPagePopup, EachPageLiesOverItsFrameAndOpensItsAddress) {
    nameThePages("http://127.0.0.1/help", "http://127.0.0.1/cs", "http://127.0.0.1/forum");
    // The language number becomes a folder of the address, which is why each expected address has
    // a 2 after its base.
    g_User->setLanguageType(2);
    const auto open = [&](auto show) {
        show();
        game.wait(0.5);
        const auto views = shown<PageView>();
        // A null pointer stands for no view as well as for two or more, so a view left over from
        // the page before fails the check just as a missing one does.
        return views.size() == 1 ? views.front() : nullptr;
    };
    struct Case {
        std::function<void()> show;
        std::string address;
    };
    for (const Case& page : {Case{[] { g_GameScene->showHelpForWebView(33); }, "http://127.0.0.1/help/2/33.html"},
                             Case{[] { g_GameScene->showCSForWebView(); }, "http://127.0.0.1/cs/2/index.html"},
                             Case{[] { g_GameScene->showForumForWebView(); }, "http://127.0.0.1/forum/2/index.html"}}) {
        PageView* view = open(page.show);
        ASSERT_TRUE(view) << page.address;
        EXPECT_EQ(view->address(), page.address);
        const auto frames = shown<UI_HelpBase>();
        ASSERT_EQ(frames.size(), 1U) << page.address;
        // The frame and the view are found separately, and position and size are compared apart,
        // each within 1.
        const Rect content = frames.front()->contentArea();
        const Rect area = view->boundingBox();
        EXPECT_NEAR(area.x, content.x, 1) << page.address;
        EXPECT_NEAR(area.y, content.y, 1) << page.address;
        EXPECT_NEAR(area.width, content.width, 1) << page.address;
        EXPECT_NEAR(area.height, content.height, 1) << page.address;
    }
    // The next page takes the place of the last, and the view goes with its popup.
    g_GameScene->hideHelp();
    game.wait(0.5);
    EXPECT_THAT(shown<PageView>(), IsEmpty());
    EXPECT_THAT(shown<UI_HelpBase>(), IsEmpty());
}

// Without an address on the web, or a kingdom for the forum, no popup opens: no empty frame is left to close.
TEST_F(WebPagePopup, APopupWithoutAPageOnTheWebOpensNothing) {
    // An empty address, two schemes that are not the web's, and a host without a scheme: the last
    // shows that the scheme is required, not filled in.
    for (std::string_view address : {"", "file:///etc", "javascript:alert(1)", "127.0.0.1/help"}) {
        nameThePages(address, address, address);
        EXPECT_EQ(UI_HelpForWebView::allocUI_HelpForWebView(33), nullptr) << address;
        EXPECT_EQ(UI_CSForWebView::allocUI_CSForWebView(), nullptr) << address;
        EXPECT_EQ(UI_ForumForWebView::allocUI_ForumForWebView(), nullptr) << address;
        // The forum is asked for through the scene too, where a refusal must leave nothing in the
        // tree.
        g_GameScene->showForumForWebView();
        game.wait(0.5);
        EXPECT_THAT(shown<UI_HelpBase>(), IsEmpty()) << address;
        EXPECT_THAT(shown<PageView>(), IsEmpty()) << address;
    }
}
