// The bar of category tabs of the research popup. The tab of the running research wears its gauge and badge.
#pragma once

#include "engine/Node.h"
#include "tables/OM_BaseTable.h"

class OM_BuildingOfCity;
class OM_RemainTimeInfo;
class ExLabelTTF;
class Sprite;
class UI_FullPopupResearchCenterWithCategory;

class UI_ResearchCategory final : public Node {
public:
    // Limit on the tabs made at creation; further categories get none.
    static constexpr int kMostTabs = 9;

    static UI_ResearchCategory* allocUI_ResearchCategory(UI_FullPopupResearchCenterWithCategory* owner,
                                                         const std::vector<OM_BaseTable::ResearchCategory>& categories,
                                                         OM_BuildingOfCity* building);

    // Marks the tab of this category. A category without a tab, or the one already marked, changes
    // nothing.
    void refresh(int category);
    int getCategoryGroup() const;
    int getIndexWithCategory(int category) const; // -1 for a category without a tab
    void resetFocusSprite();
    void addRemainGauge(const OM_RemainTimeInfo* time, int category);
    void removeRemainGauge();
    void selectorChangeCategory(Node* sender);

    int tabCount() const { return static_cast<int>(tabs_.size()); }
    int selectedIndex() const { return selected_; }

private:
    // One place in the bar. The nodes are held weakly, so test each before use; the label stays
    // empty when the category has no name.
    struct Tab {
        int category = 0;
        Weak<Sprite> box;
        Weak<Sprite> icon;
        Weak<ExLabelTTF> label;
    };

    void initUI_ResearchCategory(UI_FullPopupResearchCenterWithCategory* owner,
                                 const std::vector<OM_BaseTable::ResearchCategory>& categories,
                                 OM_BuildingOfCity* building);
    void tintIcons(Color3B colour);

    // Type of the building given at creation, -1 without one. It selects the running research
    // whose tab the bar opens on.
    int buildingType_ = -1;
    std::vector<Tab> tabs_;
    Weak<OM_BuildingOfCity> building_;
    // Index into tabs_. It is 0 even when there are no tabs, so check it against tabCount() before
    // use.
    int selected_ = 0;
    Weak<Sprite> focus_;
    Weak<Node> container_;
    Weak<UI_FullPopupResearchCenterWithCategory> owner_;
};
