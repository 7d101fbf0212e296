// The base of the full-screen popups: a frame with a title bar, and the Home and Back buttons.
// A popup calls initUI_FullPopup first, then fills the frame below the title bar.
#pragma once

#include "engine/Callback.h"
#include "widgets/layers/ExLayer_ForClip.h"
#include "widgets/popups/UI_FullPopupFrame.h"
#include "widgets/popups/UI_FullPopupTitleBar.h"

class UI_FullPopup : public ExLayer_ForClip {
public:
    // An empty title means none. Without a handler of its own, Back does what Home does.
    void initUI_FullPopup(std::string_view title, MenuHandler back = {}, bool showHelp = true);

    UI_FullPopupFrame* frameNode() const { return frameNode_; }
    UI_FullPopupTitleBar* titleBar() const { return titleBar_; }
    int titleBarHeight() const { return titleBarHeight_; }
    // The height that the content may take, and that of the whole frame below the title bar.
    float popupHeight() const { return popupHeight_; }
    float getHeightOfFullPopup() const;
    // Both in world coordinates.
    Point getFrameLeftBottomPosition() const;
    Point getContentLeftTopPosition() const;

    // How the popup was opened, in numbers of its own; they decide where Back leads.
    virtual int getMode() const { return 0; }
    virtual int getBackMode() const { return 0; }
    // The back key first closes a small popup that the screen opened over itself; false when none was open. An open
    // drop-down list of the popup is one: it folds, as a touch elsewhere folds it.
    virtual bool closeInnerPopup();

    void setTitleBarText(std::string_view title);
    void addEventTitle(std::string_view text, DailyEventType type, const OM_EventDaily* event);
    void removeEventTitle();

    // In the lower right corner of the area.
    void addHomeButton(Size area);
    Point getFocusHomeButtonPosition() const;
    Size getFocusHomeButtonSize() const;
    // Opens the list of the guides; hidden until a guide has been opened, and during a new tutorial.
    UI_Button* guideButton() const;

    void selectorHome();
    void selectorHelp();
    void selectorShowGuideList();

    void onCleanUp() override;

private:
    void addFrame(std::string_view title);
    void addTitleBar(std::string_view title, bool showHelp);
    void addGuideButton();

    int titleBarHeight_ = 0;
    float popupHeight_ = 0;
    Weak<UI_FullPopupFrame> frameNode_;
    Weak<UI_FullPopupTitleBar> titleBar_;
    Weak<UI_Button> homeButton_;
    Weak<UI_Button> guideButton_;
};
