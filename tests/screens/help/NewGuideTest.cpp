// The guides and their list: what each shows, where its rows lead, and what a guide that cannot be made leaves behind.
#include "core/Globals.h"
#include "core/GuideFlags.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "engine/Director.h"
#include "engine/TextLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_User.h"
#include "scene/GameScene.h"
#include "screens/help/NewGuides.h"
#include "screens/help/UI_NewGuide.h"
#include "screens/heroes/UI_FullPopupManageHero.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "widgets/menus/ExMenuItemSprite.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

using namespace NewGuideId;

std::vector<std::string> textsOf(const Node* root) {
    std::vector<std::string> texts;
    for (Node* node : root->descendants())
        if (auto* label = dynamic_cast<TextLabel*>(node))
            texts.push_back(label->text());
    return texts;
}

template <class T>
std::vector<T*> allOf(const Node* root) {
    std::vector<T*> found;
    for (Node* node : root->descendants())
        if (auto* match = dynamic_cast<T*>(node))
            found.push_back(match);
    return found;
}

int tagOf(const UI_Button* button) {
    return button->getMenuItemSprite()->tag();
}

struct ListRow {
    int guide = 0;
    bool enabled = false;
    bool operator==(const ListRow&) const = default;
};

class NewGuide : public testing::Test {
protected:
    void SetUp() override { game.play("enter-city"); }
    void TearDown() override {
        g_User->setLanguageType(static_cast<int>(Language::English));
        EXPECT_THAT(game.takeFaults(), IsEmpty());
    }

    static OrrimundLayer& scene() { return *g_GameScene; }
    // The guide or list on the scene, of which there is at most one.
    static UI_NewGuide* shown() {
        const std::vector<UI_NewGuide*> layers = allOf<UI_NewGuide>(&scene());
        EXPECT_LE(layers.size(), 1U);
        return layers.empty() ? nullptr : layers.front();
    }

    // The list's rows from the top down.
    static std::vector<ListRow> rowsOf(const UI_NewGuide& list) {
        std::vector<UI_Button*> buttons = allOf<UI_Button>(&list);
        std::erase_if(buttons, [](const UI_Button* button) { return tagOf(button) < HallOfHeroes; });
        std::ranges::sort(buttons, std::ranges::greater{}, [](const UI_Button* row) { return row->worldBox().y; });
        std::vector<ListRow> rows;
        for (const UI_Button* button : buttons)
            rows.push_back({tagOf(button), button->isEnabled()});
        return rows;
    }

    void tapRow(const UI_NewGuide& list, int guide) {
        for (UI_Button* button : allOf<UI_Button>(&list))
            if (tagOf(button) == guide) {
                game.tap(button->worldBox().centre());
                game.wait(0.2);
                return;
            }
        ADD_FAILURE() << "no row of guide " << guide;
    }

    HeadlessGame game;
};

TEST_F(NewGuide, TheListShowsTheOpenGuidesFirstAndNeverTheWarningBeforeTheDragons) {
    g_bNewGuideOpen.fill(false);
    g_bNewGuideOpen[HallOfHeroes] = g_bNewGuideOpen[NewLandAttack] = g_bNewGuideOpen[DragonLand] = true;
    g_bNewGuideOpen[DragonLandAttack] = true;
    UI_NewGuide* list = UI_NewGuide::allocUI_NewGuideList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getNewGuideID(), 0);

    std::vector<ListRow> expected{{1, true}, {4, true}, {14, true}};
    for (int guide : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12})
        expected.push_back({guide, false});
    EXPECT_THAT(rowsOf(*list), ElementsAreArray(expected));
}

// A row reopens its guide whether or not it is due, and a locked row does nothing.
TEST_F(NewGuide, AnOpenRowShowsItsGuideAgainAndALockedOneStaysShut) {
    setNewStyleGuideConfig(HallOfHeroes - 1, 1);
    g_bNewGuideOpen.fill(false);
    g_bNewGuideOpen[HallOfHeroes] = true;
    scene().showNewGuideList();
    ASSERT_TRUE(shown());

    tapRow(*shown(), DragonLand);
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->getNewGuideID(), 0) << "a locked row";

    tapRow(*shown(), HallOfHeroes);
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->getNewGuideID(), HallOfHeroes);
    EXPECT_THAT(textsOf(shown()), testing::Contains(getStringForIPhone_Table_DBFirst("kNewGuideTitle_1", "NewGuide")));
}

// The guide's own list button leads to the list, and the close button ends both.
TEST_F(NewGuide, AGuideLeadsToTheListExceptTheWarningBeforeTheDragons) {
    for (int guide = HallOfHeroes; guide <= Last; ++guide) {
        UI_NewGuide* panel = UI_NewGuide::allocUI_NewGuide(guide);
        ASSERT_TRUE(panel) << guide;
        EXPECT_EQ(panel->getNewGuideID(), guide);
        // The close button and, but for the warning, the list button.
        EXPECT_EQ(allOf<UI_Button>(panel).size(), guide == DragonLandAttack ? 1U : 2U) << guide;
    }

    ASSERT_TRUE(scene().showNewGuideFromList(Academy));
    std::vector<UI_Button*> buttons = allOf<UI_Button>(shown());
    ASSERT_EQ(buttons.size(), 2U);
    // The list button sits beside the title, below the close button that stands out over the corner.
    std::ranges::sort(buttons, {}, [](const UI_Button* button) { return button->worldBox().y; });
    game.tap(buttons.front()->worldBox().centre());
    game.wait(0.2);
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->getNewGuideID(), 0);

    for (UI_Button* button : allOf<UI_Button>(shown()))
        if (tagOf(button) == 0)
            game.tap(button->worldBox().centre());
    game.wait(0.2);
    EXPECT_FALSE(shown());
}

