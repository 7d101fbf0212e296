/*
 * Puts together the popup of the alliance office, whose buttons depend on the building's level and
 * on the player's place in an alliance. The init runs the shared popup setup, adds the ability
 * panel and either the member buttons or those to create or join, and closes with the upgrade
 * button and finish. Each button leads to a selector that opens or requests a screen, mostly after
 * deselecting the building. The badge with the number of applicants is kept as a member so that
 * refreshWaitingListCountBadge can update it while the popup is open.
 */
#include "screens/buildings/popups/UI_BuildingPopup_AllianceOffice.h"

#include "core/Texts.h"
#include "model/OM_Country.h"
#include "scene/Alerts.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/alliance/AllianceDoor.h"
#include "screens/alliance/AllianceOpenModes.h"
#include "screens/buildings/BuildingsDoor.h"
#include "screens/buildings/abilities/UI_AllianceOfficeAbility.h"
#include "screens/troops/TroopDoor.h"
#include "tables/FieldTexts.h"
#include "tables/OM_BaseTable.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/UI_OMBadge.h"

namespace {

constexpr int kTrapListFromOffice = 0;

} // namespace

UI_BuildingPopup_AllianceOffice* UI_BuildingPopup_AllianceOffice::allocUI_BuildingPopup(OM_Building* building,
                                                                                        MenuHandler help,
                                                                                        MenuHandler speedUp,
                                                                                        MenuHandler upgrade) {
    return makeInit(&UI_BuildingPopup_AllianceOffice::initUI_BuildingPopup_AllianceOffice, building, std::move(help),
                    std::move(speedUp), std::move(upgrade));
}

bool UI_BuildingPopup_AllianceOffice::initUI_BuildingPopup_AllianceOffice(OM_Building* building, MenuHandler help,
                                                                          MenuHandler speedUp, MenuHandler upgrade) {
    // When the shared setup fails nothing more is added, and the failure is passed on to the
    // caller. The speed-up handler is used up here, while help and upgrade are kept for the last
    // steps.
    if (!initUI_BuildingPopup(building, std::move(speedUp)))
        return false;
    // At level 0 there is no ability panel and there are no alliance buttons; the popup goes
    // straight to the upgrade button.
    if (level_ > 0) {
        addAbilityPanel(UI_AllianceOfficeAbility::allocUI_AllianceOfficeAbility(*building, false, false, kInnerWidth));
        if (g_Country && g_Country->hasAlliance()) {
            addMemberButtons();
        } else {
            addPopupMenuButton("tButtonTextCreateAlliance",
                               {this, &UI_BuildingPopup_AllianceOffice::selectorCreateAlliance});
            addPopupMenuButton("tButtonTextJoinAlliance",
                               {this, &UI_BuildingPopup_AllianceOffice::selectorJoinAlliance});
        }
    }
    addUpgradeButton(std::move(upgrade));
    finish(std::move(help));
    return true;
}

// Uses g_Country without a check, so it may be called only once the country and its alliance are
// known to exist, as the init does.
void UI_BuildingPopup_AllianceOffice::addMemberButtons() {
    addPopupMenuButton("tButtonTextAllianceInformation",
                       {this, &UI_BuildingPopup_AllianceOffice::selectorAllianceInformation});
    if (g_Country->allianceManager) {
        addPopupMenuButton("tButtonTextInviteMembers", {this, &UI_BuildingPopup_AllianceOffice::selectorInviteMembers});
        UI_Button* waiting =
            addPopupMenuButton("tButtonTextWaitngList", {this, &UI_BuildingPopup_AllianceOffice::selectorWaitingList});
        // The badge starts with a placeholder text and is refreshed at once. Its bottom right
        // corner sits at the middle of the button's right edge.
        waitingListBadge_ = place(waiting, UI_OMBadge::allocUI_OMBadge("0"), kAnchorBottomRight,
                                  waiting->contentSize().at(kAnchorRight), 1);
        refreshWaitingListCountBadge();
    }
    addPopupMenuButton("tButtonTextTrapList_ForAllianceOffice",
                       {this, &UI_BuildingPopup_AllianceOffice::selectorShowTrapList});
    addPopupMenuButton("tTitleTextAllianceForum", {this, &UI_BuildingPopup_AllianceOffice::selectorAllianceForum});
}

void UI_BuildingPopup_AllianceOffice::refreshWaitingListCountBadge() {
    // Managers and owners see the number of applicants, anyone else 0. The badge exists only if
    // allianceManager was set when the popup was built, and without it the call has no effect.
    const bool decides = g_Country && (g_Country->allianceManager || g_Country->allianceOwner);
    callIf(waitingListBadge_, &UI_OMBadge::showCount, decides ? g_Country->applicantCount : 0);
}

void UI_BuildingPopup_AllianceOffice::selectorJoinAlliance() {
    // The building is deselected even when there is no game scene; only the request depends on the
    // scene.
    deselectBuilding();
    if (g_GameScene)
        requestFullPopupJoinAlliance();
}

void UI_BuildingPopup_AllianceOffice::selectorCreateAlliance() {
    deselectBuilding();
    if (g_GameScene)
        showFullPopupCreateAlliance();
}

void UI_BuildingPopup_AllianceOffice::selectorShowTrapList() {
    if (!g_GameScene)
        return;
    // The number of traps that the office can receive at its level decides. At zero an alert
    // naming the building type appears and the building stays selected; it is deselected only when
    // the list opens.
    if (baseTable().getBuildingLevelAbility(type_, level_, Ability::OfficeTrapsToReceive) > 0) {
        deselectBuilding();
        showFullPopupTrapList(kTrapListFromOffice);
    } else {
        showAlert(formatText(getStringForIPhone("tError_ReceiveTrapSlotIsZero"), getBuildingTypeText(type_)));
    }
}

void UI_BuildingPopup_AllianceOffice::selectorWaitingList() {
    deselectBuilding();
    if (g_GameScene)
        requestAllianceWaitingList(MsgFlags::Busy);
}

void UI_BuildingPopup_AllianceOffice::selectorInviteMembers() {
    deselectBuilding();
    showFullPopupInviteMembers();
}

void UI_BuildingPopup_AllianceOffice::selectorAllianceForum() {
    // Unlike the selectors for joining, creating, inviting and waiting, this one leaves the
    // building selected, as does the one for the alliance's information.
    showFullPopupAllianceForum();
}

void UI_BuildingPopup_AllianceOffice::selectorAllianceInformation() {
    // The country is checked again because this runs on a later tap, and its alliance id is read
    // only then.
    if (g_Country && g_GameScene)
        requestAllianceInformation(AllianceOpenModes::kOwnAllianceMode, g_Country->allianceId);
}
