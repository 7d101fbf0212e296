// One soldier type with the lines it may stand in. The row of the line's own type is open: its stats with what this
// hero adds, and the count, which goes straight into the page's copy and pool.
#pragma once

#include "engine/Node.h"
#include "engine/Weak.h"
#include "model/OM_City.h"

#include <array>
#include <functional>
#include <vector>

class ColorLayer;
class CountControl;
class ExLabelTTF;
class OM_HeroOfCity;
class OM_HeroTroop;
class SFSArray;
class UI_SetTroopsContents;
class UI_SoldierIcon;
class UI_TextField;

class UI_SetTroopsContents_SoldierUnit : public Node {
public:
    static constexpr int kStats = 6; // LDS, HP, ATK, DEF, SPD, CRI

    static UI_SetTroopsContents_SoldierUnit*
    allocUI_SetTroopsContents_SoldierUnit(UI_SetTroopsContents* page, float width, MenuHandler selector,
                                          SoldierType selectedType, int maximum, const OM_HeroTroop* lineCopy,
                                          const SoldierChoice& row);
    // The same over the list row as a wire row. The target is the page, whose pool the arrays stand for and which the
    // row reads and changes through the page; the row takes the list's touch priority and its field's host layer as
    // every row does.
    static UI_SetTroopsContents_SoldierUnit*
    allocUI_SetTroopsContents_SoldierUnit(Node* target, double width, MenuHandler selector, uint8_t selectedType,
                                          int32_t touchPriority, int32_t maximum, OM_HeroTroop* lineCopy,
                                          int32_t* poolCounts, int32_t* poolTypes, int32_t poolSize, uint8_t first,
                                          const SFSArray* row, ColorLayer* hostLayer);

    SoldierType getSoldierType() const { return type_; }
    OM_HeroOfCity* getHero() const;
    int getCount() const { return count_; }
    int getMaximum() const { return maximum_; }
    CountControl* countControl() const;
    // Applies a count: the line takes it, and the pool keeps what the row had less that.
    void setInitCount(int count);
    void setCountForNewTutorial(int count);
    void selectorMax();
    // The open row's gauge and number field, which apply what they are given as the count.
    void observeValueForKeyPath(double value);
    void changedTextField(Node* sender);
    void applyTextFieldChange(UI_TextField* field);
    // The host layer of the open row's number field, and where the list stands while it is typed in; none without one.
    ColorLayer* getUIView() const;
    void setListPosition(Node* owner, std::function<void(Point)> handler, Point position);
    void refreshHeroBattleType();
    void refreshSoldierStatOnBuffTimeOver(int kind);
    // The open row's marks of the research that its soldiers have, lit where the hero's battle type uses them.
    void addResearchNode();

    void getStatValue(std::array<int, kStats>& base, std::array<int, kStats>& added,
                      std::array<int, kStats>& buff) const;
    int getAddedSoldierStat(int column, int buffPercent) const;

    Size getFocusCountControl_SetTroopButtonSize() const;
    Point getFocusCountControl_SetTroopButtonPosition() const;
    Point getFocusCountControlMax_SetTroopButtonPosition() const;
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Size getFocusCountControlMax_SetTroopButtonSize() const;

private:
    void initUI_SetTroopsContents_SoldierUnit(UI_SetTroopsContents* page, float width, MenuHandler selector,
                                              SoldierType selectedType, int maximum, const OM_HeroTroop* lineCopy,
                                              const SoldierChoice& row);
    void addStatStrip(float y, float left);
    void rewriteStats();

    Weak<UI_SetTroopsContents> page_;
    int maximum_ = 0;
    int count_ = 0;
    Weak<CountControl> control_;
    Weak<UI_SoldierIcon> icon_;
    SoldierType type_ = SoldierType::None;
    int idleAtBuild_ = 0;
    int lineAtBuild_ = 0;
    std::array<Weak<ExLabelTTF>, kStats> statLabels_{};
    Weak<Node> researchNode_;
    Point researchPoint_;
};
