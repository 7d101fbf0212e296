/*
 * Drives the options popup in a headless game with taps, drags and scripted steps, then checks the
 * widgets, the stored preferences and what reached the realm. Controls are found through the text
 * beside them: a row's name gives a height, and a control of the wanted class at that height is
 * the one used. The popup must therefore be open before a lookup, and lookups are repeated after a
 * restart.
 */
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/local/AccountRecords.h"
#include "scene/GameScene.h"
#include "screens/options/OptionMode.h"
#include "screens/options/pages/UI_OptionOnOffUnit.h"
#include "screens/options/pages/UI_OptionUnitGoogleService.h"
#include "screens/options/pages/UI_OptionUnitLanguage.h"
#include "screens/options/pages/UI_OptionUnitSocial.h"
#include "screens/options/pages/UI_OptionUnitWorld.h"
#include "screens/shared/popups/UI_ConfirmInputPopup.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/menus/ExSlider.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Options : public testing::Test {
protected:
    // This runs after the test's body while the game member still exists, so a fault recorded at
    // any step fails the test even if its own expectations held.
    void TearDown() override { EXPECT_THAT(game.takeFaults(), IsEmpty()); }

    void openInGame() {
        game.play("enter-city");
        g_GameScene->showFullPopupOption(OptionMode::FromKingdom);
        game.wait(0.1);
    }

    // The content's centre is in the node's own coordinates. Converting it to world coordinates
    // gives taps their target and lets nodes under different parents be compared.
    static Point centreOf(const Node* node) { return node->toWorld(node->contentSize().centre()); }

    // The node of this class that is most nearly level with the row's name.
    template <class T>
    static T* inRow(std::string_view nameKey, const std::function<bool(const T&)>& fits) {
        // Only the height is compared. The first fitting node whose centre is less than 10 away
        // wins: with the label at 200, a control at 209 is taken and one at 210 is not.
        const float y = centreOf(findLabel(TextPattern::literal(getStringForIPhone(nameKey)))).y;
        for (Node* node : g_CurrentScene->descendants())
            if (auto* found = dynamic_cast<T*>(node); found && fits(*found) && std::abs(centreOf(node).y - y) < 10)
                return found;
        // Callers use the result unchecked, so a missing control ends the test here instead of
        // handing them a null pointer.
        throw std::runtime_error("the row has no such control");
    }

    void turn(std::string_view nameKey, bool on) {
        const std::string caption = getStringForIPhone(on ? "tOption_ON" : "tOption_OFF");
        game.tap(centreOf(inRow<TextLabel>(nameKey, [&](auto& label) { return label.text() == caption; })));
    }

    static ExSlider* sliderOf(std::string_view nameKey) {
        return inRow<ExSlider>(nameKey, [](auto&) { return true; });
    }

    // Compares whole command names. Commands the login has already sent count too, so some tests
    // take a count beforehand and compare with it.
    int timesSent(std::string_view command) {
        return static_cast<int>(std::ranges::count(game.host().sent(), command, &HeadlessHost::Request::command));
    }

    HeadlessGame game;
};

} // namespace

TEST_F(Options, SoundSettingsSurviveARestartAndAreNotSent) {
    openInGame();
    const ExSlider* effects = sliderOf("tOption_SFX");
    // Starting at the centre and moving a full width to the right ends half a width past the
    // slider, so its value stops at the maximum, the 1 expected after the restart.
    game.drag(centreOf(effects), centreOf(effects) + Point{effects->contentWidth(), 0});
    turn("tOption_BGM", false);
    turn("tOption_Mail_PvpReport", getPreferenceConfig(Preference::CityReportMail) != 0);
    game.pressBack();
    game.wait(1);
    EXPECT_EQ(timesSent("user.opt"), 0);

    game.restart();
    openInGame();

    EXPECT_FALSE(g_audio->getOnBGM());
    EXPECT_EQ(sliderOf("tOption_BGM")->getValue(), 0);
    EXPECT_EQ(sliderOf("tOption_SFX")->getValue(), 1);
}

