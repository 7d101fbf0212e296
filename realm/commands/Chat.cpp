// The chat's rules: who posts, the alliance's and the zone's rooms, the flood limit, the notices that a room keeps,
// and the rivals' talk. The alliance chat answers in a property list, the world chat in JSON. Who posts is read from
// the chat token that the zone login handed out, and every id the form names is checked against it, never taken on
// its word.
#include "realm/Call.h"
#include "realm/Log.h"
#include "realm/Realm.h"
#include "realm/net/ChatForm.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/TypedText.h"
#include "realm/state/Secrets.h"
#include "realm/state/Store.h"
#include "realm/world/Alliances.h"
#include "realm/world/Names.h"
#include "realm/world/Rivals.h"
#include "wire/Escapes.h"
#include "wire/Row.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace realm {

namespace {

using chatform::Answer;
using chatform::asPlist;
using chatform::base64Of;
using chatform::Fields;
using chatform::Form;
using chatform::fromBase64;
using chatform::Members;

enum ChatError {
    kTooManyNotices = 1,
    kNotManagerWrite = 2,
    kNotManagerEdit = 3,
    kNotManagerDelete = 4,
    kNotInAlliance = 6,
    kRefused = kGeneralError, // a forged or malformed post; the client lets it pass and polls again
};

enum AlliancePost { kMessage = 0, kNotice = 1, kBattleShare = 2 };
enum WorldPost { kWorldMessage = 0, kInvitation = 1, kWorldNotice = 2 };

enum Setting {
    kMaxChatLength = 113,
    kMaxNoticeLength = 114,
    kAllianceChatKept = 115,
    kAllianceNoticesKept = 116,
    kWorldChatKept = 177,
    kBase64Names = 257,
    kBattleShares = 293,
};

constexpr int kMostNotices = 3;
constexpr int kMostRows = 203;
constexpr int kLanguages = 10;
constexpr int kEveryLanguage = 0x0FFFFFFF;
constexpr Time kRivalsTalkEvery = Time{60} * 60;
constexpr int kShareFields = 4;
// A ruler types a few lines a minute; more from one sender is a flood that pushes everyone else's words out of the
// room.
constexpr int kPostsPerMinute = 8;

// --- Battle shares ---

// A kept report's elements and columns, as the game reads them: a city battle's sides are a hero row each.
enum ReportPart { kBrief = 0, kAttackingHero = 1, kDefendingHero = 3 };
enum ShareBriefCol {
    kAttackerName = 1,
    kDefender = 4,
    kDefenderName = 5,
    kDefenderCity = 6,
    kValueBefore = 10,
    kValueAfter = 11,
    kAttackerValueAfter = 17
};
enum ShareHeroCol { kLevelBefore = 2 };

// The text that shares a battle report in the alliance chat, as the game writes it from the report: the battle, its
// time and the mail's type, then what the chat's row tells of it; none for a mail that offers no share.
std::optional<std::string> shareOf(const Mail& mail) {
    const Row report(*mail.report);
    const Row brief = report.getRow(kBrief);
    if (!brief)
        return std::nullopt;
    const auto levelOf = [&](ReportPart hero) {
        const Row row = report.getRow(hero);
        return row ? row.getUnsignedByte(kLevelBefore) : -1;
    };
    const auto number = [&](ShareBriefCol column) { return static_cast<std::int32_t>(brief.getLong(column)); };
    std::string text = fmt::format("{}|{}|{}", mail.battleKey, mail.time, mail.type);
    switch (mail.type) {
    case mail::AttackWon:
    case mail::AttackLost:
        return text + fmt::format("|{}|{}|{}", brief.getUtfString(kDefenderName), levelOf(kDefendingHero),
                                  brief.getInt(kValueAfter));
    case mail::DefenseWon:
    case mail::DefenseLost:
        return text + fmt::format("|{}|{}|{}", brief.getUtfString(kAttackerName), levelOf(kAttackingHero),
                                  brief.getInt(kAttackerValueAfter));
    case mail::DungeonWon:
    case mail::DungeonLost:
    case mail::SixthLand: return text + fmt::format("|{}|{}", number(kDefender), number(kDefenderCity));
    case mail::NewLandWon:
    case mail::NewLandLost: {
        const int v = 100 - std::min(brief.getInt(kValueBefore), 100);
        const int rating = v > 79 ? 5 : v > 59 ? 4 : v > 39 ? 3 : v > 19 ? 2 : 1;
        return text + fmt::format("|{}|{}", number(kDefender), rating);
    }
    default: return std::nullopt;
    }
}

// --- Who posts ---

struct Poster {
    Kingdom* kingdom = nullptr;
    Alliance* alliance = nullptr; // none without one
    int zone = 0;

