// The page on which a hero's troop lines are filled: the lines on the left, the soldiers that the chosen line may
// take on the right, and Confirm, which sends the lines. The page edits copies and a pool of the city's idle soldiers;
// the records change only with the realm's answer.
#pragma once

#include "model/OM_City.h"
#include "screens/heroes/UI_TroopsLineOfHero.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <vector>

class UI_Button;
class UI_SetTroopsContents_Line;
class UI_SetTroopsContents_SoldierList;

class UI_SetTroopsContents : public ExNode_ForClip {
public:
    static constexpr float kPageWidth = 894;

    static UI_SetTroopsContents* allocUI_SetTroopsContents(float height, float lineWidth, OM_HeroOfCity* hero,
                                                           int selectedLine);

    // Loads the hero again and drops what was not confirmed.
    void refresh(OM_HeroOfCity* hero);
    void setInitTroopData(OM_HeroOfCity* hero);
    // Lines outside 0 to 4 are ignored.
    void setSelectedTroopSlot(int line);
    int getSelectedTroopSlot() const;
    OM_HeroOfCity* getHero() const { return hero_.get(); }
    const TroopCopies& lines() const { return lines_; }
    const std::vector<StandingSoldiers>& pool() const { return pool_; }

    void selectorChangeSoldierIcon(Node* sender);
    void selectorRemoveTroop(Node* sender);
    void selectorChangeSoldierList(Node* sender);
    void selectorConfirm();
    // The count chosen for the selected line.
    void changeTroopCount(int count);
    void refreshHeroBattleType();
    void refreshSoldierStatOnBuffTimeOver(int kind);
    void fixPositionForTextField();
    void moveClippingRect(Point offset) override;

    void setTroopsForNewTutorial(int line, SoldierType type, int count, Node* target, NodeCallback done);
    void actionForNewTutorialStep1();
    void actionForNewTutorialStep2();
    void actionForNewTutorialStep3();
    void actionForNewTutorialStep4();
    void actionForNewTutorialStep5();

    Size getFocusAssignTroopLDS_ButtonSize() const;
    Point getFocusAssignTroopLDS_ButtonPosition() const;
    Size getFocusAssignTroopSlot_ButtonSize(int n) const;
    Point getFocusAssignTroopSlot_ButtonPosition(int n) const;
    Size getFocusCountControl_SetTroopButtonSize() const;
    Point getFocusCountControl_SetTroopButtonPosition() const;
    Point getFocusCountControlMax_SetTroopButtonPosition() const;
    Point getFocusSetTroopOKButtonPosition() const;
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusSetTroopOKButtonSize() const;
    Size getFocusCountControlMax_SetTroopButtonSize() const;

private:
    void initUI_SetTroopsContents(float height, float lineWidth, OM_HeroOfCity* hero, int selectedLine);
    OM_HeroTroop* selectedCopy() const;
    void giveLineType(SoldierType type);

    Weak<UI_SetTroopsContents_Line> linePane_;
    Weak<UI_SetTroopsContents_SoldierList> soldierList_;
    Weak<OM_HeroOfCity> hero_;
    TroopCopies lines_{};
    std::vector<StandingSoldiers> pool_;
    Weak<UI_Button> confirm_;
    Weak<Node> tutorialTarget_;
    NodeCallback tutorialDone_;
    SoldierType tutorialType_ = SoldierType::None;
    int tutorialCount_ = 0;
    int tutorialLine_ = 0;
};
