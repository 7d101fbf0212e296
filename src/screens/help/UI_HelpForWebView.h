// A numbered page of the game's web help, shown by the host's web view over the help frame's contents.
#pragma once

#include "screens/shared/popups/UI_HelpBase.h"

class UI_WebViewLayer;

class UI_HelpForWebView final : public UI_HelpBase {
public:
    // Null when there is no page to show: the tables name no help site, or not one on the web.
    static UI_HelpForWebView* allocUI_HelpForWebView(int page);

    void onExit() override;

private:
    bool initUI_HelpForWebView(int page);
    void refresh(int page);
    void finishedLoading();
    void selectorClose();
    void hideHelp();

    Weak<UI_WebViewLayer> subject_;
};

// Where a host view goes to lie exactly over the frame's contents: in points, from the window's top left.
Rect webViewArea(const UI_HelpBase& frame);
// The same in the host's pixels, cut to whole ones.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
PixelRect webViewPixels(const UI_HelpBase& frame);
