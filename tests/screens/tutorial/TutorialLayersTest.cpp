// The tutorial's overlay and focus layers over the live city, driven one command at a time as a script would.
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/quests/OM_ScriptInterpreter.h"
#include "scene/GameScene.h"
#include "screens/tutorial/Tutorial_FocusLayer.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "tests/support/paths/TestPaths.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Looks only at the scene's direct children and gives the first whose dynamic type is Layer or
// derives from it, or null when there is none. The scene keeps the ownership.
template <class Layer>
Layer* layerOf(const Node* scene) {
    for (Node* child : scene->children())
        if (auto* layer = dynamic_cast<Layer*>(child))
            return layer;
    return nullptr;
}

// Drives the layers straight through their methods, with a script header made by hand, so that a
// test decides when each command happens. Every test runs once for each surface size listed at the
// end.
class TutorialLayers : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game{{.size = GetParam()}};
    Tutorial_Text* text = nullptr;
    Tutorial_FocusLayer* focus = nullptr;

    // The layers are found in g_GameScene, so the city has to be entered first. The ASSERT stops a
    // test before it can use a null layer.
    void SetUp() override {
        game.play("enter-city");
        text = layerOf<Tutorial_Text>(g_GameScene);
        focus = layerOf<Tutorial_FocusLayer>(g_GameScene);
        ASSERT_TRUE(text && focus);
        // An empty header is enough for most tests: the layers read and write its fields, such as
        // focusPoint and paused, and without one startFocusAnimation shows no arrow.
        g_ScriptHeader = std::make_unique<OM_ScriptHeader>();
        text->setVisible(true);
        focus->setVisible(true);
    }
    // Runs before the game member is destroyed, so the header and the guide number a test set by
    // hand are gone before the game is taken down.
    void TearDown() override {
        g_ScriptHeader.reset();
        g_nQuestGuide = -1;
    }

    // Files the picture under the surface's size, for example tutorial/1280x720/speech_box.png, so
    // that the runs for the two sizes do not overwrite each other.
    void shot(const std::string& name) {
        const std::filesystem::path folder =
            std::filesystem::path(outputDir()) / "tutorial" /
            (std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
        // Creates the missing parents too, and is no error when the folder is already there.
        std::filesystem::create_directories(folder);
        game.saveScreenshot(folder / (name + ".png"));
    }

    static std::string said(std::string_view key) { return getStringForIPhone_Table_DBFirst(key, "ScriptText"); }
};

Rect boxOf(const Node* node) {
    return node->worldBox();
}

// Allows half a unit on each edge for rounding: with an outer box starting at 0, an inner one
// starting at -0.4 counts as inside and one at -0.6 does not.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// --- Speech boxes ---

TEST_P(TutorialLayers, TheSpeechBoxIsCentredWithTheGuideBesideItsWords) {
    // The half second lets the pop-in finish; before that the box is still scaled down and its
    // measures would be too small.
    text->showBoxText(7, 8, "8100_01");
    game.wait(0.5);
    const Node* box = text->childByTag(103);
    ASSERT_TRUE(box);
    const Rect window{{}, windowSize()};
    EXPECT_NEAR(box->worldBox().centre().x, window.centre().x, 1);
    EXPECT_NEAR(box->worldBox().centre().y, window.centre().y, 1);
    EXPECT_TRUE(inside(boxOf(box), window)) << "the box fits the window";
    EXPECT_EQ(text->opacity(), 125) << "the city is dimmed behind it";

    const TextLabel* words = findLabel(TextPattern::literal(said("kText_8100_01")));
    const Sprite* guide = findPicture("char_infoexplain");
    ASSERT_TRUE(words && guide);
    // The guide's right edge, its x plus its width, may touch the left edge of the words but not
    // pass it.
    EXPECT_LE(boxOf(guide).x + boxOf(guide).width, boxOf(words).x) << "the guide stands left of the words";
    shot("speech_box");

    text->hideBoxText();
    EXPECT_FALSE(text->childByTag(103));
    EXPECT_EQ(text->opacity(), 0);
}

