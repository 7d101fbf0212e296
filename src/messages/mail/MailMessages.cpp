// The mail box: a folder's pages, marking, deleting and keeping mails, writing letters, and the contents of one mail
// or notice as it is opened.
#include "core/Assert.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "core/TheAudioCode.h"
#include "messages/Notices.h"
#include "messages/Routes.h"
#include "model/OM_Country.h"
#include "model/mail/OM_Mail.h"
#include "model/mail/OM_MailBox.h"
#include "model/mail/SharedBattle.h"
#include "model/reports/OM_Report.h"
#include "scene/Alerts.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/chat/ChatDoor.h"
#include "screens/mail/MailDoor.h"

#include <algorithm>

namespace {

constexpr ErrorText kMailGone{64};
constexpr ErrorText kArchiveFull{50};
constexpr ErrorText kNoSuchKingdom{52};

// Takes the server's count as it is, not a difference. Outside the game scene, or while
// isChangeMailCount says no, the stored count and the badge stay as they are.
void refreshBadgeIfCounted(IdOf<MailFolder> folder, int unread) {
    if (g_GameScene && isChangeMailCount()) {
        g_Country->setNewMail(folder, unread);
        refreshNewMailBadge();
    }
}

// A new mail that has been opened is new no longer: it counts once, however often it is opened again.
void countAsRead(OM_Mail& mail, IdOf<MailFolder> folder) {
    // The unread flag is what makes a second opening harmless to the count, so it is cleared
    // together with the counting.
    if (!mail.unread || !g_Country->mailBox)
        return;
    mail.unread = false;
    // Never goes below zero: a count of 3 becomes 2, and a count of 0 stays 0 even though a mail
    // was still marked unread. The result goes to both the mail box and g_Country, which each hold
    // a count for the folder.
    const int unread = std::max(g_Country->mailBox->getMailNewCount(folder) - 1, 0);
    g_Country->mailBox->setMailNewCount(folder, unread);
    g_Country->setNewMail(folder, unread);
    refreshNewMailBadge();
}

// Gives null without a mail box, without a list for the folder, or for an id that is not in the
// list. The battle messages take null as the sign of a shared report.
OM_Mail* findMail(IdOf<MailFolder> folder, std::int64_t mailId) {
    const OM_MailHeader* mails = g_Country->mailBox ? g_Country->mailBox->getMailHeader(folder) : nullptr;
    return mails ? mails->findData(mailId) : nullptr;
}

// Without a game scene the mail stays unread, because the check comes before countAsRead.
void open(OM_Mail& mail, IdOf<MailFolder> folder) {
    if (!g_GameScene)
        return;
    countAsRead(mail, folder);
    showFullPopupMailDetail(&mail);
}

// The mail or notice has gone since the list was shown.
constexpr ErrorCase kGone = AlertThen({2, kMailGone}, &selectorBack);

// The page requests share their body, and the folder that they echo.
class MailPageMessage : public SFSMsgArray {
protected:
    enum Body { Total, Unread, Mails };

    // The body does not name its folder, so a request that uses this has to list "folder" in its
    // echo.
    static IdOf<MailFolder> folderOf(const Answer& answer) { return answer.echoInt("folder"); }

    // Needs no scene: the handlers call it before they look for one, so the stored page is current
    // even when there is no popup to refresh.
    static void takePage(const Answer& answer) {
        g_Country->setMailBox(folderOf(answer), answer.body().getInt(Total), answer.body().getInt(Unread),
                              answer.rows(Mails), {});
    }
};

class MsgMailList final : public MailPageMessage {
public:
    static constexpr Request request{.command = "mail.list",
                                     .body = {Long("country"), Int("folder"), Int("pageSize"), Int("page")},
                                     .echo = {"country", "folder"},
                                     .guard = Guard::OwnCountry};

    static int doBodyAction(const Answer& answer) {
        takePage(answer);
        if (!g_GameScene)
            return 0;
        // The page is stored by now, so the popup is refreshed from the new mails and not from the
        // old ones.
        refreshBadgeIfCounted(folderOf(answer), answer.body().getInt(Unread));
        refreshFullPopupMail(answer.echoInt("folder"));
        return 0;
    }

    // The main menu waits for this answer, whatever it brings.
    static void beforeAnswer(const Answer&) { g_bOnGoingRequestFromMainMenu = false; }
};

class MsgMailRead final : public MailPageMessage {
public:
    static constexpr Request request{
        .command = "mail.read",
        .body = {Long("country"), Int("folder"), Int("pageSize"), Int("page"), List("mails")},
        .echo = {"country", "folder"},
        .guard = Guard::OwnCountry};

