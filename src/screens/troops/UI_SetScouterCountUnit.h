// How many scouts the defense tower holds: a slider, a number field and a Max button over the scouts at home.
#pragma once

#include "engine/Node.h"

class ExSlider;
class Sprite;
class UI_Button;
class UI_FullPopupManageScouter;
class UI_SoldierIcon;
class UI_TextField;

// The owner creates it with the current numbers, can load new ones through resetScouterCount, and
// hears of each count set through changeTroopCount.
class UI_SetScouterCountUnit final : public Node {
public:
    static UI_SetScouterCountUnit* allocUI_SetScouterCountUnit(UI_FullPopupManageScouter* owner, int standing,
                                                               int assigned, int maximum);

    // The assigned count as last loaded, not clamped, so it can exceed the maximum;
    // getAfterScouter gives the clamped choice.
    int getInitScouter() const { return initial_; }
    int getAfterScouter() const { return chosen_; }
    int getMaximum() const { return maximum_; }

    // Does not move the slider; a caller that sets a count directly has to allow for that.
    void setInitCount(int count);
    void resetScouterCount(int standing, int assigned, int maximum);
    void selectorMax();
    void observeValueForKeyPath(float value);
    void changedTextField(Node* sender);
    void applyTextFieldChange(UI_TextField* field);
    void hideKeyPad();
    void setViewControlTargetForTextField(Node* target);
    void resetTextFieldPosition();

private:
    void initUI_SetScouterCountUnit(UI_FullPopupManageScouter* owner, int standing, int assigned, int maximum);

    // Weak references, so each is checked before use once the unit is built.
    Weak<UI_FullPopupManageScouter> owner_;
    Weak<ExSlider> slider_;
    Weak<UI_TextField> field_;
    Weak<UI_Button> maxButton_;
    Weak<UI_SoldierIcon> icon_;
    Weak<Sprite> box_;
    int maximum_ = 0;
    int initial_ = 0;
    int chosen_ = 0;
    int standing_ = 0;
    // Scouts left at home, derived from the three counts above.
    int remaining_ = 0;
};