// A box that follows another only renews its words; the first one pops in whole.
TEST_P(TutorialLayers, OnlyTheWordsPopInWhenABoxFollowsAnother) {
    text->showBoxText(0, 0, "8100_01");
    // Short enough to catch the pop-in halfway, while the scale is still under 1.
    game.wait(0.05);
    EXPECT_LT(text->childByTag(103)->scale(), 1) << "the first box pops in with its guide";

    // Set by hand, since no script runs here to note that a box is already up. With the flag set,
    // the second showBoxText must leave the box at full scale and animate only its first child,
    // which holds the words.
    g_ScriptHeader->textBoxShown = true;
    text->showBoxText(0, 0, "8100_01");
    game.wait(0.05);
    const Node* box = text->childByTag(103);
    EXPECT_EQ(box->scale(), 1) << "the guide stands still";
    EXPECT_LT(box->children().front()->scale(), 1) << "the words pop in";
}

TEST_P(TutorialLayers, AFacedBoxOverlapsItsPictureAndStandsAloneWithoutOne) {
    text->showBoxFText(0, 1, "8100_01");
    game.wait(0.5);
    const Sprite* face = findPicture("BigBG/image_1.png");
    const TextLabel* words = findLabel(TextPattern::literal(said("kText_8100_01")));
    ASSERT_TRUE(face && words);
    // Measures from the picture's right edge to the left edge of the words. If the picture ends at
    // 300, the words must start before 350; a negative gap, where they overlap, passes as well.
    EXPECT_LT(boxOf(words).x - boxOf(face).x - boxOf(face).width, 50) << "the box starts under the picture";
    shot("speech_box_picture");

    // There is no picture 99, so the layer has to show the words alone and drop the earlier face.
    // The fault list must then hold exactly one entry, naming the file that was asked for.
    text->showBoxFText(0, 99, "8100_01");
    game.wait(0.5);
    EXPECT_FALSE(findPicture("BigBG/image_99.png"));
    EXPECT_TRUE(findLabel(TextPattern::literal(said("kText_8100_01")))) << "the words show without the picture";
    EXPECT_THAT(game.takeFaults(), testing::ElementsAre("missing picture BigBG/image_99.png"));
}

// --- Captions ---

TEST_P(TutorialLayers, ACaptionSitsOnTheFootOfTheScreenAndATapEndsItOnlyOnceShown) {
    // A tap 0.1 seconds in comes during the fade-in and must be ignored. By 1.3 seconds the
    // caption is fully shown, though its hold of 3000 is far from over, so the second goNextBGText
    // ends it at once, pane included.
    text->showBGText(810001, 3000);
    game.wait(0.1);
    text->goNextBGText();
    EXPECT_TRUE(text->childByTag(100)) << "too early to end by a tap";
    game.wait(1.2);
    const Node* pane = text->childByTag(104);
    ASSERT_TRUE(pane);
    // The y axis grows upwards, so a box at y 0 stands on the bottom edge of the screen.
    EXPECT_NEAR(boxOf(pane).y, 0, 1);
    EXPECT_NEAR(boxOf(pane).centre().x, windowSize().width / 2, 1);
    EXPECT_TRUE(inside(boxOf(text->childByTag(100)), boxOf(pane)));
    shot("caption");

    text->goNextBGText();
    EXPECT_FALSE(text->childByTag(100));
    EXPECT_FALSE(text->childByTag(104));
}

TEST_P(TutorialLayers, ACaptionEndsByItselfAfterItsFadesAndHold) {
    // With no hold only the two fades are left. The checks at 1.9 and 2.2 seconds bracket the end,
    // so fades that get noticeably shorter or longer fail here.
    text->showBGText(810001, 0);
    game.wait(1.9);
    EXPECT_TRUE(text->childByTag(100));
    game.wait(0.3);
    EXPECT_FALSE(text->childByTag(100));
}

