// The framed announcement in the middle of the window: a text, a content node or both, which open with a sound, stay
// a while and fade. The card forms stay until the player closes them.
#pragma once

#include "screens/shared/animation/UI_AnimationControlBase.h"
#include "screens/shared/gear/UI_EquipmentUnitForLocal.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class ExNode_ForClip;
class OM_Equipment;
class OM_HeroOfCity;
class UI_HeroCardInfo;

class UI_AnimationMessage final : public UI_AnimationControlBase {
public:
    // --- The frame and its steps ---
    // Lets touches through. The message switch is not waited for, only freed at the end.
    static UI_AnimationMessage* allocUI_AnimationMessage(std::string_view text, const AnimationSetup& setup);
    static UI_AnimationMessage* allocUI_AnimationMessageWithContentNode(Node* content, bool holdForTouch,
                                                                        const AnimationSetup& setup);
    // A modal card with a close button.
    static UI_AnimationMessage* allocUI_AnimationMessageWithContentNode(Node* content, int touchPriority,
                                                                        MenuHandler close);

    // An underlined heading, for any popup.
    static Node* addNewPopupTitle(std::string_view title, Node* parent, Point anchor, Point position);
    // Puts a heading on the upper edge of a card's content.
    void setTitleNode(const std::optional<std::string>& title);
    void setFrameGray();
    ExNode_ForClip* getFrameNode() const;
    UI_HeroCardInfo* getHeroCardInfoUI() const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;

    // --- Soldier capacity ---
    // The icon beside the text flies to the HUD's limit of that kind: 0 is the monsters', any other the humans'.
    static UI_AnimationMessage* allocUI_AnimationMessageForSoldierCapacityUp(std::string_view text, int limitKind,
                                                                             const AnimationSetup& setup);

    // --- Hero hire ---
    static UI_AnimationMessage* allocUI_AnimationMessageWithContentNodeForHeroHire(OM_HeroOfCity* hero);

    // --- Equipment (UI_AnimationMessage_Equip.cpp, the changed values in UI_AnimationMessage_EquipStats.cpp) ---
    // The hero's troops, his card and the piece as it was; turned over to the result once it is known. Without a
    // current city there is nothing to show, and the announcement has no frame.
    static UI_AnimationMessage* allocUI_AnimationMessageWithContentNodeForEquip(std::int64_t heroId,
                                                                                std::int64_t equipmentId);
    // -1 when the hero took the piece off.
    void startAnimationForEquip(std::int64_t equipmentId);
    bool hasEquipContent() const { return contentNode_ != nullptr; }
    void selectorCloseAnimationForEqiup();
    void selectorIntensify();
    void selectorBless();
    void selectorSynthesis();

private:
    enum class FrameStyle { Fading, Equipment };
    enum Piece { UpperLeft, UpperRight, LowerLeft, LowerRight, CornerCount, Left = CornerCount, Right, PieceCount };

    struct StepPlan {
        int stepCount = 0;
        int fadeStartStep = 0; // the last one at full opacity
    };
    static constexpr StepPlan kShortPlan{7, 2};
    static constexpr StepPlan kUsualPlan{15, 10};
    static constexpr StepPlan kLongPlan{22, 17};

    void initCard(int touchPriority);
    void makeMessageView(std::optional<std::string_view> text, FrameStyle style, Node* content);
    void addMessageFrame(FrameStyle style);
    void layOutFramePieces(float innerHeight);
    void chooseStepPlan(float textHeight, bool hasContent);
    void addCloseButton(MenuHandler close);
    void doAnimation();
    void selectorWaitForResult() override;

    void makeMessageViewForSoldierCapacityUp(std::string_view text);
    void startActionForSoldierCapacityUp();
    void doAnimationForSoldierCapacityUp();
    void shinyIcon();

    void startAnimationForHeroHire();
    void displayNewSide();
    void startHeroGradeAnimation();

    static constexpr int kTroopSlots = 5;
    static constexpr int kBonusSlots = 2;
    static constexpr int kStatCount = 5; // ATK, DEF, MAG, POL, SPD
    static constexpr int kFrameSparkles = 18;
    static constexpr std::uint8_t kNoSoldier = 255;

