#include "core/Globals.h"
#include "core/Slots.h"
#include "engine/TextLabel.h"
#include "scene/GameScene.h"
#include "tests/scene/SceneTest.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/dialogs/UI_CustomAlert.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using DialogTest = SceneTest;

TEST_F(DialogTest, ASecondAlertReplacesTheFirst) {
    const int children = scene->childCount();
    scene->showAlert("first");
    scene->showAlert("second");
    EXPECT_EQ(alertText(), "second");
    EXPECT_EQ(scene->childCount(), children + 1);

    tapButton("tButtonTextClose");
    EXPECT_FALSE(scene->isPopupOpened());
}

TEST_F(DialogTest, OneHideEndsTheSpinnerHoweverManyAskedForIt) {
    OrrimundLayer::showSpinner();
    OrrimundLayer::showSpinner();
    g_nShowSpinnerCount = 2;
    EXPECT_FALSE(scene->isPopupOpened());

    scene->hideSpinner();
    EXPECT_FALSE(scene->isSpinnerShown());
    EXPECT_EQ(g_nShowSpinnerCount, 0);
}

TEST_F(DialogTest, TheBackKeyPeelsTheDialogsOffWithoutAnsweringThem) {
    enterGame();
    int answers = 0;
    const MenuHandler answer{scene, [&] { ++answers; }};
    scene->showConfirmWithTitle("Title", makeNode({200, 100}), answer, answer);
    scene->showQuestion("Really?", answer);

    pressBack();
    EXPECT_FALSE(scene->getAlert());
    EXPECT_TRUE(scene->getConfirmWithTitle());
    pressBack();
    EXPECT_FALSE(scene->getConfirmWithTitle());
    EXPECT_THAT(takeCalls("exit"), IsEmpty());
    pressBack();
    EXPECT_THAT(takeCalls("exit"), SizeIs(1));
    EXPECT_EQ(answers, 0);
}

TEST_F(DialogTest, InATutorialTheBackKeyOnlyAsksToExit) {
    g_bNewTutorial = true;
    scene->showAlert("stays");
    pressBack();
    EXPECT_EQ(alertText(), "stays");
    EXPECT_THAT(takeCalls("exit"), SizeIs(1));
}

TEST_F(DialogTest, AnErrorCodeIsShownInTheRangeOfItsSource) {
    enterGame();
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { scene->show99General(5); }, "800005"},
        {[&] { scene->showCheckInfoWithErrorCode_ForAttackCity(2); }, "troops have changed"},
        {[&] { scene->showCheckInfoWithErrorCode_ForAttackCity(3); }, "800003"},
        {[&] { scene->showConnectionLost(3); }, "was lost. (ecode=600003)"},
        {[&] { scene->showConnectionFail_OnJoinServerComplete(4, true); }, "later.\n(eCode=700004)"},
        {[&] { scene->showConnectionFailWithErrorCode(6); }, "server. (ecode=800006)"},
    };
    for (const auto& [fail, text] : cases) {
        fail();
        EXPECT_THAT(alertText(), HasSubstr(text));
    }
}

TEST_F(DialogTest, TheRatingPromptWaitsForEnoughPlayAndRemembersTheAnswer) {
    setPreferenceConfig(Preference::RatingCollections, 99);
    scene->showRating();
    EXPECT_FALSE(scene->getAlert());

    setPreferenceConfig(Preference::RatingCollections, 100);
    scene->showRating();
    pressBack();
    tapButton("kButtonText_Rate_NotToday");
    scene->showRating();
    EXPECT_FALSE(scene->getAlert());

    setPreferenceConfig(Preference::RatingConstructions, 10);
    scene->showRating();
    wait(0.5); // read before it is answered
    tapButton("kButtonText_Rate_Go");
    EXPECT_THAT(takeCalls("openURL"), SizeIs(1));
    scene->showRating();
    EXPECT_FALSE(scene->getAlert());
}

TEST_F(DialogTest, AnotherLoginPanelIsNotTakenForTheProgressBar) {
    scene->hideFullPopupOptionForLogin(); // without any panel
    scene->showLoginNetworkStatus();
    EXPECT_TRUE(scene->isShowNetworkStatusMode());
    EXPECT_FALSE(scene->getUILoginProgress());

    g_nDownloadPercent = 42;
    scene->refreshNetworkStatusLabel();
    const auto nodes = scene->childByTag(SceneChildTag::kLoginScreen)->descendants();
    EXPECT_THAT(dynamic_cast<TextLabel&>(*nodes.back()).text(), HasSubstr("42%"));
}

TEST_F(DialogTest, WithoutItsLayersTheSceneDoesNothing) {
    const int children = scene->childCount();
    scene->changeSplash();
    scene->setGettingUI(1);
    scene->removeGetResourceUIAll();
    scene->resetNormalUI(1);
    scene->showGuideForNewLandAttack(1);
    g_Country.reset();
    scene->cleanVisitCountryInfo();
    EXPECT_EQ(scene->getMainMenuBarHeight() + scene->getResourceBarHeight(), 0);
    EXPECT_EQ(scene->childCount(), children);
}

TEST_F(DialogTest, TheQuestionsAboutSavedKingdomsSurviveASignOut) {
    scene->onLocalPlayerAuthenticationChanged(false, "", "");
    scene->loadDataConfirm_LoginEntry2();
    EXPECT_FALSE(scene->getConfirmWithTitle());

    scene->saveDataConfirm();
    EXPECT_EQ(alertText(), "Save this kingdom to the account ?");
    tapButton("tButtonTextNo");
    EXPECT_FALSE(g_User->getCheckLinkPrivateAccountFlag());
}

TEST_F(DialogTest, AnotherKingdomIsLoadedOnlyPastItsWarningAndTheTypedWord) {
    enterGame();
    const auto textsOf = [](Node* node) {
        std::string texts;
        for (Node* each : node->descendants())
            if (const auto* label = dynamic_cast<TextLabel*>(each))
                texts += label->text() + "\n";
        return texts;
    };
    g_User->setPrivateAccountInfo_ForLoadConfirm("ada@example.org");
    scene->loadDataConfirm_LoginEntry();
    ASSERT_TRUE(scene->getConfirmWithTitle());
    const std::string first = textsOf(scene->getConfirmWithTitle());
    EXPECT_THAT(first, HasSubstr("The account ada@example.org (Tessily) has another kingdom. Load it?"));
    EXPECT_THAT(first, HasSubstr("Unless it is saved to an account, the kingdom on this device will be lost."));

    tapButton("tButtonTextConfirm");
    UI_ConfirmWithTitle* second = scene->getConfirmWithTitle();
    ASSERT_TRUE(second);
    EXPECT_THAT(textsOf(second),
                HasSubstr("To load the kingdom of ada@example.org in place of this one, type CONFIRM."));
    EXPECT_FALSE(second->getConfirmButton()->isEnabled());

    // Turned down, once read, nothing is asked again and the kingdom stays.
    wait(0.5);
    tapButton("tButtonTextCancel");
    EXPECT_FALSE(scene->getConfirmWithTitle());
    EXPECT_THAT(takeSent("login.entry.j"), IsEmpty());
}
