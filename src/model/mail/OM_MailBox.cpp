/*
 * Stores the rows that come for the mail folders and the notices, and finds the mail or notice
 * that a fetched body belongs to. A folder's list exists only after rows for it have come; until
 * then its counts read as 0.
 */
#include "model/mail/OM_MailBox.h"

#include "core/GameTime.h"
#include "model/reports/OM_Report.h"

void OM_Notice::setData(Row row) {
    timeText = row.getUtfString(Col::TimeText);
    title = row.getUtfString(Col::Text);
}

void OM_Notice::setBody(Row row) {
    timeText = row.getUtfString(Col::TimeText);
    body = row.getUtfString(Col::Text);
}

std::string OM_Notice::getRecordTime_xxxAgo() const {
    return receivedAgoText(convert2TimeSec(timeText));
}

OM_Notice* OM_NoticeHeader::updateNoticeBody(Row row) {
    if (!row)
        return nullptr;
    // The time serves as the key. A notice added here has a body but an empty title.
    OM_Notice* known = findData(row.getUtfString(OM_Notice::Col::TimeText));
    OM_Notice& notice = known ? *known : addNew();
    notice.setBody(row);
    return &notice;
}

void OM_MailBox::setMail(IdOf<MailFolder> folder, int total, int unread, Rows rows, Rows noticeRows) {
    if (!isMailFolder(folder))
        return;
    Folder& filled = folders_[folder];
    filled.total = total;
    filled.unread = unread;
    if (rows)
        ensure(filled.mails).setData(rows, folder.named());
    else
        filled.mails.reset();

    // The other folders leave the notices as they are, whatever noticeRows holds.
    if (!folder.is(MailFolder::Letters))
        return;
    if (noticeRows)
        ensure(notices).setData(noticeRows);
    else
        notices.reset();
}

OM_Mail* OM_MailBox::setMailBody(IdOf<MailFolder> folder, Row row) {
    const OM_MailHeader* mails = getMailHeader(folder);
    OM_Mail* mail = mails && row ? mails->findData(row.getLong(OM_LetterBody::Col::MailId)) : nullptr;
    if (mail)
        mail->setBody(row, static_cast<int>(ScoutReportForm::WithHero));
    return mail;
}

void OM_MailBox::setMailNewCount(IdOf<MailFolder> folder, int count) {
    // The count is kept even without a list, but getMailNewCount() gives 0 until there is one.
    if (isMailFolder(folder))
        folders_[folder].unread = count;
}

void OM_MailBox::clean() {
    // rememberedMailId is not touched and outlives the cleaning.
    folders_ = {};
    notices.reset();
}

OM_MailHeader* OM_MailBox::getMailHeader(IdOf<MailFolder> folder) const {
    return isMailFolder(folder) ? folders_[folder].mails.get() : nullptr;
}

int OM_MailBox::getMailTotalCount(IdOf<MailFolder> folder) const {
    return getMailHeader(folder) ? folders_[folder].total : 0;
}

int OM_MailBox::getMailNewCount(IdOf<MailFolder> folder) const {
    return getMailHeader(folder) ? folders_[folder].unread : 0;
}
