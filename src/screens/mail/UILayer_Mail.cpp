// The HUD's popups of the mail box: the folders, one mail, a notice, a letter being written.
#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/hud/UILayer.h"
#include "screens/mail/UI_FullPopupComposeMail.h"
#include "screens/mail/UI_FullPopupMail.h"
#include "screens/mail/UI_FullPopupMailDetail.h"
#include "screens/mail/UI_FullPopupNoticeDetail.h"

void UILayer::showFullPopupMail() {
    if (auto* held = dynamic_cast<UI_FullPopupMail*>(fullPopup_.get()))
        return held->requestMailList(getTSlotValue(TSlot::MailFolder));
    // The box opens on the answer to its list; a second tap before then waits for the same answer.
    if (std::exchange(g_bOnGoingRequestFromMainMenu, true))
        return;
    if (!showFullPopup(FullPopupKind::Mail, [] { return UI_FullPopupMail::allocUI_FullPopupMail(backWithSound()); }))
        g_bOnGoingRequestFromMainMenu = false;
}

void UILayer::refreshFullPopupMail(int folder) {
    if (auto* held = dynamic_cast<UI_FullPopupMail*>(fullPopup_.get()))
        return held->refresh(folder);
    // A mail deleted or kept from its own page: the page closes and the box opens again on what is left. A shared
    // battle's page came from the chat, not from the box, and stays.
    if (isFullPopupOpen(FullPopupKind::MailDetail) && !g_bBattleShareReplayMode) {
        hideFullPopupMailDetail();
        showFullPopupMail();
    }
}

void UILayer::refreshMailTabCount() {
    if (auto* held = dynamic_cast<UI_FullPopupMail*>(fullPopup_.get()))
        held->refreshTab();
}

void UILayer::showFullPopupComposeMail(const std::string& recipientName, int64_t recipientId) {
    showFullPopup(FullPopupKind::ComposeMail, [&] {
        return UI_FullPopupComposeMail::allocUI_FullPopupComposeMail(recipientName, recipientId, backWithSound());
    });
}

void UILayer::showFullPopupMailDetail(OM_Mail* mail) {
    if (auto* held = dynamic_cast<UI_FullPopupMailDetail*>(fullPopup_.get()))
        return held->refreshDetail(mail);
    // A mail replaces the box it was picked from and nothing else: an answer that comes while the player has gone on
    // to another popup leaves that one open.
    if (isFullPopupOpen(FullPopupKind::Mail))
        hideFullPopupMail();
    if (fullPopup_)
        return;
    showFullPopup(FullPopupKind::MailDetail,
                  [mail] { return UI_FullPopupMailDetail::allocUI_FullPopupMailDetail(mail, 0, backWithSound()); });
}

void UILayer::showFullPopupMailDetailForShareBattle(OM_Mail* mail, int mode) {
    if (isFullPopupOpen(FullPopupKind::MailDetail))
        hideFullPopupMailDetail();
    showFullPopup(FullPopupKind::MailDetail, [mail, mode] {
        return UI_FullPopupMailDetail::allocUI_FullPopupMailDetail(mail, mode, backWithSound());
    });
}

void UILayer::showFullPopupNoticeDetail(OM_Notice* notice) {
    showFullPopup(FullPopupKind::NoticeDetail, [notice] {
        return UI_FullPopupNoticeDetail::allocUI_FullPopupNoticeDetail(notice, backWithSound());
    });
}

void UILayer::refreshFullPopupMailDetailReport(int tab) {
    if (auto* held = dynamic_cast<UI_FullPopupMailDetail*>(fullPopup_.get()))
        held->refreshDetailReport(tab);
}