TEST_F(Options, MusicTurnedDownToNothingComesBackAudible) {
    openInGame();
    // Only the stored volume is zeroed. Turning the music on then shows 0.15 on the slider, while
    // the preference keeps its 0.
    setPreferenceConfig(Preference::MusicVolume, 0);
    turn("tOption_BGM", true);
    EXPECT_DOUBLE_EQ(sliderOf("tOption_BGM")->getValue(), 0.15);
    EXPECT_EQ(getPreferenceConfig(Preference::MusicVolume), 0);
}

TEST_F(Options, ASwitchReachesTheRealmEvenAfterThePagesWereRebuilt) {
    openInGame();
    // Seven is neither of the values the switches leave in the realm's list, 0 and 1. Finding it
    // there in third place shows that turning all mail on left this preference alone.
    setPreferenceConfig(Preference::NewLandReportMail, 7);
    game.play("tap Option_Mail_All_On");
    turn("tOption_Mail_DungeonReport", false);

    // Rebuilding the pages before Back means the changes must be kept somewhere other than in the
    // widgets that were tapped.
    g_GameScene->refreshFullPopupOption();
    game.pressBack();
    game.wait(1);

    EXPECT_THAT(game.host().realm().world.accounts.front().options, ElementsAre(0, 1, 7, 0, 0, 0, 0, 0, 0));
}

TEST_F(Options, OnlyAPlayerKnownInTheOtherWorldCanMoveThereWhichLogsInAgain) {
    openInGame();
    const std::string scrollDown = "drag 120 200 120 480 \n drag 120 200 120 480 \n wait 1 \n";
    game.play(scrollDown + "expect tOption_World \n expect-no tOption_ChangeWorld");
    saveFoundTessilyId(true);
    // The row for changing worlds appears only once the pages are built again after the id was
    // saved, and the scrolling has to be repeated with them.
    g_GameScene->refreshFullPopupOption();

    game.play(scrollDown + "tap tOption_ChangeWorld \n until-sent login.entry.j \n until-sent city.info.general");
    game.play("enter-city \n expect-no tOption_World");

    EXPECT_EQ(g_User->worldFlag, World::Tessily);
    // One request belongs to the first login and the second to the login after the move.
    EXPECT_EQ(timesSent("login.zone"), 2);
    EXPECT_TRUE(g_Country->connected);
}

// The world page's list of game servers opens over the game, and its close button only closes it: the game goes on
// in the city, where the login's list would start again.
TEST_F(Options, TheWorldListOfTheOptionsClosesWithoutStartingAgain) {
    openInGame();
    UI_OptionUnitWorld* page = nullptr;
    for (Node* node : g_CurrentScene->descendants())
        if (auto* found = dynamic_cast<UI_OptionUnitWorld*>(node))
            page = found;
    ASSERT_NE(page, nullptr);
    const int entries = timesSent("login.entry.j");
    // The second round asks for the list while it is already open. The single tap on the close
    // button below must still leave no list behind.
    for (int round = 0; round < 2; ++round) {
        page->selectorWorldList();
        game.wait(0.2);
        game.play("expect tTitleWorldListPopup");
    }
    game.play("tap-picture ui_varyPop_closeBtn \n wait 1 \n expect-no tTitleWorldListPopup");
    EXPECT_TRUE(g_GameScene);
    EXPECT_EQ(timesSent("login.entry.j"), entries);
}

