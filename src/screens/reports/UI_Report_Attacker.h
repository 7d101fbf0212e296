// The attacking side of a report: the hero, its kingdom and city, the reputation it won and its troops; after a
// won dungeon layer that goes on, the wounded that can be healed for jewels; in a scout report the scouts sent and
// lost. Its static builders draw the rows that every section of a report is made of.
#pragma once

#include "engine/Node.h"

#include <array>

class OM_BattleBrief;
class OM_BattleHero;
class OM_BattleTroopHeader;
class OM_Mail;
class OM_Report;
class UI_Button;
class UI_ProductionCostResource;

class UI_Report_Attacker : public Node {
public:
    // How a hero row shows its hero: in full, as far as the scouts saw, or not at all.
    enum HeroMode { Hidden = -1, Full = 0, Scouted = 1 };

    static UI_Report_Attacker* allocUI_Report_Attacker(unsigned width, OM_Mail* mail, OM_Report* report, bool vsMonster,
                                                       bool isBattle, bool isAttacker, bool isWin,
                                                       bool dungeonContinues);

    // ---- Rows; each is added to the parent ----
    static Node* addKeyValueForNewReport(Node* parent, std::string_view key, std::string_view value, float keyWidth,
                                         float valueWidth, Point anchor, Point position);
    static Node* addKingdomNCityNameForNewReport(Node* parent, std::string_view kingdom, std::string_view city,
                                                 Point anchor, Point position);
    static Node* addDungeonNameForNewReport(Node* parent, std::string_view first, std::string_view second, Point anchor,
                                            Point position);
    static Node* addNewLandNameForNewReport(Node* parent, std::string_view area, Point anchor, Point position);
    static Node* addHeroLevelNExpForNewReport(Node* parent, const OM_BattleHero* hero, int mode,
                                              const OM_BattleBrief* brief, bool showExperience, bool showGauge,
                                              Point anchor, Point position);
    // These give the new height.
    static float addReportTroopCountTable(Node* parent, bool fiveWithoutReport, const OM_Report* report, bool vsMonster,
                                          bool sentOnly, bool fiveColumns, bool hideCounts,
                                          const OM_BattleTroopHeader* troops, float startHeight);
    static float addReportTroopCountTableForScout(Node* parent, const OM_BattleBrief* brief,
                                                  const OM_BattleTroopHeader* troops, float startHeight);
    float addReportHealInfo(float startHeight, const OM_BattleTroopHeader* healingTroops);

    void resetHealButtonStatus();
    void refreshCostJewelColor();
    void selectorHeal(Node* sender);

    int healCost() const { return healCost_; }
    UI_Button* healButton(int line) const { return healButtons_.at(static_cast<std::size_t>(line)).get(); }

private:
    void initUI_Report_AttackerForPvp(unsigned width, OM_Mail* mail, OM_Report* report);
    void initUI_Report_AttackerForVsMonsterReport(unsigned width, OM_Mail* mail, OM_Report* report, bool isWin,
                                                  bool dungeonContinues);
    void initUI_Report_AttackerForNewScouterReport(unsigned width, OM_Report* report);

    Weak<OM_Mail> mail_;
    Weak<OM_Report> report_;
    int healCost_ = 0;
    Weak<UI_ProductionCostResource> jewelCost_;
    std::array<Weak<UI_Button>, 4> healButtons_{};
    std::array<int, 4> wounded_{};
};

// What the report's rows share: the count digits and the dark value box.
namespace report_rows {
inline constexpr float kColumnWidth = 108 * 0.7f;
inline constexpr float kColumnPitch = 2 * kColumnWidth - 6;
inline constexpr Color3B kKeyColour{255, 255, 0};
inline constexpr Color3B kSkillColour{7, 255, 255};

// A count of soldiers, scouts, gold or items as a report shows it: never below zero, whatever the answer said.
inline int shownCount(int count) {
    return count < 0 ? 0 : count;
}
Node* addCount(Node* parent, int value, Point anchor, Point position, Color3B colour = kWhite);
Size addValueBox(Node* parent, float width, Point anchor, Point position);
// A key or value centred in a box of one 16-point line.
Node* addBoxLabel(Node* parent, std::string_view text, float width, Point position, Color3B colour);
std::string scoutFailText();
} // namespace report_rows
