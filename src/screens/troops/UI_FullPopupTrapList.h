// The trap boxes that an alliance office keeps: the own ones, each opened with a tap, or those of the ally being
// visited, with the button that gives that ally one more.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupTrapList final : public UI_FullPopup {
public:
    static UI_FullPopupTrapList* allocUI_FullPopupTrapList(int mode, MenuHandler back);

    int getMode() const override { return mode_; }
    void setupPage();
    void refresh() { setupPage(); }

    void selectorOpen(Node* sender);
    void selectorVisitGuild(Node* sender);
    void selectorGive();

private:
    void initUI_FullPopupTrapList(int mode, MenuHandler back);

    int mode_ = 0;
    Weak<Node> listBackground_;
    Size listSize_;
    Point listOrigin_;
    Weak<Node> page_;
};
