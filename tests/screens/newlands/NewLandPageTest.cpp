// The new-land page of the battle popup: which land each carousel item stands for, the land that an attack carries
// into the battle, and the base-line cards of a land's map.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "engine/render/PictureCaches.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/Translations.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/UI_NewLand.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tests/support/Tables.h"
#include "widgets/menus/ExEllipseLoopingMenu.h"

#include <gmock/gmock.h>

#include <string>

using testing::IsEmpty;

namespace {

constexpr int kCarouselCount = 5; // the tables' setting
constexpr int kSixthLand = 5;

constexpr const char* kOpenFirstLand = R"(enter-city
tap-picture ui_basic_menu_1D_battle
tap-picture ui_basic_menu_2D_pioneer
wait 3
tap-picture ui_NewTTR_Island01
wait 2
tap "Unlock"
wait 3
expect "Wave 1"
)";

UI_FullPopupBattle* landPage() {
    auto* popup = dynamic_cast<UI_FullPopupBattle*>(g_GameScene->getUIFullPopup());
    return popup && popup->getCurrentPage() == BattlePage::NewLands ? popup : nullptr;
}

TEST(NewLandPage, EachItemOfTheCarouselIsItsOwnLandUnlessTheIsleIsReachedFromTheLastOne) {
    const struct {
        int isleInBattleMenu;
        int index;
        int land;
    } cases[] = {{1, 0, 0}, {1, 3, 3}, {1, 4, 4}, {0, 0, 0}, {0, 3, 3}, {0, 4, kSixthLand}};
    HeadlessGame game;
    game.play("enter-city");
    for (const auto& each : cases) {
        setSetting(Setting::SixthLandUnlocked, each.isleInBattleMenu);
        EXPECT_EQ(UI_FullPopupBattle::landOfCarouselIndex(each.index, kCarouselCount), each.land) << each.index;
        EXPECT_EQ(UI_FullPopupBattle::carouselIndexOfLand(each.land, kCarouselCount), each.index) << each.land;
    }
    EXPECT_EQ(UI_FullPopupBattle::carouselIndexOfLand(4, kCarouselCount), 0) << "a land that no item shows";
    setSetting(Setting::SixthLandUnlocked, 1);
    EXPECT_EQ(UI_FullPopupBattle::carouselIndexOfLand(kSixthLand, kCarouselCount), 0);
}

TEST(NewLandPage, OpensOnTheLandShownLastAndRemembersTheLandNotTheItem) {
    HeadlessGame game;
    game.play("enter-city");
    setSetting(Setting::SixthLandUnlocked, 0); // the last item stands for the isle
    setPreferenceConfig(Preference::NewLand, kSixthLand);
    game.play("tap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_pioneer\nwait 3");
    ASSERT_NE(landPage(), nullptr);
    EXPECT_EQ(landPage()->getSelectedNewLandType(), kSixthLand);
    EXPECT_EQ(getPreferenceConfig(Preference::NewLand), kSixthLand);

    game.play("tap-picture ui_NewTTR_Island02\nwait 2");
    EXPECT_EQ(landPage()->getSelectedNewLandType(), 2);
    EXPECT_EQ(getPreferenceConfig(Preference::NewLand), 2);
}

TEST(NewLandPage, TheCarouselTakesItsFourScaleLevels) {
    HeadlessGame game;
    game.play("enter-city\ntap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_pioneer\nwait 3");
    ASSERT_NE(landPage(), nullptr);
    const ExEllipseLoopingMenu* carousel = nullptr;
    for (const Node* node : landPage()->descendants())
        if (const auto* menu = dynamic_cast<const ExEllipseLoopingMenu*>(node))
            carousel = menu;
    ASSERT_TRUE(carousel);
    EXPECT_THAT(carousel->scaleLevels(), testing::ElementsAre(1.2, 0.3, 0.2, 0.1));
}

// The battle popup that is open on another page goes before the new lands open in its place, and takes with it no
// picture that the new lands show.
TEST(NewLandPage, OpensWithItsPicturesInPlaceOfTheBattlePopupsOtherPages) {
    HeadlessGame game;
    game.play("enter-city");
    for (const char* page : {"ui_basic_menu_2D_emperors", "ui_basic_menu_2D_monster"}) {
        SCOPED_TRACE(page);
        game.play(std::string("tap-picture ui_basic_menu_1D_battle\ntap-picture ") + page + "\nwait 3");
        ASSERT_NE(g_GameScene->getUIFullPopup(), nullptr);
        game.play("tap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_pioneer\nwait 3");
        ASSERT_NE(landPage(), nullptr);
        EXPECT_NE(frameCache().find("ui_NewTTR_Island01.png"), nullptr);
        EXPECT_THAT(game.takeFaults(), IsEmpty());
        g_GameScene->selectorHome(false);
        game.wait(1);
    }
}