// A page of one button ends that far above it: the world and language pages leave 16 points under the button, the
// sign-in pages 8, and every page 8 more at its top.
TEST_F(Options, TheOneButtonPagesLeaveTheirOwnRoomUnderTheButton) {
    openInGame();
    const std::pair<Node*, float> pages[] = {
        {UI_OptionUnitLanguage::allocUI_OptionUnitLanguage("Language", false, OptionMode::FromKingdom), 16},
        {UI_OptionUnitWorld::allocUI_OptionUnitWorld("World", false), 16},
        {UI_OptionUnitSocial::allocUI_OptionUnitSocial("Facebook", false), 8},
        {UI_OptionUnitGoogleService::allocUI_OptionUnitGoogleService("Games", false), 8},
    };
    for (const auto& [page, below] : pages) {
        const UI_Button* button = nullptr;
        for (Node* node : page->descendants())
            if (auto* found = dynamic_cast<UI_Button*>(node))
                button = found;
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->position().y, 0);
        // With a button 40 high, the language page is 40 + 16 + 8 = 64 high and a sign-in page 40
        // + 8 + 8 = 56.
        EXPECT_FLOAT_EQ(page->contentSize().height, button->contentSize().height + below + 8) << below;
    }
}

TEST_F(Options, BeforeTheTablesAreThereTheLanguageChangesOnTheDevice) {
    // The refused login leaves the game at the login, so the steps below go through the current
    // scene. Its alert is hidden before the options open.
    game.play("realm refuse \n until tError_ThereIsNoAvailableZone");
    g_CurrentScene->hideAlert();
    g_CurrentScene->showFullPopupOptionForLogin();

    game.play("expect tOption_Sound \n expect-no tOption_Mail \n tap tButtonTextChangeLanguage \n wait 0.1");
    // The caption for selecting is not particular to one language, so the height of the Japanese
    // row decides which label is tapped.
    game.tap(centreOf(inRow<TextLabel>("tCategoryLanguage_Japanese", [](auto& label) {
        return label.text() == getStringForIPhone("tButtonTextSelectLanguage");
    })));

    EXPECT_EQ(currentLanguage(), Language::Japanese);
    game.play("expect \"サウンド\"");
}

// The all-on and all-off buttons of a page of switches stand on its top switch, as its switches stand on each other.
TEST_F(Options, TheAllButtonsOfASwitchPageStandOnItsTopSwitch) {
    openInGame();
    const auto onOff = [](std::string_view nameKey) {
        return inRow<UI_OptionOnOffUnit>(nameKey, [](auto&) { return true; })->boundingBox();
    };
    const Rect battle = onOff("tOption_Notifications_Battle");
    // The upper edge of the letter switch meets the lower edge of the battle switch, which makes
    // battle the upper of the two and the one the buttons are measured from.
    EXPECT_FLOAT_EQ(onOff("tOption_Notifications_Letter").top(), battle.y);
    const auto* allOff = findLabel(TextPattern::literal(getStringForIPhone("Option_Notifications_All_Off")))
                             ->nearestAncestor<UI_Button>();
    ASSERT_NE(allOff, nullptr);
    EXPECT_FLOAT_EQ(allOff->boundingBox().y, battle.top());
}

TEST_F(Options, OnlyTheExactWordUnlocksAConfirmation) {
    game.play("enter-city");
    auto* content = UI_ConfirmInputPopup::allocUI_ConfirmInputPopup("Type the word.");
    const MenuHandler nothing{content, [] {}};
    UI_ConfirmWithTitle* box = g_CurrentScene->showConfirmWithTitle("", content, nothing, nothing);
    // The content needs its dialog in order to switch the confirm button as the text changes, so
    // the two are joined before anything is typed.
    content->setConfirmWithTitle(box);
    box->setConfirmButtonIsEnabled(false);

    game.tap(content->toWorld({content->contentWidth() / 2, 48}));
    game.wait(0.5);
    // The order matters: the full word unlocks the button, and the shorter one after it must lock
    // it again.
    for (const auto& [typed, unlocks] : {std::pair{"confirm", false}, {"CONFIRMED", true}, {"CONFIR", false}}) {
        // The length is read once, before erasing shortens the value. These words are plain ASCII,
        // so bytes equal characters: 7 are erased after "confirm" and 9 after "CONFIRMED".
        for (auto length = content->getValue().size(); length > 0; --length)
            game.host().eraseCharacter();
        game.host().typeText(typed);
        EXPECT_EQ(box->getConfirmButton()->isEnabled(), unlocks) << typed;
    }
}
