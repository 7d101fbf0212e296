// The alliance office's popup: joining or founding an alliance, or running the one the player is in and reaching its
// forum.
#pragma once

#include "screens/buildings/UI_BuildingPopup.h"

class UI_OMBadge;

class UI_BuildingPopup_AllianceOffice final : public UI_BuildingPopup {
public:
    static UI_BuildingPopup_AllianceOffice* allocUI_BuildingPopup(OM_Building* building, MenuHandler help,
                                                                  MenuHandler speedUp, MenuHandler upgrade);

    void refreshWaitingListCountBadge();

private:
    bool initUI_BuildingPopup_AllianceOffice(OM_Building* building, MenuHandler help, MenuHandler speedUp,
                                             MenuHandler upgrade);
    void addMemberButtons();

    void selectorJoinAlliance();
    void selectorCreateAlliance();
    void selectorShowTrapList();
    void selectorWaitingList();
    void selectorInviteMembers();
    void selectorAllianceInformation();
    void selectorAllianceForum();

    Weak<UI_OMBadge> waitingListBadge_;
};
