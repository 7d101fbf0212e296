// The researches of one category of a research centre, in a scrolling list with the category's name above it. The
// running research, if it is of this category, stands at the top.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

#include <optional>
#include <string>

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_BuildingOfCity;
class UI_FullPopupResearchCenterWithCategory;
class UI_ResearchUnit;

class UI_ResearchList final : public ExNode_ForClip {
public:
    static UI_ResearchList* allocUI_ResearchList(Size size, int category, UI_FullPopupResearchCenterWithCategory* owner,
                                                 OM_BuildingOfCity* building);

    void setPage(bool first, int category);
    void refresh(int category);
    void moveClippingRect(Point offset) override;
    // None for a category that is neither general nor a soldier type's.
    static std::optional<std::string> getResearchCategoryName(int category);

    // Builds the units of the building's researches of the category, bottom up, into a content node of their
    // height; the running one goes last, on top. Gives the running unit, when it is in this category.
    static Node* makeResearchPage(OM_BuildingOfCity* building, int category, UI_ResearchUnit** runningUnit);

private:
    void initUI_ResearchList(Size size, int category, UI_FullPopupResearchCenterWithCategory* owner,
                             OM_BuildingOfCity* building);

    Weak<ExClippingScrollLayer> list_;
    Size listSize_;
    Weak<UI_FullPopupResearchCenterWithCategory> owner_;
    Weak<OM_BuildingOfCity> building_;
    Weak<ExLabelTTF> header_;
};