    bool isManager() const {
        const AllianceMember* member = alliance ? memberOf(*alliance, kingdom->id) : nullptr;
        return member && member->manager;
    }
};

Poster posterOf(Realm& realm, const Members& request) {
    const ChatTicket* ticket = realm.chatTickets.find(request.text("ChatToken"));
    require(ticket != nullptr);
    Account* account = findAccount(realm.world, ticket->account);
    Kingdom* kingdom = account ? findBy(account->kingdoms, &Kingdom::zone, ticket->zone) : nullptr;
    require(kingdom != nullptr);
    return {kingdom, allianceOf(realm.world, kingdom->id), ticket->zone};
}

// Letters, not bytes, as the client counts what a ruler types; -1 for bytes that are not UTF-8, which no ruler types.
int lengthOf(std::string_view text) {
    if (utf16Length(text) < 0)
        return -1;
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string postedText(const Form& form, int longest) {
    const std::string* field = form.find("ChatMsg");
    require(field != nullptr);
    std::string text = withoutControls(fromBase64(*field));
    const int length = lengthOf(text);
    require(length > 0 && length <= longest);
    return text;
}

// A field of the form that carries members in base64; the form must have it.
Members membersIn(const Form& form, std::string_view field) {
    const std::string* data = form.find(field);
    require(data != nullptr);
    return Members::parse(fromBase64(*data));
}

// What a post says of itself. Its own word on who writes must be the token's.
Members postOf(const Form& form, const Poster& poster) {
    Members post = membersIn(form, "AData");
    require(post.number("CountryID") == poster.kingdom->id);
    if (post.has("CountryType"))
        require(post.number("CountryType") == poster.kingdom->type);
    if (post.has("CapitalID")) {
        const City* capital = findBy(poster.kingdom->cities, &City::type, 0);
        require(capital && post.number("CapitalID") == capital->id);
    }
    return post;
}

ChatRoom& roomOf(std::vector<ChatRoom>& rooms, std::int64_t owner) {
    if (ChatRoom* room = findBy(rooms, &ChatRoom::owner, owner))
        return *room;
    return rooms.emplace_back(ChatRoom{.owner = owner});
}

// The alliance's room, opened at the end of the list where it has none yet.
ChatRoom& openedRoom(World& world, Id alliance) {
    if (ChatRoom* room = allianceRoom(world, alliance))
        return *room;
    return world.chat.alliances.emplace_back(ChatRoom{.owner = alliance});
}

void requireNoFlood(const Realm& realm, const ChatRoom& room, std::int64_t kingdom) {
    const Time since = realm.now() - kMinute;
    require(std::ranges::count_if(room.posts, [&](const ChatPost& post) {
                return post.kingdom == kingdom && post.date > since;
            }) < kPostsPerMinute);
}

ChatPost& addPost(Realm& realm, ChatRoom& room, ChatPost post) {
    post.id = ++realm.world.chat.lastId;
    post.date = realm.now();
    return room.posts.emplace_back(std::move(post));
}

// The oldest messages go first, the notices stay.
void keepNewest(ChatRoom& room, int kept, auto isNotice) {
    int messages =
        static_cast<int>(std::ranges::count_if(room.posts, [&](const ChatPost& post) { return !isNotice(post); }));
    std::erase_if(room.posts, [&](const ChatPost& post) { return !isNotice(post) && messages-- > kept; });
}

int noticeCount(const ChatRoom& room) {
    return static_cast<int>(std::ranges::count(room.posts, kNotice, &ChatPost::kind));
}

const City* capitalOf(const Kingdom& kingdom) {
    return findBy(kingdom.cities, &City::type, 0);
}

// A language's bit in the world chat's language filter.
int languageBit(int language) {
    return 1 << language;
}

// The language that a rival speaks: the languages of the realm's lines are dealt out to a zone's rivals in turn, so
// that each is spoken by some of them.
int languageOf(const Kingdom& rival, const std::vector<int>& spoken) {
    return spoken[static_cast<std::size_t>(placeInZone(rival.id)) % spoken.size()];
}

// Now and then a rival of the room says one of the realm's lines, in a language that the reader reads where the lines
// have one, and in the language that the rival speaks.
void letRivalsTalk(Realm& realm, ChatRoom& room, const std::vector<const Kingdom*>& rivals, int readerLanguages,
                   bool world) {
    const Time now = realm.now();
    if (rivals.empty() || !realm.tables.contains("R_ChatLine") || now - room.rivalsSpoke < kRivalsTalkEvery)
        return;
    const Rows lines(realm.tables["R_ChatLine"].rows());
    if (lines.empty())
        return;
    std::vector<int> spoken;
    std::vector<Row> read;
    for (Row line : lines) {
        const int language = std::clamp(line.getInt(1), 0, kLanguages - 1);
        if (std::ranges::find(spoken, language) == spoken.end())
            spoken.push_back(language);
        if ((readerLanguages & languageBit(language)) != 0)
            read.push_back(line);
    }
    std::ranges::sort(spoken);
    if (read.empty())
        read.assign(lines.begin(), lines.end());
    room.rivalsSpoke = now;
    const auto draw = static_cast<std::size_t>(room.owner) * 7919 + static_cast<std::size_t>(room.posts.size()) +
                      static_cast<std::size_t>(realm.world.chat.lastId);
    const Row line = read[draw % read.size()];
    const int language = std::clamp(line.getInt(1), 0, kLanguages - 1);
    std::vector<const Kingdom*> speakers;
    std::ranges::copy_if(rivals, std::back_inserter(speakers),
                         [&](const Kingdom* rival) { return languageOf(*rival, spoken) == language; });
    if (speakers.empty())
        speakers = rivals;
    const Kingdom& rival = *speakers[draw % speakers.size()];
    const City* capital = capitalOf(rival);
    ChatPost post{.kingdom = rival.id,
                  .capital = capital ? capital->id : 0,
                  .kingdomType = rival.type,
                  .name = rival.name,
                  .text = line.getUtfString(2),
                  .kind = kMessage,
                  .alliance = allianceIdOf(realm.world, rival.id),
                  .languages = world ? languageBit(language) : 0};
    addPost(realm, room, std::move(post));
}

std::vector<const Kingdom*> rivalsOfAlliance(const World& world, const Alliance& alliance) {
    std::vector<const Kingdom*> rivals;
    for (const AllianceMember& member : alliance.members)
        if (const Kingdom* rival = findBy(world.rivals, &Kingdom::id, member.kingdom))
            rivals.push_back(rival);
    return rivals;
}

// What a page of either room is served from: the realm, the form, the request's members and who posts.
class ChatPage {
public:
    // A page that cannot keep what the rivals say is read without it.
    ChatPage(Realm& realm, const Form& form, const Members& request, Poster poster, bool rivalsTalk)
        : realm_(realm), form_(form), request_(request), poster_(poster), rivalsTalk_(rivalsTalk) {}

protected:
    int setting(int id) const { return realm_.tables.setting(id); }

    Answer answerHead() const {
        Answer answer;
        answer.add("error", 0);
        answer.add("TrnID", request_.number("TrnID"));
        return answer;
    }

    // How many posts the page lists at the most.
    int wantedRows() const {
        return std::clamp(static_cast<int>(request_.numberOr("MaxChatListCount", kMostRows)), 0, kMostRows);
    }

    Realm& realm_;
    const Form& form_;
    const Members& request_;
    Poster poster_;
    bool rivalsTalk_ = true;
};

// --- The alliance pages ---

class AllianceChat : ChatPage {
public:
    using ChatPage::ChatPage;

    Answer serve(std::string_view page) {
        require(poster_.alliance != nullptr, kNotInAlliance);
        require(request_.number("AllianceID") == poster_.alliance->id);
        ChatRoom& room = openedRoom(realm_.world, poster_.alliance->id);
        if (page == "writeChat.php")
            write(room);
        else if (page == "editChat.php")
            edit(room);
        else if (page == "deleteChat.php")
            erase(room);
        else if (rivalsTalk_)
            letRivalsTalk(realm_, room, rivalsOfAlliance(realm_.world, *poster_.alliance), kEveryLanguage, false);
        return read(room);
    }

private:
    bool namesInBase64() const { return setting(kBase64Names) >= 1; }

    void write(ChatRoom& room) {
        const Members adata = postOf(form_, poster_);
        const auto kind = adata.number("NoticeFlag");
        require(kind == kMessage || kind == kNotice || kind == kBattleShare);
        requireNoFlood(realm_, room, poster_.kingdom->id);
        if (kind == kNotice) {
            require(poster_.isManager(), kNotManagerWrite);
            require(noticeCount(room) < std::min(setting(kAllianceNoticesKept), kMostNotices), kTooManyNotices);
        }
        std::string text = postedText(form_, kind == kNotice ? setting(kMaxNoticeLength) : setting(kMaxChatLength));
        if (kind == kBattleShare)
            text = sharedReport(text);
        const City* capital = capitalOf(*poster_.kingdom);
        addPost(realm_, room,
                {.kingdom = poster_.kingdom->id,
                 .capital = capital ? capital->id : 0,
                 .kingdomType = poster_.kingdom->type,
                 .name = poster_.kingdom->name,
                 .text = text,
                 .kind = static_cast<int>(kind)});
        keepNewest(room, setting(kAllianceChatKept), [](const ChatPost& p) { return p.kind == kNotice; });
    }

    // A share names a report of the writer's own: its battle, and the time that finds its log. What it tells of the
    // battle is read from that report as the realm kept it, whatever the writer said.
    std::string sharedReport(const std::string& text) const {
        require(setting(kBattleShares) >= 1);
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t bar = text.find('|', start);
            fields.push_back(text.substr(start, bar - start));
            if (bar == std::string::npos)
                break;
            start = bar + 1;
        }
        require(fields.size() >= kShareFields);
        std::int64_t battle = -1;
        const auto [end, error] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), battle);
        require(error == std::errc() && battle != -1);
        const MailBox& box = poster_.kingdom->mail;
        const auto own = std::ranges::find_if(box, [&](const Mail& mail) {
            return mail.battleKey == battle && mail.time == fields[1] && !mail.log->empty();
        });
        require(own != box.end());
        const std::optional<std::string> share = shareOf(*own);
        if (!share)
            throw Refusal{kGeneralError};
        return *share;
    }

    ChatPost& ownNotice(ChatRoom& room, const Members& adata) const {
        ChatPost* notice = findBy(room.posts, &ChatPost::id, adata.number("ChatID"));
        require(notice && notice->kind == kNotice);
        return *notice;
    }

    void edit(ChatRoom& room) {
        require(poster_.isManager(), kNotManagerEdit);
        const Members adata = postOf(form_, poster_);
        ChatPost& notice = ownNotice(room, adata);
        notice.text = postedText(form_, setting(kMaxNoticeLength));
        notice.date = realm_.now();
    }

    void erase(ChatRoom& room) {
        require(poster_.isManager(), kNotManagerDelete);
        const Members adata = postOf(form_, poster_);
        const std::int64_t id = ownNotice(room, adata).id;
        std::erase_if(room.posts, [id](const ChatPost& p) { return p.id == id; });
    }

    Answer read(const ChatRoom& room) const {
        Answer answer = answerHead();
        std::vector<const ChatPost*> notices;
        for (const ChatPost& post : room.posts)
            if (post.kind == kNotice)
                notices.push_back(&post);
        answer.add("NoticeCount", notices.size());
        for (std::size_t i = 0; i < notices.size(); ++i)
            answer.add(fmt::format("NoticeID{}", i + 1), notices[i]->id);

        const int wanted = wantedRows();
        const std::int64_t lastSeen = request_.numberOr("LastID", 0);
        std::vector<const ChatPost*> rows = notices;
        int messages = 0;
        for (auto post = room.posts.rbegin(); post != room.posts.rend() && messages < wanted; ++post)
            if (post->kind != kNotice && post->id > lastSeen) {
                rows.push_back(&*post);
                ++messages;
            }
        answer.add("count", rows.size());
        for (const ChatPost* post : rows)
            answer.rows.push_back(rowOf(*post));
        return answer;
    }

    // The client takes the texts out of base64 and then out of percent escapes.
    Fields rowOf(const ChatPost& post) const {
        Fields row;
        row.add("ChatID", post.id);
        row.add("CountryID", post.kingdom);
        row.add("CapitalID", post.capital);
        row.add("CountryType", post.kingdomType);
        row.add("CountryName", namesInBase64() ? base64Of(percentEncoded(post.name)) : post.name);
        row.add("ChatMsg", base64Of(percentEncoded(post.text)));
        row.add("NoticeFlag", post.kind);
        row.add("Date", post.date);
        return row;
    }
};

