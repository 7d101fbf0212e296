// The tower's side of the flyer popup: the chosen flyer type and count against the tower's capacity, and the button
// that raises it.
#pragma once

#include "engine/Node.h"

#include <cstdint>
#include <string>

class AtlasLabel;
class ExLabelTTF;
class Sprite;
class UI_Button;
class UI_SetMagicFlyContents;
class UI_SoldierIcon;
class UI_UpgradeMaxFlyContent;

// Remembers the count, type and capacity last shown, so that each refresh can redraw from them
// without asking the city again. The widgets are held weakly, and the refresh methods test them
// before use.
class UI_DefenseTowerMagicFlyInfo final : public Node {
public:
    static UI_DefenseTowerMagicFlyInfo* allocUI_DefenseTowerMagicFlyInfo(int buildingType,
                                                                         UI_SetMagicFlyContents* contents,
                                                                         int buildingId, int level, int width);

    // Type and count as last passed to refreshCount, or the city's own figures until then; 255
    // means no flyer.
    uint8_t getPrevMagicFlyType() const { return type_; }
    int getPrevMagicFlyCount() const { return count_; }
    void refreshCount(int count, uint8_t soldierType);
    void resetMaxFlyCount(int capacity);
    void setUpgradeButton();
    static std::string getFlyName(uint8_t soldierType);

    void selectorUpgradeFlyMaxCapa();
    void selectorUpgrade();
    void selectorCloseConfirm();

private:
    void initUI_DefenseTowerMagicFlyInfo(int buildingType, UI_SetMagicFlyContents* contents, int buildingId, int level,
                                         int width);
    void redrawGauge();

    // Current capacity and the highest one the table allows; the upgrade button is enabled while
    // the first is below the second.
    int capacity_ = 1;
    int maxCapacity_ = 1;
    uint8_t type_ = 255;
    int count_ = 0;
    Weak<UI_SetMagicFlyContents> contents_;
    // Building type, id and level are kept only to be handed to the upgrade content.
    int buildingType_ = 0;
    int buildingId_ = 0;
    int level_ = 0;
    Weak<UI_UpgradeMaxFlyContent> upgradeContent_;
    Weak<Sprite> fill_;
    // Horizontal scale of the fill at 100 percent, not its present scale.
    float fillScale_ = 0;
    Weak<AtlasLabel> countLabel_;
    Weak<AtlasLabel> capacityLabel_;
    Weak<UI_SoldierIcon> icon_;
    Weak<ExLabelTTF> nameLabel_;
    Weak<UI_Button> upgradeButton_;
};
