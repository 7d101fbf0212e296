/*
 * Lays the customer-service page over a help frame as a view of the host and hides it again when
 * the popup exits. Init insists on a user and a web address, which is why refresh uses g_User
 * without a check.
 */
#include "screens/help/UI_CSForWebView.h"

#include "core/UIDevice.h"
#include "host/HostCalls.h"
#include "model/OM_User.h"
#include "screens/help/UI_HelpForWebView.h"
#include "screens/shared/popups/UI_WebViewLayer.h"
#include "tables/Settings.h"

UI_CSForWebView* UI_CSForWebView::allocUI_CSForWebView() {
    return makeInit(&UI_CSForWebView::initUI_CSForWebView);
}

bool UI_CSForWebView::initUI_CSForWebView() {
    if (!g_User || !UI_WebViewLayer::isWebAddress(baseString(BaseStringId::CustomerServicePage).value_or("")))
        return false;
    // The frame must exist first, because refresh measures the view's area from this popup.
    initUI_HelpBase();
    refresh();
    return true;
}

void UI_CSForWebView::refresh() {
    const PixelRect area = webViewPixels(*this);
    showCSForWebViewJNI(area.x, area.y, area.width, area.height,
                        baseString(BaseStringId::CustomerServicePage).value_or(""), g_User->getAccount().value_or(""),
                        g_User->getLanguageType(), UIDevice::description());
}

void UI_CSForWebView::onExit() {
    hideWebViewJNI();
    UI_HelpBase::onExit();
}
