// Merges one piece of equipment, the material, into another, the target, for one more step of intensification. The
// closer the two are in level and grade, the likelier it succeeds; the material is used up either way.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_Equipment;

class UI_FullPopupSynthesisEquip : public UI_FullPopup {
public:
    static UI_FullPopupSynthesisEquip* allocUI_FullPopupSynthesisEquip(OM_Equipment* target, MenuHandler back);

    // Null once the target is gone.
    OM_Equipment* getTargetEquipment() const;
    // After an answer: the list anew, no material, the target as it now is. Closes the popup once the target is gone.
    void refreshSynthesisEquip();
    void refreshList();
    void refreshListKeepPosition();
    void refreshMaterial(OM_Equipment* piece);
    void refreshTarget(OM_Equipment* piece);
    int getSuccessRatio() const;

    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupSynthesisEquip(OM_Equipment* target, MenuHandler back);
    void setupPage(float listHeight);
    void rebuildList(bool keepPosition);
    void selectorMaterialSelection(Node* sender);
    void selectorSynthesisStart();
    void selectorDoSynthesis();
    void selectorCloseConfirm();
    void showNoMaterial();

    Weak<ExClippingScrollLayer> list_;
    float listHeight_ = 0;
    Weak<OM_Equipment> target_;
    Weak<OM_Equipment> material_;
    Weak<ExLabelTTF> maxStepLabel_;
    Weak<ExLabelTTF> noMaterialLabel_;
    Weak<ExLabelTTF> ratioLabel_;
    Weak<ExLabelTTF> noCandidateLabel_;
    Weak<UI_Button> startButton_;
    Weak<Node> topPanel_;
    Weak<Node> targetBox_;
    Weak<Node> materialBox_;
    Weak<Node> listNode_;
};
