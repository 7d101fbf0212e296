// The rankings, and the boards of the player's alliance: opening them, and handing them what the answers bring.
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/alliance/UI_FullPopupAllianceInviteMembers.h"
#include "screens/alliance/UI_FullPopupAllianceWaitingList.h"
#include "screens/alliance/UI_FullPopupEditAllianceInformation.h"
#include "screens/alliance/UI_FullPopupRank.h"
#include "screens/hud/UILayer.h"

// --- Rankings ---

void UILayer::showFullPopupRank(int tab) {
    showFullPopup(FullPopupKind::Rank, [tab] { return UI_FullPopupRank::allocUI_FullPopupRank(tab, backWithSound()); });
}

void UILayer::refreshRanking(int tab, int page) {
    if (auto* ranking = dynamic_cast<UI_FullPopupRank*>(fullPopup_.get()))
        return ranking->refresh(tab, page);
    // An answer for a popup that is gone opens it again, in place of whatever is open now.
    if (fullPopup_ && g_GameScene)
        selectorHome(false);
    if (!fullPopup_)
        showFullPopupRank(tab);
}

// --- The waiting list ---

void UILayer::showFullPopupAllianceWaitingList() {
    if (auto* shown = dynamic_cast<UI_FullPopupAllianceWaitingList*>(fullPopup_.get()))
        return shown->refreshContent();
    // In the member list's place, Back leads to the alliance again.
    const bool fromMembers = isFullPopupOpen(FullPopupKind::AllianceMembers);
    auto* list = dynamic_cast<UI_FullPopupAllianceWaitingList*>(showFullPopup(FullPopupKind::AllianceWaitingList, [] {
        return UI_FullPopupAllianceWaitingList::allocUI_FullPopupAllianceWaitingList(backWithSound());
    }));
    if (list && fromMembers)
        list->setBackMode(UI_FullPopupAllianceWaitingList::ToAlliance);
}

void UILayer::refreshAllianceWaitingList(int64_t countryId) {
    callIf(dynamic_cast<UI_FullPopupAllianceWaitingList*>(fullPopup_.get()), &UI_FullPopupAllianceWaitingList::refresh,
           countryId);
}

// --- The description and the forum ---

void UILayer::showFullPopupEditAllianceInformation(int mode, const std::string& text) {
    showFullPopup(FullPopupKind::EditAllianceInformation, [mode, &text] {
        return UI_FullPopupEditAllianceInformation::allocUI_FullPopupEditAllianceInformation(mode, text,
                                                                                             backWithSound());
    });
}

void UILayer::showFullPopupAllianceForum() {
    showFullPopup(FullPopupKind::AllianceForum,
                  [] { return UI_FullPopupAllianceForum::allocUI_FullPopupAllianceForum(backWithSound()); });
}

// --- Invitations ---

void UILayer::showFullPopupInviteMembers() {
    showFullPopup(FullPopupKind::InviteMembers, [] {
        return UI_FullPopupAllianceInviteMembers::allocUI_FullPopupAllianceInviteMembers(backWithSound());
    });
}

void UILayer::refreshInviteMembers() {
    callIf(dynamic_cast<UI_FullPopupAllianceInviteMembers*>(fullPopup_.get()),
           &UI_FullPopupAllianceInviteMembers::refreshList);
}
