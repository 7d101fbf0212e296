// The troops tab of the hero popup: the hero's lines as they stand; a tap on one opens the editor on that line.
#pragma once

#include "screens/heroes/UI_TroopsLineOfHero.h"

class UI_NewHeroTroop : public Node {
public:
    static UI_NewHeroTroop* allocUI_NewHeroTroop(OM_HeroOfCity* hero, float width, float height);

    void refresh(OM_HeroOfCity* hero);
    void refreshHeroBattleType(int battleType);
    void selectorSetTroops(Node* sender);

    Size getFocusSetTroopManageHeroButtonSize() const;
    Point getFocusSetTroopManageHeroButtonPosition() const;
    Size getFocusTroopSlotButtonSize() const;
    Point getFocusTroopSlotButtonPosition() const;

private:
    void initUI_NewHeroTroop(OM_HeroOfCity* hero, float width, float height);
    void setTroopsPage(OM_HeroOfCity* hero);

    TroopCopies troops_{};
    Weak<OM_HeroOfCity> hero_;
    float height_ = 0;
    float width_ = 0;
    Weak<UI_TroopsLineOfHero> lines_;
};

// The lines inside the troop editor: a tap selects a line, and a filled line can be emptied.
class UI_SetTroopsContents_Line : public Node {
public:
    static UI_SetTroopsContents_Line* allocUI_SetTroopsContents_Line(OM_HeroOfCity* hero, Size size,
                                                                     TroopCopies* troops, int selectedLine,
                                                                     Node* target, MenuHandler lineTap,
                                                                     MenuHandler remove);

    void refresh(OM_HeroOfCity* hero, TroopCopies* troops);
    // Only remembers the line, for the next refresh.
    void resetLineNameColor(int line) { selected_ = line; }
    int getSelectedTroopSlot() const { return selected_ == kNoLine ? -1 : selected_; }
    void resetSoldierIcon(const OM_HeroTroop* troop, int line);
    // The same; the last number says nothing to the icon.
    void resetSoldierIcon(const OM_HeroTroop* troop, uint8_t line, uint8_t unused);
    void setCommandString();
    void changeTroopCount(int count);

    Size getFocusAssignTroopLDS_ButtonSize() const;
    Point getFocusAssignTroopLDS_ButtonPosition() const;
    Size getFocusAssignTroopSlot_ButtonSize(int n) const;
    Point getFocusAssignTroopSlot_ButtonPosition(int n) const;

private:
    void initUI_SetTroopsContents_Lines(OM_HeroOfCity* hero, Size size, TroopCopies* troops, int selectedLine,
                                        Node* target, MenuHandler lineTap, MenuHandler remove);

    Weak<UI_TroopsLineOfHero> lines_;
    Weak<Node> target_;
    MenuHandler lineTap_;
    MenuHandler remove_;
    TroopCopies* troops_ = nullptr; // the page's
    int selected_ = kNoLine;
    Weak<OM_HeroOfCity> hero_;
};

// Both hosts stack the dragon gauge and the lines from the same top.
void layOutTroopLines(Node* host, OM_HeroOfCity* hero, TroopCopies* troops, int selectedLine, Node* target,
                      MenuHandler lineTap, MenuHandler remove);
