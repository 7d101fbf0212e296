// The merchant's special offers: the list of those running, one row an offer, and the page of one offer with its
// items. Both count their offers down and make way when an offer ends.
#pragma once

#include "engine/Callback.h"
#include "widgets/layers/ExLayer_ForClip.h"

class ExClippingScrollLayer;

// The frame that both screens share: the merchant under the title, and the close button.
class UI_SpecialOfferFrame : public ExLayer_ForClip {
public:
    void moveClippingRect(Point offset) override;
    void hideSpinner();

protected:
    void initFrame();
    Node* frame() const { return frame_.get(); }
    void setupListPosition(Node* rows, Rect area, int priority);
    void registAction(NodeCallback refresh);
    virtual void hidePopup() = 0;

    bool finished_ = false;
    Weak<ExClippingScrollLayer> list_;
    Weak<Node> frame_;
    Weak<Node> merchant_;
};

class UI_SpecialOfferList final : public UI_SpecialOfferFrame {
public:
    static UI_SpecialOfferList* allocUI_SpecialOfferList();

    int rowCount() const { return rowCount_; }

    void refreshRemainTime();
    void hidePopup() override;

private:
    void initUI_SpecialOfferList();
    void setupPage();

    int rowCount_ = 0;
};
