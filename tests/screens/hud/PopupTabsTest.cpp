#include "core/GuideFlags.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/input/TouchDispatcher.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "widgets/popups/UI_FullPopup.h"
#include "widgets/tabs/UI_FullPopupTabBG.h"
#include "widgets/tabs/UI_TabBG.h"
#include "widgets/tabs/UI_ToggleMenu.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using testing::IsEmpty;

namespace {

struct Opening {
    const char* popup;
    const char* script; // from the idle city to the popup
};

class PopupTabs : public testing::TestWithParam<SurfaceSize> {
protected:
    static UILayer& hud() { return *g_GameScene->getuiLayer(); }

    static bool isTab(const Node* node) {
        return dynamic_cast<const UI_FullPopupTabBG*>(node) || dynamic_cast<const UI_TabBG*>(node) ||
               dynamic_cast<const UI_ToggleMenu*>(node);
    }

    static bool isWithin(const Node* node, const Node* ancestor) {
        for (; node; node = node->parent())
            if (node == ancestor)
                return true;
        return false;
    }

    // Every visible item of the popup's tab strips.
    static std::vector<const MenuItem*> tabItems(const UI_FullPopup& popup) {
        std::vector<const MenuItem*> items;
        for (const Node* strip : popup.descendants())
            if (isTab(strip) && strip->isVisibleInTree())
                for (const Node* node : strip->descendants())
                    if (const auto* item = dynamic_cast<const MenuItem*>(node); item && item->isVisibleInTree())
                        items.push_back(item);
        return items;
    }

    // The menus that took a finger put down on the point and held there.
    static std::vector<const Menu*> menusTaking(Point point) {
        const TouchSample finger{.id = 1, .location = point};
        touchDispatcher().dispatch(TouchPhase::Began, {&finger, 1});
        std::vector<const Menu*> tracking;
        for (const Node* node : director().runningScene()->descendants())
            if (const auto* menu = dynamic_cast<const Menu*>(node); menu && menu->menuState() == MenuState::Tracking)
                tracking.push_back(menu);
        touchDispatcher().dispatch(TouchPhase::Cancelled, {&finger, 1});
        return tracking;
    }

    HeadlessGame game{{.size = GetParam()}};
};

constexpr int kQuestsGuide = 11;

} // namespace

// A tab of a full popup answers a tap itself, even where the HUD beneath was built again after the popup opened.
TEST_P(PopupTabs, EveryTabOfEveryFullPopupTakesItsOwnTaps) {
    game.play("enter-city\n skip 172800");
    setFirstGuideConfig(kQuestsGuide, 1); // seen: its words would lie over the tabs
    const Opening openings[] = {
        {"mail", "tap-picture ui_basic_menu_1D_mail\n until \"plundered\""},
        {"items",
         "tap-picture ui_basic_menu_1D_item.png\n wait 0.5\n tap-picture ui_basic_menu_2D_myitems.png\n wait 2"},
        {"shop", "tap-picture ui_basic_menu_1D_item.png\n wait 0.5\n tap-picture ui_basic_menu_2D_shop.png\n wait 2"},
        {"quests", "tap-picture ui_basic_menu_1D_quest.png\n until tTitleTextQuest"},
        {"construction",
         "tap-picture ui_basic_menu_1D_build.png\n tap-picture ui_basic_menu_2D_buildings.png\n wait 2"},
        {"heroes", "tap-picture ui_basic_menu_1D_manage.png\n tap-picture ui_basic_menu_2D_herose.png\n wait 2"},
        {"troops", "tap-picture ui_basic_menu_1D_manage.png\n tap-picture ui_basic_menu_2D_troop.png\n wait 2"},
        {"equipment", "tap-picture ui_basic_menu_1D_manage.png\n tap-picture ui_basic_menu_2D_equip.png\n wait 2"},
        {"kingdoms", "tap-picture ui_basic_menu_1D_battle\n tap-picture ui_basic_menu_2D_emperors\n wait 3"},
        {"dungeons", "tap-picture ui_basic_menu_1D_battle\n tap-picture ui_basic_menu_2D_monster\n wait 3"},
        {"rankings", "tap-picture ui_basic_menu_1D_ranking\n until tStringMyRanking"},
    };
    int answered = 0;
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.popup);
        game.play(opening.script);
        const UI_FullPopup* popup = hud().getUIFullPopup();
        ASSERT_NE(popup, nullptr);
        // The HUD's own buttons are made anew under the open popup, as a change of the quest guide makes them.
        hud().refreshMainMenuLanguage();
        game.wait(0.2);

        for (const MenuItem* item : tabItems(*popup)) {
            const Rect box = item->worldBox();
            const Point centre{box.x + box.width / 2, box.y + box.height / 2};
            // The tab that is chosen already may let a tap be; nothing beneath may take it then either.
            const std::vector<const Menu*> taking = menusTaking(centre);
            for (const Menu* menu : taking)
                EXPECT_TRUE(isWithin(menu, popup)) << "a menu beneath answers at " << centre.x << "," << centre.y;
            answered += taking.empty() ? 0 : 1;
        }
        g_GameScene->selectorHome(false);
        game.wait(0.5);
    }
    EXPECT_GT(answered, 20);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupTabs, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));
