// The mail box: a folder's page, marking, deleting and keeping mails, letters between rulers, and what one mail
// holds when it is opened. Every id names one of the caller's own mails; anything else is not there.
#include "realm/Call.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/Rows.h"
#include "realm/rules/Settings.h"
#include "realm/rules/TypedText.h"
#include "realm/state/Post.h"
#include "realm/world/AllianceCalls.h"
#include "realm/world/Alliances.h"
#include "realm/world/Names.h"

namespace realm {

namespace {

constexpr int kGone = 2;
constexpr int kArchiveFull = 2;
constexpr int kNoSuchKingdom = 2;
constexpr int kRevengeAllowed = 1;
// A ruler writes so many letters a day, counted from midnight UTC, so that no box fills for the writer's asking.
constexpr int kLettersPerDay = 100;
constexpr int kNoRevenge = 3;

enum Setting {
    ArchiveRoom = 38,
    TitleLength = 66,
};

// What "mail.save" takes for a folder when a report is shared: from the archive, or from another folder.
enum class ShareFrom { Folder = 2, Archive = 3 };

// Letters, not bytes: what a ruler types is counted as the client counts it.
int lengthOf(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

int folderOf(const Call& call) {
    const int folder = call.params.getInt(1);
    require(folder >= 0 && folder < mail::kFolders);
    return folder;
}

SFSArray mailRow(const Mail& mail) {
    return {Long(mail.id),
            Long(mail.battleKey),
            Utf(mail.time),
            Long(mail.senderId),
            Utf(mail.senderName),
            Int(mail.log->empty() ? 0 : 1),
            Int(mail.type + (mail.shared ? 1000 : 0)),
            Int((mail.unread ? 1 : 0) + 10 * mail.revenge),
            Utf(mail.title),
            Int(mail.layout)};
}

// The first page of a folder, the newest mail first.
SFSArray pageOf(const Call& call, const Kingdom& kingdom, int folder) {
    const int size = call.tables.setting(setting::MailListSize0 + folder);
    SFSArray rows;
    for (auto mail = kingdom.mail.rbegin(); mail != kingdom.mail.rend() && rows.size() < size; ++mail)
        if (mail->folder == folder)
            rows.add(mailRow(*mail));
    return rows;
}

// The page size is the realm's; the page is the first, the only one the mail box shows.
void requirePage(const Call& call, int folder) {
    require(call.params.getInt(2) == call.tables.setting(setting::MailListSize0 + folder));
    require(call.params.getInt(3) == 1);
}

SFSDataWrapper pageAnswer(const Call& call, const Kingdom& kingdom, int folder) {
    return bodyOf(Int(mailCount(kingdom, folder)), Int(unreadMail(kingdom, folder)), pageOf(call, kingdom, folder));
}

// The caller's mails of the folder that parameter 4 names; ids of no such mail are passed over.
std::vector<const Mail*> mailsAskedFor(const Call& call, const Kingdom& kingdom, int folder) {
    std::vector<const Mail*> mails;
    const SFSArray* ids = call.params.getSFSArray(4);
    require(ids != nullptr);
    for (const SFSDataWrapper& id : *ids)
        for (const Mail& mail : kingdom.mail)
            if (mail.id == id.toLong() && mail.folder == folder && std::ranges::find(mails, &mail) == mails.end())
                mails.push_back(&mail);
    return mails;
}

// The realm's notice, once, among the reports of every kingdom that comes by.
void postTheNotice(const Call& call, Kingdom& kingdom) {
    const std::optional<std::string>& notice = call.realm.options.notice;
    if (notice && kingdom.noticeDelivered != *notice) {
        deliverFromTheRealm(call.realm.world, kingdom, *notice, call.now);
        kingdom.noticeDelivered = *notice;
    }
}

// --- Folders ---

SFSDataWrapper list(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const int folder = folderOf(call);
    requirePage(call, folder);
    postTheNotice(call, kingdom);
    return pageAnswer(call, kingdom, folder);
}

SFSDataWrapper read(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const int folder = folderOf(call);
    requirePage(call, folder);
    for (const Mail* mail : mailsAskedFor(call, kingdom, folder))
        kingdom.mail.change(*mail).unread = false;
    return pageAnswer(call, kingdom, folder);
}

SFSDataWrapper remove(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const int folder = folderOf(call);
    requirePage(call, folder);
    const std::vector<const Mail*> gone = mailsAskedFor(call, kingdom, folder);
    kingdom.mail.eraseIf([&](const Mail& mail) { return std::ranges::find(gone, &mail) != gone.end(); });
    return pageAnswer(call, kingdom, folder);
}

SFSDataWrapper saveAnswer(const Call& call, const Kingdom& kingdom, int folder) {
    return bodyOf(Int(mailCount(kingdom, folder)), Int(unreadMail(kingdom, folder)),
                  Int(unreadMail(kingdom, mail::Archive)), pageOf(call, kingdom, folder));
}

// A report shared with the alliance is marked, so that it is offered for sharing once.
SFSDataWrapper share(const Call& call, Kingdom& kingdom, ShareFrom from) {
    const Id id = Row(call.params.getSFSArray(4)).getLong(0);
    const Mail* shared = nullptr;
    for (const Mail& mail : std::as_const(kingdom.mail))
        if (mail.id == id && (mail.folder == mail::Archive) == (from == ShareFrom::Archive))
            shared = &mail;
    require(shared != nullptr && !shared->log->empty(), kGone);
    kingdom.mail.change(*shared).shared = true;
    return saveAnswer(call, kingdom, mail::Archive);
}

SFSDataWrapper save(const Call& call) {
    Kingdom& kingdom = call.namedKingdom();
    const int folder = call.params.getInt(1);
    if (folder == static_cast<int>(ShareFrom::Folder) || folder == static_cast<int>(ShareFrom::Archive))
        return share(call, kingdom, static_cast<ShareFrom>(folder));
    require(folder == mail::Reports || folder == mail::Letters);
    requirePage(call, folder);
    const std::vector<const Mail*> kept = mailsAskedFor(call, kingdom, folder);
    require(mailCount(kingdom, mail::Archive) + std::ssize(kept) <= call.tables.setting(ArchiveRoom), kArchiveFull);
    for (const Mail* mail : kept)
        kingdom.mail.change(*mail).folder = mail::Archive;
    return saveAnswer(call, kingdom, folder);
}

// --- Letters ---

// A kingdom of the caller's zone, by name or, for a reply, by id.
const Kingdom* findRecipient(const Call& call, const Kingdom& sender) {
    World& world = call.realm.world;
    if (call.params.getInt(1) != 1) {
        const Kingdom* found = findKingdom(std::as_const(world), call.params.getLong(2));
        return found && found->zone == sender.zone ? found : nullptr;
    }
    // Of kingdoms that share a name, another's comes before the writer's own.
    const std::vector<const Kingdom*> named = kingdomsNamed(world, sender.zone, call.params.getUtfString(3));
    const auto other = std::ranges::find_if(named, [&](const Kingdom* kingdom) { return kingdom->id != sender.id; });
    return other != named.end() ? *other : named.empty() ? nullptr : named.front();
}

// What a ruler typed: words, not blanks alone, nor bytes that only count as few letters. The game sends a word of
// its own for a title or a letter left out, and sends no letter with both left out.
bool isTyped(std::string_view text, int longest) {
    return text.find_first_not_of(" \t\r\n") != std::string_view::npos && utf16Length(text) >= 0 &&
           lengthOf(text) <= longest;
}

SFSDataWrapper send(const Call& call) {
    Kingdom& sender = call.namedKingdom();
    const std::string title = withoutControls(call.params.getUtfString(4));
    const std::string text = withoutControls(call.params.getUtfString(5));
    require(lengthOf(call.params.getUtfString(3)) <= call.tables.setting(setting::LongestKingdomName) + 1,
            kNoSuchKingdom);
    require(isTyped(title, call.tables.setting(TitleLength)));
    require(isTyped(text, call.tables.setting(setting::LongestLetter)));
    const Kingdom* found = findRecipient(call, sender);
    require(found != nullptr, kNoSuchKingdom);
    const Time day = call.now / kDay;
    if (sender.letterDay != day)
        std::tie(sender.letterDay, sender.lettersToday) = std::pair{day, 0};
    require(sender.lettersToday < kLettersPerDay);
    ++sender.lettersToday;
    Kingdom& recipient = *findKingdom(call.realm.world, found->id);
    deliverLetter(call.realm.world, recipient, sender, title, text, call.now);
    return bodyOf(Long(recipient.id), Utf(recipient.name));
}

// --- What a mail holds ---

// The caller's mail of parameters 1 and 2, of one of the types; reading it is what makes it read.
const Mail& openedMail(const Call& call, std::initializer_list<int> types) {
    Kingdom& kingdom = call.namedKingdom();
    const int folder = folderOf(call);
    const Mail* found = kingdom.mail.find(call.params.getLong(2));
    require(found && found->folder == folder && std::ranges::find(types, found->type) != types.end(), kGone);
    if (found->unread)
        kingdom.mail.change(*found).unread = false;
    return *found;
}

// A report that a member of the caller's alliance shared in its chat, known by its battle and its time, since it is not
// in the caller's mail.
constexpr Id kSharedReport = -1;

const Mail& sharedReport(const Call& call, std::initializer_list<int> types) {
    const Kingdom& own = call.namedKingdom();
    const Alliance* alliance = allianceOf(call.realm.world, own.id);
    require(alliance != nullptr, kGone);
    const Id battle = call.params.getLong(3);
    const std::string time = call.params.getUtfString(4);
    for (const AllianceMember& member : alliance->members)
        if (const Kingdom* sharer = findKingdom(std::as_const(call.realm.world), member.kingdom))
            for (const Mail& mail : sharer->mail)
                if (mail.shared && mail.battleKey == battle && mail.time == time &&
                    std::ranges::find(types, mail.type) != types.end())
                    return mail;
    throw Refusal{kGone};
}

SFSDataWrapper letterBody(const Call& call) {
    const Mail& mail = openedMail(call, {mail::Letter, 1, 2, 3, 4}); // letters and the system's texts
    // An invitation can be taken up while the alliance still stands by it.
    const bool standing = invitingAlliance(call.realm.world, call.kingdom(), mail) != nullptr;
    return bodyOf(SFSArray{Long(mail.id), Int(standing ? 1 : 0), Utf(*mail.text)});
}

SFSDataWrapper cityBattle(const Call& call) {
    const std::initializer_list<int> kTypes = {mail::AttackWon, mail::AttackLost, mail::DefenseWon, mail::DefenseLost};
    if (call.params.getLong(2) == kSharedReport) {
        const Mail& shared = sharedReport(call, kTypes);
        return bodyOf(*shared.report, Int(kNoRevenge), *shared.brief);
    }
    const Mail& mail = openedMail(call, kTypes);
    const bool revenge = revengeOffered(mail, call.tables.setting(setting::RevengeDays), call.now);
    return bodyOf(*mail.report, Int(revenge ? kRevengeAllowed : kNoRevenge), *mail.brief);
}

SFSDataWrapper monsterBattle(const Call& call) {
    const std::initializer_list<int> kTypes = {mail::DungeonWon, mail::DungeonLost, mail::NewLandWon, mail::NewLandLost,
                                               mail::SixthLand};
    if (call.params.getLong(2) == kSharedReport)
        return bodyOf(*sharedReport(call, kTypes).report);
    return bodyOf(*openedMail(call, kTypes).report);
}

template <int Layout>
SFSDataWrapper scouting(const Call& call) {
    const Mail& mail = openedMail(call, {mail::Scouting, mail::Scouted});
    require(mail.layout == Layout, kGone);
    return bodyOf(*mail.report);
}

// The realm's notices are the messages it left in the reports, known by their time.
SFSDataWrapper noticeBody(const Call& call) {
    const Kingdom& kingdom = call.namedKingdom();
    const std::string key = call.params.getUtfString(1);
    for (const Mail& mail : kingdom.mail)
        if (mail.type == mail::FromTheRealm && mail.time == key)
            return bodyOf(SFSArray{Utf(mail.time), Utf(mail.title)});
    throw Refusal{kGone};
}

// The log of a battle that the caller fought or suffered, found by the time its report names.
SFSDataWrapper battleLog(const Call& call) {
    const Kingdom& kingdom = call.namedKingdom();
    const std::string key = call.params.getUtfString(3);
    for (auto mail = kingdom.mail.rbegin(); mail != kingdom.mail.rend(); ++mail)
        if (mail->time == key && !mail->log->empty())
            return bodyOf(*mail->log);
    // The log of a battle that an ally shared in the alliance chat.
    if (const Alliance* alliance = allianceOf(call.realm.world, kingdom.id))
        for (const AllianceMember& member : alliance->members)
            if (const Kingdom* sharer = findKingdom(std::as_const(call.realm.world), member.kingdom))
                for (const Mail& mail : sharer->mail)
                    if (mail.shared && mail.time == key && !mail.log->empty())
                        return bodyOf(*mail.log);
    throw Refusal{kGeneralError};
}

constexpr Command kCommands[] = {
    {"mail.list", list},
    {"mail.read", read},
    {"mail.delete", remove},
    {"mail.save", save},
    {"mail.send", send},
    {"mail.letter.body", letterBody},
    {"mail.battle.city", cityBattle},
    {"mail.battle.monster", monsterBattle},
    {"mail.scout.city", scouting<0>},
    {"mail.scout.city2", scouting<mail::kScoutsOnly>},
    {"notice.body", noticeBody},
    {"battle.info.log", battleLog},
};

} // namespace

Commands mailCommands() {
    return kCommands;
}

void postTheRealmsNotice(const Call& call, Kingdom& kingdom) {
    postTheNotice(call, kingdom);
}

} // namespace realm
