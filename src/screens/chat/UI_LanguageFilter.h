// The world chat's language filter: one check a language, the player's own always on. The choice is kept in the
// preferences and goes to the page with every poll.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

#include <string_view>

class ExClippingScrollLayer;
class Sprite;
class UI_Button;
class UI_Chat;

class UI_LanguageFilter : public ExLayer_ForClip {
public:
    static constexpr float kWidth = 340;
    static constexpr float kHeight = 494;

    static UI_LanguageFilter* allocUI_LanguageFilter(UI_Chat* panel);

    void initCheck();
    void setupPage();
    void setCheckBtnStatus();
    void moveClippingRect(Point offset) override;

private:
    void initUI_LanguageFilter(UI_Chat* panel);
    void selectorClose();

    Weak<UI_Chat> panel_;
    Weak<ExClippingScrollLayer> list_;
    int maskAtOpening_ = 0;
};

class UI_LanguageFilterUnit : public Node {
public:
    static UI_LanguageFilterUnit* allocUI_LanguageFilterUnit(bool checked, int languageType, std::string_view name);

    int getLanguageType() const { return languageType_; }
    // Its bit when checked, else 0.
    int getLanguageFilter() const;
    void setCheck(bool checked);
    void setCheckBoxVisible();
    void setCheckBtnStatus();

private:
    void initUI_LanguageFilterUnit(bool checked, int languageType, std::string_view name);
    void selectorCheckLanguage();

    int languageType_ = 0;
    bool checked_ = false;
    Weak<Sprite> check_;
    Weak<UI_Button> button_;
};
