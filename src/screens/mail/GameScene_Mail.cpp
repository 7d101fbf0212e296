// The scene's part of the mail box's road: each of its names stands for a step of MailDoor.h.
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/mail/MailDoor.h"

// --- Requests ---

void GameScene::requestMailDetailWithMailType(int mailType, int64_t mailId, const std::string& reportKey) {
    ::requestMailDetailWithMailType(mailType, mailId, reportKey);
}

// A mail whose title says it all is shown at once; any other on the answer.
void GameScene::requestMailDetail(OM_Mail* mail, int folder) {
    if (askMail(mail, folder))
        showFullPopupMailDetail(mail);
}

void GameScene::requestNoticeDetail(OM_Notice* notice) {
    ::requestNoticeDetail(notice);
}

void GameScene::sendBattleShareToGameServer(int64_t reportId, int folder) {
    ::sendBattleShareToGameServer(reportId, folder);
}

// --- Screens ---

void GameScene::refreshFullPopupMail(int folder) {
    ::refreshFullPopupMail(folder);
}

void GameScene::hideFullPopupMail() {
    callIf(hud_, &UILayer::hideFullPopupMail);
}

void GameScene::showFullPopupMailDetail(OM_Mail* mail) {
    ::showFullPopupMailDetail(mail);
}

void GameScene::showFullPopupMailDetailForShareBattle(OM_Mail* mail, int mode) {
    callIf(hud_, &UILayer::showFullPopupMailDetailForShareBattle, mail, mode);
}

void GameScene::refreshFullPopupMailDetailReport(int part) {
    ::refreshFullPopupMailDetailReport(part);
}

void GameScene::hideFullPopupMailDetail() {
    callIf(hud_, &UILayer::hideFullPopupMailDetail);
}

void GameScene::showFullPopupNoticeDetail(OM_Notice* notice) {
    ::showFullPopupNoticeDetail(notice);
}

void GameScene::showFullPopupComposeMail(const std::string& recipientName, int64_t recipientId) {
    ::showFullPopupComposeMail(recipientName, recipientId);
}

void GameScene::refreshNewMailBadge() {
    callIf(hud_, &UILayer::refreshNewMailBadge);
}

bool GameScene::isChangeMailCount() const {
    return ::isChangeMailCount();
}
