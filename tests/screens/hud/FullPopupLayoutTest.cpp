#include "core/Globals.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "scene/GameScene.h"
#include "scene/ScreenModes.h"
#include "screens/city/menus/UI_Menu_MyCity.h"
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"
#include "screens/hud/UILayer.h"
#include "screens/kingdom/SystemMenu.h"
#include "screens/options/OptionMode.h"
#include "tables/Catalogues.h"
#include "widgets/menus/UI_Button.h"
#include "widgets/popups/UI_CustomDropDownView.h"
#include "widgets/popups/UI_FullPopup.h"
#include "widgets/popups/UI_FullPopupTitleBar.h"
#include "widgets/scrolling/ScrollList.h"
#include "widgets/text/ExLabelTTF.h"
#include "widgets/text/UI_CommonTextFieldBox.h"
#include "widgets/text/UI_CommonTextViewBox.h"
#include "widgets/text/UI_TextFieldBox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using testing::IsEmpty;

namespace {

constexpr int kMainMenuButtons = 7;

class FullPopupLayout : public testing::TestWithParam<SurfaceSize> {
protected:
    static UILayer& hud() { return *g_GameScene->getuiLayer(); }

    // The highest point of the main menu's buttons, which stay over any full popup.
    static float mainMenuTop() {
        float top = 0;
        for (const Node* node : hud().descendants())
            if (const auto* menu = dynamic_cast<const UI_Menu_MyCity*>(node))
                for (int number = 1; number <= kMainMenuButtons; ++number)
                    top = std::max(top,
                                   hud().getMainMenuPosition(number - 1).y + menu->getFocusMainMenuSize(number).height);
        return top;
    }

    HeadlessGame game{{.size = GetParam()}};
};

struct Opened {
    std::string name;
    std::function<void()> open;
};

} // namespace

