/*
 * Hands a page's address and area to the host, which draws the page outside the scene, and takes
 * the view down when the layer exits. Both values are remembered, so a hidden page can be shown
 * again through the same call. The static methods only build addresses and paths and need no
 * layer.
 */
#include "screens/shared/popups/UI_WebViewLayer.h"

#include "core/Format.h"
#include "core/Globals.h"
#include "core/Strings.h"
#include "core/UIDevice.h"
#include "host/HostCalls.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "tables/Settings.h"

UI_WebViewLayer* UI_WebViewLayer::openWebPage(Rect area, std::string_view address, MenuHandler onClose,
                                              MenuHandler onLoad) {
    UI_WebViewLayer* layer = create();
    layer->setSender(std::move(onLoad), std::move(onClose));
    layer->webHTMLDisplay(area, address);
    return layer;
}

void UI_WebViewLayer::setSender(MenuHandler onLoad, MenuHandler onClose) {
    onLoad_ = std::move(onLoad);
    onClose_ = std::move(onClose);
}

void UI_WebViewLayer::webHTMLDisplay(Rect area, std::string_view address) {
    // Remembered before the address is checked. For any other scheme nothing opens, yet
    // openWebPage() still returns a layer.
    area_ = area;
    address_ = address;
    if (!isWebAddress(address))
        return;
    // The host gets whole pixels and the fraction is dropped: 10.3 points at a scale of 2 become
    // 20.
    const auto pixels = [](float points) { return static_cast<int>(points * gfScaleForClipping); };
    showWebViewJNI(pixels(area.x), pixels(area.y), pixels(area.width), pixels(area.height), address, false);
}

void UI_WebViewLayer::showWebView(bool visible) {
    if (visible)
        webHTMLDisplay(area_, address_);
    else
        hideWebViewJNI();
}

void UI_WebViewLayer::removeUIView() {
    hideWebViewJNI();
    hideWebViewJNI2();
}

bool UI_WebViewLayer::isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

void UI_WebViewLayer::onExit() {
    // The host's view is not a node, so leaving the scene would not remove it by itself.
    removeUIView();
    Layer::onExit();
}

std::string UI_WebViewLayer::makeRequestURL(std::string_view base, int language, int page) {
    // Base "help", language 1 and page 3 give "help/1/3.html"; the script form below gives
    // "help_PHP/3.php".
    return formatText("%s/%d/%d.html", base, language, page);
}

std::string UI_WebViewLayer::makeRequestURLForPHPMode(std::string_view base, int page) {
    return formatText("%s_PHP/%d.php", base, page);
}

std::string UI_WebViewLayer::makeEventRequestURL(std::string_view base, int language, int event) {
    return formatText("%s/%d/Event_%d.html", base, language, event);
}

std::string UI_WebViewLayer::makeHelpPageURL(int page) {
    const std::string base = baseString(BaseStringId::HelpPage).value_or("");
    const int language = g_User ? g_User->getLanguageType() : 0;
    // This return also covers a missing user, which lets the code below use g_User unchecked.
    if (!g_User || setting(Setting::WebHelp) <= 0)
        return makeRequestURL(base, language, page);
    // Text values are percent-encoded, so a space or "&" in a kingdom's name cannot break up the
    // query.
    return makeRequestURLForPHPMode(base, page) + formatText("?LID=%s&LANG=%d&MODEL=%s&ZoneID=%d&CountryName=%s",
                                                             percentEncoded(g_User->getAccount().value_or("")),
                                                             language, percentEncoded(UIDevice::description()),
                                                             g_User->getRecentZoneID(),
                                                             percentEncoded(g_Country ? g_Country->name : ""));
}

std::string UI_WebViewLayer::getEventFilePathRoot(int event) {
    return formatText("%s/Ev%d", getAppFileDirJNI(), event);
}
