// The script player's own steps, where they judge what is on the screen.
#include "app/NativeEntry.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "hosts/common/Landmarks.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/Translations.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "scene/GameScene.h"
#include "screens/map/MapLayer.h"
#include "screens/map/balloons/GetResourceUILayer.h"
#include "screens/map/balloons/UI_BuildingCompleteProduction.h"
#include "screens/shared/citymap/OM_Building.h"
#include "widgets/UI_Common.h"
#include "widgets/layout/RowStack.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/text/ExLabelTTF.h"

#include <gmock/gmock.h>

#include <limits>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Script, AnAmountIsFoundWithinItsSpreadAndWithItsText) {
    HeadlessGame game;
    game.play("enter-city");

    // A new kingdom has 5000 gold.
    for (const char* line : {"expect-about 5000 0", "expect-about 4998 2", "expect-about 5003 3"})
        EXPECT_NO_THROW(game.play(line)) << line;

    struct Case {
        const char* line;
        const char* failure;
    };
    for (const auto& [line, failure] : {
             Case{"expect-about 4997 2", "no such amount is on the screen"},
             Case{"expect-about 5000 0 \"/550\"", "no such amount is on the screen"},
             Case{"expect-about 50 0", "no such amount is on the screen"},
             Case{"expect-about 5000", "an argument is missing"},
         }) {
        try {
            game.play(line);
            ADD_FAILURE() << line << " passed";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(failure)) << line;
        }
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST(Script, TheClockMovesOnToTheComingDayAndMinute) {
    // The game first launches at noon on Monday, 2 March 2026.
    constexpr double kLaunch = 1'772'452'800;
    constexpr double kHour = 3600;
    HeadlessGame game;
    const auto hoursOn = [&game] {
        return (static_cast<double>(game.host().getCurrentTimeMills()) / 1000 - kLaunch) / kHour;
    };

    game.play("clock monday 12:00");
    EXPECT_LT(hoursOn(), 0.01) << "the clock already read that minute";
    game.play("clock tuesday 09:30");
    EXPECT_NEAR(hoursOn(), 21.5, 0.01);
    game.play("clock tuesday 09:00");
    EXPECT_NEAR(hoursOn(), 21 + 7 * 24, 0.01);

    // On to a day of the month: that Tuesday is the 10th, later that day; the 3rd has passed, and comes in April.
    game.play("clock 10 09:30");
    EXPECT_NEAR(hoursOn(), 21.5 + 7 * 24, 0.01);
    game.play("clock 10 09:30");
    EXPECT_NEAR(hoursOn(), 21.5 + 7 * 24, 0.01) << "the clock already read that minute";
    game.play("clock 3 06:00");
    EXPECT_NEAR(hoursOn(), 31 * 24 + 18, 0.01);

    for (const char* line : {"clock someday 10:00", "clock friday 25:00", "clock friday 10", "clock friday",
                             "clock 29 10:00", "clock 0 10:00"}) {
        const double before = hoursOn();
        EXPECT_THROW(game.play(line), std::runtime_error) << line;
        EXPECT_EQ(hoursOn(), before) << line;
    }
}

// Of two buttons with one caption, a player taps the one that works: a greyed heal beside the live one, say.
TEST(Script, OfTwoButtonsWithOneCaptionTheOneThatCanBePressedIsFound) {
    HeadlessGame game;
    game.play("enter-city");
    Node* scene = director().runningScene();
    const auto button = [&](float x) {
        UI_Button* made =
            UI_Common::addNewButton(scene, "tButtonTextHeal", ButtonLook::Small, 100, {}, kAnchorCentre, {x, 300});
        made->setButtonText("Twin");
        return made;
    };
    UI_Button* live = button(200);
    UI_Button* dead = button(400);
    const TextPattern twin = TextPattern::literal("Twin");
    EXPECT_EQ(findLabel(twin), dead->getCaption()) << "of equals the last";

    dead->setEnabled(false);
    EXPECT_EQ(findLabel(twin), live->getCaption());
    live->setEnabled(false);
    EXPECT_EQ(findLabel(twin), dead->getCaption()) << "with none live, as before";
}

