/*
 * Lays the forum page over a help frame as a view of the host and hides it again on exit. Init
 * requires a user, a country and a web address, so refresh can use g_User and g_Country without
 * checks.
 */
#include "screens/help/UI_ForumForWebView.h"

#include "core/UIDevice.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "screens/help/UI_HelpForWebView.h"
#include "screens/shared/popups/UI_WebViewLayer.h"
#include "tables/Settings.h"

UI_ForumForWebView* UI_ForumForWebView::allocUI_ForumForWebView() {
    return makeInit(&UI_ForumForWebView::initUI_ForumForWebView);
}

bool UI_ForumForWebView::initUI_ForumForWebView() {
    // The forum is told whose kingdom asks.
    if (!g_User || !g_Country || !UI_WebViewLayer::isWebAddress(baseString(BaseStringId::ForumPage).value_or("")))
        return false;
    // Comes before refresh, which measures the page's area from this popup.
    initUI_HelpBase();
    refresh();
    return true;
}

void UI_ForumForWebView::refresh() {
    const PixelRect area = webViewPixels(*this);
    // Beyond the account, language and device, the forum receives the recent zone and the
    // kingdom's name.
    showForumForWebViewJNI(area.x, area.y, area.width, area.height, baseString(BaseStringId::ForumPage).value_or(""),
                           g_User->getAccount().value_or(""), g_User->getLanguageType(), UIDevice::description(),
                           g_User->getRecentZoneID(), g_Country->name);
}

void UI_ForumForWebView::onExit() {
    hideWebViewJNI();
    UI_HelpBase::onExit();
}
