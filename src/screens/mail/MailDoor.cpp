/*
 * Turns what the mail screens ask for into either one server command or one call on the HUD's
 * UILayer. The requests choose their command, mostly by the mail's type, and send it through
 * sendForCountry; the two that can fetch a battle report clear the revenge slots first, so that
 * nothing is left over from a mail opened earlier. The screen functions forward through callIf,
 * and several of them also drop the selected building.
 */
#include "screens/mail/MailDoor.h"

#include "core/Slots.h"
#include "model/OM_Country.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/OrrimundLayer.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/mail/UI_FullPopupMailDetail.h"
#include "tables/OM_BaseTable.h"

namespace {

constexpr int kFirstPage = 1;
// What "mail.save" takes for a folder: it keeps a copy for the chat, from the archive or from another folder.
constexpr int kShareFromFolder = 2;
constexpr int kShareFromArchive = 3;

// The command that fetches the report of a battle; empty for any other mail.
std::string_view battleReportCommand(MailType type) {
    switch (type) {
    case MailType::AttackWon:
    case MailType::AttackLost:
    case MailType::DefenseWon:
    case MailType::DefenseLost: return "mail.battle.city";
    case MailType::DungeonWon:
    case MailType::DungeonLost:
    case MailType::NewLandWon:
    case MailType::NewLandLost:
    case MailType::C6Dungeon: return "mail.battle.monster";
    default: return {};
    }
}

// Adds the two scouting types to the battle ones; an empty result tells askMail that the mail has
// no report to fetch.
std::string_view reportCommand(const OM_Mail& mail) {
    if (mail.type == MailType::Scouting || mail.type == MailType::Scouted)
        return mail.scoutVariant ? "mail.scout.city2" : "mail.scout.city";
    return battleReportCommand(mail.type);
}

void forgetRevenge() {
    setTSlotValue(TSlot::Revenge, 0);
    setTSlot64Value(TSlot64::RevengeMail, -1);
}

// The list size is found by offset, so the settings must lie in folder order from MailListSize0:
// folder 2 reads the one two places on. `target` is what the server gets first and may differ from
// the folder, as it does for "mail.save".
void sendForMail(std::string_view command, MsgFlags flags, int target, int folder, int64_t mailId) {
    sendForCountry(
        command, flags,
        {Int(target), Int(setting(Setting::MailListSize0 + folder)), Int(kFirstPage), Nested({Long(mailId)})});
}

} // namespace

// --- Requests ---

bool askMail(OM_Mail* mail, int folder) {
    // Comes before the checks, so the slots are cleared even when no command goes out.
    forgetRevenge();
    if (!mail || !g_Country)
        return false;

    // A range over the enum's order: a new type placed between Letter and System2 would be asked
    // for as a letter.
    if (mail->type >= MailType::Letter && mail->type <= MailType::System2) {
        sendForCountry("mail.letter.body", MsgFlags::Busy, {Int(folder), Long(mail->id)});
    } else if (const auto command = reportCommand(*mail); !command.empty()) {
        // Only a city battle writes its folder here; scouting and monster reports leave the slot
        // as it was.
        if (command == "mail.battle.city")
            setTSlotValue(TSlot::RevengeMailFolder, folder);
        sendForCountry(command, MsgFlags::Busy,
                       {Int(folder), Long(mail->id), Long(mail->battleKey), Utf(mail->timeText)});
    } else {
        // Sent without Busy, since the true result lets the caller show the mail without waiting
        // for an answer.
        sendForMail("mail.read", MsgFlags::None, folder, folder, mail->id);
        return true;
    }
    return false;
}

void requestMailDetailWithMailType(int mailType, int64_t mailId, const std::string& reportKey) {
    forgetRevenge();
    // The places differ from askMail's: -1 stands where the mail's own id would be, `mailId` goes
    // where askMail puts the battle key, and the type follows as a fifth argument. A type without
    // a battle report, scouting included, sends nothing.
    if (const auto command = battleReportCommand(static_cast<MailType>(mailType)); !command.empty())
        sendForCountry(command, MsgFlags::Busy,
                       {Int(MailFolder::Reports), Long(-1), Long(mailId), Utf(reportKey), Int(mailType)});
}

void requestNoticeDetail(OM_Notice* notice) {
    if (notice)
        sendForCountry("notice.body", MsgFlags::Busy, {Utf(notice->timeText)});
}

void sendBattleShareToGameServer(int64_t reportId, int folder) {
    // Any folder but the archive counts as kShareFromFolder; the real folder still goes along to
    // pick the list size.
    const int target = folder == static_cast<int>(MailFolder::Archive) ? kShareFromArchive : kShareFromFolder;
    sendForMail("mail.save", MsgFlags::SecondPath | MsgFlags::Busy, target, folder, reportId);
}

// --- Screens ---

void showFullPopupMailDetail(OM_Mail* mail) {
    deselectBuilding();
    callIf(getuiLayer(), &UILayer::showFullPopupMailDetail, mail);
}

// Unlike showFullPopupMailDetail, this leaves the selected building as it is.
void showFullPopupMailDetailForShareBattle(OM_Mail* mail, int mode) {
    callIf(getuiLayer(), &UILayer::showFullPopupMailDetailForShareBattle, mail, mode);
}

void refreshFullPopupMailDetailReport(int tab) {
    deselectBuilding();
    callIf(getuiLayer(), &UILayer::refreshFullPopupMailDetailReport, tab);
}

void hideFullPopupMailDetail() {
    callIf(getuiLayer(), &UILayer::hideFullPopupMailDetail);
}

void refreshFullPopupMail(int folder) {
    callIf(getuiLayer(), &UILayer::refreshFullPopupMail, folder);
    deselectBuilding();
}

void hideFullPopupMail() {
    callIf(getuiLayer(), &UILayer::hideFullPopupMail);
}

void showFullPopupNoticeDetail(OM_Notice* notice) {
    callIf(getuiLayer(), &UILayer::showFullPopupNoticeDetail, notice);
    deselectBuilding();
}

void showFullPopupComposeMail(const std::string& recipientName, int64_t recipientId) {
    callIf(getuiLayer(), &UILayer::showFullPopupComposeMail, recipientName, recipientId);
    deselectBuilding();
}

void refreshNewMailBadge() {
    callIf(getuiLayer(), &UILayer::refreshNewMailBadge);
}

// One differing folder is enough: 3 new mails in the country's count against 2 in the box's gives
// true. Without a country or a box there is nothing to compare, and the result is false.
bool isChangeMailCount() {
    if (!g_Country || !g_Country->mailBox)
        return false;
    for (int folder = 0; folder < kMailFolderCount; ++folder)
        if (g_Country->getNewMail(folder) != g_Country->mailBox->getMailNewCount(folder))
            return true;
    return false;
}

Node* addTitleForSharerInfo(const std::optional<std::string>& name, int mailType, Node* parent, Point anchor,
                            Point position) {
    return UI_FullPopupMailDetail::addTitleForSharerInfo(name, mailType, parent, anchor, position);
}

// --- What a mail screen needs of the rest of the game ---

void notifyMailRecipient(int64_t recipientId, const std::optional<std::string>& recipientName) {
    if (g_CurrentScene)
        g_CurrentScene->sendPushNotificationRequest(PushKind::Mail, nullptr, recipientId, recipientName, "");
}
