// The trap items of the install-trap popup: each with what the kingdom owns of it and a button that installs one,
// from stock or bought with jewels; at the top a button that asks for the trap boxes received from allies.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"
#include "wire/Row.h"

class CostWidget;
class ExClippingScrollLayer;

class UI_TrapListUnit final : public Node {
public:
    static UI_TrapListUnit* allocUI_TrapListUnit(Row item, Row trap, bool bottom);

    void selectorUse(Node* sender);
    void selectorBuyNUse(Node* sender);
    void refreshCostJewelColor();

    int price() const { return price_; }
    bool isDiscounted() const { return discounted_; }

private:
    void initUI_TrapListUnit(Row item, Row trap, bool bottom);

    Weak<CostWidget> cost_;
    int price_ = 0;
    bool discounted_ = false;
};

class UI_TrapList final : public ExNode_ForClip {
public:
    static UI_TrapList* allocUI_TrapList(int height);

    void setPage(bool create);
    void refresh();
    void refreshCostJewelColor();
    void moveClippingRect(Point offset) override;
    void selectorRequestTrapList();

private:
    void initUI_TrapList(int height);

    Weak<ExClippingScrollLayer> list_;
    double contentHeight_ = 0;
    double unitHeight_ = 0;
};
