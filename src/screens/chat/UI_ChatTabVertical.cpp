/*
 * Shows unread messages on the two side tabs: both flash, and the alliance tab also carries a
 * badge with the count. During the tutorial, or without a game scene, either refresh stops the
 * flashing of both tabs, whatever count it was given. The handle's own show and hide steps also
 * bring up and remove the world chat preview.
 */
#include "screens/chat/UI_ChatTabVertical.h"
#include "screens/chat/ChatDoor.h"

#include "core/Globals.h"
#include "scene/SceneRefs.h"
#include "widgets/layout/Layout.h"
#include "widgets/sprites/UI_OMBadge.h"
#include "widgets/tabs/UI_TabBG.h"

namespace {

// The order must match the icons given to initSideTabHandle, because these values pick the tab
// that flashes.
enum Tab { WorldTab, AllianceTab };

// The alliance tab's badge overhangs the handle's inner edge, near the tab's far end.
constexpr float kBadgeOverhang = 10;
constexpr float kBadgeFromEnd = 30;

bool showsNews() {
    return !g_bTutorial && g_GameScene;
}

} // namespace

UI_ChatTabVertical* UI_ChatTabVertical::allocUI_ChatTabVertical() {
    return makeInit(&UI_ChatTabVertical::initUI_ChatTabVertical);
}

void UI_ChatTabVertical::initUI_ChatTabVertical() {
    initSideTabHandle(Edge::Right, SubWindow::Chat, {"icon_chatt_world1.png", "icon_chatt_alliance1.png"});
    // A content height of 50 puts the badge's left edge at -60. It stays hidden until a count
    // arrives.
    allianceBadge_ = place(this, UI_OMBadge::allocUI_OMBadge("0"), kAnchorBottomLeft,
                           {-contentHeight() - kBadgeOverhang, kLength - kBadgeFromEnd}, 1);
    allianceBadge_->setVisible(false);
}

void UI_ChatTabVertical::refreshBadge(int count) {
    // While news is held back the badge is given 0 rather than the real count.
    allianceBadge_->showCount(showsNews() ? count : 0);
    if (!showsNews())
        stopFlashing();
    else if (count > 0)
        tabs()->startFlashSprite(AllianceTab, "icon_chatt_alliance1_flash.png");
    else
        tabs()->stopFlashSprite(AllianceTab);
}

void UI_ChatTabVertical::refreshBadge_W(int count) {
    if (!showsNews())
        stopFlashing();
    else if (count > 0)
        tabs()->startFlashSprite(WorldTab, "icon_chatt_world1_flash.png");
    else
        tabs()->stopFlashSprite(WorldTab);
}

void UI_ChatTabVertical::stopFlashing() {
    tabs()->stopFlashSprite(WorldTab);
    tabs()->stopFlashSprite(AllianceTab);
}

void UI_ChatTabVertical::onShown() {
    showWorldChatPreview();
}

void UI_ChatTabVertical::onHiding() {
    hideWorldChatPreview();
}

void UI_ChatTabVertical::openWindow(int tab) {
    showNewChat(tab);
}