TEST(NewLandPage, AnAttackCarriesItsOwnLandEvenWhereNoCostRowWasShown) {
    HeadlessGame game;
    game.play(kOpenFirstLand);
    // The unlock panel of another land leaves its land in the slot; the first land's waves ask for no entrance item.
    game.play("tap-picture ui_NewTTR_Island02\nwait 2\ntap-picture ui_NewTTR_Island01\nwait 2");
    ASSERT_EQ(getTSlotValue(TSlot::UnlockCityType), 2);
    game.play("tap-picture btn_basicmonsterdungeon\nwait 1");
    EXPECT_EQ(getTSlotValue(TSlot::UnlockCityType), 1);
    EXPECT_EQ(getTSlotValue(TSlot::NewLandLocked), 0);
    EXPECT_EQ(getTSlotValue(TSlot::NewLandThreat), 100);
}

// A land's panel counts its waves in the words of the battle that fights them, on one line in the box above the wave
// gauge, in the languages whose word is longer than the English.
TEST(NewLandPage, TheWaveIsNamedInThePlayersLanguageOnOneLine) {
    for (const char* language : {"ko", "ja"}) {
        SCOPED_TRACE(language);
        HeadlessGame game({.size = {1024, 768}, .language = languageNumbered(language)});
        game.play("enter-city");
        game.play("tap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_pioneer\nwait 3\n"
                  "tap-picture ui_NewTTR_Island01\nwait 2\ntap \"" +
                  getStringForIPhone("tButtonTextUnlock_NewLand") + "\"\nwait 3");
        const std::string wave = formatText(getStringForIPhone("tStringBattle_Wave"), 1);
        const TextLabel* shown = nullptr;
        for (const Node* node : director().runningScene()->descendants())
            if (const auto* label = dynamic_cast<const TextLabel*>(node); label && label->text() == wave)
                shown = label;
        ASSERT_NE(shown, nullptr) << wave;
        EXPECT_EQ(shown->lineCount(), 1) << "the box is as wide as the gauge, and the word stays whole on it";
        EXPECT_THAT(game.takeFaults(), IsEmpty());
    }
}

