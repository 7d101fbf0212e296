// The hall of heroes' hiring popup: three offers of the city for gold, or of the whole kingdom for jewels and
// premium points, with the countdown to the next offers and the room the city has for heroes.
#pragma once

#include "engine/Weak.h"
#include "widgets/popups/UI_FullPopup.h"

#include <array>

class AtlasLabel;
class ExLabelTTF;
class UI_Button;
class UI_RecruitHeroUnit;
class UI_RefreshTime;
class UI_ToggleMenu;

class UI_FullPopupRecruitHero : public UI_FullPopup {
public:
    static constexpr int kNormalMode = 0;
    static constexpr int kPremiumMode = 1;
    static constexpr int kRows = 3;

    static UI_FullPopupRecruitHero* allocUI_FullPopupRecruitHero(Node* target, int mode, MenuHandler back,
                                                                 const MenuHandler& refresh, const MenuHandler& hire);

    int getRecruitHeroMode() const { return mode_; }
    void setRecruitHeroMode(int mode) { mode_ = mode; }
    void refreshUI();
    void refreshAllRecruitHero();
    void refreshRecruitHero(int recruitIndex);
    void refreshRecruitHeroWithDisplayIndex(int slot);
    void refreshCostJewelColor();
    void refreshPemiumPointInfo();
    void checkAddHeroBtnStatus();
    void refreshHeroLimitOfRecruitHeroPopup() { checkAddHeroBtnStatus(); }
    void resetTitleBarSetting();

    void selectorRefreshTimeIn();
    void selectorGotoBack();
    void selectorGotoBuyHero();
    void selectorAddHeroLimit();
    void moveClippingRect(Point offset) override;

    // For the tutorial's focus; the zero point or size while the row or its button is missing.
    Point getFocusRecruitButton1Position() const;
    Point getFocusRecruitButton2Position() const;
    Point getFocusRecruitButton3Position() const;
    Size getFocusRecruitButtonSize() const;
    void cleanHireFocusMenuForNewTutorial();

    void onCleanUp() override;

private:
    void initUI_FullPopupRecruitHero(Node* target, int mode, MenuHandler back, const MenuHandler& refresh,
                                     const MenuHandler& hire);
    void addTitleBarButtons(const MenuHandler& refresh);
    void addRows(Node* target, const MenuHandler& hire);
    Point focusOf(int row) const;

    int mode_ = kNormalMode;
    std::array<Weak<UI_RecruitHeroUnit>, kRows> rows_{};
    Weak<UI_RefreshTime> refreshTime_;
    Weak<UI_Button> refreshButton_;
    Weak<UI_Button> nextPageButton_;
    Weak<UI_Button> sellButton_;
    Weak<UI_Button> addHeroLimitButton_;
    Weak<AtlasLabel> heroCount_;
    Weak<UI_ToggleMenu> tabs_;
    Weak<ExLabelTTF> premiumWarning_;
    Weak<ExLabelTTF> normalWarning_;
    Weak<Node> premiumPointLine_;
};
