/*
 * Opens a web page inside the help frame and keeps the host's view in step with the popup: it is
 * shown once the page has loaded, hidden before the popup closes and removed when the popup leaves
 * the scene.
 */
#include "screens/help/UI_HelpForWebView.h"

#include "core/Globals.h"
#include "engine/Director.h"
#include "scene/CallIf.h"
#include "scene/HelpTips.h"
#include "screens/shared/popups/UI_WebViewLayer.h"
#include "tables/Settings.h"

namespace {

constexpr float kHideDelay = 0.05f;

} // namespace

Rect webViewArea(const UI_HelpBase& frame) {
    const Rect content = frame.contentArea();
    // The frame counts y from the bottom, the host from the top: in a window 768 high, contents at
    // y 100 and 500 high start at 168.
    return {{content.x, windowSize().height - content.y - content.height}, content.size()};
}

PixelRect webViewPixels(const UI_HelpBase& frame) {
    const Rect area = webViewArea(frame);
    const auto pixels = [](float points) { return static_cast<int>(points * gfScaleForClipping); };
    return {pixels(area.x), pixels(area.y), pixels(area.width), pixels(area.height)};
}

UI_HelpForWebView* UI_HelpForWebView::allocUI_HelpForWebView(int page) {
    return makeInit(&UI_HelpForWebView::initUI_HelpForWebView, page);
}

bool UI_HelpForWebView::initUI_HelpForWebView(int page) {
    // A popup without its page would be an empty frame.
    if (!UI_WebViewLayer::isWebAddress(baseString(BaseStringId::HelpPage).value_or("")))
        return false;
    initUI_HelpBase();
    refresh(page);
    return true;
}

void UI_HelpForWebView::refresh(int page) {
    subject_ = UI_WebViewLayer::openWebPage(webViewArea(*this), UI_WebViewLayer::makeHelpPageURL(page),
                                            {this, &UI_HelpForWebView::selectorClose},
                                            {this, &UI_HelpForWebView::finishedLoading});
    addChild(subject_.get());
}

void UI_HelpForWebView::finishedLoading() {
    setVisible(true);
    callIf(subject_, &UI_WebViewLayer::showWebView, true);
}

void UI_HelpForWebView::selectorClose() {
    // The web view is hidden first, and the popup follows 0.05 seconds later.
    callIf(subject_, &UI_WebViewLayer::showWebView, false);
    runAfter(kHideDelay, {this, &UI_HelpForWebView::hideHelp});
}

// The global function has the same name, so without the leading colons this would call itself
// without end.
void UI_HelpForWebView::hideHelp() {
    ::hideHelp();
}

void UI_HelpForWebView::onExit() {
    callIf(subject_, &UI_WebViewLayer::removeUIView);
    UI_HelpBase::onExit();
}
