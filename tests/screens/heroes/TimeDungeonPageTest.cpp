// The time dungeon's page on the first kingdom's hero: who may train, and what finishing a stay at once costs.
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/AtlasLabel.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/OrrimundLayer.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/UI_NewHeroTimeDungeon.h"
#include "widgets/dialogs/UI_CustomAlert.h"
#include "widgets/layout/Layout.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

class TimeDungeonPage : public testing::Test {
protected:
    void SetUp() override {
        game.play("enter-city");
        g_nTimeDungeonMode = TimeDungeonMode::Idle;
        g_nTimeDungeonMinLevel = 1;
        g_nTimeDungeonMaxLevel = 8;
    }
    void TearDown() override { EXPECT_THAT(game.takeFaults(), IsEmpty()); }

    OM_HeroOfCity& hero() { return *currentCity()->getFirstHeroOfCity(); }

    static std::vector<std::string> textsOf(const Node& page) {
        std::vector<std::string> texts;
        for (const Node* node : page.descendants()) {
            if (const auto* label = dynamic_cast<const TextLabel*>(node))
                texts.push_back(label->text());
            else if (const auto* digits = dynamic_cast<const AtlasLabel*>(node))
                texts.push_back(digits->text());
        }
        return texts;
    }

    HeadlessGame game;
};

TEST_F(TimeDungeonPage, TheHighestLevelTheDungeonAdmitsMayTrainAndOneMoreMayNot) {
    const std::string enter = getStringForIPhone("tButtonTextEnterTheTimeDungeon");
    const std::string refused = "Only heroes from level 1 to level 8 may train in this Time Dungeon.";

    hero().info.level = 8;
    auto* page = UI_NewHeroTimeDungeon::allocUI_NewHeroTimeDungeon(&hero(), 600, 500);
    EXPECT_THAT(textsOf(*page), Contains(enter));
    EXPECT_THAT(textsOf(*page), Not(Contains(refused)));
    EXPECT_EQ(page->getOptionHours(0), 1);
    EXPECT_GT(page->getOptionGold(0), 0);

    hero().info.level = 9;
    page->refresh(&hero());
    EXPECT_THAT(textsOf(*page), Contains(refused));
    EXPECT_THAT(textsOf(*page), Not(Contains(enter))) << "nothing can be sent";
}

TEST_F(TimeDungeonPage, PredictedLevelsShowOneNumberWhenTheyAgree) {
    hero().info.level = 1;
    hero().experience = 0;
    auto* page = UI_NewHeroTimeDungeon::allocUI_NewHeroTimeDungeon(&hero(), 600, 500);
    // An hour gives 200 to 300: from the first level to the second or third.
    EXPECT_THAT(textsOf(*page), Contains("2 - 3"));
    EXPECT_THAT(textsOf(*page), Contains("200 - 300"));

    // Four hours give 650 to 980, which both end in the fourth level.
    ASSERT_THAT(textsOf(*page), Contains("4h"));
    Node* tab = makeNode();
    tab->setTag(1);
    page->selectorChangeTimeDungeonOption(tab);
    EXPECT_EQ(page->getSelectedOption(), 1);
    EXPECT_THAT(textsOf(*page), Contains("4"));
    EXPECT_THAT(textsOf(*page), Not(Contains("4 - 4")));
}

// Whole days at the price of the item that saves one, the rest from the speed-up table, less the dungeon's 20 %.
TEST_F(TimeDungeonPage, TheInstantFinishIsPricedByDaysAndTheRestLessTheDiscount) {
    const struct {
        std::int64_t seconds;
        int jewels;
    } cases[] = {
        {86400 + 1800, 251},   // (300 + 14) x 0.8 = 251.2
        {3600, 20},            // 25 x 0.8
        {1800, 11},            // 14 x 0.8 = 11.2
        {2 * 86400 + 60, 481}, // (600 + 1) x 0.8 = 480.8, rounded up
    };
    for (const auto& c : cases)
        EXPECT_EQ(UI_NewHeroTimeDungeon::jewelsForTimeLeft(c.seconds), c.jewels) << c.seconds << " s";
}

// Either question of a running stay closes on its No, or when the page closes it, and nothing is sent.
TEST_F(TimeDungeonPage, TheNoOfAStaysQuestionOnlyClosesIt) {
    auto* page = UI_NewHeroTimeDungeon::allocUI_NewHeroTimeDungeon(&hero(), 600, 500);
    g_CurrentScene->addChild(page);
    using Ask = void (UI_NewHeroTimeDungeon::*)();
    for (const Ask ask : {&UI_NewHeroTimeDungeon::selectorShowConfirmCancelFormTimeDungeon,
                          &UI_NewHeroTimeDungeon::selectorShowConfirmInstantFinishFormTimeDungeon}) {
        for (const bool byTap : {true, false}) {
            const std::size_t sent = game.sentCount();
            (page->*ask)();
            ASSERT_NE(g_CurrentScene->getAlert(), nullptr);
            if (byTap)
                game.play("tap tButtonTextNo");
            else
                page->hideConfirmForTimeDungeon();
            EXPECT_EQ(g_CurrentScene->getAlert(), nullptr) << byTap;
            EXPECT_EQ(game.sentCount(), sent) << byTap;
        }
    }
}

} // namespace