    // Serves two kinds of reading, told apart by the Busy flag. With it, the page in the answer
    // replaces the stored one and the player gets a confirmation; without it, the mails in the
    // answer are ignored and only the unread count is taken over.
    static int doBodyAction(const Answer& answer) {
        const int unread = answer.body().getInt(Unread);
        // The silent read of a mail that has no contents to fetch only brings the counts.
        if (!answer.has(MsgFlags::Busy)) {
            // takePage is skipped on this path, so the mail box has to be given its count
            // directly.
            if (g_Country->mailBox)
                g_Country->mailBox->setMailNewCount(folderOf(answer), unread);
            refreshBadgeIfCounted(folderOf(answer), unread);
            return 0;
        }
        takePage(answer);
        if (!g_GameScene)
            return 0;
        refreshBadgeIfCounted(folderOf(answer), unread);
        showSimpleAnimationMessage(getStringForIPhone("tStringSimpleInfoMessage_ReadMailOK"));
        refreshFullPopupMail(answer.echoInt("folder"));
        return 0;
    }
};

class MsgMailDelete final : public MailPageMessage {
public:
    static constexpr Request request{
        .command = "mail.delete",
        .body = {Long("country"), Int("folder"), Int("pageSize"), Int("page"), List("mails")},
        .echo = {"country", "folder"},
        .guard = Guard::OwnCountry};

    static int doBodyAction(const Answer& answer) {
        expect(g_GameScene);
        takePage(answer);
        const IdOf<MailFolder> folder = folderOf(answer);
        const int unread = answer.body().getInt(Unread);
        // Compares with the stored count instead of asking isChangeMailCount. With 5 unread,
        // deleting two unread mails brings 3 and redraws the badge; deleting only read ones brings
        // 5 again and changes nothing. A folder number that isMailFolder refuses never reaches
        // setNewMail.
        if (isMailFolder(folder) && unread != g_Country->getNewMail(folder)) {
            g_Country->setNewMail(folder, unread);
            refreshNewMailBadge();
        }
        if (g_GameScene) {
            showSimpleAnimationMessage(getStringForIPhone("tStringSimpleInfoMessage_DeleteMailOK"));
            refreshFullPopupMail(answer.echoInt("folder"));
        }
        return 0;
    }
};

// Keeps mails in the archive. The mail detail uses it too, to share a battle report.
class MsgMailSave final : public SFSMsgArray {
public:
    // "mail" is not sent to the server. It is filled in by onRequest and only travels through the
    // echo, so that the answer can find the mail again.
    static constexpr Request request{
        .command = "mail.save",
        .body = {Long("country"), Int("folder"), Int("pageSize"), Int("page"), List("mails"), Unsent(Long("mail"))},
        .echo = {"country", "folder", "mail"},
        .guard = Guard::OwnCountry,
        .errors = {{2, kArchiveFull}}};
    // The archive's count stands before the mails, which puts them at 3 and not at 2 as in
    // MailPageMessage; takePage would read the wrong column here.
    enum Body { Total, Unread, ArchiveUnread, Mails };

    // Keeps the first id of the list, the one the sharing path looks up later. Without a list it
    // is -1.
    static void onRequest(Outgoing& message) {
        const Row mails = message.at("mails").array();
        message.set("mail", Long(mails ? mails.getLong(0) : -1));
    }

