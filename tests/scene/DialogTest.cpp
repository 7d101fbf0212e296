/*
 * Checks how the scene's alerts, confirmations, spinner and tooltip replace or close one another,
 * what the back key does to them, and which text an error code ends in. The later half, built on
 * DialogFormsTest, compares overloads: a dialog is shown through its typed form and again through
 * its form over plain numbers, its first button is pressed each time, and the two DialogSeen
 * records have to be equal. Between dialogs the fixture hides whatever is open, since a leftover
 * would be read as the next dialog.
 */
#include "core/Globals.h"
#include "core/Slots.h"
#include "engine/Director.h"
#include "engine/TextLabel.h"
#include "scene/GameScene.h"
#include "screens/shared/popups/UI_HelpBase.h"
#include "tables/Settings.h"
#include "tests/scene/SceneTest.h"
#include "tests/support/Tables.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/dialogs/UI_CustomAlert.h"
#include "widgets/help/UI_HelpSimpleDesc.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/text/ExLabelTTF.h"

#include <algorithm>
#include <functional>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using DialogTest = SceneTest;

TEST_F(DialogTest, ASecondAlertReplacesTheFirst) {
    const int children = scene->childCount();
    scene->showAlert("first");
    scene->showAlert("second");
    EXPECT_EQ(alertText(), "second");
    // Two calls add one child, because the second alert takes the first one's place instead of
    // lying over it.
    EXPECT_EQ(scene->childCount(), children + 1);

    // Closing the second alert leaves no popup, so the first was dropped and does not come back.
    tapButton("tButtonTextClose");
    EXPECT_FALSE(scene->isPopupOpened());
}

TEST_F(DialogTest, OneHideEndsTheSpinnerHoweverManyAskedForIt) {
    OrrimundLayer::showSpinner();
    OrrimundLayer::showSpinner();
    // The count is set by hand, as if two requests were waiting. One hide has to bring it to 0,
    // not down to 1.
    g_nShowSpinnerCount = 2;
    EXPECT_FALSE(scene->isPopupOpened());

    scene->hideSpinner();
    EXPECT_FALSE(scene->isSpinnerShown());
    EXPECT_EQ(g_nShowSpinnerCount, 0);
}

TEST_F(DialogTest, TheBackKeyPeelsTheDialogsOffWithoutAnsweringThem) {
    enterGame();
    int answers = 0;
    // The same handler sits behind both buttons of the confirmation and behind the question, so
    // any answer given by the back key would raise the count.
    const MenuHandler answer{scene, [&] { ++answers; }};
    scene->showConfirmWithTitle("Title", makeNode({200, 100}), answer, answer);
    scene->showQuestion("Really?", answer);

    // The question was opened last and goes first, then the confirmation. Just the third press,
    // with no dialog left, reaches the host as a call to exit.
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
    // Outside a tutorial this press would close the alert; here it goes straight to the exit popup
    // and the alert stays.
    pressBack();
    EXPECT_EQ(alertText(), "stays");
    EXPECT_THAT(takeCalls("exit"), SizeIs(1));
}

TEST_F(DialogTest, AnErrorCodeIsShownInTheRangeOfItsSource) {
    enterGame();
    // Most sources add their code to a base of their own: 3 from a lost connection reads 600003, 4
    // from joining a server 700004, 6 from a failed login 800006. An attack's code 2 has a
    // sentence of its own, while its code 3 falls back to 800003. The cases need no closing
    // between them, as a new alert replaces the last.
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
    // 99 collections are one short of what the prompt asks for; at 100 it opens.
    setPreferenceConfig(Preference::RatingCollections, 99);
    scene->showRating();
    EXPECT_FALSE(scene->getAlert());

    setPreferenceConfig(Preference::RatingCollections, 100);
    scene->showRating();
    // The back key must leave this prompt open, for the tap on the next line fails the test if it
    // finds no such button.
    pressBack();
    tapButton("kButtonText_Rate_NotToday");
    scene->showRating();
    EXPECT_FALSE(scene->getAlert());

    // "Not today" silences the prompt for the collections, but ten constructions bring it back.
    // After "Go" neither count opens it again.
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
    // The status panel sits under the login screen's tag, where the progress bar could also be
    // looked for, so the getter has to check what kind of node it finds.
    EXPECT_FALSE(scene->getUILoginProgress());

    g_nDownloadPercent = 42;
    scene->refreshNetworkStatusLabel();
    const auto nodes = scene->childByTag(SceneChildTag::kLoginScreen)->descendants();
    // The status text is expected as the last descendant of the panel. Casting to a reference
    // throws if that node is no TextLabel, so a changed layout fails the test here.
    EXPECT_THAT(dynamic_cast<TextLabel&>(*nodes.back()).text(), HasSubstr("42%"));
}

