// The social popup and the share view on the practice network, and against what the network or a server should never
// hand them.
#include "app/NativeEntry.h"
#include "core/MyGame.h"
#include "engine/render/Image.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/Histories.h"
#include "model/social/OM_FBUserInfo.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/social/UI_FacebookShareView.h"
#include "screens/social/UI_NewFacebookPopup.h"
#include "tables/OM_BaseTable.h"
#include "wire/SFSArray.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// Drives the social popup and the share view in a game that has already signed in to the practice
// network. The fixture signs in before each test; a test then opens the popup and looks up a
// friend's icon by id, or builds a share view from a row of its own. The tests replace the friend
// list, offer empty pictures and odd addresses, and overwrite a row already handed over, then
// check what is kept, shown or refused.
constexpr std::uint64_t kTobin = 700012;

class SocialPopup : public testing::Test {
protected:
    void SetUp() override {
        // The first tap on the picture brings up the prompt to sign in. Waiting for the
        // registration to be sent matters, because openPopup() taps the same picture and expects
        // the friends instead.
        game.play("enter-city\ntap-picture ui_basic_menu_1D_facebook\nuntil tFB_20150327_001\ntap tButtonTextYes\n"
                  "until-sent fb2.e.register\nwait 1");
    }

    void openPopup() { game.play("tap-picture ui_basic_menu_1D_facebook\nuntil \"Elsa Marrow\"\nwait 1"); }
    // Looks only at the direct children of the UI layer and gives null while no popup is open.
    UI_NewFacebookPopup* popup() {
        for (Node* child : g_GameScene->getuiLayer()->children())
            if (auto* found = dynamic_cast<UI_NewFacebookPopup*>(child))
                return found;
        return nullptr;
    }
    // Needs openPopup() first, as the walk starts from the popup's children. It covers the whole
    // tree without stopping, so the last icon with the id wins. Only an icon unit is ever stored
    // in found, which is what makes the static_cast at the end valid.
    UI_NewFacebookFriendIconUnit* icon(std::uint64_t friendId) {
        Node* found = nullptr;
        const std::function<void(Node*)> walk = [&](Node* node) {
            if (auto* unit = dynamic_cast<UI_NewFacebookFriendIconUnit*>(node);
                unit && unit->getFBUser() && unit->getFBUser()->friendId == friendId)
                found = unit;
            for (Node* child : node->children())
                walk(child);
        };
        walk(popup());
        return static_cast<UI_NewFacebookFriendIconUnit*>(found);
    }

    HeadlessGame game;
};

