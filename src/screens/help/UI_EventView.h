// The notice of a running event: its page in a plain frame, the time it has left and a button that leads to what it
// offers. It remembers, per event, that the player has seen it.
#pragma once

#include "screens/shared/popups/UI_HelpBase.h"

class ExLabelTTF;
class UI_WebViewLayer;

class UI_EventView final : public UI_HelpBase {
public:
    // Null when its frame cannot be built.
    static UI_EventView* allocUI_EventView(int eventType, bool fromButton);

    // True while nothing is stored under the notice's seen mark: a new event, or one in another language or
    // rescheduled.
    static bool isNewEvent(int eventType, int index);
    bool isShowEventOK() const { return showOK_; }

    void onExit() override;

private:
    bool initUI_EventView(int eventType, bool fromButton);
    void refresh(int eventType);
    void registActionForRemainTime();

    void selectorRefreshRemain();
    void selectorGoAhead(Node* sender);
    void selectorClose();
    void finishedLoading();
    void hideEventWithYes();
    void hideEventWithNo();

    Weak<ExLabelTTF> subject_;
    bool showOK_ = false;
    Weak<UI_WebViewLayer> webView_;
    bool fromButton_ = false;
    int eventType_ = -1;
};