TEST_P(TutorialLayers, TheTwoBlockCaptionStandsAtTheHeadOneBlockUnderTheOther) {
    // The background comes first and gets 1.1 seconds to fade in, so that the caption is measured
    // over a finished picture.
    text->showBG(1);
    game.wait(1.1);
    text->showBGText(810001, 810002, 2000);
    game.wait(0.6);
    const Node* first = text->childByTag(100);
    const Node* second = text->childByTag(104);
    ASSERT_TRUE(first && second);
    // A box's top is its y plus its height. On a window 720 high the first block's top lies at
    // 710, and the second block's top meets the first one's bottom.
    EXPECT_NEAR(boxOf(first).y + boxOf(first).height, windowSize().height - 10, 1);
    EXPECT_NEAR(boxOf(second).y + boxOf(second).height, boxOf(first).y, 1);
    shot("caption_head");
}

// --- Backgrounds ---

TEST_P(TutorialLayers, ABackgroundCoversTheWindowFromItsTopAndCrossFadesIntoTheNext) {
    text->showBG(1);
    game.wait(1.1);
    const Sprite* first = findPicture("BigBG/bg_tutorial_1.jpg");
    ASSERT_TRUE(first);
    const Rect window{{}, windowSize()};
    // The arguments are the other way round from the speech box's check: here the window has to
    // lie within the picture, which may stick out past it.
    EXPECT_TRUE(inside(window, boxOf(first))) << "covers the window";
    EXPECT_NEAR(boxOf(first).y + boxOf(first).height, window.height, 1) << "its top on the top of the screen";
    const Node* skip = findPicture("bg_skip");
    ASSERT_TRUE(skip);
    EXPECT_NEAR(boxOf(skip).x + boxOf(skip).width, window.width - 8, 1);
    shot("background");

    // The two fades overlap. Half a second in, the old picture must still be there; at 1.1 seconds
    // it must be removed, not merely transparent, since findPicture no longer finds it.
    text->showBG(2);
    game.wait(0.5);
    EXPECT_TRUE(findPicture("BigBG/bg_tutorial_1.jpg")) << "still fading out";
    game.wait(0.6);
    EXPECT_FALSE(findPicture("BigBG/bg_tutorial_1.jpg"));
    EXPECT_TRUE(findPicture("BigBG/bg_tutorial_2.jpg"));
    EXPECT_TRUE(text->childByTag(102));

    text->hideBG();
    game.wait(1.1);
    EXPECT_FALSE(findPicture("BigBG/bg_tutorial_2.jpg"));
    EXPECT_FALSE(findPicture("bg_skip"));
}

TEST_P(TutorialLayers, AMissingBackgroundShowsNothingAndPicturesNeedABackground) {
    text->showBG(77);
    game.wait(1.1);
    EXPECT_FALSE(findPicture("BigBG/bg_tutorial_77.jpg"));
    EXPECT_THAT(game.takeFaults(), testing::ElementsAre("missing picture BigBG/bg_tutorial_77.jpg"));
    // Picture 1 does exist, as the faced box shows, so its absence here comes from the failed
    // background and not from a missing file.
    text->showImage(1, {});
    EXPECT_FALSE(findPicture("BigBG/image_1.png")) << "no background to lay it on";
}

TEST_P(TutorialLayers, APictureLiesInTheBackgroundsCornerAndFadesByPercent) {
    text->showBG(5);
    game.wait(1.1);
    const Sprite* letter = findPicture("BigBG/bg_tutorial_5.png");
    ASSERT_TRUE(letter);
    // This background is not stretched over the window as the first one is; it keeps the map's
    // scale, so its corners may lie away from the screen's edges.
    EXPECT_FLOAT_EQ(letter->scale(), static_cast<float>(gfScaleForTmxMap * gfMultiply));
    text->showImage(2, {});
    text->showLetterText(810001, 0x3A2410);
    const Sprite* image = findPicture("BigBG/image_2.png");
    ASSERT_TRUE(image);
    // The corner of a background of that size centred on the screen.
    const Size shown = letter->scaledSize();
    // With a window 1280 by 720 and a background shown at 800 by 600, the image's right edge lies
    // at (1280 + 800) / 2 = 1040 and its bottom at (720 - 600) / 2 = 60.
    EXPECT_NEAR(boxOf(image).x + boxOf(image).width, (windowSize().width + shown.width) / 2, 1);
    EXPECT_NEAR(boxOf(image).y, (windowSize().height - shown.height) / 2, 1);
    EXPECT_TRUE(text->childByTag(500));
    shot("letter");

    // Percent becomes a 0 to 255 opacity with the fraction cut off: 50 percent of 255 is 127.5,
    // which gives 127.
    text->setImageOpacity(2, 50);
    EXPECT_EQ(image->opacity(), 127);
    text->hideImage(2);
    EXPECT_FALSE(text->childByTag(503));
}