// The land in front shows its monsters anew when the HUD is asked to, and not before: here the threat has fallen to
// half, which is the third wave.
TEST(NewLandPage, TheLandInFrontShowsItsMonstersAnewWhenAsked) {
    HeadlessGame game;
    game.play(kOpenFirstLand);
    ASSERT_NE(landPage(), nullptr);
    OM_City* land = g_Country->getCityByCityType(static_cast<CityType>(landPage()->getSelectedNewLandType()));
    ASSERT_NE(land, nullptr);
    land->threat = 50;
    game.wait(1);
    game.play("expect \"Wave 1\"");
    g_GameScene->getuiLayer()->refreshMonsterInfoFullPopupBattle();
    game.wait(1);
    game.play("expect \"Wave 3\"\n expect-no \"Wave 1\"");
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

TEST(NewLandMap, ABaseLineWithoutACardIsChosenAtOnceAndLeavesTheCardsFree) {
    HeadlessGame game;
    game.play(kOpenFirstLand);
    // A threat of 20 holds one red circle; its base line is the second, which has no card.
    UI_NewLand* map = UI_NewLand::allocUI_NewLand(1, 1, 0, 0, 0, 0, 20, nullptr, {});
    EXPECT_EQ(map->getSelectedBaseLine(), 1);
    EXPECT_FALSE(map->isAniControlTroop());
    ASSERT_NE(map->getBaseLineCard(0), nullptr);
    EXPECT_EQ(map->getBaseLineCard(1), nullptr);

    map->selBaseLineForNewLandUI(0);
    EXPECT_FALSE(map->isAniControlTroop());
    EXPECT_EQ(map->getSelectedBaseLine(), 0);
    EXPECT_TRUE(map->getBaseLineCard(0)->isVisible());
    map->selBaseLineForNewLandUI(1);
    EXPECT_FALSE(map->isAniControlTroop()) << "taps on the base lines still count";
    EXPECT_EQ(map->getSelectedBaseLine(), 1);
    EXPECT_FALSE(map->getBaseLineCard(0)->isVisible());
}

TEST(NewLandMap, EachPercentageIsCentredJustAboveTheFootOfItsCircle) {
    HeadlessGame game({.size = {1024, 768}});
    game.play(kOpenFirstLand);
    UI_NewLand* map = UI_NewLand::allocUI_NewLand(1, 1, 0, 0, 0, 0, 100, nullptr, {});
    // The middle card's dotted line runs level from the middle of the label, so the card stands at its height.
    const Sprite* ring = Sprite::fromFrame("ui_NewTTR_Red03.png");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(map->getBaseLineCard(2), nullptr);
    const float foot = map->contentSize().height / 2 + UI_NewLand::getCircleY(2) - ring->contentSize().height;
    EXPECT_NEAR(map->getBaseLineCard(2)->position().y, foot + 6 * gfMultiply, 0.5);
}

TEST(NewLandMap, CirclesFollowTheThreatAndTheAreaHeld) {
    const struct {
        int threat;
        int redLine;
        int monsterLevel;
        int baseLine;
    } cases[] = {{100, 5, 1, 4}, {50, 3, 3, 2}, {20, 1, 5, 1}, {19, 1, 5, 0}, {0, 0, 6, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(UI_NewLand::getRedLine(each.threat), each.redLine) << each.threat;
        EXPECT_EQ(UI_NewLand::getMonsterLevel(each.threat), each.monsterLevel) << each.threat;
        EXPECT_EQ(UI_NewLand::getBaseLineIndexForNewLandUI(each.threat), each.baseLine) << each.threat;
    }
    for (const auto& [level, line] : {std::pair{0, 0}, {1, 0}, {20, 0}, {21, 20}, {100, 80}, {101, 80}})
        EXPECT_EQ(UI_FullPopupBattle::getNewLandBaseLine(level), line) << level;
}

} // namespace

namespace {

// The first land at its outermost wave, with so many monsters on each line.
void makeFirstLand(OM_City& city, std::array<int, 4> counts, int score = 0) {
    city.cityType = CityType::Land2;
    city.land.monsterStage = 80;
    city.land.monsterCounts = counts;
    city.land.score = score;
    city.threat = 100;
}

TEST(NewLandGauge, TheNextRegrowthRaisesTheThreatOnlyWhileTheMonstersHaveRoomToGrow) {
    HeadlessGame game;
    game.play("enter-city");
    const Row wave = baseTable().getBaseCityMonsterInfo(CityType::Land2, 80);
    const std::array<int, 4> full{wave.getInt(CityMonsterCol::Line0Count), wave.getInt(CityMonsterCol::Line1Count),
                                  wave.getInt(CityMonsterCol::Line1Count + CityMonsterCol::LineStride),
                                  wave.getInt(CityMonsterCol::Line1Count + 2 * CityMonsterCol::LineStride)};
    int threat = -1;
    EXPECT_FALSE(UI_FullPopupBattle::getNextIncreaseStepInfo(nullptr, &threat));
    OM_City home;
    makeFirstLand(home, full);
    home.cityType = CityType::Home;
    EXPECT_FALSE(UI_FullPopupBattle::getNextIncreaseStepInfo(&home, &threat)) << "the kingdom's own city";
    OM_City complete;
    makeFirstLand(complete, full);
    EXPECT_FALSE(UI_FullPopupBattle::getNextIncreaseStepInfo(&complete, &threat)) << "full at the last wave";
    OM_City outdone;
    makeFirstLand(outdone, {0, full[1], full[2], full[3]}, wave.getInt(CityMonsterCol::Score));
    EXPECT_FALSE(UI_FullPopupBattle::getNextIncreaseStepInfo(&outdone, &threat)) << "the city's score holds the wave";

    OM_City thinned;
    makeFirstLand(thinned, {0, full[1], full[2], full[3]});
    ASSERT_TRUE(UI_FullPopupBattle::getNextIncreaseStepInfo(&thinned, &threat));
    EXPECT_GT(threat, 80);
    EXPECT_LE(threat, 100);
}

} // namespace

// The note that a land can now be attacked names the land and what it holds, and its button leaves it for the battle
// popup's page of the new lands.
TEST(NewLandGuide, ItNamesTheLandAndItsButtonGoesToTheNewLandsWithoutIt) {
    HeadlessGame game;
    game.play("enter-city");
    constexpr int kThirdLand = 2;
    g_GameScene->showGuideForNewLandAttack(kThirdLand);
    const std::string body = formatText(getStringForIPhone("tFormatString_NewLandGuide"),
                                        baseTable().getCityTypeText(static_cast<CityType>(kThirdLand), 1),
                                        baseTable().getCityTypeText(static_cast<CityType>(kThirdLand), 2));
    game.play("until tTitleForNewLandBattleGuide");
    bool bodyShown = false;
    for (Node* each : g_GameScene->descendants())
        if (const auto* label = dynamic_cast<TextLabel*>(each))
            bodyShown = bodyShown || label->text() == body;
    EXPECT_TRUE(bodyShown) << body;
    EXPECT_TRUE(g_GameScene->isNewLandGuideShown());

    game.play("tap tButtonTextGotoNewLandBattle\nwait 2");
    EXPECT_FALSE(g_GameScene->isNewLandGuideShown());
    EXPECT_NE(g_GameScene->getUIFullPopup(), nullptr);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}
