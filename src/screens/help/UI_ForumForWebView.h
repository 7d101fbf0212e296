// The game's forum in a web view.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_ForumForWebView : public ExLayer {
public:
    static UI_ForumForWebView* allocUI_ForumForWebView();
};
