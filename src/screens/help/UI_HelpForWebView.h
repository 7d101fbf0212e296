// A numbered help page in a web view.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_HelpForWebView : public ExLayer {
public:
    static UI_HelpForWebView* allocUI_HelpForWebView(int page);
};