    // Saving touches two folders: the one the mails come from and the archive. The archive's count
    // in the mail box is set even without a game scene; the counts behind the badge need the scene
    // and isChangeMailCount.
    static int doBodyAction(const Answer& answer) {
        constexpr int kArchive = static_cast<int>(MailFolder::Archive);
        const int folder = answer.echoInt("folder");
        const int archiveUnread = answer.body().getInt(ArchiveUnread);
        if (g_Country->mailBox)
            g_Country->mailBox->setMailNewCount(kArchive, archiveUnread);
        if (!g_GameScene)
            return 0;
        if (isChangeMailCount()) {
            g_Country->setNewMail(folder, answer.body().getInt(Unread));
            g_Country->setNewMail(kArchive, archiveUnread);
            refreshNewMailBadge();
        }

        // Without SecondPath the request came from the list, so the page is stored and the popup
        // refreshed. With it the mail detail is sharing a report: the page is left alone and only
        // that one mail changes.
        if (!answer.has(MsgFlags::SecondPath)) {
            g_Country->setMailBox(folder, answer.body().getInt(Total), answer.body().getInt(Unread), answer.rows(Mails),
                                  {});
            showSimpleAnimationMessage(getStringForIPhone("tStringSimpleInfoMessage_SaveMailOK"));
            refreshFullPopupMail(folder);
            return 0;
        }
        // A shared report cannot be shared again.
        constexpr int kFromArchive = 3;
        // Picks the list to search from the folder number in the request: 3 means the archive, and
        // any other number means the reports.
        const int listed = folder == kFromArchive ? kArchive : static_cast<int>(MailFolder::Reports);
        if (OM_Mail* mail = findMail(listed, answer.echoLong("mail"))) {
            // Set before the detail is shown again, so that the detail opens with the mark in
            // place. A mail that is no longer listed is passed over without a message.
            mail->shareMark = 1;
            showFullPopupMailDetail(mail);
        }
        return 0;
    }
};

class MsgMailSend final : public SFSMsgArray {
public:
    static constexpr Request request{
        .command = "mail.send",
        .body = {Long("country"), Int("byName"), Long("recipient"), Utf("recipientName"), Utf("title"), Utf("letter")},
        .echo = {"country"},
        .guard = Guard::OwnCountry,
        .errors = {{2, kNoSuchKingdom}}};
    enum Body { Recipient, RecipientName };

    // Leaves the letter screen first, so the confirmation appears over the screen the player
    // returns to. The recipient's id and name are read from the answer, not from the request,
    // which can address a letter by name.
    static int doBodyAction(const Answer& answer) {
        expect(g_GameScene);
        selectorBack();
        showAlert(getStringForIPhone("tConfirmMsg_SendMailSuccess"));
        notifyMailRecipient(answer.body().getLong(Recipient), answer.body().getUtfString(RecipientName));
        return 0;
    }
};

class MsgMailLetterBody final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "mail.letter.body",
                                     .body = {Long("country"), Int("folder"), Long("mail")},
                                     .echo = {"country", "folder"},
                                     .guard = Guard::OwnCountry,
                                     .errors = {kGone}};

    // The mail's id is not echoed: setMailBody finds the mail by the row itself. When it gives
    // null, nothing is opened or counted.
    static int doBodyAction(const Answer& answer) {
        expect(g_GameScene);
        const int folder = answer.echoInt("folder");
        OM_Mail* mail = g_Country->mailBox ? g_Country->mailBox->setMailBody(folder, answer.row(0)) : nullptr;
        if (mail)
            open(*mail, folder);
        return 0;
    }
};

// The report of a scouting, in one of its two layouts.
template <ScoutReportForm Layout>
class ScoutMailMessage : public SFSMsgArray {
public:
    // The two scouting requests differ only in their command. The command and the Layout argument
    // have to match, as Layout decides how the answer's row is read.
    static constexpr Request requestFor(std::string_view command) {
        return {.command = command,
                .body = {Long("country"), Int("folder"), Long("mail"), Long("battleKey"), Utf("time")},
                .echo = {"country", "folder", "mail"},
                .guard = Guard::OwnCountry,
                .errors = {kGone}};
    }

    // Plays as the request goes out, without waiting for the report.
    static void onRequest(Outgoing&) { playEffect(SoundEffect::CityAttack); }

    // The contents are stored in the mail even when there is no game scene to open it in. If the
    // mail has left the list meanwhile, the answer is dropped quietly.
    static int doBodyAction(const Answer& answer) {
        const int folder = answer.echoInt("folder");
        if (OM_Mail* mail = findMail(folder, answer.echoLong("mail"))) {
            mail->setBody(answer.row(0), static_cast<int>(Layout));
            open(*mail, folder);
        }
        return 0;
    }
};

class MsgMailScoutCity final : public ScoutMailMessage<ScoutReportForm::WithHero> {
public:
    static constexpr Request request = requestFor("mail.scout.city");
};

class MsgMailScoutCity2 final : public ScoutMailMessage<ScoutReportForm::ScoutsOnly> {
public:
    static constexpr Request request = requestFor("mail.scout.city2");
};

// A battle report; one that another player has shared is not in the mail box, and is shown on its own.
template <class Self>
class BattleMailMessage : public SFSMsgArray {
public:
    // "kind" is not sent, only echoed. Together with the echoed battle key and time it is what a
    // shared report's mail is built from, since no list entry exists to take them from.
    static constexpr Request requestFor(std::string_view command) {
        return {
            .command = command,
            .body = {Long("country"), Int("folder"), Long("mail"), Long("battleKey"), Utf("time"), Unsent(Int("kind"))},
            .echo = {"country", "folder", "mail", "kind", "battleKey", "time"},
            .guard = Guard::OwnCountry,
            .errors = {kGone}};
    }

