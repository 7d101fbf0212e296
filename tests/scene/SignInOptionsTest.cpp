/*
 * Signs out through the option pages by tapping their buttons, and checks that a question comes
 * first. Each page is placed in the scene after the host has been given its signed-in state, and
 * the answer's effect is read from the host or the user.
 */
#include "core/Globals.h"
#include "scene/GameScene.h"
#include "screens/options/pages/UI_OptionUnitGoogleService.h"
#include "screens/options/pages/UI_OptionUnitSocial.h"
#include "tests/scene/SceneTest.h"
#include "widgets/layout/Layout.h"

using testing::IsEmpty;
using testing::SizeIs;

using SignInOptions = SceneTest;

TEST_F(SignInOptions, SigningOutOfGameServicesAsksFirstAndWaitsForTheHost) {
    enterGame();
    host.signedInToGameServices = true;
    auto* page = place(scene, UI_OptionUnitGoogleService::allocUI_OptionUnitGoogleService("", false), kAnchorCentre,
                       windowCentre());

    // The question is read before it is answered.
    tapButton("tOption_SignOut_GoogleService");
    wait(0.5);
    tapButton("tButtonTextNo");
    EXPECT_THAT(takeCalls("gsLogOut"), IsEmpty());
    tapButton("tOption_SignOut_GoogleService");
    wait(0.5);
    tapButton("tButtonTextYes");
    EXPECT_THAT(takeCalls("gsLogOut"), SizeIs(1));

    // The host only recorded the request, so the test ends the session itself and then has the
    // page change its button.
    host.signedInToGameServices = false;
    page->changeLoginButtonString();
    tapButton("tOption_SignIn_GoogleService");
    EXPECT_EQ(alertText(), "");
}

TEST_F(SignInOptions, LeavingTheSocialNetworkForgetsTheFriends) {
    enterGame();
    host.accessToken = "token";
    // Without this entry the list would be empty from the start and the last check would prove
    // nothing.
    g_User->getFBUserGiftHeader()->addNew();
    place(scene, UI_OptionUnitSocial::allocUI_OptionUnitSocial("", false), kAnchorCentre, windowCentre());

    tapButton("tOption_SignOut");
    EXPECT_EQ(alertText(), getStringForIPhone("tST_20151015_002"));
    wait(0.5);
    tapButton("tButtonTextYes");

    EXPECT_TRUE(g_User->getFBUserGiftHeader()->empty());
}
