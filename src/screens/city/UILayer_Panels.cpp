// The city's menus, panels and side windows on the HUD: made, placed and stacked as the HUD is made, and what the
// other widgets measure of them.
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/Placement.h"
#include "scene/SceneRefs.h"
#include "screens/city/CityWidgets.h"
#include "screens/hud/HudDoor.h"
#include "screens/hud/UILayer.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr float kMargin = 8;
constexpr float kSideTabsY = 80;
// The round buttons beside the country panel sit a little below its top.
constexpr float kButtonsDrop = 12;

template <class Widget>
Widget* hidden(Widget* widget) {
    if (widget)
        widget->setVisible(false);
    return widget;
}

} // namespace

void UILayer::addMenus() {
    redesignBar_ = hidden(UI_Redesign::allocUI_Redesign(withGameScene(&selectorBack_WithHomeButtonSound)));
    mainMenu_ = UI_Menu_MyCity::allocUI_Menu_MyCity();
    visitAllianceMenu_ = hidden(UI_Menu_VisitGuild::allocUI_Menu_VisitGuild());
    addChild(atOrigin(redesignBar_.get()));
    addChild(atOrigin(mainMenu_.get()), HudZ::kMainMenu);
    addChild(atOrigin(visitAllianceMenu_.get()), HudZ::kMainMenu);
}

void UILayer::addPanels() {
    const Size window = windowSize();

    resourceBar_ = UI_CityResourceInfo::allocUI_CityResourceInfo(withGameScene(&selectorMenu_BuyJewel),
                                                                 withGameScene(&selectorMenu_MyCity_SwitchResource));
    if (resourceBar_) {
        const Size bar = resourceBar_->contentSize();
        resourceBar_->setAnchor(kAnchorBottomLeft);
        resourceBar_->setPositionWithClipping({(window.width - bar.width) / 2, window.height - bar.height});
        addChild(resourceBar_.get());
    }

    const float top = window.height - kPanelsBelowTop;
    auto* country = UI_CountryPannel::allocUI_CountryPanel(withGameScene(&selectorMenu_MyCity_KingdomInformation),
                                                           withGameScene(&selectorMenu_MyCity_City));
    countryPanel_ = place(this, country, kAnchorTopLeft, {0, top});
    buffIconPanel_ =
        place(this, UI_BuffIconPannel::allocUI_BuffIconPannel(), kAnchorTopLeft, {kMargin, top - heightOf(country)});

    const float buttonsTop = top - kButtonsDrop;
    gameCenterButtonPanel_ = place(this, UI_GameCenterBtnPannel::allocUI_GameCenterBtnPannel(), kAnchorTopLeft,
                                   {widthOf(country) + kMargin, buttonsTop});
    rankPanel_ =
        place(this, UI_RankPannel::allocUI_RankPannel(), kAnchorTopRight, {window.width - kMargin, buttonsTop});
    helpAndGiftCount_ = placeInside(this, hidden(UI_Help_N_Gift_Count::allocUI_Help_N_Gift_Count()), kAnchorTopRight,
                                    {-kMargin, -kMargin});
}

// Each of these slides in and out from its origin.
void UILayer::addSideWindows() {
    const auto addAt = [this](auto* window, Point origin) {
        if (window) {
            window->setAnchor(kAnchorBottomLeft);
            window->setOriginPos(origin);
            addChild(window);
        }
        return window;
    };

    cityQueueInfo_ = addAt(UI_CityQueueInfo::allocUI_CityQueueInfo(), {0, kSideTabsY});
    auto* queueTab = UI_CityQueueTabVertical::allocUI_CityQueueTabVertical();
    // The tab is turned on its side, so its width is what stands upright.
    cityQueueTab_ = addAt(queueTab, {0, kSideTabsY + widthOf(queueTab)});

    addChat(kSideTabsY);
}

// Back to front, over the other widgets of the HUD's panel depth; the bars that place and move a building lie between.
void UILayer::stackPanels() {
    const auto raise = [](std::initializer_list<Node*> backToFront) {
        for (Node* widget : backToFront)
            if (widget)
                widget->setZOrder(HudZ::kPanel);
    };
    raise({redesignBar_.get(), cityQueueTab_.get(), helpAndGiftCount_.get(), countryPanel_.get(), buffIconPanel_.get(),
           rankPanel_.get(), gameCenterButtonPanel_.get()});
    raiseBuildingMenus();
    raise({chat_.node(), getChatTab(), cityQueueInfo_.get(), resourceBar_.get()});
}

Size UILayer::getContentSizeCityResourceInfoUI() const {
    return resourceBar_ ? resourceBar_->contentSize() : Size();
}

float UILayer::getMainMenuBarHeight() const {
    return callIf(mainMenu_, &UI_Menu_MyCity::getMainMenuBarHeight);
}

float UILayer::getMainMenuCoverTop() const {
    return callIf(mainMenu_, &MenuBarLayer::getCoverTop);
}

float UILayer::getResourceBarHeight() const {
    return callIf(resourceBar_, &UI_CityResourceInfo::getResourceBarHeight);
}