// --- The world pages ---

class WorldChat : ChatPage {
public:
    using ChatPage::ChatPage;

    Answer serve(std::string_view page) {
        require(request_.number("ZoneID") == poster_.zone);
        ChatRoom& room = roomOf(realm_.world.chat.zones, poster_.zone);
        if (page == "writeWChat.php")
            write(room);
        else if (rivalsTalk_)
            letRivalsTalk(realm_, room, rivalsOfZone(realm_.world, poster_.zone),
                          static_cast<int>(request_.numberOr("ChatLangType", kEveryLanguage)), true);
        return read(room);
    }

private:
    void write(ChatRoom& room) {
        const Members adata = postOf(form_, poster_);
        const std::int64_t alliance = poster_.alliance ? poster_.alliance->id : kNoAlliance;
        // A game that was let into an alliance a moment ago may not know it yet; the post bears the realm's own
        // alliance all the same, and no other alliance's is taken.
        const std::int64_t claimed = adata.number("AllianceID");
        require(claimed == alliance || claimed == kNoAlliance);

        const auto kind = adata.number("ChatType");
        require(kind == kWorldMessage || kind == kInvitation);
        requireNoFlood(realm_, room, poster_.kingdom->id);
        int languages = kEveryLanguage;
        if (kind == kInvitation) {
            require(poster_.alliance != nullptr && claimed == alliance, kNotInAlliance);
            require(poster_.isManager(), kNotManagerWrite);
            std::erase_if(room.posts,
                          [&](const ChatPost& p) { return p.kind == kInvitation && p.alliance == alliance; });
        } else {
            languages = static_cast<int>(adata.number("WriteLangType"));
            require(languages > 0 && languages < (1 << kLanguages) && (languages & (languages - 1)) == 0);
        }
        const std::string text =
            postedText(form_, kind == kInvitation ? setting(kMaxNoticeLength) : setting(kMaxChatLength));
        addPost(realm_, room,
                {.kingdom = poster_.kingdom->id,
                 .kingdomType = poster_.kingdom->type,
                 .name = kind == kInvitation ? poster_.alliance->name : poster_.kingdom->name,
                 .text = text,
                 .kind = static_cast<int>(kind),
                 .alliance = alliance,
                 .languages = languages});
        keepNewest(room, setting(kWorldChatKept), [](const ChatPost& p) { return p.kind == kWorldNotice; });
    }

