// The chapters whose quests lie far along a kingdom's road, played by taps to their ends on both screens: the realm's
// saved world is brought to the state that meets each quest, and the game is launched again on it.
#include "core/Globals.h"
#include "core/Texts.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/HeadlessHost.h"
#include "realm/state/SaveFile.h"
#include "scene/GameScene.h"
#include "tests/screens/tutorial/TutorialArrows.h"
#include "tests/support/paths/TestPaths.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::IsEmpty;

namespace {

// The chapter that follows the first tutorial, which opens the others.
constexpr std::string_view kFirstChapter = R"(enter-city
until "Well done, ruler!"
wait 0.5
tap 300 300
until "Quests show the way."
wait 0.5
tap 300 300
until "The quest's task, its hint and its rewards."
wait 1
tap 300 300
wait 1
tap-picture ui_varyPop_closeBtn.png
until "always shows your next quest"
wait 0.5
tap 300 300
until-sent new.tuto.step
wait 1
)";

// The quests that a kingdom meets first on its road, claimed, and the one it meets by fighting in the Bandit Hideout.
constexpr std::initializer_list<int> kFirstQuests{6, 16, 5, 11, 12, 9};
constexpr int kIntoTheDark = 14;

class TutorialChapters : public testing::TestWithParam<SurfaceSize> {
protected:
    void SetUp() override { game.play(kFirstChapter); }

    realm::World& world() { return game.host().realm().world; }
    realm::Kingdom& kingdom() { return world().accounts.front().kingdoms.front(); }
    realm::City& capital() { return kingdom().cities.front(); }
    realm::Hero& aldric() { return capital().heroes.front(); }

    // The kingdom as it is changed, from a new launch.
    void launchAgain() {
        ASSERT_TRUE(realm::saveWorld(game.host().realm().options.saveFile, world()));
        game.play("restart\nenter-city");
    }
    // A step that points somewhere is shot while its blinking arrow shows, which it must.
    void arrowShot(std::string_view name) {
        game.play("until-shown ui_tutorial_arrow_right.png");
        shot(name);
    }
    void shot(std::string_view name) {
        game.saveScreenshot(outputDir() + "/" + std::to_string(static_cast<int>(GetParam().width)) + "_" +
                            std::string(name));
    }
    bool shows(std::string_view text) { return findLabel(TextPattern::literal(std::string(text))) != nullptr; }
    // The step's one arrow points at the button with that caption.
    void expectTheArrowAt(std::string_view caption) {
        const TextLabel* label = findLabel(TextPattern::literal(std::string(caption)));
        const Tutorial_FocusLayer* layer = tutorial_arrows::focusLayer();
        ASSERT_TRUE(label && layer);
        ASSERT_EQ(layer->children().size(), 1U);
        EXPECT_TRUE(tutorial_arrows::pointsAt(*layer->children().front(), tutorial_arrows::buttonBoxOf(label)));
    }
    // A chapter that may begin over the quests shows its quest first, from the city's quest button, and its close
    // takes the player on, home.
    void showsItsQuestFirst(std::string_view task) {
        arrowShot("quest_button.png");
        game.play("tap-picture ui_basic_menu_1D_quest.png\nuntil \"" + std::string(task) + "\"\nwait 0.5");
        arrowShot("quest_close.png");
        game.play("tap-picture ui_varyPop_closeBtn\nwait 1");
    }
    void endsWithTheServerTold(std::string_view lastWords) {
        game.play("tap 300 300\nuntil-sent new.tuto.step\nwait 1");
        EXPECT_FALSE(shows(lastWords));
        EXPECT_FALSE(g_bNewTutorial);
        EXPECT_THAT(game.takeFaults(), IsEmpty());
    }

    HeadlessGame game{{.size = GetParam(), .laterTutorials = true}};
};

// A hero of level 10 meets the quest whose reward is the second land's key: the chapter speaks of the keys and opens
// the Battle menu, and ends over it.
TEST_P(TutorialChapters, AHeroOfLevelTenLeadsToTheNewLands) {
    aldric().level = 10;
    launchAgain();
    game.play("until \"Your kingdom holds the keys to a second land!\"\nuntil-sent new.tuto.step\nwait 0.5");
    shot("newland_welcome.png");
    game.play("tap 300 300\nwait 0.5");
    arrowShot("newland_battle_menu.png");
    game.play("tap-picture ui_basic_menu_1D_battle\nuntil \"New Lands, under Battle, lead to them.\"\nwait 0.5");
    shot("newland_entry.png");
    endsWithTheServerTold("New Lands, under Battle, lead to them.");
}

