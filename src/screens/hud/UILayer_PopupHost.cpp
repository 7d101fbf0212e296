/*
 * Puts up and takes down the layer's single full popup, held in fullPopup_. showFullPopup first
 * has makeWayFor clear the slot, then loads the kind's sheet and creates the popup. hideFullPopup
 * undoes this in reverse, with the kind's hooks around it.
 */
#include "core/Slots.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/hud/FullPopupRules.h"
#include "screens/hud/UILayer.h"
#include "widgets/UI_Common.h"
#include "widgets/popups/UI_FullPopup.h"

// --- The one show and the one hide ---

UI_FullPopup* UILayer::getUIFullPopup() const {
    return fullPopup_.get();
}

// True means the slot is empty and the caller may show. Otherwise selectorHome must return false
// and also have emptied the slot.
bool UILayer::makeWayFor(FullPopupKind kind) {
    if (!fullPopup_)
        return true;
    const WhenHeld rule = rulesOf(kind).whenHeld;
    if (rule == WhenHeld::Refuse || !g_GameScene)
        return false;
    const bool leaveBack = rule == WhenHeld::GoHomeOrBack && isFullPopupOpen(FullPopupKind::Report);
    return !selectorHome(leaveBack) && !fullPopup_;
}

UI_FullPopup* UILayer::showFullPopup(FullPopupKind kind, const std::function<UI_FullPopup*()>& create) {
    if (!makeWayFor(kind))
        return nullptr;
    if (const std::string_view sheet = rulesOf(kind).sheet; !sheet.empty())
        UI_Common::loadPlist(sheet);

    // The sheet is loaded before this call so that the popup can use it while it is being built.
    UI_FullPopup* popup = create();
    if (!popup)
        return nullptr;
    popup->setAnchor(kAnchorBottomLeft);
    popup->setPositionWithClipping({});
    fullPopup_.show(this, popup, popup->zOrder());
    setGameSubStatusOn(GameStatus::FullPopup, kind);
    return popup;
}

void UILayer::hideFullPopup(FullPopupKind kind) {
    const FullPopupRules rules = rulesOf(kind);
    UI_FullPopup* held = fullPopup_.get();
    if (held) {
        if (rules.refreshBuffIcons)
            refreshBuffIconOfTheMainUI();
        if (rules.beforeHide)
            rules.beforeHide(*held);
        fullPopup_.hide();
        setGameSubStatusOff(GameStatus::FullPopup);
    }
    // The sheet and afterHide are handled even when nothing was held; the hook then gets null.
    if (!rules.sheet.empty())
        UI_Common::freePlist(rules.sheet);
    if (rules.afterHide)
        rules.afterHide(held);
}