    Answer read(const ChatRoom& room) const {
        Answer answer = answerHead();
        const int wanted = wantedRows();
        const std::int64_t lastSeen = request_.numberOr("LastID", 0);
        const auto mask = request_.numberOr("ChatLangType", kEveryLanguage);
        std::vector<const ChatPost*> rows;
        for (auto post = room.posts.rbegin(); post != room.posts.rend() && std::ssize(rows) < wanted; ++post)
            if (post->id > lastSeen && (post->kind == kInvitation || (post->languages & mask) != 0))
                rows.push_back(&*post);
        answer.add("count", rows.size());
        for (const ChatPost* post : rows)
            answer.rows.push_back(rowOf(*post));
        return answer;
    }

    Fields rowOf(const ChatPost& post) const {
        const bool base64Names = setting(kBase64Names) >= 1;
        Fields row;
        row.add("ChatID", post.id);
        row.add("CountryID", post.kingdom);
        row.add("AllianceID", post.alliance);
        row.add("CountryType", post.kingdomType);
        row.add("CountryName", base64Names ? base64Of(post.name) : post.name);
        row.add("ChatType", post.kind);
        row.add("ChatMsg", base64Of(post.text));
        row.add("Date", post.date);
        row.add("WriteLangType", post.languages);
        return row;
    }
};