// A city founded in a new land starts the transfers' chapter: the guide fills the loads and points at Send, and the
// carts' setting off takes the arrow and its frame away with the tap, before the guide's last words.
TEST_P(TutorialChapters, SendingTheLoadsTakesTheArrowAwayBeforeTheLastWords) {
    game.play("until tST_20150318_002\nwait 1\ntap 640 500\nwait 2");
    game.play("tap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_pioneer\nwait 3");
    game.play("tap-picture ui_NewTTR_Island01\nwait 2\ntap \"Unlock\"\nuntil-sent quest.mission.achieve\nwait 3");
    game.play(
        "tap-picture ui_btn_main_home\nuntil \"Your kingdom has two cities now.\"\nwait 0.5\ntap 300 300\nwait 1");
    showsItsQuestFirst("Found a city in another land.");
    game.play("tap-picture ui_basic_menu_1D_transfer\nuntil \"Choose the goods and how much of each goes.\"");
    game.play("wait 0.5\ntap 300 300\nwait 4\nuntil-shown ui_tutorial_arrow_right.png");
    expectTheArrowAt("Send");
    game.play("tap \"Send\"\nuntil-sent move.exec.res\nuntil \"The carts have set off\"\nwait 0.5");
    EXPECT_THAT(tutorial_arrows::focusLayer()->children(), IsEmpty());
    EXPECT_FALSE(findPicture("ui_tutorial_arrow_right.png"));
    endsWithTheServerTold("The carts have set off");
}

// Past the road's first six quests and with a first fight in the Bandit Hideout, a hero of level 5 who wears nothing
// starts the equipment chapter; the Blacksmith's chapter follows on the same quest.
TEST_P(TutorialChapters, AFirstFightBringsTheEquipmentAndTheBlacksmithsChapters) {
    kingdom().quests.rewarded = kFirstQuests;
    kingdom().quests.achieved.push_back(kIntoTheDark);
    aldric().level = 5;
    launchAgain();
    game.play("until \"Your hero has grown strong enough to wear equipment\"\nuntil-sent new.tuto.step\nwait 0.5");
    shot("equipment_welcome.png");
    game.play("tap 300 300\nwait 0.5\ntap-picture ui_basic_menu_1D_manage\nwait 1\ntap-picture "
              "ui_basic_menu_2D_herose\nwait 2");
    game.play("tap \"Equipment\"\nuntil \"A hero wears a weapon, armour and jewels\"\nwait 0.5");
    shot("equipment_places.png");
    game.play("tap 300 300\nwait 1");
    arrowShot("equipment_manage.png");
    game.play("tap-picture ui_Full_hero_equip_itemBox.png beside \"Ring\"\nwait 2");
    shot("equipment_dressing.png");
    game.play("tap 300 300\nwait 1");
    arrowShot("equipment_equip.png");
    expectTheArrowAt(getStringForIPhone("tButtonTextEquip"));
    game.play("tap tButtonTextEquip\nuntil-sent hero.equip\nuntil \"The piece is his now\"\nwait 0.5");
    shot("equipment_equipped.png");
    endsWithTheServerTold("The piece is his now");
    EXPECT_TRUE(std::ranges::any_of(capital().equipment, &realm::Piece::isWorn)) << "the first box's piece, the sword";

    // Back past the piece's card, the heroes and the menu to the city, which tells that a new quest awaits (the
    // Shrouded Isle's notice of the day came before the launch); the next look at a quest starts the Blacksmith's
    // chapter.
    game.play("back\nwait 1\nback\nwait 1\nback\nwait 1\nuntil tST_20150309_013\nwait 1\ntap 300 300\nwait 3");
    game.play("tap-picture ui_Btn_quest_detail.png\nuntil \"The Blacksmith makes good equipment better.\"");
    game.play("until-sent new.tuto.step\nwait 0.5");
    shot("blacksmith_welcome.png");
    game.play("tap 300 300\nwait 1");
    showsItsQuestFirst("Fight in the Bandit Hideout.");
    arrowShot("blacksmith_building.png");
    game.play("tap-building 13\nwait 1");
    arrowShot("blacksmith_popup.png");
    game.play("tap \"Intensify\"\nuntil \"Choose a piece and the Blacksmith shows\"\nwait 0.5");
    shot("blacksmith_intensify.png");
    game.play("tap 300 300\nuntil \"The piece is on the anvil.\"\nwait 0.5");
    shot("blacksmith_anvil.png");
    endsWithTheServerTold("The piece is on the anvil.");
    // The player strikes: the Blacksmith asks which stone goes with the strike.
    game.play("tap \"Enhance\"\nuntil \"Warding Stone\"");
}

// The first met row decides: while the equipment chapter's hero is missing, no chapter after it begins on the same
// quest; once a hero has reached level 10 the equipment chapter is past, and the Blacksmith's begins.
TEST_P(TutorialChapters, TheEquipmentChapterHoldsBackThoseAfterItUntilAHeroReachesLevelTen) {
    kingdom().quests.rewarded = kFirstQuests;
    kingdom().quests.achieved.push_back(kIntoTheDark);
    launchAgain();
    game.play("wait 2\ntap-picture ui_Btn_quest_detail.png\nwait 2");
    EXPECT_FALSE(g_bNewTutorial) << "a hero of level 1";

    aldric().level = 10;
    launchAgain();
    game.play("until \"The Blacksmith makes good equipment better.\"");
    EXPECT_EQ(g_nCurrentTutorialID, 8500);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialChapters, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