// The warning before the dragons holds the attack back until it is closed; closing any other guide leaves the battle
// popup as it was.
TEST_F(NewGuide, ClosingTheWarningBeforeTheDragonsGoesOnWithTheAttack) {
    for (const int guide : {DragonLandAttack, DefenseTower, EquipExperience}) {
        game.play("tap-picture ui_basic_menu_1D_battle\ntap-picture ui_basic_menu_2D_pioneer\nwait 3");
        ASSERT_TRUE(dynamic_cast<UI_FullPopupBattle*>(g_GameScene->getUIFullPopup())) << guide;
        setTSlotValue(TSlot::UnlockCityType, 0);
        ASSERT_TRUE(scene().showNewGuideFromList(guide)) << guide;

        // The close button stands out over the box's upper corner, above the list button.
        std::vector<UI_Button*> buttons = allOf<UI_Button>(shown());
        ASSERT_FALSE(buttons.empty()) << guide;
        std::ranges::sort(buttons, {}, [](const UI_Button* button) { return button->worldBox().y; });
        game.tap(buttons.back()->worldBox().centre());
        game.wait(1);
        EXPECT_FALSE(shown()) << guide;

        UI_FullPopup* popup = g_GameScene->getUIFullPopup();
        if (guide == DragonLandAttack) {
            EXPECT_TRUE(dynamic_cast<UI_FullPopupManageHero*>(popup));
            EXPECT_EQ(getTSlotValue(TSlot::UnlockCityType), OrrimundLayer::getDragonLandCityType());
        } else {
            EXPECT_TRUE(dynamic_cast<UI_FullPopupBattle*>(popup)) << guide;
            EXPECT_EQ(getTSlotValue(TSlot::UnlockCityType), 0) << guide;
        }
        for (int backs = 0; backs < 3 && g_GameScene->getUIFullPopup(); ++backs)
            game.play("back\nwait 1");
        ASSERT_FALSE(g_GameScene->getUIFullPopup()) << guide;
    }
}

// There is no such guide: the list stays, and the guide is not marked as shown.
TEST_F(NewGuide, AGuideThatCannotBeMadeLeavesTheListAndTheFlagsAsTheyWere) {
    EXPECT_FALSE(UI_NewGuide::allocUI_NewGuide(0));
    EXPECT_FALSE(UI_NewGuide::allocUI_NewGuide(Last + 1));

    scene().showNewGuideList();
    UI_NewGuide* list = shown();
    ASSERT_TRUE(list);
    const int shownFlag = getNewStyleGuideConfig(Last);
    EXPECT_FALSE(scene().showNewGuideFromList(Last + 1));
    EXPECT_EQ(shown(), list);
    EXPECT_EQ(getNewStyleGuideConfig(Last), shownFlag);

    // Nor does a guide that is due push the list aside.
    const int warningShown = getNewStyleGuideConfig(DragonLandAttack - 1);
    EXPECT_FALSE(scene().showNewGuide(DragonLandAttack));
    EXPECT_EQ(shown(), list);
    EXPECT_EQ(getNewStyleGuideConfig(DragonLandAttack - 1), warningShown);
}

// The title bars' guide button blinks while more guides are open than when the player last looked at the list.
TEST_F(NewGuide, OpeningTheListCountsTheOpenGuidesAsSeen) {
    const int open = g_nCurrentNewGuideOpenCount;
    ASSERT_GT(open, 0);
    g_nPrevNewGuideOpenCount = 0;
    scene().showNewGuideList();
    EXPECT_EQ(g_nPrevNewGuideOpenCount, open);
    EXPECT_EQ(getPreferenceConfig(Preference::SeenGuideCount), open);
}

// A long description scrolls within the box, and a short one too starts at the top of its window.
TEST_F(NewGuide, TheDescriptionStartsAtTheTopOfItsWindow) {
    for (int guide : {HallOfHeroes, DragonLandAttack}) {
        UI_NewGuide* panel = UI_NewGuide::allocUI_NewGuide(guide);
        ASSERT_TRUE(panel);
        director().runningScene()->addChild(panel);
        const std::vector<ExClippingScrollLayer*> lists = allOf<ExClippingScrollLayer>(panel);
        ASSERT_EQ(lists.size(), 1U);
        game.wait(0.1);
        const Rect window = lists.front()->getClippingRegion();
        float textTop = 0;
        for (Node* node : lists.front()->descendants())
            if (dynamic_cast<TextLabel*>(node))
                textTop = std::max(textTop, node->worldBox().top());
        EXPECT_NEAR(textTop, window.top(), 1) << guide;
        panel->removeFromParent();
    }
}

// Every guide has its own words in the three languages.
TEST_F(NewGuide, EveryGuideHasItsTitleAndDescriptionInEachLanguage) {
    for (const Language language : {Language::English, Language::Korean, Language::Japanese}) {
        g_User->setLanguageType(static_cast<int>(language));
        std::set<std::string> titles;
        for (int guide = HallOfHeroes; guide <= Last; ++guide) {
            for (const char* format : {"kNewGuideTitle_%d", "kNewGuideDesc_%d"}) {
                const std::string key = formatText(format, guide);
                const std::string text = getStringForIPhone_Table_DBFirst(key, "NewGuide");
                EXPECT_NE(text, key) << static_cast<int>(language);
            }
            titles.insert(getStringForIPhone_Table_DBFirst(formatText("kNewGuideTitle_%d", guide), "NewGuide"));
        }
        EXPECT_EQ(titles.size(), std::size_t{Last}) << static_cast<int>(language);
    }
}

} // namespace
