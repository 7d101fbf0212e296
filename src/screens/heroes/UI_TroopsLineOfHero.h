// A hero's five troop lines with their soldiers, the command that they take, and the dragon command. It shows the
// hero's own lines or copies that its owner edits, and changes no record itself.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "engine/Weak.h"
#include "model/heroes/OM_HeroTroop.h"
#include "tables/Catalogues.h"

#include <array>
#include <memory>

class OM_Country;
class OM_HeroOfCity;
class Sprite;
class ExLabelTTF;
class UI_Button;
class UI_SoldierIcon;

// The lines as an owner edits them; a line that the hero does not have is an empty copy.
using TroopCopies = std::array<std::unique_ptr<OM_HeroTroop>, kBattleLineCount>;
TroopCopies makeTroopCopies(const OM_HeroOfCity* hero);
// Command points that the lines take: each soldier his type's leadership. In 64 bits, so that no count overflows.
std::int64_t commandUsedBy(const TroopCopies& lines, int exceptLine = -1);

class UI_TroopsLineOfHero : public Node {
public:
    static constexpr int kDragonGaugeTag = 50001;

    // Without copies the hero's own lines are shown; without a remove handler the lines only open the editor.
    static UI_TroopsLineOfHero* allocUI_TroopsLineOfHero(OM_HeroOfCity* hero, float width, float height,
                                                         TroopCopies* troops, int selectedLine, Node* target,
                                                         MenuHandler lineTap, MenuHandler remove);

    // Dragon command stays out of sight until the player can have a use for it.
    static bool isShowDragonCommandUI(OM_HeroOfCity* hero);
    // Null when nothing is shown.
    static Node* addDragonCommandGage(OM_HeroOfCity* hero, Node* parent, Point anchor, Point position);

    void setCommandString(TroopCopies* troops);
    void addResearchStatus(SoldierType type, int line, Point anchor, Point position);
    // The icons of the country's running research for the soldier type, dim where the hero's battle type does not
    // use them; null when there is none.
    static Node* makeResearchRow(SoldierType type, const OM_HeroOfCity* hero, const OM_Country& country, bool flashLit,
                                 int helpPriority);
    void refreshHeroBattleType(int battleType);
    void resetSoldierIcon(const OM_HeroTroop* troop, int line);
    // The same; the last number says nothing to the icon.
    void resetSoldierIcon(const OM_HeroTroop* troop, int line, uint8_t unused);
    void refreshRemoveBtn(int line, SoldierType type);
    void changeTroopCount(int count);
    // -1 selects none.
    void setSelectedSlot(int slot);
    int getSelectedSlot() const { return selected_; }

    Size getFocusTroopSlotButtonSize() const;
    Point getFocusTroopSlotButtonPosition() const;
    Size getFocusSetTroopManageHeroButtonSize() const { return getFocusTroopSlotButtonSize(); }
    Point getFocusSetTroopManageHeroButtonPosition() const;
    Size getFocusAssignTroopSlot_ButtonSize(int n) const;
    Point getFocusAssignTroopSlot_ButtonPosition(int n) const;
    Size getFocusAssignTroopLDS_ButtonSize() const;
    Point getFocusAssignTroopLDS_ButtonPosition() const;

private:
    void initUI_TroopsLineOfHero(OM_HeroOfCity* hero, float width, TroopCopies* troops, int selectedLine, Node* target,
                                 MenuHandler lineTap, MenuHandler remove);
    void setPage(float width);
    void addLine(int line, float& y, float width, Node* menu);
    void addRemoveBtnSoldierFromTroopLine(int line, SoldierType type, Point anchor, Point position);
    const OM_HeroTroop* troopOf(int line) const;
    bool isEditForm() const { return static_cast<bool>(remove_); }
    Node* boxOf(int line) const;

    std::array<Weak<UI_SoldierIcon>, kBattleLineCount> icons_{};
    std::array<Weak<UI_Button>, kBattleLineCount> removeButtons_{};
    std::array<Weak<Node>, kBattleLineCount> boxes_{};
    std::array<Weak<Node>, kBattleLineCount> researchRows_{};
    std::array<SoldierType, kBattleLineCount> types_{};
    std::array<Point, kBattleLineCount> researchPoints_{};
    Weak<Node> highlight_;
    Weak<Node> target_;
    MenuHandler lineTap_;
    MenuHandler remove_;
    int selected_ = -1;
    TroopCopies* troops_ = nullptr; // the owner's, which outlive this widget
    Weak<OM_HeroOfCity> hero_;
    Weak<ExLabelTTF> commandLabel_;
    Weak<Sprite> commandGauge_;
    float gaugeWidth_ = 0;
    float frameWidth_ = 1;
};
