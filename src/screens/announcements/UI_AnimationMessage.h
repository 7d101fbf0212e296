// The framed announcement in the middle of the window: a text, a content node or both, which open with a sound, stay
// a while and fade. The card forms stay until the player closes them.
#pragma once

#include "screens/announcements/UI_AnimationControlBase.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class ExNode_ForClip;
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

    // --- Equipment ---
    static UI_AnimationMessage* allocUI_AnimationMessageWithContentNodeForEquip(std::int64_t heroId,
                                                                                std::int64_t equipmentId);
    void startAnimationForEquip(std::int64_t equipmentId);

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
};
