// The overlay on which the tutorials and guides speak, and which holds back touches while they do.
#pragma once

#include "engine/Weak.h"
#include "widgets/actions/FocusBlink.h"
#include "widgets/layers/ExLayer.h"

#include <string>

class Row;
class UI_AnimationAttack;

class Tutorial_Text : public ExLayer {
public:
    static Tutorial_Text* allocTutorial_Text();
    bool initTutorial_Text();

    // --- Starting and ending the guidance (Tutorial_Text.cpp) ---
    void startTutorial();
    void startNewTutorial(int tutorialId);
    void startNewTutorialWithStep(int tutorialId, int step);
    void startFirstScreenGuide(int guide);
    // Ends the first tutorial and a new one alike.
    void endTutorial();
    void endQuestGuide();
    void endFirstScreenGuide();

    // --- What the commands ask of the overlay ---
    void lockOn();
    void lockOff();
    void delayScript(int milliseconds);
    // An invisible button at the script's focus point, through which touches reach the element under it.
    void showMenu(int width, int height, int anchorType, bool blink);
    void hideMenu();
    void cleanFocusMenuForNewTutorial();
    void setFocusMenuSize(Size size) { focusMenuSize_ = size; }
    void setFocusMenuAnchorType(int anchorType) { focusMenuAnchorType_ = anchorType; }
    // The scripted battle: the report's row, the rows of its log and the row of its mail.
    void showAnimationAttackWithReportData(Row report, Row log, Row mail);
    bool isShowingAnimationAttack() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    // Makes a button pulse between its looks, given its pressed image.
    static void startFocusMenuAnimation(Node* sprite) { startFocusBlink(sprite); }

    bool isTouchLocked() const { return touchLocked_; }
    void startQuestGuide(int guide);
    void hideAnimationAttack();

    // --- Boxes, pictures and fills ---
    void showBoxText(int, int, const std::string& key);
    void showBoxFText(int, int picture, const std::string& key);
    void hideBoxText();
    void showBGText(int text, int holdMilliseconds);
    void showBGText(int firstText, int secondText, int holdMilliseconds);
    void goNextBGText();
    void showLetterText(int text, int rgb);
    void showBG(int picture);
    void hideBG();
    void showBG2(int picture, bool withSkip, const std::string& folder);
    void hideBG2();
    void hideSkipBtn();
    void fillOn(int rgb);
    void fillOff();
    void removeFill() { setOpacity(0); }
    void showImage(int picture, Point);
    void hideImage(int picture);
    void setImageOpacity(int picture, int percent);

private:
    void startGuidance();

    bool touchLocked_ = false;
    Weak<UI_AnimationAttack> animationAttack_;
    Size focusMenuSize_;
    int focusMenuAnchorType_ = 0;
    bool hideMenuOnTouch_ = false;
    Weak<Node> focusMenuSprite_;
};
