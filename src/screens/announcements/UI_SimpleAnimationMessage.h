// The light announcements, each a dark bar with a short text: the sliding toast, the warning that waits for a tap, the
// tutorial's wait message and the server's notice.
#pragma once

#include "scene/ScreenModes.h"
#include "screens/shared/animation/UI_AnimationControlBase.h"

#include <optional>

class ExNode_ForClip;
class OM_SystemNotice;

// The HUD button that a tapped warning's icon stands for and flies to.
enum class WarningIcon {
    None = -1,
    Buildings = 0,
    DefenseTower = 1,
    DefenseTower2 = 2,
    NewLands = 3,
    Manage = 4,
    Quest = 5,
    Shop = 6,
    Dungeons = 7,
    Kingdoms = 8,
    SixthLand = 9,
};

// Text colours are 0xRRGGBB, or kDefaultToastColour.
class UI_SimpleAnimationMessage final : public UI_AnimationControlBase {
public:
    // Window-sized; lets every touch through.
    static UI_SimpleAnimationMessage* allocUI_SimpleAnimationMessage(std::string_view text, int colour,
                                                                     ToastStyle style, double holdSeconds,
                                                                     MenuHandler closed);
    // Window-sized; takes every touch, and moves the scene on to the next city status once it was tapped.
    static UI_SimpleAnimationMessage* allocUI_TappedWarningMessage(std::string_view text, WarningIcon icon, int colour);
    // These two have the size of their bar.
    static UI_SimpleAnimationMessage* allocUI_WaitMessageForNewTutorial();
    static UI_SimpleAnimationMessage* allocUI_showSystemNotice(const OM_SystemNotice& notice, MenuHandler closed);

    // Fades the bar and not the layer.
    void setOpacity(Opacity opacity) override;
    bool onTouchBegan(const Touch& touch) override;
    // A tapped warning that has come in and not yet been tapped: the next tap moves it on.
    bool waitsForTap() const { return finished && !tapped_; }

private:
    static constexpr float kBarPadding = 8;

    void initUI_SimpleAnimationMessage(std::string_view text, int colour, ToastStyle style, double holdSeconds,
                                       MenuHandler closed);
    void initUI_TappedWarningMessage(std::string_view text, WarningIcon icon, int colour);
    void initUI_WaitMessageForNewTutorial();
    void initUI_showSystemNotice(const OM_SystemNotice& notice, MenuHandler closed);

    void addBar(Size size, Node* content);
    void makeSimpleMessageView(std::string_view text, Color3B colour);
    void startSlide(float holdSeconds);
    void placeBarBeyondRightEdge();
    void endAction();

    // Both bars look alike; these give their label.
    Node* makeWaitMessageForNewTutorial();
    Node* makeSystemNoticeView(std::string_view text, Color3B colour);
    void startSystemNoticeViewAction(int displaySeconds);

    void makeTappedWarningMessage(std::string_view text, Color3B colour);
    void startActionForTappedWarning();
    void endActionForTappedWarning() { finished = true; }
    void moveIconForTappedWariningMessage();
    void move2TargetPosition();
    void placeFlyingIcon(Point anchor);
    void shinyIcon();
    void finishMove2TargetPosition();

    Weak<ExNode_ForClip> barNode_;
    Weak<ColorLayer> barBackground_;
    Opacity barOpacity_ = 175; // of the background, when the bar is opaque
    ToastStyle toastStyle_ = ToastStyle::FromTop;

    WarningIcon iconKind_ = WarningIcon::None;
    float iconPopScale_ = 1.5f; // the flying icon grows to this before it flies
    bool tapped_ = false;
    Weak<Sprite> messageIcon_;
    Weak<Sprite> flyingIcon_;
};