bool isAlliancePage(std::string_view page) {
    return page == "readChat.php" || page == "writeChat.php" || page == "editChat.php" || page == "deleteChat.php";
}

bool isWorldPage(std::string_view page) {
    return page == "readWChat.php" || page == "writeWChat.php";
}

bool isReadPage(std::string_view page) {
    return page == "readChat.php" || page == "readWChat.php";
}

} // namespace

std::string Realm::newChatToken(const std::string& account, int zone) {
    std::string token = randomKey();
    chatTickets.give(token, {account, zone});
    return token;
}

std::optional<std::string> Realm::chatPage(std::string_view path, std::string_view form) {
    const std::string_view page = path.substr(path.rfind('/') + 1);
    const bool alliance = isAlliancePage(page);
    if (!alliance && !isWorldPage(page))
        return std::nullopt;

    // The pages change nothing but the chat: the zones' rooms, and the one of the poster's alliance.
    ChatBook& chat = world.chat;
    const std::int64_t lastId = chat.lastId;
    const std::vector<ChatRoom> zones = chat.zones;
    std::int64_t owner = kNoAlliance;
    std::optional<ChatRoom> room; // the alliance's room as it was; none when it had none
    const auto changed = [&] {
        const ChatRoom* now = owner == kNoAlliance ? nullptr : allianceRoom(std::as_const(world), owner);
        return chat.lastId != lastId || chat.zones != zones || (now == nullptr) != !room || (now && *now != *room);
    };
    const auto takeBack = [&] {
        chat.lastId = lastId;
        chat.zones = zones;
        if (owner == kNoAlliance)
            return;
        if (ChatRoom* now = allianceRoom(world, owner); now && room)
            *now = *room;
        else if (now)
            dropAllianceRoom(world, owner);
    };
    const auto serve = [&](bool rivalsTalk) {
        Answer answer;
        try {
            const Form fields = Form::parse(form);
            const Members request = membersIn(fields, "CData");
            const Poster poster = posterOf(*this, request);
            if (alliance && poster.alliance) {
                owner = poster.alliance->id;
                if (const ChatRoom* was = allianceRoom(std::as_const(world), owner))
                    room = *was;
            }
            answer = alliance ? AllianceChat(*this, fields, request, poster, rivalsTalk).serve(page)
                              : WorldChat(*this, fields, request, poster, rivalsTalk).serve(page);
        } catch (const Refusal& refused) {
            takeBack();
            answer = {};
            answer.add("error", refused.code);
        }
        return answer;
    };
    Answer answer = serve(true);
    // A post that cannot be kept is refused, as a command is, and taken back. A read is served all the same, from
    // what is kept, without the rivals' line that it would have added.
    if (changed() && !store_->commit(world, {.allianceRooms = {owner}})) {
        takeBack();
        if (isReadPage(page)) {
            log("cannot write " + options.saveFile.string() + "; the chat is read without the rivals' line");
            answer = serve(false);
            takeBack();
        } else {
            log("cannot write " + options.saveFile.string() + "; the chat is as it was");
            answer = {};
            answer.add("error", kRefused);
        }
    }
    return alliance ? asPlist(answer) : answer.json();
}

} // namespace realm