TEST_F(DialogTest, WithoutItsLayersTheSceneDoesNothing) {
    const int children = scene->childCount();
    scene->changeSplash();
    scene->setGettingUI(1);
    scene->removeGetResourceUIAll();
    scene->resetNormalUI(1);
    scene->showGuideForNewLandAttack(1);
    // Dropping the country first makes the next call run with a null g_Country.
    g_Country.reset();
    scene->cleanVisitCountryInfo();
    EXPECT_EQ(scene->getMainMenuBarHeight() + scene->getResourceBarHeight(), 0);
    EXPECT_EQ(scene->childCount(), children);
}

TEST_F(DialogTest, TheQuestionsAboutSavedKingdomsSurviveASignOut) {
    scene->onLocalPlayerAuthenticationChanged(false, "", "");
    // With nobody signed in, this step opens no confirmation, while the question about saving
    // below is still asked.
    scene->loadDataConfirm_LoginEntry2();
    EXPECT_FALSE(scene->getConfirmWithTitle());

    scene->saveDataConfirm();
    EXPECT_EQ(alertText(), "Save this kingdom to the account ?");
    tapButton("tButtonTextNo");
    EXPECT_FALSE(g_User->getCheckLinkPrivateAccountFlag());
}

TEST_F(DialogTest, AnotherKingdomIsLoadedOnlyPastItsWarningAndTheTypedWord) {
    enterGame();
    // Joins the text of each label in a dialog, one to a line, so that a sentence can be looked
    // for without knowing which label holds it.
    const auto textsOf = [](Node* node) {
        std::string texts;
        for (Node* each : node->descendants())
            if (const auto* label = dynamic_cast<TextLabel*>(each))
                texts += label->text() + "\n";
        return texts;
    };
    // The account has to be set before the dialog opens, because the first question names it.
    g_User->setPrivateAccountInfo_ForLoadConfirm("ada@example.org");
    scene->loadDataConfirm_LoginEntry();
    ASSERT_TRUE(scene->getConfirmWithTitle());
    const std::string first = textsOf(scene->getConfirmWithTitle());
    EXPECT_THAT(first, HasSubstr("The account ada@example.org (Tessily) has another kingdom. Load it?"));
    EXPECT_THAT(first, HasSubstr("Unless it is saved to an account, the kingdom on this device will be lost."));

    tapButton("tButtonTextConfirm");
    // Confirming the first dialog opens the second, so the pointer is fetched again; the earlier
    // one must not be used after the tap.
    UI_ConfirmWithTitle* second = scene->getConfirmWithTitle();
    ASSERT_TRUE(second);
    EXPECT_THAT(textsOf(second),
                HasSubstr("To load the kingdom of ada@example.org in place of this one, type CONFIRM."));
    // Nothing has been typed yet, so the button that would load the other kingdom is still
    // disabled.
    EXPECT_FALSE(second->getConfirmButton()->isEnabled());

    // Turned down, once read, nothing is asked again and the kingdom stays.
    wait(0.5);
    tapButton("tButtonTextCancel");
    EXPECT_FALSE(scene->getConfirmWithTitle());
    EXPECT_THAT(takeSent("login.entry.j"), IsEmpty());
}

// What a dialog shows, and what its first button hands to its handler.
struct DialogSeen {
    std::string texts;
    std::vector<std::string> captions;
    // The defaults of tag, info and answers stand for a dialog whose button was not pressed or did
    // not reach its handler.
    int zOrder = 0;
    int tag = kNoTag;
    // Compared by address: both forms have to hand over the very same object.
    const Tracked* info = nullptr;
    int answers = 0;

