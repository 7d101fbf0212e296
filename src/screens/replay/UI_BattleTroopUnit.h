// One card of a side in the battle replay: a troop line with its soldiers' portrait, number and count, the cursors
// that show who strikes and who is struck, and the effects that play on it (frames, glow, death and rebirth flips, a
// magic unit's opening). The fifth line, the defense magic unit and the tower are cards of their own kind.
#pragma once

#include "screens/shared/battles/ReplayTiming.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <array>
#include <string>

class Action;
class AtlasLabel;
class OM_BattleTroop;
class OM_HeroTroop;
class OM_Report;
class Sprite;

class UI_BattleTroopUnit : public ExNode_ForClip {
public:
    static constexpr int kEmpty = 255;

    // A line's card; the alignment is set for the attacker, whose cards face right.
    static UI_BattleTroopUnit* allocUI_LastBattleTroopUnit(int soldierType, int line, bool alignment, int count);
    // A city hero's line as it stands; a battle's line as it was sent, or as it came out unless the replay is of a
    // stored battle or a dungeon's.
    static UI_BattleTroopUnit* allocUI_LastBattleTroopUnitWithHeroTroop(const OM_HeroTroop* troop, bool dataReplay,
                                                                        int line, bool alignment);
    static UI_BattleTroopUnit* allocUI_LastBattleTroopUnitWithBattleTroop(const OM_BattleTroop* troop, bool dataReplay,
                                                                          int line, bool alignment);
    static UI_BattleTroopUnit* allocUI_LastBattleDefenseMagicUnitWithReport(const OM_Report* report, bool c6,
                                                                            bool alignment);
    static UI_BattleTroopUnit* allocUI_LastBattleDefenseTowerWithReport(const OM_Report* report);
    void initUI_LastBattleTroopUnit(int soldierType, int count, int line, bool alignment);
    void initUI_LastBattleDefenseMagicUnitWithReport(const OM_Report* report, bool c6, bool alignment);
    void initUI_LastBattleDefenseTowerWithReport(const OM_Report* report);
    void setupDefenseMagicUnitWithReportForLast(const OM_Report* report, bool c6);

    void setupForLast(int soldierType, int line, bool alignment, int count);
    void setupDefenseTowerWithReportForLast(const OM_Report* report);
    void refreshWithBattleTroopForLast(const OM_BattleTroop* troop, int line, bool alignment);
    void refreshWithDefenseTowerTypeForLast(int towerType, int level, int endurance);
    void refreshWithDefenseMagicUnitTypeForLast(int soldierType, int count);

    std::string getFrameWhiteResourceFileName() const;
    std::string getSilhouetteResourceFileName(int kind) const;
    void changeCountToForLast(int count);
    void changeCountToForDefenseTower(int count);
    void changeCountTo(int count, bool flag);
    int count() const { return count_; }
    int soldierType() const { return soldierType_; }
    bool isMagicUnit() const { return magicUnit_; }

    // Cursors
    void showAttackCursorStep1();
    void showAttackCursorStep2();
    void showAttackCursorStep3(const ActionCallback& done);
    void scaleAttackCursor(float scale);
    void hideAttackCursor();
    void resetAttackCursorOriginalPosition();
    void showAttackSelCursor();
    void hideAttackSelCursor();
    void showDefenseCursorStep1(const ActionCallback& done);
    void showDefenseCursorStep2();
    void showDefenseCursorStep3(const ActionCallback& done);
    void showDefenseCursorStep1ForActiveSkill(const ActionCallback& done);
    void showDefenseCursorStep2ForActiveSkill();
    void showDefenseCursorStep3ForActiveSkill();
    void showDefenseCursorForChangeSlot();
    void showDefenseCursorStep2ForChangeSlot(const ActionCallback& done);
    void hideDefenseCursor();
    void resetDefenseCursorOriginalPosition();
    void showDamageSelCursor();
    void hideDamageSelCursor();

    // Frames and effects
    void showMagicDamageFrame(int picture, int opacity);
    void hideMagicDamageFrame();
    void showFreezingSkillBufFrame(const std::string& name, bool attackerSide);
    void hideFreezeSkillBufFrame();
    void hidePassiveSkillBufFrame();
    void showAnimationBuffEffectForLast();
    void doAnimationBuffEffectForLast();
    void stopAnimationBuffEffectForLast();
    void setTroopsDieAnimationForLast();
    void hideUnitForLast();
    void changeCountToForRebirthForLast(int count, const ActionCallback& done);
    void setTroopsRebirthAnimationForLast();
    void hideDieForLast();
    void goNextAfterRebirthForLast();
    void prepareSoldierAttackWithMagicUnitForLast(int kind, int count, const ActionCallback& done);
    void doAnimationForMagicUnitForLast();
    void addMagicMarkForLast(int kind);
    void doAnimationForMagicMarkForLast();
    void mergeTwoLineForLast(float duration);
    void hideTroopUnit();
    void endMagicAttackForLast();
    void cleanMagicAttack();
    void showDefenseTowerHighlight(int rgb);
    void hideDefenseTowerHighlight();
    void doAnimationDefenseTowerBuffForLast(const ActionCallback& done);
    void moveTroopCursor(float dx);
    void moveTroopUnit(float dx);
    void moveTroopCamera(float dx);
    void addResearchIcons(bool attack, int count, const std::array<int, 5>& researchIds);
    void hideResearchIcons();

    Point getSlotCenterPosition() const;
    int getDecreaseSoldierCount(int remainCount) const { return count_ - remainCount; }
    void stopAllActionsForStopReplay();

private:
    float facing() const { return alignment_ ? 1.0f : -1.0f; }
    Sprite* addOverlay(const std::string& name, Node* parent, int z);
    Node* addLineNumber(int line, int number, Node* parent);
    void buildPortrait(int soldierType, int maskNumber, bool withClassMark, bool mirror);
    void showCount();
    // The count as a card shows it: nine digits at the most.
    static std::string countText(int count);
    void growCursor(Sprite& cursor, void (UI_BattleTroopUnit::*next)());
    Action* recoilFromBlow(const ActionCallback& done) const;

    bool alignment_ = false;
    bool magicUnit_ = false;
    bool tower_ = false;
    int soldierType_ = kEmpty;
    int count_ = 0;
    int pictureNumber_ = 1;
    int stepCounter_ = 0;
    int magicKind_ = 0;
    int markStep_ = 0;
    int markKind_ = 0;
    int countAfterMagic_ = 0;
    int buffFrameIndex_ = -1;
    Weak<Node> contentLayer_;
    Weak<Sprite> frame_;
    Weak<Node> portrait_;
    Weak<Node> countBox_;
    Weak<AtlasLabel> countLabel_;
    Weak<Sprite> deadCover_;
    Weak<Sprite> attackSelFrame_;
    Weak<Sprite> damageFrame_;
    Weak<Sprite> magicDamageFrame_;
    std::array<Weak<Sprite>, 3> buffFrames_{};
    Weak<Sprite> attackCursor_;
    Weak<Sprite> defenseCursor_;
    Weak<Sprite> towerOverlay_;
    ActionCallback defenseCursorDone_;
    ActionCallback magicDone_;
    ActionCallback rebirthDone_;
};
