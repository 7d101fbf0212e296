// A small modal window around one thing, with a close button and at most one action. Its owner places and removes it.
#pragma once

#include "engine/Callback.h"
#include "engine/Weak.h"
#include "widgets/layers/ExLayer_ForClip.h"
#include "widgets/menus/UI_Button.h"

#include <optional>
#include <string>

struct InfoPopupOptions {
    std::optional<std::string> message{}; // one line under the title
    std::string buttonTextKey{};
    MenuHandler action{}; // without one there is no button
    IntValue buttonTag = 0;
    Color3B textColour = kWhite;
};

class UI_CommonInfoPopup : public ExLayer_ForClip {
public:
    // How far the close button stands out beyond the right edge.
    static constexpr float kCloseOverhang = 20;

    // The content may be null. The close handler's sender carries the popup as its button info.
    static UI_CommonInfoPopup* allocUI_CommonInfoPopup(std::string_view title, Node* content, MenuHandler close,
                                                       const InfoPopupOptions& options = {});

    // The action button, or null when the popup was given no action.
    UI_Button* okButton() const { return okButton_.get(); }

    // Kept for the owner's action handler.
    void setCostForGoldStorage(int cost) { costForGoldStorage_ = cost; }
    int getCostForGoldStorage() const { return costForGoldStorage_; }

    // Moves it left until it and its close button end this far inside the window's right edge.
    void keepOnScreen(float margin);

private:
    void initUI_CommonInfoPopup(std::string_view title, Node* content, MenuHandler close,
                                const InfoPopupOptions& options);

    Weak<UI_Button> okButton_;
    int costForGoldStorage_ = 0;
};
