// Stands in the scene for a web page, which the host draws over the game until this layer leaves.
// Also builds the addresses of the help and event pages.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>
#include <string_view>

class UI_WebViewLayer final : public Layer {
public:
    static UI_WebViewLayer* create() { return make<UI_WebViewLayer>(); }
    // Shows the page in this area of the window, measured from its top. The caller adds the layer to its popup, and has
    // the close button; the handlers are kept for a host that tells when the page has loaded or asks to close.
    static UI_WebViewLayer* openWebPage(Rect area, std::string_view address, MenuHandler onClose = {},
                                        MenuHandler onLoad = {});
    // Keeps the page's handlers; their targets are what asked for the page.
    void setSender(MenuHandler onLoad, MenuHandler onClose);
    const MenuHandler& getLoadFinishedHandler() const { return onLoad_; }
    const MenuHandler& getCloseHandler() const { return onClose_; }
    void webHTMLDisplay(Rect area, std::string_view address);
    // Hides the host's view, or shows it again over the same area.
    void showWebView(bool visible);
    void removeUIView();

    // Only these are pages; any other scheme opens nothing.
    static bool isWebAddress(std::string_view address);

    static std::string makeRequestURL(std::string_view base, int language, int page);
    static std::string makeRequestURLForPHPMode(std::string_view base, int page);
    static std::string makeEventRequestURL(std::string_view base, int language, int event);
    // The script that is told who is asking, where the realm has one; otherwise the plain page.
    static std::string makeHelpPageURL(int page);
    // The event notice keeps its seen marks under this root.
    static std::string getEventFilePathRoot(int event);

    void onExit() override;

private:
    Rect area_;
    std::string address_;
    MenuHandler onClose_;
    MenuHandler onLoad_;
};
