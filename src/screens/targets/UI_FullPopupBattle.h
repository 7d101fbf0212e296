// The targets that can be attacked: kingdoms, monster dungeons and new lands.
#pragma once

#include "scene/ScreenModes.h"
#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupBattle : public UI_FullPopup {
public:
    BattlePage getCurrentPage() const;
    void refreshNewLandThreatGage(int cityType);
    bool isAnimatingSelectDungeon() const;
    void refreshKingdomListFullPopupBattle(std::int64_t countryId, bool unfold);
    // The city type of the land in front on the new-land page.
    int getSelectedNewLandType() const;
    void goAheadAttackNewLand(int cityType);
    void refreshNewLandMonsterInfo(int cityType);
};
