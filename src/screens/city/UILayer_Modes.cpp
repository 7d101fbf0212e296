// Which of the city's menus and panels the HUD shows in each of the city's modes: rearranging, a visit to an ally,
// the new lands, the sixth land and the tutorial.
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/city/CityWidgets.h"
#include "screens/hud/UILayer.h"
#include "widgets/layers/ExLayer.h"
#include "widgets/popups/UI_FullPopup.h"

enum class HudWidgets : unsigned {
    None = 0,
    MainMenu = 1 << 0,
    VisitMenu = 1 << 1,
    RedesignBar = 1 << 2,
    ResourceBar = 1 << 3,
    CountryPanel = 1 << 4,
    BuffPanel = 1 << 5,
    ButtonPanels = 1 << 6, // the rank panel and the game services
    HelpCounter = 1 << 7,
    QueuePanel = 1 << 8,
    QueueTab = 1 << 9,
    Chat = 1 << 10, // the view and its tab
};
template <>
inline constexpr bool kIsBitFlags<HudWidgets> = true;

// What a mode takes away and what it brings. Every mode also takes the queue, the chat and the competitions away.
struct HudMode {
    HudWidgets hides = HudWidgets::None;
    HudWidgets shows = HudWidgets::None;
};

namespace {

using enum HudWidgets;

constexpr HudWidgets kOwnCityControls = MainMenu | ButtonPanels | BuffPanel | ResourceBar;

constexpr HudMode kRearranging{.hides = kOwnCityControls | CountryPanel, .shows = RedesignBar};
constexpr HudMode kVisiting{.hides = kOwnCityControls, .shows = VisitMenu | HelpCounter};
constexpr HudMode kNewLands{.hides = MainMenu | ButtonPanels};
constexpr HudMode kSixthLand{.hides = kOwnCityControls | CountryPanel};

} // namespace

void UILayer::setWidgetsVisible(HudWidgets widgets, bool visible) {
    const std::pair<HudWidgets, Node*> all[] = {
        {MainMenu, mainMenu_.get()},
        {VisitMenu, visitAllianceMenu_.get()},
        {RedesignBar, redesignBar_.get()},
        {ResourceBar, resourceBar_.get()},
        {CountryPanel, countryPanel_.get()},
        {BuffPanel, buffIconPanel_.get()},
        {ButtonPanels, rankPanel_.get()},
        {ButtonPanels, gameCenterButtonPanel_.get()},
        {HelpCounter, helpAndGiftCount_.get()},
        {QueuePanel, cityQueueInfo_.get()},
        {QueueTab, cityQueueTab_.get()},
        {Chat, chat_.node()},
        {Chat, getChatTab()},
    };
    for (const auto& [name, widget] : all) {
        if (!widget || !hasFlag(widgets, name))
            continue;
        // A bar that comes back under the finger that tapped its way there takes no second tap of that double tap:
        // Return from a visit lies where the city's Army is.
        if (auto* layer = dynamic_cast<ExLayer*>(widget); layer && visible && !layer->isVisible())
            layer->reopen();
        widget->setVisible(visible);
    }
}

void UILayer::switchMode(const HudMode& mode, bool on) {
    setWidgetsVisible(mode.hides | Chat, !on);
    setWidgetsVisible(mode.shows, on);
    if (on) {
        setTSlotValue(TSlot::QueuePanelShown, isQueueInfoVisible());
        setWidgetsVisible(QueuePanel | QueueTab, false);
        hideAllCompetitionUI();
    } else {
        setWidgetsVisible(getTSlotValue(TSlot::QueuePanelShown) ? QueuePanel : QueueTab, true);
        showCompetitionUI(true);
    }
}

void UILayer::showTutorialModeMainScreenBtn() {
    setWidgetsVisible(MainMenu | ResourceBar | QueueTab, true);
    setWidgetsVisible(VisitMenu | HelpCounter | BuffPanel | ButtonPanels | QueuePanel | CountryPanel | Chat, false);
    hideAllCompetitionUI();
    stopActionToggleAniCompetitionUI();
}

bool UILayer::staysInTutorialForm() {
    const bool inTutorial = g_Country && !g_Country->tutorialFinished;
    if (inTutorial)
        showTutorialModeMainScreenBtn();
    return inTutorial;
}

void UILayer::showRedesignMode(bool on, GameStatus mode) {
    if (staysInTutorialForm())
        return;
    switchMode(kRearranging, on);
    if (on)
        callIf(redesignBar_, &UI_Redesign::setTitleText, mode, constructionPageOf(fullPopup_.get()));
}

void UILayer::showVisitGuildMode(bool on) {
    if (staysInTutorialForm())
        return;
    switchMode(kVisiting, on);
    if (on) {
        refreshAllianceHeroInfoButton(true);
        refreshHelpNGift();
    }
    if (countryPanel_) {
        countryPanel_->setPosition({0, contentHeight() - (on ? 0 : kPanelsBelowTop)});
        countryPanel_->setKingdomButtonIsEnabled(!on);
    }
}

void UILayer::showNewLandMode(bool on) {
    if (!hasGameStatus(GameStatus::Visiting))
        switchMode(kNewLands, on);
}

void UILayer::show6thLandMode(bool on) {
    if (!hasGameStatus(GameStatus::Visiting))
        switchMode(kSixthLand, on);
}

void UILayer::showNewTutorialMode(bool on) {
    if (on) {
        setWidgetsVisible(Chat, false);
        hideAllCompetitionUI();
        return;
    }
    if (!hasGameStatus(GameStatus::Rearranging | GameStatus::Visiting | GameStatus::SixthLand)) {
        setWidgetsVisible(Chat, true);
        showCompetitionUI(true);
    }
    downAll2DepthMainMenu();
}

void UILayer::showChatUIForNewTutorial(bool show) {
    setWidgetsVisible(Chat, show && !g_bNewTutorial);
}
