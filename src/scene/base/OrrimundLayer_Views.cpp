// The web pages, help popups, share offer and event notices, which take turns in one slot; and the host views of the
// text fields, which every dialog switches over while it is open.
#include "core/GameTime.h"
#include "core/GlobalReset.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_User.h"
#include "model/local/GameServices.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "scene/SceneRefs.h"
#include "screens/buildings/UI_BuildingPopupTitle.h"
#include "screens/help/UI_CSForWebView.h"
#include "screens/help/UI_EventView.h"
#include "screens/help/UI_ForumForWebView.h"
#include "screens/help/UI_HelpForBuilding.h"
#include "screens/help/UI_HelpForSoldier.h"
#include "screens/help/UI_HelpForWebView.h"
#include "screens/map/OM_Building.h"
#include "screens/quests/QuestDoor.h"
#include "screens/social/UI_FacebookShareView.h"
#include "widgets/icons/UI_SoldierIcon.h"
#include "widgets/text/UI_TextField.h"

namespace {

// The event types whose last showing is remembered.
constexpr int kRememberedEventTypes = 10;

// Their text fields own them.
std::vector<Weak<ColorLayer>> g_uiViewForTextFieldAry;

const GlobalReset reset(g_uiViewForTextFieldAry);

void setHostViewsVisible(bool visible) {
    for (const auto& view : g_uiViewForTextFieldAry)
        callIf(view, &Node::setVisible, visible);
}

bool isEventDue(int type, int index) {
    if (type >= kRememberedEventTypes)
        return true;
    const Preference64 lastShown = Preference64::EventShowTime + type;
    if (UI_EventView::isNewEvent(type, index))
        setPreference64Config(lastShown, 0);
    const int64_t elapsed = std::max<int64_t>(serverNow() - getPreference64Config(lastShown), 0);
    return elapsed >= g_User->getShowInterval(index);
}

} // namespace

void OrrimundLayer::presentView(Node* view, int zOrder) {
    webView_.show(this, atOrigin(view), zOrder);
}

// The share offer and the events come unasked, and wait for a free screen.
bool OrrimundLayer::isScreenTakenForViews() const {
    return !g_GameScene || isAnimationAttack() || isFullPopupOpen(FullPopupKind::Report) || alert_ || confirmation_ ||
           rewardConfirmation_ || buyJewel_ || tooltip_;
}

// --- Web and help views. Each first closes the one on show, through hideUIViewForTextField. ---

void OrrimundLayer::showForumForWebView() {
    hideUIViewForTextField();
    presentView(UI_ForumForWebView::allocUI_ForumForWebView(), SceneZ::kView);
}

void OrrimundLayer::showCSForWebView() {
    hideUIViewForTextField();
    presentView(UI_CSForWebView::allocUI_CSForWebView(), SceneZ::kView);
}

void OrrimundLayer::showHelpForWebView(int page) {
    hideUIViewForTextField();
    presentView(UI_HelpForWebView::allocUI_HelpForWebView(page), SceneZ::kView);
}

void OrrimundLayer::showHelpForSoldier(Node* sender) {
    hideHelpSimpleDesc();
    hideUIViewForTextField();
    const auto* icon = buttonInfoOf<UI_SoldierIcon>(sender);
    if (icon && icon->getSoldierType() != SoldierType::None)
        presentView(UI_HelpForSoldier::allocUI_HelpForSoldier(icon->getSoldierType()), SceneZ::kPopup);
}

void OrrimundLayer::showHelpForBuilding(Node* sender) {
    hideUIViewForTextField();
    OM_Building* drawn = callIf(buttonInfoOf<UI_BuildingPopupTitle>(sender), &UI_BuildingPopupTitle::getBuilding);
    if (OM_BuildingOfCity* building = callIf(drawn, &OM_Building::getBuildingOfCity))
        presentView(UI_HelpForBuilding::allocUI_HelpForBuilding(building), SceneZ::kPopup);
}

void OrrimundLayer::hideHelp() {
    webView_.hide();
    showUIViewForTextField();
}

// --- Share offer ---

void OrrimundLayer::showFacebookShareView(Row share, int rewardFlag) {
    hideUIViewForTextField();
    if (!share || isScreenTakenForViews())
        return;
    auto* view = UI_FacebookShareView::allocUI_FacebookShareView(share, rewardFlag);
    presentView(view, SceneZ::kView);
    if (!callIf(view, &UI_FacebookShareView::isShowOK))
        hideHelp();
}

void OrrimundLayer::hideFacebookShareView() {
    hideHelp();
}

void OrrimundLayer::hideFacebookShareViewWithMessage() {
    hideHelp();
    if (const auto text = getStringForIPhone_DBFirst("tST_20150723_001"); g_GameScene && !text.empty())
        showAlert(text);
}

// --- Events ---

void OrrimundLayer::showEventWithIndex(int index, bool fromButton) {
    hideUIViewForTextField();
    if (index == -1 || alert_) {
        restartQuestGuideMonitoring();
        return;
    }
    const int type = g_User ? g_User->getEventType(index) : -1;
    if (isScreenTakenForViews() || type < 0)
        return;
    if (!fromButton && !isEventDue(type, index)) {
        restartQuestGuideMonitoring();
        return;
    }

    auto* view = UI_EventView::allocUI_EventView(type, fromButton);
    presentView(view, SceneZ::kView);
    if (!callIf(view, &UI_EventView::isShowEventOK))
        hideHelp();
}

void OrrimundLayer::hideEvent(bool next, bool fromButton) {
    if (webView_.hide())
        gsLogin();
    showUIViewForTextField();
    if (next)
        callIf(g_User, &OM_User::goNextEvent, fromButton);
}

bool OrrimundLayer::isEventViewShown() const {
    return dynamic_cast<UI_EventView*>(webView_.node()) != nullptr;
}

// --- Text-field host views ---

void OrrimundLayer::initUITextFieldAry() {
    g_uiViewForTextFieldAry.clear();
}

void OrrimundLayer::hideUIViewForTextField() {
    callIf(g_CurrentScene, &OrrimundLayer::hideHelp);
    setHostViewsVisible(true);
    callIf(g_uiTextField, &UI_TextField::hideKeyPad);
}

void OrrimundLayer::showUIViewForTextField() {
    setHostViewsVisible(false);
}

ColorLayer* OrrimundLayer::initUITextField() {
    auto* view = make<ColorLayer>();
    addUIViewForTextField(view);
    return view;
}

void OrrimundLayer::addUIViewForTextField(ColorLayer* view) {
    g_uiViewForTextFieldAry.emplace_back(view);
}

void OrrimundLayer::removeUIViewForTextField(ColorLayer* view) {
    std::erase_if(g_uiViewForTextFieldAry, [view](const auto& known) { return !known || known.get() == view; });
}
