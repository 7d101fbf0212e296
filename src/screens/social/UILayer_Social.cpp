// The HUD's part of the social network's road: the popup of friends and the gift box.
#include "model/OM_User.h"
#include "scene/CallIf.h"
#include "scene/FullPopupKind.h"
#include "scene/Navigation.h"
#include "screens/hud/UILayer.h"
#include "screens/social/UI_FullPopupNewGiftBoxList.h"
#include "screens/social/UI_NewFacebookPopup.h"
#include "widgets/UI_Common.h"

// --- The gift box ---

void UILayer::showNewGiftBoxList() {
    // Opens the gift box, draws it again if it is already open, or closes it when no valid gift is
    // left. With no user there is no header, which counts as an empty box.
    const OM_NewGiftHeader* gifts = g_User ? g_User->getFriendsGiftHeader() : nullptr;
    if (!gifts || gifts->getValidGiftCount() < 1) {
        hideNewGiftBoxList();
        return refreshGiftBoxBadge();
    }
    // The cast succeeds only if the open popup is the gift box; it is then refilled in place
    // instead of being built a second time.
    if (auto* held = dynamic_cast<UI_FullPopupNewGiftBoxList*>(fullPopup_.get()))
        return held->refresh();
    showFullPopup(FullPopupKind::NewGiftBoxList,
                  [] { return UI_FullPopupNewGiftBoxList::allocUI_FullPopupNewGiftBoxList(); });
}

// The last gift may expire while the player looks at another popup, which then stays.
void UILayer::refreshNewGiftBoxList() {
    if (g_User && g_User->getReceivedGiftCount() > 0)
        callIf(fullPopup_, &UI_FullPopupNewGiftBoxList::refresh);
    else if (isFullPopupOpen(FullPopupKind::NewGiftBoxList))
        hideNewGiftBoxList();
    // The badge is brought up to date whether or not the popup is open.
    refreshGiftBoxBadge();
}

void UILayer::hideNewGiftBoxList() {
    hideFullPopup(FullPopupKind::NewGiftBoxList);
}

// --- The popup of friends ---

bool UILayer::isPopupOpened() const {
    return facebookPopup_.isShown();
}

void UILayer::showNewFacebookPopup() {
    // Clears the HUD's sub window and any earlier popup of friends, so that the new one starts
    // afresh.
    hideSubWindow();
    hideNewFacebookPopup();
    if (facebookPopup_.isShown())
        return;
    // Must follow the hide above, which frees the same plist; loaded earlier, the frames would be
    // released before the popup draws with them.
    UI_Common::loadPlist("newFB.json");
    facebookPopup_.show(this, UI_NewFacebookPopup::allocUI_NewFacebookPopup(), HudZ::kSocialPopup);
}

void UILayer::refreshThumbnailImageForNewFacebookPopup(const std::string& friendId) {
    callIf(facebookPopup_, &UI_NewFacebookPopup::refreshNewFBThumbnail, friendId);
}

void UILayer::refreshFBGiftInfoForNewFacebookPopup() {
    callIf(facebookPopup_, &UI_NewFacebookPopup::refreshFBGiftInfoForNewFacebookPopup);
}

void UILayer::hideNewFacebookPopup() {
    // The popup goes first, then the frames and the friends' pictures it was showing. This also
    // runs when no popup is open, as showNewFacebookPopup calls it each time.
    facebookPopup_.hide();
    UI_Common::freePlist("newFB.json");
    if (g_User)
        g_User->getFBThumbnailInfoHeader()->freeList();
}
