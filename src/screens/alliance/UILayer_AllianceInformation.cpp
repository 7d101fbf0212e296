// The alliance popups that a player without an alliance finds one with, and those that show one alliance.
#include "core/Globals.h"
#include "model/OM_Country.h"
#include "model/alliance/OM_Alliance.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/alliance/UI_FullPopupAllianceInformation.h"
#include "screens/alliance/UI_FullPopupAllianceMember.h"
#include "screens/alliance/UI_FullPopupCreateAlliance.h"
#include "screens/alliance/UI_FullPopupJoinAlliance.h"
#include "screens/city/CityDoor.h"
#include "screens/hud/UILayer.h"
#include "widgets/layout/Layout.h"
#include "widgets/popups/UI_FullPopup.h"

namespace {

constexpr float kCounterScale = 0.6f;
constexpr float kCounterInset = 80; // from the popup's right edge
constexpr int kCounterZ = 5;        // over the frame and its title bar

} // namespace

// The factory lambda captures nothing and takes the scene node and back handler when it is run, so
// neither is stored here.
void UILayer::showFullPopupCreateAlliance() {
    showFullPopup(FullPopupKind::CreateAlliance, [] {
        return UI_FullPopupCreateAlliance::allocUI_FullPopupCreateAlliance(gameSceneNode(), backWithSound());
    });
}

void UILayer::showFullPopupJoinAlliance() {
    // A cast that yields null covers both no open popup and a popup of another kind, and either
    // case falls through to opening a new one. An open join popup keeps its place and only has its
    // list refreshed.
    if (auto* shown = dynamic_cast<UI_FullPopupJoinAlliance*>(fullPopup_.get()))
        return shown->refreshList();
    showFullPopup(FullPopupKind::JoinAlliance, [] {
        return UI_FullPopupJoinAlliance::allocUI_FullPopupJoinAlliance(gameSceneNode(), backWithSound());
    });
}

void UILayer::showFullPopupAllianceInformation(int mode) {
    // The edit popup is closed before the information popup is asked for, so the two are not left
    // open together.
    if (isFullPopupOpen(FullPopupKind::EditAllianceInformation))
        hideFullPopupEditAllianceInformation();
    // Mode is captured by value, so the lambda does not depend on this call's parameter.
    showFullPopup(FullPopupKind::AllianceInformation, [mode] {
        // The player's own alliance gets an empty back handler; every other mode gets one that
        // leads back.
        const bool own = mode == UI_FullPopupAllianceInformation::kOwnAllianceMode;
        return UI_FullPopupAllianceInformation::allocUI_FullPopupAllianceInformation(
            mode, gameSceneNode(), own ? MenuHandler{} : backWithSound());
    });
}

void UILayer::showFullPopupAllianceMembers(int mode) {
    UI_FullPopup* popup = showFullPopup(FullPopupKind::AllianceMembers, [mode] {
        return UI_FullPopupAllianceMember::allocUI_FullPopupAllianceMember(mode, gameSceneNode(), backWithSound());
    });
    // Over one's own alliance, what one may still give and help today, hanging from the popup's top edge.
    const OM_Alliance* shown = g_Country ? g_Country->allianceDetail.get() : nullptr;
    // A non-null detail implies that g_Country is set, which is why its allianceId can be read
    // here without another test. Another alliance's member list ends at this return and gets no
    // counter.
    if (!popup || !shown || shown->id != g_Country->allianceId)
        return;
    Node* count = allocUI_Help_N_Gift_Count();
    count->setScale(kCounterScale);
    // Only the inset is multiplied by gfMultiply: with a multiplier of 2 the counter hangs 160
    // units left of the popup's right edge.
    place(popup, count, kAnchorTopRight,
          {widthOf(popup) - kCounterInset * static_cast<float>(gfMultiply), heightOf(popup)}, kCounterZ);
}

void UILayer::refreshAllianceMembers(int64_t memberId) {
    // The cast is null unless the member popup is the one open, so news of a member is then not
    // passed on.
    callIf(dynamic_cast<UI_FullPopupAllianceMember*>(fullPopup_.get()), &UI_FullPopupAllianceMember::refresh, memberId);
}