// A letter's page buttons share one picture, and a disabled one shows another face of it: the tap named by the
// picture is on the button that the step means, live or not, and a disabled one takes it and does nothing.
TEST(Script, APictureNamesItsButtonAlsoWhileItIsDisabled) {
    HeadlessGame game;
    game.play("enter-city");
    Node* scene = director().runningScene();
    std::vector<std::string> pressed;
    const auto button = [&](const char* side, float x) {
        UI_Button* made =
            UI_Common::addButton(scene, "ui_Full_inven_page_btn",
                                 {scene, [&pressed, side] { pressed.emplace_back(side); }}, kAnchorCentre, {x, 300});
        made->setZOrder(100);
        ExLabelTTF* label = ExLabelTTF::labelWithString(side, 20);
        label->setPosition({x, 360});
        scene->addChild(label, 100);
        return made;
    };
    UI_Button* previous = button("Previous", 200);
    UI_Button* next = button("Next", 800);
    struct Case {
        bool previousLive;
        bool nextLive;
        const char* line;
        std::vector<std::string> pressed;
    };
    for (const auto& [previousLive, nextLive, line, wanted] : {
             Case{true, true, "tap-picture ui_Full_inven_page_btn", {"Next"}},
             Case{false, true, "tap-picture ui_Full_inven_page_btn beside \"Previous\"", {}},
             Case{true, false, "tap-picture ui_Full_inven_page_btn", {"Previous"}},
             Case{false, false, "tap-picture ui_Full_inven_page_btn", {}},
         }) {
        SCOPED_TRACE(line);
        previous->setEnabled(previousLive);
        next->setEnabled(nextLive);
        pressed.clear();
        EXPECT_NO_THROW(game.play(std::string(line) + "\nwait 0.5"));
        EXPECT_EQ(pressed, wanted);
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A card's Hire button is tapped beside the hero's name, though the popup's title and a toast say "Hire" nearer to it.
TEST(Script, ATapBesideALabelIsOnTheButtonThatSaysIt) {
    HeadlessGame game;
    game.play("enter-city");
    Node* scene = director().runningScene();
    const auto label = [&](const char* text, Point at) {
        ExLabelTTF* made = ExLabelTTF::labelWithString(text, 20);
        made->setPosition(at);
        scene->addChild(made, 100);
    };
    label("Aldric", {300, 400});
    label("Hire", {640, 420});
    label("Hire: Aldric", {900, 400});
    int pressed = 0;
    UI_Button* button = UI_Common::addNewButton(scene, "tButtonTextHire", ButtonLook::Small, 100,
                                                {scene, [&pressed] { ++pressed; }}, kAnchorCentre, {300, 150});
    button->setButtonText("Hire");
    game.play("tap \"Hire\" beside \"Aldric\"\nwait 0.5");
    EXPECT_EQ(pressed, 1);
}

// Rows of a list with a name at the top and a city's picture button at the foot, the list so scrolled that the third
// row's name shows at the frame's lower edge while its button lies beyond it and the second row's shows above: the
// tap beside or below the name is on the third row's own button, which the list is dragged to show, never on the
// second's.
TEST(Script, APictureBesideARowsLabelIsTheRowsOwnThoughTheFrameHidesIt) {
    constexpr Rect kFrame{300, 150, 600, 400};
    constexpr float kRowHeight = 200;
    for (const char* how : {"beside", "below"}) {
        SCOPED_TRACE(how);
        HeadlessGame game;
        game.play("enter-city");
        std::vector<int> pressed;
        RowStack* rows = RowStack::create(kFrame.width);
        for (int index = 0; index < 4; ++index) {
            auto* row = make<Node>();
            row->setContentSize({kFrame.width, kRowHeight});
            rows->addLeft(row);
            ExLabelTTF* name = ExLabelTTF::labelWithString("Holding " + std::to_string(index), 20);
            name->setPosition({300, 170});
            row->addChild(name);
            UI_Common::addButton(row, "ui_islandselect_Btn", {row, [&pressed, index] { pressed.push_back(index); }},
                                 kAnchorBottomLeft, {20, 10});
        }
        ExClippingScrollLayer* list = ExClippingScrollLayer::addList(director().runningScene(), rows, kFrame);
        list->setZOrder(100);
        // The third row from 0 to 200: its name at 170 inside the frame, whose lower edge is at 150, and its button's
        // middle at about 57, outside it; the first's and the second's buttons show.
        const float scrolled = kFrame.y - 2 * kRowHeight + 50;
        list->setPosition({kFrame.x, scrolled});
        ASSERT_EQ(visiblePictures("ui_islandselect_Btn").size(), 2u);

        game.play(std::string("tap-picture ui_islandselect_Btn ") + how + " \"Holding 2\"\nwait 0.5");
        EXPECT_THAT(pressed, ElementsAre(2));
        EXPECT_GT(list->position().y, scrolled) << "dragged on";
        EXPECT_THAT(game.takeFaults(), IsEmpty());
    }
}

TEST(Script, EnglishTextsStandForTheirTranslations) {
    const Translations korean(1);
    struct Case {
        const char* english;
        const char* shown; // what a label shows in Korean
        const char* other; // what it does not
    };
    for (const auto& [english, shown, other] : {
             Case{"Stone Cutter", "채석장", "성"},
             Case{"Lv.1 Stone Cutter", "Lv.1 채석장", "Lv.2 채석장"},
             Case{"Demolish the Oak Tree?", "참나무을(를) 철거하시겠습니까?", "채석장을(를) 철거하시겠습니까?"},
             Case{"Heroes: 1/3", "영웅: 1/3", "영웅: 1/4"},
             Case{"At the next level:", "다음 레벨:", "현재 레벨:"},
             // A part of a longer name, of a text that a format makes, and the beginning that many texts share.
             Case{"Robber Baron", "도적 남작의 성", "도적 소굴"},
             Case{"plundered Oakhaven", "Dunreach이(가) Oakhaven을(를) 약탈", "Dunreach 정찰"},
             Case{"Premium Points:0", "프리미엄 포인트:0", "프리미엄 포인트:10"},
             Case{"Tip:", "팁: 성은 도시 전체의 성장을 이끕니다.", "성은 도시 전체의 성장을 이끕니다."},
             Case{"Three winters ago", "세 번의 겨울 동안 국경 마을들은 도적들에게 버려져 있었어요.",
                  "팁: 군대보다 정찰병을 먼저 보내세요. 성벽 너머에 무엇이 있는지 알면 전투의 절반은 이긴 셈입니다."},
             // Of two formats that differ in their signs only, the one whose signs the text has.
             Case{"ATK +3%, HP -3%", "공격력 +3%, HP -3%", "공격력 -3%, HP +3%"},
             // A web page's title, and the beginning of a paragraph and of a sentence in it, on the line of the page
             // where the translation begins.
             Case{"The week's jewel sale", "이번 주 보석 세일", "보석 상점"},
             Case{"Every building has a level.", "건물마다 레벨이 있습니다. 업그레이드하면",
                  "업그레이드하면 생산량이나"},
             Case{"Upgrading raises what it makes", "있습니다. 업그레이드하면 생산량이나", "건물마다 레벨이 있습니다."},
         }) {
        const std::optional<TextPattern> pattern = korean(english);
        ASSERT_TRUE(pattern) << english;
        EXPECT_TRUE(pattern->matches(shown)) << english;
        EXPECT_FALSE(pattern->matches(other)) << english;
    }
    EXPECT_TRUE(korean("Stone Cutter")->matches("Stone Cutter")) << "the English does as well, as names stay English";
    EXPECT_FALSE(korean("Holwood")) << "no table says it";
    EXPECT_FALSE(Translations(0)("Stone Cutter")) << "English stands for itself";
    EXPECT_THROW(languageNumbered("xx"), std::runtime_error);
}

TEST(Script, ANewKingdomSpeaksThePhonesLanguage) {
    HeadlessGame game({.language = languageNumbered("ja")});
    game.play("enter-city\ntap-building 3\ntap-building 3\nexpect tButtonTextUpgrade");
    EXPECT_NO_THROW(game.play("expect \"アップグレード\""));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A picture that the pack lacks fails the step during which it was asked for, by name, while a probe for a picture
// that may be absent does not.
TEST(Script, AMissingPictureFailsTheStepThatAskedForIt) {
    HeadlessGame game;
    game.play("enter-city");
    EXPECT_EQ(Sprite::fromFrame("no_such_picture.png", IfMissing::StayQuiet), nullptr);
    EXPECT_NO_THROW(game.play("wait 0.1"));

    EXPECT_EQ(Sprite::fromFrame("no_such_picture.png"), nullptr);
    EXPECT_EQ(Sprite::fromFile("no_such_file.png"), nullptr);
    try {
        game.play("wait 0.1");
        ADD_FAILURE() << "the step passed";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("wait 0.1: missing picture no_such_picture.png"));
        EXPECT_THAT(error.what(), HasSubstr("missing picture no_such_file.png"));
    }
}

// What no step took is handed, when the game ends, to the hook that heard missing pictures before it, which hears
// them again from then on; what a step took is not.
TEST(Script, TheMissingPicturesThatNoStepTookGoBackToTheHookBeforeTheGame) {
    std::vector<std::string> heard;
    const auto before = setMissingPictureHook([&heard](std::string_view name) { heard.emplace_back(name); });
    {
        HeadlessGame game;
        game.play("enter-city");
        Sprite::fromFrame("taken.png");
        EXPECT_THAT(game.takeFaults(), ElementsAre("missing picture taken.png"));
        Sprite::fromFrame("left.png");
        game.restart();
        EXPECT_THAT(heard, IsEmpty()) << "the game hears them while it runs, across a restart";
    }
    EXPECT_THAT(heard, ElementsAre("left.png"));
    Sprite::fromFrame("after.png");
    EXPECT_THAT(heard, ElementsAre("left.png", "after.png"));
    setMissingPictureHook(before);
}

// A full popup dims the whole window and its frame hides what lies under it: the kingdom's name on the HUD is not seen
// while the mail shows, but the resources above the frame are, and once the mail closes the name is seen again.
TEST(Script, WhatAFullPopupsFrameCoversIsNotOnTheScreen) {
    HeadlessGame game;
    game.play("enter-city");
    const TextPattern kingdom = TextPattern::literal("Avenmoor Wealds");
    ASSERT_NE(findLabel(kingdom), nullptr);

    game.play("tap-picture ui_basic_menu_1D_mail");
    game.play("until tTabTitleLetters");
    EXPECT_NE(findLabel(TextPattern::literal("There is no mail here.")), nullptr);
    EXPECT_EQ(findLabel(kingdom), nullptr);
    EXPECT_THROW(game.play("tap \"Avenmoor Wealds\""), std::runtime_error);
    EXPECT_NO_THROW(game.play("expect \"5000\""));

    game.play("back");
    game.play("wait 0.5");
    EXPECT_NE(findLabel(kingdom), nullptr);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A guide's words show as their box starts to pop up; a tap before the box has done so is lost. The script's own taps
// rest half a second after each, which hides that here: a quicker finger shows it.
TEST(Script, AGuidesWordsAreTappedOnceTheyAskForIt) {
    HeadlessGame game;
    game.play("enter-city");
    const auto tapAtOnce = [&game](Point point) {
        const Point at = director().sceneToSurface(point);
        const std::array finger{HostTouch{0, at.x, at.y}};
        nativeTouchesBegin(finger);
        game.wait(0);
        nativeTouchesEnd(finger);
        game.wait(0);
    };
    const Sprite* quests = findPicture("ui_basic_menu_1D_quest.png");
    ASSERT_NE(quests, nullptr);
    tapAtOnce(quests->toWorld(quests->contentSize().centre()));
    game.play("until \"Every quest pays a reward\"");
    const auto shown = game.host().getCurrentTimeMills();
    game.play("until-tap-asked");
    const auto asked = game.host().getCurrentTimeMills();
    EXPECT_GT(asked, shown) << "the box was still popping up";
    EXPECT_LT(asked - shown, 1000);

    tapAtOnce({640, 600});
    game.play("until \"A quest that is done says so\"");
    tapAtOnce({640, 600});
    game.play("wait 1");
    EXPECT_NO_THROW(game.play("expect \"A quest that is done says so\"")) << "a tap too soon moved it on";
    game.play("until-tap-asked\ntap 640 600");
    EXPECT_NO_THROW(game.play("expect-no \"A quest that is done says so\"\nexpect tTitleTextQuest"));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A wide window's scene is 640 points high and a 4:3 one's 720: a point past the edge at either shape fails its step
// rather than tapping nothing.
TEST(Script, ATapPastTheScenesEdgeFailsItsStep) {
    for (const auto& [size, past] :
         {std::pair{SurfaceSize{1280, 720}, "tap 640 700"}, std::pair{SurfaceSize{1024, 768}, "tap 980 300"}}) {
        HeadlessGame game({.size = size});
        game.play("enter-city");
        EXPECT_NO_THROW(game.play("tap 60 320"));
        try {
            game.play(past);
            ADD_FAILURE() << past << " passed at " << size.width << "x" << size.height;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("the point lies outside the scene"));
        }
    }
}

// A battle's report shows as its replay ends, under the result that still plays over it.
TEST(Script, AReplayIsWaitedOnUntilItHasGone) {
    HeadlessGame game;
    game.play("enter-city\ntap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_monster\nwait 4\n"
              "tap-picture Map_Frame_Btn\nwait 2\ntap-picture btn_basicmonsterdungeon\n"
              "until tButtonTextDispatch_Attack\nwait 3\ntap tButtonTextDispatch_Attack\nuntil tButtonTextYes\n"
              "tap tButtonTextYes\nuntil \"Robber Baron\"");
    ASSERT_TRUE(g_GameScene->isAnimationAttack());
    game.play("until-replayed");
    EXPECT_FALSE(g_GameScene->isAnimationAttack());
    EXPECT_NO_THROW(game.play("expect \"Robber Baron\"\nuntil-replayed"));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// A balloon stands on the middle of its building's footprint and bobs up from there: the tap of a step on a building
// falls on the footprint below it, whatever the moment of the bob and however a window rounds the point to a pixel.
TEST(Script, ATapOnABuildingFallsOnItsFootprintClearOfItsBalloon) {
    HeadlessGame game;
    game.play("enter-city");
    const GetResourceUILayer* balloons = nullptr;
    for (Node* node : g_GameScene->descendants())
        if (const auto* layer = dynamic_cast<const GetResourceUILayer*>(node))
            balloons = layer;
    ASSERT_NE(balloons, nullptr);
    const MapLayer* map = g_GameScene->getMapLayer();
    ASSERT_NE(map, nullptr);

    int checked = 0;
    for (const OM_BuildingOfCity& building : *currentCity()->buildings) {
        const UI_BuildingCompleteProduction* balloon = balloons->getBallon(building.id);
        if (!building.display || !balloon || !balloon->isVisible() ||
            currentCity()->getBuilding(building.type) != &building)
            continue;
        const std::optional<Point> tap = placeOfBuilding(static_cast<int>(building.type));
        ASSERT_TRUE(tap);
        EXPECT_TRUE(building.display->isBuildingInArea(map->toLocal(*tap))) << static_cast<int>(building.type);
        float lowest = std::numeric_limits<float>::max();
        for (const Node* node : balloon->descendants())
            if (node->isVisible())
                lowest = std::min(lowest, node->worldBox().y);
        EXPECT_LT(tap->y, lowest - 1) << static_cast<int>(building.type);
        ++checked;
    }
    EXPECT_GT(checked, 0) << "a new city shows a balloon on some building";
}
