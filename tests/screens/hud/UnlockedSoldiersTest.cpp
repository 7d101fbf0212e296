// The soldiers that an upgrade unlocks: three cards to a page, with arrows to the others.
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "tables/OM_BaseTable.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/text/ExLabelTTF.h"

#include <gmock/gmock.h>

namespace {

// Opens the popup of unlocked soldiers through g_GameScene, in a game that has entered the city,
// and judges it by the nodes then found in the current scene. The helpers build the rows to pass
// in, find the popup and read the cards and buttons under it. The game runs for half a second
// between a change and the reading of the scene.
struct UnlockedSoldiers : testing::Test {
    HeadlessGame game;
    void SetUp() override { game.play("enter-city"); }

    static RowList soldiers(std::initializer_list<int> types) {
        std::vector<Row> rows;
        for (const int type : types)
            rows.push_back(baseTable().getSoldierTypeInfo(SoldierType{type}));
        return RowList(rows);
    }

    // Gives the first match of the walk, or null when no such popup hangs in the scene. Tests
    // assert it before they walk its descendants.
    static UI_AnimationMessage* message() {
        for (Node* node : g_CurrentScene->descendants())
            if (auto* shown = dynamic_cast<UI_AnimationMessage*>(node))
                return shown;
        return nullptr;
    }

    template <class T>
    static int countIn(Node* root) {
        int count = 0;
        // The comparison adds 1 or 0. The cast also accepts classes derived from T, so a derived
        // button counts as a button.
        for (Node* node : root->descendants())
            count += dynamic_cast<T*>(node) != nullptr;
        return count;
    }

    // The names under the cards.
    static std::vector<std::string> cardNames(Node* root, std::initializer_list<int> types) {
        std::vector<std::string> names;
        // Names come in the order of the walk, not in that of the types asked for. Labels with
        // other texts are passed over.
        for (Node* node : root->descendants())
            if (const auto* label = dynamic_cast<ExLabelTTF*>(node))
                for (const int type : types)
                    if (label->text() == baseTable().getSoldierTypeText(SoldierType{type}))
                        names.push_back(label->text());
        return names;
    }
};

TEST_F(UnlockedSoldiers, FourSoldiersTakeTwoPagesWithAnArrowToTheOther) {
    const auto types = {1, 2, 3, 4};
    g_GameScene->showUnlockedSoldierInfo(soldiers(types));
    game.wait(0.5);
    ASSERT_TRUE(message());
    // At three to a page, four soldiers leave 3 here and 4 - 3 = 1 for the next page.
    EXPECT_EQ(cardNames(message(), types).size(), 3U);
    EXPECT_EQ(countIn<UI_Button>(message()), 2) << "the close button and the arrow to the next page";

    g_GameScene->selectorNextPageForUnlockSoldier();
    game.wait(0.5);
    ASSERT_TRUE(message());
    EXPECT_THAT(cardNames(message(), types), testing::ElementsAre(baseTable().getSoldierTypeText(SoldierType{4})));
    EXPECT_EQ(countIn<UI_Button>(message()), 2) << "the close button and the arrow back";

    g_GameScene->hideUnlockedSoldierInfo();
    game.wait(0.5);
    EXPECT_FALSE(message());
    EXPECT_FALSE(g_GameScene->isUnlockedSoldierInfoShown());
}

TEST_F(UnlockedSoldiers, ThreeSoldiersNeedNoArrowsAndNoneShowNothing) {
    g_GameScene->showUnlockedSoldierInfo(soldiers({1, 2, 3}));
    game.wait(0.5);
    ASSERT_TRUE(message());
    EXPECT_EQ(countIn<UI_Button>(message()), 1) << "only the close button";

    g_GameScene->hideUnlockedSoldierInfo();
    // The first popup is hidden before the empty list is shown, so the last check finds a popup
    // only if one of these two calls left it there.
    g_GameScene->showUnlockedSoldierInfo(RowList(std::vector<Row>{}));
    game.wait(0.5);
    EXPECT_FALSE(message());
}

} // namespace