// What a full popup lists ends above the main menu, so that no row can hide behind it.
TEST_P(FullPopupLayout, ItsContentAndListsEndAboveTheMainMenu) {
    game.play("enter-city");
    const auto construction = [](ConstructionPage page) {
        return [page] { hud().showFullPopupConstruction(static_cast<int>(page)); };
    };
    const Opened popups[] = {
        {"buildings", construction(ConstructionPage::Structures)},
        {"decorations", construction(ConstructionPage::Decorations)},
        {"expansion", construction(ConstructionPage::Expansion)},
        {"kingdom", [] { hud().showFullPopupKingdomInformation(); }},
        {"options", [] { hud().showFullPopupOption(OptionMode::FromKingdom); }},
    };
    const float menuTop = mainMenuTop();
    ASSERT_GT(menuTop, 0);
    for (const Opened& popup : popups) {
        SCOPED_TRACE(popup.name);
        popup.open();
        game.wait(0.3);
        const UI_FullPopup* held = hud().getUIFullPopup();
        ASSERT_NE(held, nullptr);

        EXPECT_GE(held->getContentLeftTopPosition().y - held->popupHeight(), menuTop);
        int lists = 0;
        for (const Node* node : held->descendants())
            if (const auto* list = dynamic_cast<const ScrollList*>(node); list && list->isVisibleInTree()) {
                EXPECT_GE(list->parent()->toWorld(list->getBoundaryRect().origin()).y, menuTop);
                ++lists;
            }
        EXPECT_GT(lists, 0);

        g_GameScene->selectorHome(false);
        game.wait(0.3);
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The hero synthesis scrolls its cards, its chance and its button in the part of the list that the main menu leaves,
// and shows its lower end once when it opens, so that the button is seen.
TEST_P(FullPopupLayout, TheHeroSynthesisScrollsAboveTheMainMenu) {
    game.play("enter-city");
    const float menuTop = mainMenuTop();
    g_GameScene->showFullPopupHeroSynthesis(-1, -1);
    game.wait(0.6);
    const auto* popup = dynamic_cast<const UI_FullPopupHeroSynthesis*>(hud().getUIFullPopup());
    ASSERT_NE(popup, nullptr);

    const ScrollList* list = nullptr;
    for (const Node* node : popup->descendants())
        if (const auto* found = dynamic_cast<const ScrollList*>(node))
            list = found;
    ASSERT_NE(list, nullptr);
    const Rect window = list->getBoundaryRect();
    EXPECT_GE(list->parent()->toWorld(window.origin()).y, menuTop - 0.01f);
    const float windowTop = list->parent()->toWorld({0, window.top()}).y;
    int buttons = 0;
    for (const Node* node : list->descendants())
        if (dynamic_cast<const UI_Button*>(node) && node->isVisibleInTree()) {
            const Rect box = node->worldBox();
            EXPECT_GE(box.y, menuTop);
            EXPECT_LE(box.top(), windowTop);
            ++buttons;
        }
    EXPECT_GT(buttons, 0);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The guide button keeps its corner inside the window, and what the title bar lines up from the left starts clear of
// it: the options' version, the market's status, the kingdom's buttons.
TEST_P(FullPopupLayout, TheTitleBarsLeftColumnStartsClearOfTheGuideButton) {
    game.play("enter-city");
    const Opened popups[] = {
        {"options", [] { hud().showFullPopupOption(OptionMode::FromKingdom); }},
        {"kingdom", [] { hud().showFullPopupKingdomInformation(); }},
        {"market of equipment", [] { hud().showFullPopupMarketTrade(MarketPage::Equipment); }},
    };
    for (const Opened& popup : popups) {
        SCOPED_TRACE(popup.name);
        popup.open();
        game.wait(0.3);
        const UI_FullPopup* held = hud().getUIFullPopup();
        ASSERT_NE(held, nullptr);
        const UI_FullPopupTitleBar* bar = held->titleBar();
        ASSERT_NE(bar, nullptr);

        const Sprite* guide = nullptr;
        for (const Node* node : bar->descendants())
            if (const auto* sprite = dynamic_cast<const Sprite*>(node);
                sprite && sprite->pictureName() == "btn_infoguide.png" && sprite->isVisibleInTree())
                guide = sprite;
        ASSERT_NE(guide, nullptr);
        const Rect button = guide->worldBox();
        EXPECT_GE(button.x, 0);
        EXPECT_LT(button.right(), bar->toWorld({bar->getButtonX_LeftAlign(), 0}).x);
        for (const Node* node : bar->descendants())
            if (const auto* label = dynamic_cast<const ExLabelTTF*>(node); label && label->isVisibleInTree()) {
                SCOPED_TRACE(label->text());
                EXPECT_FALSE(label->worldBox().intersects(button));
            }

        g_GameScene->selectorHome(false);
        game.wait(0.3);
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The letter form stands as drawn: from the bottom Send, the letter, the title and the recipient, 8 apart, the column
// 8 taller than that and centred in the content area under the title bar, and all of it whole above the main menu,
// with no scrolling.
TEST_P(FullPopupLayout, TheLetterFormStandsCentredAboveTheMainMenu) {
    game.play("enter-city");
    const float menuTop = mainMenuTop();
    hud().showFullPopupComposeMail("", -1);
    game.wait(0.3);
    const UI_FullPopup* held = hud().getUIFullPopup();
    ASSERT_NE(held, nullptr);
    const ScrollList* list = nullptr;
    for (const Node* node : held->descendants())
        if (const auto* found = dynamic_cast<const ScrollList*>(node))
            list = found;
    ASSERT_NE(list, nullptr);
    const Rect window = list->getBoundaryRect();
    const Point low = list->parent()->toWorld(window.origin());
    const Point high = list->parent()->toWorld({window.right(), window.top()});
    EXPECT_GE(low.y, menuTop);
    const float contentTop = held->getContentLeftTopPosition().y;
    EXPECT_NEAR((low.y + high.y) / 2, contentTop - held->popupHeight() / 2, 0.5f) << "centred in the content area";

    std::vector<Rect> parts;
    for (const Node* node : list->descendants())
        if (dynamic_cast<const UI_Button*>(node) || dynamic_cast<const UI_CommonTextFieldBox*>(node) ||
            dynamic_cast<const UI_CommonTextViewBox*>(node)) {
            const Rect box = node->worldBox();
            EXPECT_GE(box.y, low.y);
            EXPECT_LE(box.top(), high.y);
            parts.push_back(box);
        }
    ASSERT_EQ(parts.size(), 4u) << "Send and the three boxes";
    std::ranges::sort(parts, {}, &Rect::y);
    const float gap = 8 * static_cast<float>(gfMultiply);
    float height = 4 * gap;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        height += parts[i].height;
        if (i > 0)
            EXPECT_NEAR(parts[i].y - parts[i - 1].top(), gap, 0.01f) << "above part " << i;
    }
    EXPECT_NEAR(high.y - low.y, height, 0.01f);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// An open drop-down of the title bar lies at depth 2 of its popup, and over what the popup draws beneath it: nothing
// that is painted after the list covers one of its rows.
TEST_P(FullPopupLayout, AnOpenDropDownIsCoveredByNothingOfItsPopup) {
    game.play("enter-city");
    const Opened popups[] = {
        {"troops", [] { hud().showFullPopupManageTroops(); }},
        {"equipment", [] { hud().showFullPopupManageEquipment(); }},
        {"transfer of heroes",
         [] { hud().showFullPopupTransferHeroes(TransferOrigin::Hud, currentCity()->id, currentCity()->id); }},
        {"transfer of soldiers",
         [] { hud().showFullPopupTransferHumanSoldiers(TransferOrigin::Hud, currentCity()->id, currentCity()->id); }},
    };
    for (const Opened& popup : popups) {
        SCOPED_TRACE(popup.name);
        popup.open();
        game.wait(0.3);
        const UI_FullPopup* held = hud().getUIFullPopup();
        ASSERT_NE(held, nullptr);
        // The popup's nodes in the order they are painted.
        const std::vector<Node*> painted = held->descendants();
        const auto list = std::ranges::find_if(
            painted, [](const Node* node) { return dynamic_cast<const UI_CustomDropDownView*>(node); });
        ASSERT_NE(list, painted.end());
        EXPECT_EQ((*list)->zOrder(), 2);
        (*list)->setVisible(true); // as its button opens it
        ASSERT_TRUE((*list)->isVisibleInTree());
        const std::vector<Node*> inList = (*list)->descendants();
        const Rect listBox = (*list)->worldBox();
        for (auto later = list + 1; later != painted.end(); ++later) {
            const Node* node = *later;
            if (std::ranges::find(inList, node) != inList.end() || !node->isVisibleInTree() ||
                !dynamic_cast<const Sprite*>(node))
                continue;
            const Rect shared = node->worldBox().intersection(listBox);
            EXPECT_FALSE(shared.width > 1 && shared.height > 1)
                << dynamic_cast<const Sprite*>(node)->pictureName() << " over the open list";
        }
        g_GameScene->selectorHome(false);
        game.wait(0.3);
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The back key folds an open drop-down and leaves its popup open; pressed again, it closes the popup.
TEST_P(FullPopupLayout, TheBackKeyFoldsAnOpenDropDownBeforeItsPopup) {
    game.play("enter-city");
    const Opened popups[] = {
        {"troops", [] { hud().showFullPopupManageTroops(); }},
        {"equipment", [] { hud().showFullPopupManageEquipment(); }},
        {"transfer of heroes",
         [] { hud().showFullPopupTransferHeroes(TransferOrigin::Hud, currentCity()->id, currentCity()->id); }},
    };
    for (const Opened& popup : popups) {
        SCOPED_TRACE(popup.name);
        popup.open();
        game.wait(0.3);
        const UI_FullPopup* held = hud().getUIFullPopup();
        ASSERT_NE(held, nullptr);
        Node* list = nullptr;
        for (Node* node : held->descendants())
            if (dynamic_cast<UI_CustomDropDownView*>(node))
                list = node;
        ASSERT_NE(list, nullptr);
        list->setVisible(true); // as its button opens it
        game.play("back \n wait 0.3");
        EXPECT_EQ(hud().getUIFullPopup(), held);
        EXPECT_FALSE(list->isVisible());
        game.play("back \n wait 0.5");
        EXPECT_EQ(hud().getUIFullPopup(), nullptr);
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The alliances to join are listed under a header bar that holds the name field, Search and Refresh. The list begins
// 8 above the bar's foot, so the bar stands tall enough for the three to end above the list.
TEST_P(FullPopupLayout, TheJoinListLeavesTheHeaderBarsFieldAndButtonsWhole) {
    game.play("enter-city");
    g_GameScene->requestFullPopupJoinAlliance();
    game.play("until-sent guild.info.list\nuntil-idle\nwait 0.3");
    const UI_FullPopup* held = hud().getUIFullPopup();
    ASSERT_NE(held, nullptr);
    const std::vector<Node*> nodes = held->descendants();
    const auto list =
        std::ranges::find_if(nodes, [](const Node* node) { return dynamic_cast<const ScrollList*>(node); });
    ASSERT_NE(list, nodes.end());
    const auto* rows = static_cast<const ScrollList*>(*list);
    ASSERT_TRUE(rows->isVisibleInTree()) << "the realm lists alliances";
    const float listTop = rows->parent()->toWorld({0, rows->getBoundaryRect().top()}).y;
    const std::vector<Node*> inList = rows->descendants();
    int header = 0;
    for (const Node* node : nodes) {
        if (!dynamic_cast<const UI_Button*>(node) && !dynamic_cast<const UI_TextFieldBox*>(node))
            continue;
        const Rect box = node->worldBox();
        if (std::ranges::find(inList, node) != inList.end() || box.top() <= listTop || box.top() > listTop + 100)
            continue;
        EXPECT_GE(box.y, listTop);
        ++header;
    }
    EXPECT_EQ(header, 3) << "the name field, Search and Refresh";
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, FullPopupLayout, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));