    // Defaulted, so each field takes part, and a field added later is compared without further
    // work. It needs a place in PrintTo() too, or a difference in it will not show in the failure.
    bool operator==(const DialogSeen&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup and prints the record with it when a
// comparison fails.
void PrintTo(const DialogSeen& seen, std::ostream* out) {
    *out << "z " << seen.zOrder << ", tag " << seen.tag << ", " << seen.answers << " answers, buttons";
    for (const std::string& caption : seen.captions)
        *out << " [" << caption << "]";
    *out << ":\n" << seen.texts;
}

// Each test passes its calls to seen(), directly or through expectSame(). Handlers made by
// answer() write into last_, which seen() clears before the dialog opens and copies once its
// button has been pressed.
class DialogFormsTest : public DialogTest {
protected:
    DialogFormsTest() { enterGame(); }

    // Shows the dialog, then presses its first button.
    DialogSeen seen(const std::function<void()>& show) {
        // Without this, a dialog whose button does nothing would seem to have the previous
        // dialog's answer.
        last_ = {};
        show();
        // An alert is preferred when both kinds are open. The cast gives the two branches one
        // common pointer type.
        Node* dialog = scene->getAlert() ? static_cast<Node*>(scene->getAlert()) : scene->getConfirmWithTitle();
        // The answer count stays 0 here, so expectSame() fails even when neither form shows a
        // dialog and the two records are equal.
        if (!dialog)
            return {.texts = "none"};
        DialogSeen shown{.zOrder = dialog->zOrder()};
        UI_Button* first = nullptr;
        for (Node* node : dialog->descendants()) {
            // Buttons without a caption are passed over: they are neither listed nor pressed.
            if (auto* button = dynamic_cast<UI_Button*>(node); button && button->getCaption()) {
                shown.captions.push_back(button->getCaption()->text());
                // Keeps the first captioned button in the order of descendants(); later ones add
                // just their captions.
                first = first ? first : button;
            } else if (const auto* label = dynamic_cast<TextLabel*>(node)) {
                shown.texts += label->text() + "\n";
            }
        }
        if (first) {
            wait(0.5); // a popup takes no touch at once after the previous tap, which may have opened it
            // Touches are given in surface pixels while the caption's box is in scene coordinates,
            // so the centre is converted first.
            const Point pixels = director().sceneToSurface(first->getCaption()->worldBox().centre());
            director().handleTouch(TouchPhase::Began, {0, pixels.x, pixels.y});
            director().handleTouch(TouchPhase::Ended, {0, pixels.x, pixels.y});
        }
        // Read after the touch has ended, when the handler has filled last_.
        shown.tag = last_.tag;
        shown.info = last_.info;
        shown.answers = last_.answers;
        // Both kinds are hidden whether or not the tap closed them, so the next call does not find
        // this dialog.
        scene->hideAlert();
        scene->hideConfirmWithTitle();
        return shown;
    }

    // A handler that notes what its button carries.
    MenuHandler answer() {
        // The handler captures the fixture, so it must not run after the test has ended.
        return {scene, [this](Node* sender) {
                    ++last_.answers;
                    last_.tag = tagOf(sender);
                    last_.info = buttonInfoOf(sender).as<Node>();
                }};
    }

    // One dialog shown in two ways; the name tells in a failure which pair differed.
    struct Case {
        std::string_view name;
        std::function<void()> typed;
        std::function<void()> numbered;
    };

    void expectSame(const std::vector<Case>& cases) {
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            const DialogSeen typed = seen(each.typed);
            // Two forms that both ignore their button would compare equal, so at least one answer
            // is required before the comparison.
            EXPECT_GT(typed.answers, 0);
            EXPECT_EQ(seen(each.numbered), typed);
        }
    }

    template <class T>
    std::ptrdiff_t shown() const {
        // Counts nodes of T or of a class derived from it, at any depth of the scene.
        return std::ranges::count_if(scene->descendants(),
                                     [](Node* node) { return dynamic_cast<T*>(node) != nullptr; });
    }

    DialogSeen last_;
};

TEST_F(DialogFormsTest, EachAlertOverPlainNumbersShowsTheTypedAlert) {
    Node* info = makeNode();
    scene->addChild(info);
    // Shared by the pairs that carry both a tag and an info, so that the numbers passed beside
    // them, 6 and info, are the same.
    const AlertOptions tagged{.tag = 6, .info = info};
    // In the forms over numbers, 3 has to give what AlertKind::TryAgain gives and 2 what
    // AlertKind::Download gives. The 0 before that 2 is the flag that keeps the tooltip.
    expectSame({
        {"yes, no, aligned",
         [&] {
             scene->showAlert("A", AlertButtons::yesNo(answer(), answer()), {Align::Left, 6, info});
         },
         [&] { scene->showAlert("A", Align::Left, scene, answer(), answer(), 6, info); }},
        {"yes, no", [&] { scene->showAlert("A", AlertButtons::yesNo(answer(), answer()), tagged); },
         [&] { scene->showAlert("A", scene, answer(), answer(), 6, info); }},
        {"yes, no, tag", [&] { scene->showAlert("A", AlertButtons::yesNo(answer(), answer()), {.tag = 6}); },
         [&] { scene->showAlert("A", scene, answer(), answer(), 6); }},
        {"yes, no, aligned, tag",
         [&] {
             scene->showAlert("A", AlertButtons::yesNo(answer(), answer()), {Align::Right, 6});
         },
         [&] { scene->showAlert("A", Align::Right, scene, answer(), answer(), 6); }},
        {"one named button",
         [&] {
             scene->showAlert("A", AlertButtons::named({{"tButtonTextOK", answer()}}), {.align = Align::Centre});
         },
         [&] { scene->showAlert("A", Align::Centre, "tButtonTextOK", scene, answer()); }},
        {"two named buttons",
         [&] {
             // Neither call passes options, so this pair also compares the tag and info that the
             // two forms use by default.
             scene->showAlert("A", AlertButtons::named({{"tButtonTextOK", answer()}, {"tButtonTextNo", answer()}}));
         },
         [&] { scene->showAlert("A", "tButtonTextOK", "tButtonTextNo", scene, answer(), answer()); }},
        {"of a kind", [&] { scene->showAlert("A", AlertKind::TryAgain, answer(), tagged); },
         [&] { scene->showAlert("A", 3, scene, answer(), 6, info); }},
        {"close, tag", [&] { scene->showAlert("A", AlertKind::Close, answer(), {.tag = 6}); },
         [&] { scene->showAlert("A", scene, answer(), 6); }},
        {"of a kind, keeping the tooltip", [&] { scene->showAlert("A", AlertKind::Download, answer(), tagged); },
         [&] { scene->showAlert("A", 0, 2, scene, answer(), 6, info); }},
    });

    // Only a non-zero flag takes the tooltip away.
    const auto tooltips = [&] {
        return std::ranges::count_if(scene->descendants(),
                                     [](Node* node) { return dynamic_cast<UI_HelpSimpleDesc*>(node) != nullptr; });
    };
    for (const int hideTooltip : {0, 1}) {
        scene->showHelpForSimpleDesc("Tip", "", {}, {});
        ASSERT_EQ(tooltips(), 1);
        scene->showAlert("A", hideTooltip, 0, scene, answer(), 0, {});
        // A flag of 0 leaves 1 - 0 = 1 tooltip, a flag of 1 leaves none.
        EXPECT_EQ(tooltips(), 1 - hideTooltip);
        // The round with flag 0 leaves its tooltip open; unless it is hidden, the next round would
        // not start with exactly one.
        scene->hideHelpSimpleDesc();
    }
}

TEST_F(DialogFormsTest, EachConfirmationOverPlainNumbersShowsTheTypedConfirmation) {
    Node* info = makeNode();
    scene->addChild(info);
    // Makes a new node for each call, so that no two dialogs are given the same content.
    const auto content = [] { return makeNode({200, 100}); };
    expectSame({
        {"close flag, z order",
         [&] {
             // The 0 and the 9 of the other form are closeButton = false and the z order. The next
             // pair leaves closeButton at its default where the numbered call passes 1.
             scene->showConfirmWithTitle("T", content(), answer(), answer(), {.closeButton = false, .info = info}, 9);
         },
         [&] { scene->showConfirmWithTitle("T", 0, content(), scene, answer(), answer(), info, 9); }},
        {"close flag", [&] { scene->showConfirmWithTitle("T", content(), answer(), answer(), {.info = info}); },
         [&] { scene->showConfirmWithTitle("T", 1, content(), scene, answer(), answer(), info); }},
        {"with the close button",
         [&] { scene->showConfirmWithTitle("T", content(), answer(), answer(), {.closeButton = true, .info = info}); },
         [&] { scene->showConfirmWithTitle("T", content(), scene, answer(), answer(), info); }},
        {"two texts",
         [&] {
             scene->showConfirmWithTitle("T", content(), answer(), answer(),
                                         {.closeButton = false,
                                          .confirmTextKey = "tButtonTextYes",
                                          .cancelTextKey = "tButtonTextNo",
                                          .info = info});
         },
         [&] {
             // In this form the two text keys come before the close flag, the confirming one
             // first.
             scene->showConfirmWithTitle("T", "tButtonTextYes", "tButtonTextNo", 0, content(), scene, answer(),
                                         answer(), info);
         }},
    });

    // The named texts are the buttons' captions; the other forms keep the usual ones.
    const DialogSeen named = seen([&] {
        scene->showConfirmWithTitle("T", "tButtonTextYes", "tButtonTextNo", 0, content(), scene, answer(), answer(),
                                    info);
    });
    // ElementsAre also fixes the order and the number: confirm, then cancel, and no third
    // captioned button.
    EXPECT_THAT(named.captions,
                testing::ElementsAre(getStringForIPhone("tButtonTextYes"), getStringForIPhone("tButtonTextNo")));
    EXPECT_EQ(named.info, info);
    EXPECT_THAT(
        seen([&] { scene->showConfirmWithTitle("T", 0, content(), scene, answer(), answer(), {}); }).captions,
        testing::ElementsAre(getStringForIPhone("tButtonTextConfirm"), getStringForIPhone("tButtonTextCancel")));
}

// Whatever else an alert closes, no page is left under it: a help page, the forum or the share view would still be
// there once the alert is answered. Only the forms that name the tooltip take it away.
TEST_F(DialogFormsTest, EveryAlertTakesTheWebViewAwayAndTheTooltipOnlyWhereItsFormSays) {
    // The web view opened below takes its address from this table entry.
    installTable(Table::BaseString, {{static_cast<int>(BaseStringId::HelpPage), "http://127.0.0.1/help"}});
    // Hides the fixture's own Case: here a form is checked against an expected effect, not against
    // a second form.
    struct Case {
        std::string_view name;
        std::function<void()> show;
        bool closesTooltip;
    };
    const Case cases[] = {
        {"yes, no", [&] { scene->showAlert("A", scene, answer(), answer(), 6); }, false},
        {"yes, no, aligned", [&] { scene->showAlert("A", Align::Left, scene, answer(), answer(), 6); }, false},
        {"one named button", [&] { scene->showAlert("A", Align::Centre, "tButtonTextOK", scene, answer()); }, false},
        {"two named buttons",
         [&] { scene->showAlert("A", "tButtonTextOK", "tButtonTextNo", scene, answer(), answer()); }, false},
        {"question", [&] { scene->showQuestion("A", answer()); }, false},
        {"of a kind", [&] { scene->showAlert("A", 3, scene, answer(), 6, {}); }, true},
        {"typed kind", [&] { scene->showAlert("A", AlertKind::Download, answer()); }, true},
        {"close, tag", [&] { scene->showAlert("A", scene, answer(), 6); }, true},
        {"text alone", [&] { scene->showAlert("A"); }, true},
        {"keeping the tooltip", [&] { scene->showAlert("A", 0, 2, scene, answer(), 6, {}); }, false},
        {"hiding the tooltip", [&] { scene->showAlert("A", 1, 2, scene, answer(), 6, {}); }, true},
        {"content node",
         [&] {
             scene->showAlertWithContentNode(makeNode({200, 100}));
         },
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The page and the tooltip are opened anew for each case, as the alert before has closed
        // at least the page.
        scene->showHelpForWebView(1);
        scene->showHelpForSimpleDesc("Tip", "", {}, {});
        // The tooltip is open as well, so a count of 1 also shows that UI_HelpSimpleDesc is not
        // counted as a UI_HelpBase.
        ASSERT_EQ(shown<UI_HelpBase>(), 1);
        each.show();
        ASSERT_TRUE(scene->getAlert());
        EXPECT_EQ(shown<UI_HelpBase>(), 0);
        EXPECT_EQ(shown<UI_HelpSimpleDesc>(), each.closesTooltip ? 0 : 1);
        scene->hideAlert();
        // Needed after the forms that keep the tooltip, which would otherwise still be there in
        // the next case.
        scene->hideHelpSimpleDesc();
        EXPECT_FALSE(scene->isPopupOpened());
    }
}
