// The content of the confirmation that puts resources on the old market: the type, the quantity and the unit price,
// with the total and the market building's commission. Each number has a slider, a field and a Max button that stay
// in step, and moves by the steps that the market's settings give.
#pragma once

#include "engine/Node.h"

#include <cstdint>

class ColorLayer;
class ExLabelTTF;
class ExSlider;
class Sprite;
class UI_Button;
class UI_TextField;

class UI_MarketRegistResourceUnit final : public Node {
public:
    enum Kind { UnitPrice = 0, Quantity = 1 };
    static constexpr float kWidth = 476;

    static UI_MarketRegistResourceUnit* allocUI_MarketRegistResourceUnit(int kind, int minimum, int maximum, int step,
                                                                         float fieldWidth, ColorLayer* host);

    void setUnitData(int minimum, int maximum, int step);
    void applyTextFieldChange(UI_TextField* field);
    void changedTextField(Node* sender);
    void observeValueForKeyPath(double value);
    void selectorMax();
    int getValue();
    int value() const { return value_; }
    void setValue(unsigned value);
    void hideKeyPad(bool apply);
    ColorLayer* getUIView() const;
    void setViewControlTargetForTextField(Node* target);
    void resetTextFieldPosition();
    int maximum() const { return maximum_; }
    int minimum() const { return minimum_; }
    int step() const { return step_; }
    UI_TextField* field() const;

    void onEnter() override;

private:
    void initUI_MarketRegistResourceUnit(int kind, int minimum, int maximum, int step, float fieldWidth,
                                         ColorLayer* host);
    void tellParent();
    void showEnabled();

    Weak<ExSlider> slider_;
    Weak<UI_TextField> field_;
    Weak<ExLabelTTF> caption_;
    int maximum_ = 0;
    int minimum_ = 1;
    int step_ = 1;
    int value_ = 0;
    int kind_ = UnitPrice;
    Weak<UI_Button> maxButton_;
    Weak<Sprite> inputBox_;
};

class UI_MarketRegistResource final : public Node {
public:
    static constexpr float kWidth = 476;

    static UI_MarketRegistResource* allocUI_MarketRegistResource();

    int getResourceType() const { return resourceType_; }
    int getResourceQty() const { return quantity_; }
    int getUnitPrice() const { return unitPrice_; }
    // Both in 64 bits: a total beyond the server's ints is refused, not wrapped.
    std::int64_t getPrice() const;
    std::int64_t getCommission() const;
    void changeValue(int value, int kind);
    void setResourceType(int type);
    void selectorResourceType(Node* sender);
    void setViewControlTargetForTextField(Node* target);
    void resetTextFieldPosition();
    UI_MarketRegistResourceUnit* unitPriceControl() const { return unitPriceControl_.get(); }
    UI_MarketRegistResourceUnit* quantityControl() const { return quantityControl_.get(); }

private:
    void initUI_MarketRegistResource();
    Node* setPageButton();
    void showTotals();

    Weak<UI_MarketRegistResourceUnit> unitPriceControl_;
    Weak<UI_MarketRegistResourceUnit> quantityControl_;
    int unitPrice_ = 1;
    int quantity_ = 0;
    int resourceType_ = 1;
    Weak<ExLabelTTF> commissionLabel_;
    Weak<ExLabelTTF> totalLabel_;
    Weak<ExLabelTTF> nameLabel_;
    Weak<Sprite> icon_;
};
