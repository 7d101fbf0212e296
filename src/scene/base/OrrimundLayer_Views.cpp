// The one view slot, which the web pages, help popups, share offer and event notices take in turn; and the host views
// of the text fields, which every dialog switches over while it is open.
#include "core/GlobalReset.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/Placement.h"
#include "scene/SceneRefs.h"
#include "widgets/text/UI_TextField.h"

namespace {

// Their text fields own them.
std::vector<Weak<ColorLayer>> g_uiViewForTextFieldAry;

const GlobalReset reset(g_uiViewForTextFieldAry);

void setHostViewsVisible(bool visible) {
    for (const auto& view : g_uiViewForTextFieldAry)
        callIf(view, &Node::setVisible, visible);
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

void OrrimundLayer::hideHelp() {
    webView_.hide();
    showUIViewForTextField();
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