// The host replaces the friend list whenever it answers again; the icons keep what they showed.
TEST_F(SocialPopup, TheIconsKeepTheirFriendsWhenTheHostReplacesTheList) {
    openPopup();
    UI_NewFacebookFriendIconUnit* tobin = icon(kTobin);
    ASSERT_NE(tobin, nullptr);
    // Read before the list is replaced, since the gift further down is looked up by this kingdom.
    const std::int64_t kingdom = tobin->getFBUser()->countryId;
    ASSERT_NE(kingdom, -1);

    nativeOnRequestFB2FriendList(R"({"data":[{"name":"Someone Else","id":"123"}]})");
    // The new list holds one friend with another id, so a count of 1 shows that Tobin has left it.
    ASSERT_EQ(g_User->getFBUserInfoHeader(OM_User::kPlayingFriends)->count(), 1);
    // The same object is expected, not a new icon made for the same friend.
    ASSERT_EQ(icon(kTobin), tobin);
    EXPECT_EQ(tobin->getFBUser()->name, "Tobin Wick");

    // The gift is sent from the old icon after the replacement, so it depends on the friend data
    // that the icon kept.
    game.play("tap \"Tobin Wick\"\nwait 0.5\ntap-picture ui_basic_present.png near ui_Btn_facebook\n"
              "until tFB_20150327_014\ntap tButtonTextYes\nuntil-sent fb2.e.gift\nuntil tFB_20150327_015");
    EXPECT_TRUE(g_Country->isAlreadyGive(kingdom, static_cast<std::int64_t>(kTobin)));
    EXPECT_TRUE(tobin->showsGiftMark());
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST_F(SocialPopup, APictureSmallerThanAPixelIsLeftOut) {
    openPopup();
    UI_NewFacebookFriendIconUnit* tobin = icon(kTobin);
    ASSERT_NE(tobin, nullptr);
    EXPECT_TRUE(tobin->hasPicture()) << "the placeholder the practice network sends";
    // One side of zero is enough for a refusal, whatever the other side is.
    for (const auto& [width, height] : {std::pair{0, 64}, {64, 0}, {0, 0}}) {
        tobin->setPlayerThumbnailImage(std::make_shared<Image>(Image{.width = width, .height = height}));
        EXPECT_FALSE(tobin->hasPicture()) << width << "x" << height;
    }
    // A single pixel is the smallest picture that is accepted.
    tobin->setPlayerThumbnailImage(std::make_shared<Image>(Image::filled(1, 1, {255, 255, 255, 255})));
    EXPECT_TRUE(tobin->hasPicture());
}

// The page comes from the server; only a page of the web is handed to the host.
TEST_F(SocialPopup, OnlyAWebPageIsVisited) {
    openPopup();
    const std::pair<const char*, bool> cases[] = {
        {"https://www.orrimund.example/a", true},  {"http://www.orrimund.example/b", true},
        {"javascript:alert('https://x')", false},  {"file:///etc/passwd", false},
        {"HTTPS://www.orrimund.example/c", false}, {"intent://https://x", false},
    };
    for (const auto& [page, visited] : cases) {
        // Cleared for each case, or a page visited earlier would pass for a visit to a refused
        // one.
        g_MyGame.lastVisitPage.reset();
        const SFSArray pages{Nested(SFSArray{Utf(page), Utf("20000101000000"), Utf("29991231235959"), Int(1)})};
        g_Country->setFBVisitPageHeader(Rows(&pages));
        popup()->selectorVisitFacebookPage();
        EXPECT_EQ(g_MyGame.lastVisitPage.has_value(), visited) << page;
    }
}

// One case for the share view: the name becomes part of the test's name, and shown tells whether
// the view should accept the address.
struct ShareAddress {
    std::string name;
    std::string address;
    bool shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShareAddress. A failure then prints the address.
void PrintTo(const ShareAddress& share, std::ostream* out) {
    *out << share.address;
}

// SocialPopup already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ShareView : public SocialPopup, public testing::WithParamInterface<ShareAddress> {};

// Any scheme but the web's could run or read something on the device; a web address somewhere inside it is not one.
TEST_P(ShareView, IsShownOnlyForAnAddressThatBeginsAsAWebPage) {
    // The leading 1 is the moment's id, by which the history is asked below; the address comes
    // last.
    const SFSArray share{Int(1), Int(3), Int(0), Int(5), Int(22), Utf(GetParam().address)};
    UI_FacebookShareView* view = UI_FacebookShareView::allocUI_FacebookShareView(Row(&share), 0);
    // A refused address still yields a view; isShowOK() is what tells the two apart.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->isShowOK(), GetParam().shown);
    EXPECT_EQ(isExistFacebookShareViewHistory(1), !GetParam().shown) << "a refused moment counts as seen";
}

INSTANTIATE_TEST_SUITE_P(Addresses, ShareView,
                         testing::Values(ShareAddress{"Https", "https://www.orrimund.example/moment", true},
                                         ShareAddress{"Http", "http://www.orrimund.example/moment", true},
                                         ShareAddress{"Script", "javascript:alert('https://x')", false},
                                         ShareAddress{"File", "file:///data/https://x", false},
                                         ShareAddress{"Capitals", "Https://www.orrimund.example/moment", false},
                                         ShareAddress{"None", "", false}),
                         [](const auto& info) { return info.param.name; });

// The row the view was opened with may be gone by then; Share reads the table's own.
TEST_F(SocialPopup, ShareReadsTheMomentFromTheTablesByItsId) {
    UI_FacebookShareView* view = nullptr;
    {
        SFSArray opened{Int(1), Int(3), Int(0), Int(5), Int(22), Utf("https://www.orrimund.example/moment")};
        view = UI_FacebookShareView::allocUI_FacebookShareView(Row(&opened), 0);
        g_GameScene->addChild(view);
        // Overwritten while the view is open and destroyed at the end of the block, so a view
        // still reading this row could not find the moment it was opened with.
        opened = SFSArray{Int(-7), Utf("freed"), Int(0), Int(0), Int(0), Utf("")};
    }
    ASSERT_TRUE(view->isShowOK());
    view->selectorShare();
    game.play("until \"Come and stand with us!\"\ntap \"Share\"\n"
              "until-sent fb.share.reward");
    EXPECT_EQ(getFacebookShareMomentHistory(), -1) << "shared, so no longer waiting";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

} // namespace
