// The content of the confirmation that turns the academy's uncollected produce of the kingdom's own special resource,
// with other costs, into units of one of the two others.
#pragma once

#include "engine/Node.h"

#include <array>

class CountControl;
class ExLabelTTF;
class UI_ProductionCostGold;
class UI_ProductionCostItem;
class UI_ProductionCostResource;
class UI_ResourceIcon;
class UI_TextField;

class UI_AcademySynthesisContent : public Node {
public:
    static UI_AcademySynthesisContent* allocUI_AcademySynthesisContent(int uncollected);

    int getSelectedSpecialResourceType() const;
    int getSpecialResourceCount_ForSynthesis();
    // The produce left once the count is paid for, never below 0.
    int getRemainUncollectedSpecialResource();
    // Notes what is lacking; kResourcesMissing when jewels are to buy it.
    int checkMissingResource();
    void setViewControlTargetForTextField(Node* scrollTarget);
    void resetTextFieldPosition();

    static Color3B getLabelColor(bool selected);
    void selectorSelResource(Node* sender);
    void selectorMaxForSynthesis();
    void changedTextFieldForSynthesis(Node* sender);
    // Clamps what was typed in the count's own field and moves the slider to it; another field is not read.
    void applyTextFieldChangeForSynthesis(UI_TextField* field);
    void observeValueForKeyPath(double value);
    void setInitCountForSynthesis(int count);

    int getAffordableMaximum() const { return affordableMax_; }
    int getJewelAssistedMaximum() const { return assistedMax_; }
    std::array<int, 2> getChoosableTypes() const { return choosable_; }

    void onEnter() override;
    void onCleanUp() override;

private:
    void initUI_AcademySynthesisContent(int uncollected);
    Node* setCostInfoNode(int index, int uncollected);
    Node* setSliderNode();
    void refreshCostLabels(int count);

    int uncollected_ = 0;
    int ownType_ = 0;
    std::array<int, 2> choosable_{};
    int selected_ = 0;
    int ownPerUnit_ = 0;
    int count_ = 0;
    int affordableMax_ = 9999;
    int assistedMax_ = 9999;
    int warehouseCapacity_ = 0;
    int warehouseQuantity_ = 0;
    Weak<ExLabelTTF> countLabel_;
    Weak<ExLabelTTF> warehouseLabel_;
    Weak<CountControl> control_;
    std::array<Weak<UI_ProductionCostResource>, 9> resources_{};
    Weak<UI_ProductionCostGold> gold_;
    Weak<UI_ProductionCostItem> item_;
    std::array<Weak<UI_ResourceIcon>, 2> icons_{};
    std::array<Weak<ExLabelTTF>, 2> names_{};
    Weak<Node> costNode_;
    Weak<Node> sliderNode_;
    Weak<Node> scrollTarget_;
};
