// The customer-service page in a web view.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_CSForWebView : public ExLayer {
public:
    static UI_CSForWebView* allocUI_CSForWebView();
};