// --- The fill ---

TEST_P(TutorialLayers, TheFillFadesInOverHalfASecondAndOutOverOne) {
    // At 0.25 seconds the fade must be under way, neither at its start nor at its end; at 0.55 it
    // must have reached full opacity.
    text->fillOn(0xFFFFFF);
    game.wait(0.25);
    EXPECT_GT(text->opacity(), 0);
    EXPECT_LT(text->opacity(), 255);
    game.wait(0.3);
    EXPECT_EQ(text->opacity(), 255);
    EXPECT_EQ(text->color(), (Color3B{255, 255, 255}));
    text->fillOff();
    game.wait(1.05);
    EXPECT_EQ(text->opacity(), 0);
}

TEST_P(TutorialLayers, AReplayedFillJumpsToItsEnd) {
    // A paused header marks a replay. The opacity is checked without any wait, so fillOn and
    // fillOff must set their final values within the call instead of starting a fade.
    g_ScriptHeader->paused = true;
    text->fillOn(0);
    EXPECT_EQ(text->opacity(), 255);
    text->fillOff();
    EXPECT_EQ(text->opacity(), 0);
}

// Work timed for one command moves the script on only while that command is still the current one.
TEST_P(TutorialLayers, AFadeThatEndsAfterTheScriptMovedOnLeavesItAlone) {
    for (const bool movedOn : {true, false}) {
        SCOPED_TRACE(movedOn ? "moved on" : "still waiting");
        g_nQuestGuide = 5000;
        g_ScriptHeader = std::make_unique<OM_ScriptHeader>();
        // Loads the real script 5000, then sets the current command by hand. The checks on the
        // count and on the keyword make the test stop early if the script's table changes and
        // index 3 is no longer the TAP.
        g_ScriptHeader->scriptNumber = 5000;
        g_ScriptHeader->guidance = Guidance::QuestGuide;
        g_ScriptHeader->setDataWithScriptName("kScript_5000");
        ASSERT_EQ(g_ScriptHeader->commandList.count(), 6);
        OM_Script* tap = g_ScriptHeader->commandList.at(3);
        ASSERT_TRUE(tap->is("TAP"));
        // A TAP waits for the player, so with nobody tapping only the end of the fill can move the
        // script on.
        g_ScriptHeader->currentScript = tap;

        text->fillOn(0);
        // Raising the counter alone stands for the script having moved on. The current command
        // stays the same object, so the test shows that the counter decides, not the command.
        if (movedOn)
            ++g_ScriptHeader->commandCounter;
        // Outlasts the fill's half second, so its end has come in both rounds.
        game.wait(0.6);
        if (movedOn) {
            ASSERT_TRUE(g_ScriptHeader);
            EXPECT_EQ(g_ScriptHeader->currentScript, tap);
        } else {
            EXPECT_FALSE(g_ScriptHeader) << "the fill's end ran the rest of the script";
        }
    }
}

