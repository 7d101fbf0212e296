// The middle of the resource bar: three pages of amounts, of which one shows at a time.
#pragma once

#include "engine/Node.h"
#include "tables/Catalogues.h"

#include <array>

class ClippingNode;
class UI_NewResourceUnitWithCapa;

// The line on which everything in the resource bar is centred, and the room that it keeps beside a divider.
inline constexpr float kResourceBarLine = 28;
inline constexpr float kResourceBarHeight = 44;
inline constexpr float kResourceBarMargin = 8.0f / 3;

// A row of amounts that share the page's width.
class CityResourcePage : public Node {
public:
    void refresh();

protected:
    void addUnits(std::initializer_list<Resource> resources, float gap, bool withCapacity);

    std::vector<Weak<UI_NewResourceUnitWithCapa>> units_;
};

class UI_CityResource_Basic : public CityResourcePage {
public:
    UI_CityResource_Basic();
};

class UI_CityResource_Special : public CityResourcePage {
public:
    UI_CityResource_Special();
};

class UI_CityResource_Soldier : public CityResourcePage {
public:
    UI_CityResource_Soldier();

    Point getIconPosition(bool soldiers) const;
};

class UI_CityResourceSwitch : public Node {
public:
    static UI_CityResourceSwitch* allocUI_CityResourceSwitch();

    void refreshResources();
    void refreshSoldier();
    void switchResourcePage();
    void showSoldierLimitBar();
    Point getSoldierLimitIconPosition(bool soldiers) const;

    void visit(Renderer& renderer) override;

private:
    enum Page { Basic, Special, Soldier, PageCount };

    void initUI_CityResourceSwitch();
    void showPage(int page);

    Weak<ClippingNode> window_;
    std::array<Weak<CityResourcePage>, PageCount> pages_;
    int page_ = Basic;
};
