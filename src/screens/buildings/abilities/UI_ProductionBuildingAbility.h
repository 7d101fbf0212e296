// What a production building makes in an hour and can hold; in its popup, also what is waiting to be collected.
#pragma once

#include "screens/buildings/abilities/AbilityPanel.h"
#include "widgets/actions/Ticker.h"

class AtlasLabel;
class Gauge;
class OM_BuildingOfCity;

class UI_ProductionBuildingAbility final : public AbilityPanel {
public:
    static UI_ProductionBuildingAbility* allocUI_ProductionBuildingAbility(const OM_Building& building, bool helpMode,
                                                                           bool nextLevel, float width);

private:
    void initUI_ProductionBuildingAbility(const OM_Building& building, bool helpMode, bool nextLevel, float width);
    void registAction();
    void refreshCapacity();
    void setProgressBar(double ratio);

    Weak<OM_BuildingOfCity> building_;
    Weak<AtlasLabel> counter_;
    Weak<Gauge> gauge_;
    Ticker ticker_;
};
