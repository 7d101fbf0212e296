// The buff types with a row each: in a city's list what runs there and what grants it, in the alliance's list what its
// grade grants.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class ExClippingScrollLayer;
class Sprite;
class UI_BriefAllianceBuff;

class UI_FullPopupBuffList : public UI_FullPopup {
public:
    // The city's list shows the city buffs on tab 0 and the attack buffs on tab 3.
    static constexpr int kCityTab = 0;
    static constexpr int kAttackTab = 3;

    static UI_FullPopupBuffList* allocUI_FullPopupBuffList(int tab, MenuHandler back);
    static UI_FullPopupBuffList* allocUI_FullPopupAllianceBuffList();

    void refresh();
    void setListPositionWithBuffType(int buffType);
    Sprite* refreshBuffIcon();

    void setFromItemShopMode() { fromItemShop_ = true; }
    bool isFromItemShopMode() const { return fromItemShop_; }
    bool isAllianceList() const { return static_cast<bool>(allianceWidget_); }
    int getTab() const { return tab_; }

    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupBuffList(int tab, MenuHandler back);
    void initUI_FullPopupAllianceBuffList();
    void addListBackground(float height);
    void setupPage();
    void setupAllianceBuffPage();
    // Shows the rows in the list, the first at the top of the view.
    void showRows(Node* rows, Rect view);

    Weak<ExClippingScrollLayer> list_;
    Weak<Node> listBackground_;
    Rect listArea_{};
    int tab_ = kCityTab;
    Weak<UI_BriefAllianceBuff> allianceWidget_;
    Weak<Sprite> titleIcon_;
    int previousGrade_ = -1;
    int currentGrade_ = -1;
    bool gradeChanged_ = false;
    int visibleHeight_ = 0; // of the city's list, whose middle a row is scrolled to
    bool fromItemShop_ = false;
};