    bool initUI_AnimationMessageWithContentNodeForEquip(std::int64_t heroId, std::int64_t equipmentId);
    Node* makeInfoNodeForEquip(std::int64_t heroId, std::int64_t equipmentId);
    void addTroopColumn(Node* root, const OM_HeroOfCity* hero);
    // Mode 0 shows one piece, mode 1 the piece before beside the piece after.
    Node* makeEquipInfoNodeWithBeforeEquipID(std::int64_t equipmentId, int mode, std::int64_t otherId);
    float addBonusEffects(Node* panel, const OM_Equipment* piece, float stripHalf, float headingMiddle);
    void flipEquipInfo();
    void displayNewSideForEquip();
    void showIntensifyUI();
    void animationGauge();

    void checkChangedStat();
    void showChangedStatOnEquipInfoNode();
    void showChangedStatOnHeroCard();
    void showChangedStatOnTroop();
    // The panels of one place: each is null when nothing of its kind changed.
    Node* makeChangedStatNode();
    Node* makeChangedDragonCommandNode();
    Node* makeChangedStatFactorNode();
    Node* makeChangeStatNode(int type, int delta, bool percent);
    // Returns the panel's height as shown, 0 without a panel.
    float popChangedPanel(Node* panel, Point anchor, Point position, int helpId, int helpTag, MenuHandler help,
                          int place, int part, NodeCallback next);
    void addChangedStatFrameAniSprite(int place, int part, Node* panel);
    void checkEquipBonusEffect();
    void setRotationTroopAni(Node* sender);
    void setRotationBonusAni(Node* sender);
    void setChangedStatFrameAni();

    // In the order of Piece.
    std::array<Weak<Sprite>*, PieceCount> framePieces();

    Weak<ExNode_ForClip> messageFrame_;
    Weak<Sprite> cornerUpperLeft_;
    Weak<Sprite> cornerUpperRight_;
    Weak<Sprite> cornerLowerLeft_;
    Weak<Sprite> cornerLowerRight_;
    Weak<Sprite> sideLeft_;
    Weak<Sprite> sideRight_;
    int frameOpacity_ = kOpaque;
    StepPlan plan_ = kUsualPlan;
    bool holdForTouch_ = false;
    bool cardMode_ = false;
    Weak<Node> contentNode_;

    bool soldierCapacityMode_ = false;
    int soldierLimitKind_ = 0;
    Weak<Node> soldierIcon_;

    Weak<OM_HeroOfCity> hiredHero_;
    Weak<Sprite> cardBack_;
    Weak<UI_HeroCardInfo> heroCard_;

    Weak<Node> cardBackLight_;
    std::array<Weak<Node>, kTroopSlots> troopIcons_{};
    std::array<Weak<Sprite>, kTroopSlots> troopHighlights_{};
    std::array<Weak<Node>, kBonusSlots> bonusIcons_{};
    std::array<Weak<Sprite>, kTroopSlots> troopSparkleA_{};
    std::array<Weak<Sprite>, kTroopSlots> troopSparkleB_{};
    std::array<Weak<Sprite>, kBonusSlots> bonusSparkleA_{};
    std::array<Weak<Sprite>, kBonusSlots> bonusSparkleB_{};
    std::array<int, kTroopSlots> troopSparklePhase_{};
    std::array<int, kBonusSlots> bonusSparklePhase_{};
    std::array<std::uint8_t, kTroopSlots> troopSoldierTypes_{kNoSoldier, kNoSoldier, kNoSoldier, kNoSoldier,
                                                             kNoSoldier};
    std::array<std::uint8_t, kBonusSlots> bonusSoldierTypes_{kNoSoldier, kNoSoldier};
    std::int64_t heroId_ = -1;
    int beforeIntensifyStep_ = -1;
    std::int64_t equipmentId_ = -1;
    std::int64_t newEquipmentId_ = -1;
    Weak<Node> equipInfoNode_;
    Weak<Node> newEquipInfoNode_;
    std::array<int, kStatCount> statsBefore_{};
    std::array<int, kStatCount> statsAfter_{};
    Weak<Node> intensifyPanel_;
    // The gauge's full width, end value, current value and step, and its bar.
    UI_EquipmentUnitForLocal::GaugeState gauge_;
    Weak<OM_Equipment> intensifyEquipment_;
    int dragonCommandBefore_ = 0;
    int dragonCommandAfter_ = 0;
    std::array<Weak<Sprite>, kFrameSparkles> statFrameSparkles_{};
    std::array<Weak<Sprite>, kFrameSparkles> dragonFrameSparkles_{};
    int sparkleIndex_ = 0;
    int sparkleCount_ = 0;
};
