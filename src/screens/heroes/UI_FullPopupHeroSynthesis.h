// Merges two heroes into one. The two material heroes stand left and right as cards that offer their appearance,
// their stats and each of their skills; the card between them previews the merged hero made of the chosen parts.
// Below sit the chance of success and the start button; when the server's answer has played, the cards merge, or
// the choices are made again on the heroes' new values.
#pragma once

#include "engine/Weak.h"
#include "widgets/popups/UI_FullPopup.h"

#include <array>
#include <string>
#include <string_view>

class ExClippingScrollLayer;
class Gauge;
class OM_HeroOfCity;
class OM_HeroSkill;
class Sprite;
class UI_Button;

class UI_FullPopupHeroSynthesis : public UI_FullPopup {
public:
    static constexpr int kSides = 2;
    static constexpr int kOptions = 5; // appearance, stats, three skills
    static constexpr int kAppearance = 0;
    static constexpr int kStats = 1;
    static constexpr int kFirstSkill = 2;

    static UI_FullPopupHeroSynthesis* allocUI_FullPopupHeroSynthesis(Node* target, MenuHandler back);
    UI_FullPopupHeroSynthesis* initUI_FullPopupHeroSynthesis(Node* target, MenuHandler back);

    Node* addMaterialHeroCard(OM_HeroOfCity* hero, std::uint8_t isLeft, Node* parent, Point anchor, Point position);
    Node* addCyborgHeroCard(Node* parent, Point anchor, Point position);
    void addHeroStatNode(const OM_HeroOfCity* hero, Node* parent, Size area);
    void refreshCyborgHero();

    // A tag is side × 10 + option index.
    void doSelectHeroOption(int tag, std::uint8_t byUser);
    void selectorHeroOption(Node* sender);
    void setStartSynthesisButtonStatus();
    void selectorStartHeroSynthesis(Node* sender);
    Node* makeProhibitedCombinationNode(int a, int b, int c) const;
    // The chosen skills with their descriptions, for the help over the preview; null without any.
    Node* makeHelpForHeroSkill() const;
    void setSuccessHeroInfo(OM_HeroOfCity* hero);

    // The chance of success, and the plays that show the server's outcome.
    Node* addHeroSynthesisSuccessRatioUI(Node* parent, int startValue, Point anchor, Point position);
    void animationGauge(Node* sender);
    void refreshHeroSynthesisSuccessResult();
    void finishSuccessResult(Node* sender);
    void refreshHeroSynthesisFailResult();
    void displayNewSideForCenterReset(Node* sender);
    void doSelectOption1(Node* sender);
    void doSelectOption2(Node* sender);
    void doSelectOption3(Node* sender);
    void doSelectOption4(Node* sender);
    void doSelectOption5(Node* sender);
    void finishFailResult(Node* sender);

    int getSkillLimit() const { return skillLimit_; }
    Node* getCyborgHeroCard() const { return cyborgCard_.get(); }
    Node* getSuccessRatioNode() const { return ratioNode_.get(); }
    int getOptionSlot(int slot) const { return optionSlots_[slot]; }
    void moveClippingRect(Point offset) override;
    void onCleanUp() override;

private:
    struct OptionBoxes {
        Weak<Node> base;
        Weak<Node> blink;
        Weak<Node> selected;
    };

    static constexpr float kMargin = 8;
    static constexpr std::string_view kCardBackground = "Heroes/hero_card_background.png";
    static constexpr int sideOf(int tag) { return tag / 10; }
    static constexpr int indexOf(int tag) { return tag % 10; }
    // A skill's icon with its value beside it, at the left of a row.
    static void addSkillLine(Node* parent, const OM_HeroSkill& skill, int index, const OM_HeroOfCity& hero, float y,
                             float height);

    OM_HeroOfCity* heroOfSide(int side) const;
    OM_HeroOfCity* heroOfTag(int tag) const;
    int skillTypeOfTag(int tag) const;
    void showChosen(int tag);
    void showUnchosen(int tag);
    void replayStep(int step);
    void removePortrait(Weak<Sprite>& portrait);
    void dealloc();

    Weak<ExClippingScrollLayer> scrollLayer_;
    double gaugeStartDelay_ = 0.5;
    Point bottomPosition_{};
    Point startPosition_{};
    bool scrolledDown_ = false;
    std::int64_t heroAId_ = -1;
    std::int64_t heroBId_ = -1;
    Weak<Sprite> centrePortrait_;
    Weak<Sprite> portraitA_;
    Weak<Sprite> portraitB_;
    Weak<UI_Button> startButton_;
    Weak<OM_HeroOfCity> heroA_;
    Weak<OM_HeroOfCity> heroB_;
    std::array<int, kOptions> optionSlots_{-1, -1, -1, -1, -1};
    std::array<int, kOptions> replaySlots_{-1, -1, -1, -1, -1};
    std::array<std::array<OptionBoxes, kOptions>, kSides> boxes_{};
    Weak<Gauge> gauge_;
    int gaugeValue_ = 0;
    int gaugeTarget_ = 0;
    int gaugeStep_ = 1;
    double gaugeFullWidth_ = 0;
    Weak<Node> cardA_;
    Weak<Node> cardB_;
    Weak<Node> cyborgCard_;
    Weak<Node> ratioNode_;
    double replayDelay_ = 0;
    int slotCount_ = 4;
    int skillLimit_ = 2;
    int chosenSkillCount_ = 0;
    Weak<OM_HeroOfCity> successHero_;
    Rect listArea_{};
};
