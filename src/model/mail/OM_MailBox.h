// The country's three mail folders, and the notices that come with the letters.
#pragma once

#include "model/mail/OM_Mail.h"
#include "tables/Catalogues.h"

#include <array>

class OM_Notice final : public OM_LinkedNode {
public:
    enum class Col { TimeText, Text };

    const std::string& key() const { return timeText; }

    void setData(Row row);
    void setBody(Row row);
    std::string getRecordTime_xxxAgo() const;

    std::string timeText; // "yyyyMMddHHmmss"
    std::string title;
    std::optional<std::string> body; // none until fetched
};

class OM_NoticeHeader final : public OM_LinkedList<OM_Notice> {
public:
    void setData(Rows rows) { replaceAll(rows); }
    OM_Notice* findData(std::string_view timeText) const { return find(timeText); }
    // Adds the notice when it is not listed.
    OM_Notice* updateNoticeBody(Row row);
};

// A folder that does not exist reads as empty and takes nothing.
class OM_MailBox : public Tracked {
public:
    // Missing rows delete the folder's list.
    void setMail(IdOf<MailFolder> folder, int total, int unread, Rows rows, Rows noticeRows);
    OM_Mail* setMailBody(IdOf<MailFolder> folder, Row row);
    void setMailNewCount(IdOf<MailFolder> folder, int count);
    void clean();

    OM_MailHeader* getMailHeader(IdOf<MailFolder> folder) const;
    int getMailTotalCount(IdOf<MailFolder> folder) const;
    int getMailNewCount(IdOf<MailFolder> folder) const;

    std::unique_ptr<OM_NoticeHeader> notices;
    std::int64_t rememberedMailId = -1; // the mail to return to after writing a reply

private:
    struct Folder {
        int total = 0;
        int unread = 0;
        std::unique_ptr<OM_MailHeader> mails;
    };

    std::array<Folder, kMailFolderCount> folders_{};
};