    // Looks for the mail before judging the report, because that decides which of the two codes a
    // missing report gets. A row whose first value is null counts as missing. The return comes
    // before fill and open, so such a mail keeps its old contents and stays unread.
    static int doBodyAction(const Answer& answer) {
        const Row report = answer.row(Report);
        const bool hasReport = report && !report.isNull(0);
        const int folder = answer.echoInt("folder");
        if (OM_Mail* mail = findMail(folder, answer.echoLong("mail"))) {
            if (!hasReport)
                return kNoReport;
            // Resolved at compile time: each class that derives from this one has to supply its
            // own static fill.
            Self::fill(*mail, answer);
            open(*mail, folder);
            return 0;
        }
        if (!hasReport)
            return kNoSharedReport;
        // The global owns this mail, as no folder does, and assigning it frees the report shown
        // before. The popup receives only a plain pointer.
        g_pMailForShareBattle = std::make_unique<OM_Mail>(static_cast<MailType>(answer.echoInt("kind")),
                                                          answer.echoLong("battleKey"), answer.echoText("time"));
        Self::fill(*g_pMailForShareBattle, answer);
        showFullPopupMailDetailForShareBattle(g_pMailForShareBattle.get(), 1);
        return 0;
    }

    // Both codes show the same text and differ in where the player goes next: back from a mail of
    // the box, or to the chat from a shared report. Other codes are left to the request's table.
    static bool handleError(int code, const Answer&) {
        switch (code) {
        case kNoReport: showAlertThen(getStringForIPhone_DBFirst("tST_20151002_007"), &selectorBack); return true;
        case kNoSharedReport:
            showAlertThen(getStringForIPhone_DBFirst("tST_20151002_007"), &showChatUIForShareBattle);
            return true;
        default: return false;
        }
    }

protected:
    enum Body { Report, Revenge, Brief };
    // The client's own codes, for a report that came without its data.
    static constexpr int kNoReport = 8003;
    static constexpr int kNoSharedReport = 9003;
};

class MsgMailBattleCity final : public BattleMailMessage<MsgMailBattleCity> {
public:
    static constexpr Request request = requestFor("mail.battle.city");

    // Only a city battle uses the second and third values of the answer; the monster battle reads
    // the report alone.
    static void fill(OM_Mail& mail, const Answer& answer) {
        mail.setBodyForBattleCity(answer.row(Report), answer.row(Brief));
        mail.revengePermission = answer.body().getInt(Revenge);
    }
};

class MsgMailBattleMonster final : public BattleMailMessage<MsgMailBattleMonster> {
public:
    static constexpr Request request = requestFor("mail.battle.monster");

    // Uses the layout with a hero, the same one as MsgMailScoutCity, and leaves revengePermission
    // untouched.
    static void fill(OM_Mail& mail, const Answer& answer) {
        mail.setBody(answer.row(Report), static_cast<int>(ScoutReportForm::WithHero));
    }
};

class MsgNoticeBody final : public SFSMsgArray {
public:
    static constexpr Request request{.command = "notice.body",
                                     .body = {Long("country"), Utf("notice")},
                                     .echo = {"country"},
                                     .guard = Guard::OwnCountry,
                                     .errors = {kGone}};

    static int doBodyAction(const Answer& answer) {
        const Row body = answer.row(0);
        OM_NoticeHeader* notices = g_Country->mailBox ? g_Country->mailBox->notices.get() : nullptr;
        // Null when the answer has no row, when no notices are held, or when updateNoticeBody
        // gives none; then nothing is shown. The contents are stored whether or not a scene
        // exists.
        OM_Notice* notice = body && notices ? notices->updateNoticeBody(body) : nullptr;
        if (notice && g_GameScene) {
            // The list popup is taken away before the detail opens, so the two do not lie over
            // each other.
            hideFullPopupMail();
            showFullPopupNoticeDetail(notice);
        }
        return 0;
    }
};

} // namespace

void addMailRoutes(Routes& routes) {
    // A message class of these has no route until it is named here.
    routes.add<MsgMailList, MsgMailRead, MsgMailDelete, MsgMailSave, MsgMailSend, MsgMailLetterBody, MsgMailScoutCity,
               MsgMailScoutCity2, MsgMailBattleCity, MsgMailBattleMonster, MsgNoticeBody>();
}
