// The base of the full-window panels of the login; the scene shows one at a time.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_LoginBase : public ExLayer {
public:
    // Black at this opacity over the whole window.
    void initUI_LoginBase(Opacity opacity, int priority = TouchPriority::Default) {
        initModal(withAlpha(kBlack, opacity), priority);
    }

    // Rebuilds the panel's texts. It may be called at any time.
    virtual void refreshLanguage() {}
};
