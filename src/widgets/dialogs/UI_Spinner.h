// The busy layer: it swallows every touch while a request runs. The turning indicator itself is the host's.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_Spinner : public ExLayer {
public:
    static UI_Spinner* allocUI_Spinner(Opacity opacity);
    void initUI_Spinner(Opacity opacity);

    void showSpinnerIndicator();
    // Also forgets how many requests were waiting. Removing the spinner does the same, unless a newer one is up.
    void hideSpinnerIndicator();

    void onExit() override;
};