// Skip jumps to the pictures' end; the fade that the skipped picture had begun moves nothing on when it ends.
TEST_P(TutorialLayers, SkipGoesToTheBackgroundsEndAndTheSkippedFadeLeavesTheScriptThere) {
    g_nQuestGuide = 5000;
    g_ScriptHeader->scriptNumber = 5000;
    g_ScriptHeader->guidance = Guidance::QuestGuide;
    // Each command takes five tokens, a keyword and four values. The loop below steps by five, so
    // the 20 tokens give BGON at 0, BGTEXT at 5, BGOFF at 10 and TAP at 15.
    const std::vector<std::string> tokens{"BGON",  "1", "0", "0", "0", "BGTEXT", "810001", "3000", "0", "0",
                                          "BGOFF", "0", "0", "0", "0", "TAP",    "0",      "0",    "0", "0"};
    for (int index = 0; index < static_cast<int>(tokens.size()); index += 5)
        g_ScriptHeader->commandList.addNode(std::make_unique<OM_Script>(tokens, index));
    g_ScriptHeader->currentScript = g_ScriptHeader->commandList.at(0);

    // The header stands at BGON while the picture and the caption are started by hand, which
    // leaves both with unfinished work when skip is pressed.
    text->showBG(1);
    text->showBGText(810001, 3000);
    // Well inside the picture's fade-in of about a second, so its end is still to come after the
    // skip.
    game.wait(0.3);
    ASSERT_TRUE(text->skipButton());
    text->selectorSkipBG(text->skipButton());
    EXPECT_TRUE(g_ScriptHeader->currentScript->is("BGOFF"));
    EXPECT_FALSE(text->childByTag(100)) << "the caption goes at once";
    EXPECT_FALSE(text->skipButton());

    // Long enough for both the skipped fade-in and the fade-out begun by BGOFF to end. If both
    // moved the script on, it would pass the TAP as well and run out; standing at the TAP proves
    // that just one did. The header is checked first because a finished script drops it.
    game.wait(1.2);
    ASSERT_TRUE(g_ScriptHeader);
    EXPECT_TRUE(g_ScriptHeader->currentScript && g_ScriptHeader->currentScript->is("TAP"))
        << "only the picture's fade-out moved the script on";
    EXPECT_FALSE(findPicture("BigBG/bg_tutorial_1.jpg"));
}

// --- Arrows ---

struct ArrowSide {
    // In degrees, turning clockwise: at 0 the arrow lies right of the point, at 90 under it, at
    // 180 left of it and at 270 over it.
    int angle;
    Point offset; // of the arrow's centre from the point, in arrow lengths
};

TEST_P(TutorialLayers, AnArrowStandsOnTheSideOfItsAngleAndPointsAtThePoint) {
    const Point at = Point(windowSize().width / 2, windowSize().height / 2);
    for (const ArrowSide side :
         {ArrowSide{0, {0.5, 0}}, ArrowSide{90, {0, -0.5}}, ArrowSide{180, {-0.5, 0}}, ArrowSide{270, {0, 0.5}}}) {
        SCOPED_TRACE(side.angle);
        // Takes the arrow of the round before away, so that findPicture can only find the one just
        // started.
        focus->hideFocus();
        focus->startFocusAnimation(at, false, side.angle);
        const Sprite* arrow = findPicture("ui_tutorial_arrow_right.png");
        ASSERT_TRUE(arrow);
        // The unturned width, so it is the arrow's length at every angle. With a length of 100 and
        // the point at (640, 360), angle 90 puts the arrow's centre at (640, 310) and its tip on
        // the point.
        const float length = arrow->contentWidth();
        EXPECT_NEAR(arrow->position().x, at.x + side.offset.x * length, 0.5);
        EXPECT_NEAR(arrow->position().y, at.y + side.offset.y * length, 0.5);
        EXPECT_EQ(arrow->rotation(), side.angle);
        EXPECT_EQ(g_ScriptHeader->focusPoint, at) << "the touch button goes where the arrow points";
    }
}

TEST_P(TutorialLayers, CodesWithoutAnElementPointAtTheCornerFromBelow) {
    // F34 has no element to point at. The arrow still appears, as the layer's only child, and the
    // focus point falls back to (0, 0).
    focus->showFocus(Tutorial_FocusLayer::Element, false, 0, 0, "F34");
    ASSERT_EQ(focus->children().size(), 1U);
    const Node* arrow = focus->children().front();
    EXPECT_EQ(arrow->rotation(), 90);
    EXPECT_EQ(g_ScriptHeader->focusPoint, Point());
    // F82 gives 62, its digits less 20, but F21 gives -1 and not 1, so the subtraction does not
    // hold for every code.
    EXPECT_EQ(Tutorial_FocusLayer::getFocusNumber("F82"), 62);
    EXPECT_EQ(Tutorial_FocusLayer::getFocusNumber("F21"), -1);
}

