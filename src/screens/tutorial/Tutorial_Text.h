// The overlay on which the tutorials and guides speak, and which holds back touches while they do.
#pragma once

#include "engine/Callback.h"
#include "engine/Weak.h"
#include "widgets/actions/FocusBlink.h"
#include "widgets/layers/ExLayer.h"

#include <string>

class Row;
class UI_Button;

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

    // --- Text boxes (Tutorial_Text_Boxes.cpp) ---
    void showBoxText(int, int, const std::string& key);
    void showBoxFText(int, int picture, const std::string& key);
    void hideBoxText();
    void showBGText(int text, int holdMilliseconds);
    void showBGText(int firstText, int secondText, int holdMilliseconds);
    void setBGTextOn(Node* = nullptr) { bgTextOn_ = true; }
    void goNextBGText();
    void doNextScript_RemoveBGText(Node* = nullptr);
    void removeBGText();
    void showLetterText(int text, int rgb);
    void removeLetterText();

    // --- Backgrounds, fill and pictures (Tutorial_Text_Backgrounds.cpp) ---
    void showBG(int picture);
    void hideBG();
    void showBG2(int picture, bool withSkip, const std::string& folder);
    void hideBG2();
    int fadeOutBG();
    static void removeBG(Node* picture);
    static void doNextScript_RemoveBG(Node* picture, const NodeCallback& next);
    void selectorSkipBG(UI_Button* sender);
    void hideSkipBtn();
    void fillOn(int colour);
    void fillOff();
    void removeFill() { setOpacity(0); }
    void showImage(int picture, Point);
    void hideImage(int picture);
    void setImageOpacity(int picture, int percent);
    static int getAddedImageTag(int picture) { return picture + kFirstImageTag; }

    // The tags of the current pictures, a caption that a tap may end, and the story's skip button.
    int backgroundTag() const { return backgroundTag_; }
    int background2Tag() const { return background2Tag_; }
    bool bgTextOn() const { return bgTextOn_; }
    UI_Button* skipButton() const;

private:
    static constexpr int kNoBackground = 9999;
    static constexpr int kFirstImageTag = 501;

    void startGuidance();
    void showSpeechBox(Node* picture, Size pictureSize, float overlap, const std::string& key);
    Node* addBackground(Node* picture, int tag);
    UI_Button* addSkipButton(int tag, float inset);

    bool touchLocked_ = false;
    Weak<Node> animationAttack_;
    Size focusMenuSize_;
    int focusMenuAnchorType_ = 0;
    bool hideMenuOnTouch_ = false;
    Weak<Node> focusMenuSprite_;

    int backgroundTag_ = kNoBackground;
    int background2Tag_ = kNoBackground;
    bool bgTextOn_ = false;
    Weak<UI_Button> skipButton_;
};
