// The defense tower's side of the scout popup: how many scouts it holds of how many it may, its scouting power,
// and the button that raises its capacity.
#pragma once

#include "engine/Node.h"

class AtlasLabel;
class Sprite;
class UI_Button;
class UI_FullPopupManageScouter;
class UI_UpgradeMaxSCOContent;

// Tells the present capacity apart from the one the building level allows, and keeps only weak
// references to its owner, its widgets and the open upgrade content.
class UI_DefenseTowerScoutInfo final : public Node {
public:
    static UI_DefenseTowerScoutInfo* allocUI_DefenseTowerScoutInfo(int buildingType, UI_FullPopupManageScouter* owner,
                                                                   int buildingId, int buildingLevel, int width);

    // Expects the full number of assigned scouts, not a difference from the last call.
    void refreshCount(int count);
    void resetScouterCount(int capacity);
    void setUpgradeButton();

    void selectorUpgradeScouterMaxCapa();
    void selectorUpgrade();
    void selectorCloseConfirm();

    int capacity() const { return capacity_; }
    int levelCapacity() const { return levelCapacity_; }

    void onCleanUp() override;

private:
    void initUI_DefenseTowerScoutInfo(int buildingType, UI_FullPopupManageScouter* owner, int buildingId,
                                      int buildingLevel, int width);

    int buildingType_ = 0;
    Weak<UI_FullPopupManageScouter> owner_;
    int buildingId_ = 0;
    int buildingLevel_ = 0;
    // At least 1 after resetScouterCount, because the gauge's share is divided by it.
    int capacity_ = 1;
    // Highest capacity at this building level; capacity_ can be raised while it is below this.
    int levelCapacity_ = 0;
    // Shown power is this plus the count times powerPerScout_.
    int basePower_ = 0;
    int powerPerScout_ = 0;
    Weak<AtlasLabel> assignedLabel_;
    Weak<AtlasLabel> capacityLabel_;
    Weak<Sprite> fill_;
    // Horizontal scale of the full gauge, used as the factor for partial fills.
    float fillWidth_ = 0;
    Weak<AtlasLabel> powerLabel_;
    Weak<UI_Button> upgradeButton_;
    Weak<UI_UpgradeMaxSCOContent> upgradeContent_;
};