TEST_P(TutorialLayers, AMainMenuFocusPointsDownAtTheButton) {
    // The arrow stands over the button, as angle 270 does in the test of the four sides, and the
    // focus point must equal the scene's own position for button 3.
    focus->showFocus(Tutorial_FocusLayer::MainMenu, false, 0, 3, "");
    game.wait(0.6);
    const Sprite* arrow = findPicture("ui_tutorial_arrow_right.png");
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->rotation(), 270);
    EXPECT_EQ(g_ScriptHeader->focusPoint, g_GameScene->getFocusMainMenuPosition(3));
    shot("arrow_main_menu");
}

// Each tap arrow calls its own caller back, even when another has been shown since.
TEST_P(TutorialLayers, EachTapArrowCallsItsOwnCallerBackOnce) {
    const Point at = Point(windowSize().width / 2, windowSize().height / 2);
    // The callbacks write to this list by reference, so they must run during the waits of this
    // test and not after it.
    std::vector<std::string> heard;
    // One callback takes the arrow and the other takes nothing; showAFocus accepts both forms. The
    // first must be handed the arrow's sprite, since its removal is left to the caller.
    focus->showAFocus(0, 3, {g_GameScene, [&](Node* arrow) {
                                 heard.push_back("first");
                                 EXPECT_TRUE(dynamic_cast<Sprite*>(arrow));
                             }});
    focus->showAFocus(1, 0, {g_GameScene, [&] { heard.push_back("second"); }});
    game.wait(0.3);
    shot("arrow_tap");
    // Brings the total to 0.9 seconds, by which both arrows have called back. The order of the
    // list shows that the second did not replace the first one's caller.
    game.wait(0.6);
    EXPECT_THAT(heard, testing::ElementsAre("first", "second"));
    EXPECT_EQ(focus->children().size(), 2U) << "an arrow with a caller leaves its removal to it";

    // This arrow has no caller, so its end clears the whole layer, including the two left standing
    // above. The list staying at two entries shows that those do not call back a second time as
    // they go.
    focus->startFocusAnimation(at, true, 0);
    game.wait(0.9);
    EXPECT_THAT(focus->children(), testing::IsEmpty()) << "one without a caller clears the layer";
    EXPECT_EQ(heard.size(), 2U);
}

TEST_P(TutorialLayers, NoArrowWithoutAScriptButTheQuickQuestArrowNeedsNone) {
    // Without a header startFocusAnimation must do nothing, while the quick quest's arrow appears
    // all the same. TearDown resets the header again, which does no harm on an empty pointer.
    g_ScriptHeader.reset();
    focus->startFocusAnimation({100, 100}, false, 0);
    EXPECT_FALSE(findPicture("ui_tutorial_arrow_right.png"));
    focus->startFocusAnimationForQuickQuestGuide({100, 100}, 180);
    const Sprite* arrow = findPicture("ui_tutorial_arrow_right.png");
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->rotation(), 180);
}

TEST_P(TutorialLayers, TheQuestGuidesLabelStandsOverTheQuestButton) {
    g_nQuestGuide = 5000;
    focus->startQuestGuide();
    game.wait(0.1);
    const TextLabel* label = findLabel(TextPattern::fromFormat(getStringForIPhone("tString_RecommendQuestGuide")));
    ASSERT_TRUE(label);
    const Point button = g_GameScene->getFocusMainMenuPosition(3);
    // The label's bottom edge must be level with the button's point or above it, and the whole
    // label must still fit in the window.
    EXPECT_GE(boxOf(label).y, button.y);
    EXPECT_TRUE(inside(boxOf(label), {{}, windowSize()}));
    shot("quest_guide_label");
    g_nQuestGuide = -1;
}

// A wide 16:9 surface and a squarer 4:3 one, so that the layout checks hold for both shapes. Each
// TEST_P above runs once per entry.
INSTANTIATE_TEST_SUITE_P(Screens, TutorialLayers, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
