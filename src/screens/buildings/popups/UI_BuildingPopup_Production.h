// The popup of a building that produces a resource, the academy among them.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"
#include "tables/RowList.h"

class UI_BuildingPopup_Production final : public UI_BuildingPopup {
public:
    static UI_BuildingPopup_Production* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                              MenuHandler speedUp, MenuHandler upgrade,
                                                              const MenuHandler& assign);

    // Does nothing when the popup shows another building.
    void setCollectBtnEnable(bool enable, const OM_BuildingOfCity* building);

    // The resources whose packs a building offers; Resource::None twice when it offers none.
    struct ResourceRange {
        Resource first = Resource::None;
        Resource last = Resource::None;
    };
    static ResourceRange getUseItemInfo(IdOf<BuildingType> type);
    static RowList getBaseItemAryWithGroupForUseItem(IdOf<Resource> first, IdOf<Resource> last);
    static RowList getBaseItemAryWithGroupForUseItemWithBuildingType(IdOf<BuildingType> type);

private:
    bool initUI_BuildingPopup_Production(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                         MenuHandler upgrade, const MenuHandler& assign);
    void addBonusInfo();
    void addHelperInfo();
    void addProductionInfo();
    void addCollectRows();
    void addSynthesisAsSeparateButtons();
    void addSynthesisWithCheckBox();
    void setCheckBox_ForSynthesis(bool ticked);

    void selectorCollect();
    void selectorBuyResources();
    void selectorSynthesis();
    void selectorCheckBox_ForSynthesis();
    void selectorVisitGuild();

    Resource resource_ = Resource::None;
    Weak<UI_Button> collectButton_;
    Weak<UI_Button> checkBox_;
};
