/*
 * Plays the game's side of the world and alliance chat: it builds the form a game would post,
 * hands it to the realm's page handler and reads the answer. A request goes out as JSON in base64
 * under CData, with the writer under AData and the text under ChatMsg when something is posted.
 * The world chat answers in JSON and the alliance chat in a property list, and one page type reads
 * both. Requests carry a token that the realm issues at login, so a client must log in before it
 * can ask for anything. The clock belongs to the test, which moves it to make rivals speak or to
 * let a sender's minute pass.
 */
#include "realm/world/Alliances.h"
#include "tests/realm/Client.h"
#include "tests/support/FullDisk.h"
#include "wire/Base64.h"

#include <cJSON.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace realm;

constexpr Time kStart = 1'800'000'000;
// Codes the pages answer with: 2 and 6 come from the alliance chat, while 255 refuses a forged,
// malformed or too frequent request in either chat.
constexpr int kNotManager = 2;
constexpr int kNoAlliance = 6;
constexpr int kRefused = 255;

// Passes the length along with the pointer, so zero bytes within the text are encoded too.
std::string base64(std::string_view text) {
    return base64Encode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string fromBase64(std::string_view text) {
    const std::vector<std::uint8_t> bytes = NewBase64Decode(text);
    return {bytes.begin(), bytes.end()};
}

// The members of a JSON object, every value a string, as the game writes them.
std::string json(std::initializer_list<std::pair<std::string, std::string>> members) {
    // Nothing is escaped here, so a value must not hold a quote or a backslash; names and texts
    // are passed in as base64.
    std::string text = "{";
    // A length of 1 means that only the opening brace is there, so the first member gets no comma
    // before it.
    for (const auto& [key, value] : members)
        text.append(text.size() > 1 ? ",\"" : "\"").append(key).append("\":\"").append(value).append("\"");
    return text + "}";
}

// An answer of either chat. The world readers take a missing text as an empty one, but the
// alliance readers need a text to be there.
struct Page {
    std::optional<std::string> text;

    // The world chat's JSON.
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> world() const {
        // The pointer frees the whole tree, so whoever takes an item from it must keep the root
        // alive for as long. An empty text parses to null.
        return {cJSON_Parse(text ? text->c_str() : ""), cJSON_Delete};
    }
    // Gives -1 when the answer is not JSON or has no error member, which matches neither success
    // nor a refusal.
    int worldError() const {
        const auto root = world();
        const cJSON* error = cJSON_GetObjectItem(root.get(), "error");
        return error ? std::stoi(error->valuestring) : -1;
    }
    // Rows are named r1, r2 and so on up to the count. The count is read unchecked, so this is for
    // answers that succeeded; the texts are copies and outlive the parsed tree.
    std::vector<std::string> worldTexts() const {
        const auto root = world();
        std::vector<std::string> texts;
        const int count = std::stoi(cJSON_GetObjectItem(root.get(), "count")->valuestring);
        for (int i = 1; i <= count; ++i)
            texts.push_back(fromBase64(
                cJSON_GetObjectItem(cJSON_GetObjectItem(root.get(), ("r" + std::to_string(i)).c_str()), "ChatMsg")
                    ->valuestring));
        return texts;
    }
    // The alliance chat's property list, read as far as the tests need.
    int allianceError() const {
        // The marker searched for is 24 characters long, so the number starts right behind it, and
        // stoi stops at the tag that closes it.
        const std::size_t at = text->find("<key>error</key><string>");
        return std::stoi(text->substr(at + 24));
    }
    // Compares the whole encoded string between its tags, so a message that merely contains the
    // wanted words does not match.
    bool allianceHas(std::string_view message) const {
        return text->find("<string>" + base64(message) + "</string>") != std::string::npos;
    }
};

struct RealmChatPages : testing::Test {
    // Both log in at once, because the login creates the ticket that tokenOf looks for.
    RealmChatPages() {
        first.logIn();
        second.logIn();
    }

    // Gives an empty token for a client without a ticket.
    std::string tokenOf(const Client& client) const {
        for (const auto& [token, ticket] : realm.chatTickets)
            if (ticket.account == client.account)
                return token;
        return {};
    }

    // Of the world chat in the languages of that filter, English alone by default.
    std::string worldRequest(const Client& client, int languages = 1) const {
        // The language filter is a set of bits, bit n for language n, so 1 asks for language 0 and
        // 6 for languages 1 and 2. The zone is fixed at 1, where the test players are.
        return json({{"TrnID", "1"},
                     {"LastID", "0"},
                     {"MaxChatListCount", "100"},
                     {"ZoneID", "1"},
                     {"ChatLangType", std::to_string(languages)},
                     {"MaxNoticeListCount", "3"},
                     {"NoticeLangType", "0"},
                     {"ChatToken", tokenOf(client)}});
    }
    // The alliance is passed in and not looked up, so that a test can ask for one to which the
    // client does not belong.
    std::string allianceRequest(const Client& client, Id alliance) const {
        return json({{"TrnID", "1"},
                     {"NoticeCount", "0"},
                     {"LastID", "0"},
                     {"MaxNoticeListCount", "3"},
                     {"MaxChatListCount", "100"},
                     {"AllianceID", std::to_string(alliance)},
                     {"ZoneID", "1"},
                     {"ChatToken", tokenOf(client)}});
    }
    // Describes the sender in one of two shapes: with an alliance given, even -1, as the world
    // chat wants it, and without one as the alliance chat does. The kingdom is separate from the
    // client so that a test can claim another's.
    std::string writer(const Client& client, Id kingdom, std::string_view kindKey, int kind,
                       std::optional<Id> alliance = {}) {
        const Kingdom& own = client_(client);
        std::string countryId = std::to_string(kingdom);
        if (alliance)
            return json({{"CountryID", countryId},
                         {std::string(kindKey), std::to_string(kind)},
                         {"CountryType", std::to_string(own.type)},
                         {"CountryName", base64("x")},
                         {"AllianceID", std::to_string(*alliance)},
                         {"WriteLangType", "1"},
                         {"Date", "0"}});
        return json({{"CountryID", countryId},
                     {"CapitalID", std::to_string(own.cities.front().id)},
                     {"CountryType", std::to_string(own.type)},
                     {"CountryName", base64("x")},
                     {std::string(kindKey), std::to_string(kind)},
                     {"Date", "0"}});
    }
    // Searches by account name at each call, so it shows the kingdom as the realm holds it now.
    const Kingdom& client_(const Client& client) {
        return findBy(realm.world.accounts, &Account::name, client.account)->kingdoms.front();
    }

    // Leaves out the writer and the message when they are not given: a read sends the request
    // alone.
    Page post(std::string_view page, const std::string& cdata, const std::optional<std::string>& adata = {},
              const std::optional<std::string>& message = {}) {
        std::string form = "CData=" + base64(cdata);
        if (adata)
            form += "&AData=" + base64(*adata);
        if (message)
            form += "&ChatMsg=" + base64(*message);
        return {realm.chatPage(std::string("/") + std::string(page), form)};
    }

    // Posts in the sender's own name unless another kingdom is given, and claims to belong to no
    // alliance.
    Page writeWorld(Client& client, std::string_view text, std::optional<Id> kingdom = {}) {
        return post("writeWChat.php", worldRequest(client),
                    writer(client, kingdom.value_or(client.kingdomId), "ChatType", 0, kNoAlliance_), std::string(text));
    }

    // Writes the alliance straight into the realm's book: the leader may post notices, the member
    // may not. Callers mostly keep its id and not the reference.
    Alliance& found(Client& leader, Client& member) {
        return realm.world.allianceBook.alliances.emplace_back(
            Alliance{.id = realm.world.newId(),
                     .zone = 1,
                     .name = "Amber Oath",
                     .leader = leader.kingdomId,
                     .members = {{.kingdom = leader.kingdomId, .manager = true}, {.kingdom = member.kingdomId}}});
    }

    Options options() {
        Options options = realmOptions();
        // The lambda captures the fixture, and now is declared before the realm, so the clock
        // already has its value when the realm is built.
        options.clock = [this] { return now; };
        return options;
    }

    // The alliance id that a writer without an alliance sends; the similar name without the
    // underscore is an error code.
    static constexpr Id kNoAlliance_ = -1;
    Time now = kStart;
    Realm realm{options()};
    Client first{realm, "device-first-0001"};
    Client second{realm, "device-second-002"};
};

TEST_F(RealmChatPages, TwoPlayersOfAZoneReadEachOthersWorldPosts) {
    ASSERT_EQ(writeWorld(first, "Hello from the first").worldError(), 0);
    ASSERT_EQ(writeWorld(second, "And from the second").worldError(), 0);

    // Searched for each text and not compared as a whole, since a rival's line may stand in the
    // room as well.
    const std::vector<std::string> seen = post("readWChat.php", worldRequest(first)).worldTexts();
    EXPECT_NE(std::ranges::find(seen, "Hello from the first"), seen.end());
    EXPECT_NE(std::ranges::find(seen, "And from the second"), seen.end());
}

// A post whose commit failed was answered as kept and shown in the room, and was lost if the realm then ended.
TEST_F(RealmChatPages, APostThatCannotBeKeptIsRefusedAndTakenBack) {
    ASSERT_EQ(writeWorld(first, "Kept").worldError(), 0);
    // Taken after the first post, so the comparison below shows that the failed post left no trace
    // and that the earlier one remains.
    const ChatBook before = realm.world.chat;
    // What all share grows past what the store can write, so that the commit fails.
    realm.world.competitions.entries.resize(40'000);
    EXPECT_NE(writeWorld(first, "Lost").worldError(), 0);
    EXPECT_TRUE(realm.world.chat == before);
    // Once the data fits again a post is accepted, so the failed commit did not block the room.
    realm.world.competitions.entries.clear();
    EXPECT_EQ(writeWorld(first, "Kept again").worldError(), 0);
    const std::vector<std::string> seen = post("readWChat.php", worldRequest(second)).worldTexts();
    EXPECT_EQ(std::ranges::find(seen, "Lost"), seen.end());
    EXPECT_NE(std::ranges::find(seen, "Kept again"), seen.end());
}

TEST_F(RealmChatPages, APostReachesOthersWithoutControlCharacters) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The escape character, the line break and the zero are dropped, while the printable [0m
    // stays.
    ASSERT_EQ(writeWorld(first, std::string("red\x1b[0m\r\nline\0end", 17)).worldError(), 0);
    // Only control characters, so nothing remains after they are removed and the post is refused.
    EXPECT_NE(writeWorld(first, "\r\n\x07").worldError(), 0) << "nothing left to post";
    const std::vector<std::string> seen = post("readWChat.php", worldRequest(second)).worldTexts();
    EXPECT_NE(std::ranges::find(seen, "red[0mlineend"), seen.end());
}

// A read of an alliance's page looks at as few rooms with ten thousand other alliances' rooms before its own as with
// none: its room is found where it lies, not by a walk through the others.
TEST_F(RealmChatPages, AnAlliancesRoomIsFoundAmongThousandsOfOthers) {
    const Id alliance = found(first, second).id;
    ASSERT_EQ(post("writeChat.php", allianceRequest(second, alliance),
                   writer(second, second.kingdomId, "NoticeFlag", 0), "Onward")
                  .allianceError(),
              0);
    constexpr int kReads = 15;
    const auto lookedAtInReads = [&] {
        // The first after a change is not counted: it places every room anew.
        EXPECT_TRUE(post("readChat.php", allianceRequest(first, alliance)).allianceHas("Onward"));
        // The counter runs on across calls, so only the difference over the reads is used.
        const std::uint64_t before = realm::allianceRoomsLookedAt();
        for (int run = 0; run < kReads; ++run)
            EXPECT_TRUE(post("readChat.php", allianceRequest(first, alliance)).allianceHas("Onward"));
        return realm::allianceRoomsLookedAt() - before;
    };
    const std::uint64_t alone = lookedAtInReads();
    // Without this check a counter that stood still would make the final comparison hold at 0 on
    // both sides.
    EXPECT_GT(alone, 0U) << "each read finds its room";
    std::vector<ChatRoom> others;
    // Ten thousand owners, as the upper bound is not included.
    for (Id owner = 900'000'000; owner < 900'010'000; ++owner)
        others.push_back({.owner = owner});
    // Put before the alliance's own room, so that a search from the front would pass all of them
    // and raise the count.
    realm.world.chat.alliances.insert(realm.world.chat.alliances.begin(), others.begin(), others.end());
    EXPECT_EQ(lookedAtInReads(), alone) << "rooms looked at in " << kReads << " reads among 10,000 others";
}

TEST_F(RealmChatPages, MembersReadTheirAllianceAndOnlyManagersPostNotices) {
    const Id alliance = found(first, second).id;
    // A flag of 0 is a plain message, which an ordinary member may post; the same member with a
    // flag of 1 is refused below.
    const Page message = post("writeChat.php", allianceRequest(second, alliance),
                              writer(second, second.kingdomId, "NoticeFlag", 0), "Onward");
    ASSERT_EQ(message.allianceError(), 0);
    EXPECT_TRUE(post("readChat.php", allianceRequest(first, alliance)).allianceHas("Onward"));

    EXPECT_EQ(post("writeChat.php", allianceRequest(second, alliance),
                   writer(second, second.kingdomId, "NoticeFlag", 1), "A notice")
                  .allianceError(),
              kNotManager);
    const Page notice = post("writeChat.php", allianceRequest(first, alliance),
                             writer(first, first.kingdomId, "NoticeFlag", 1), "Muster at dawn");
    ASSERT_EQ(notice.allianceError(), 0);
    // One and not two: the member's refused notice was not counted or kept.
    EXPECT_NE(notice.text->find("<key>NoticeCount</key><string>1</string>"), std::string::npos);
}

// A share told the alliance whatever names, levels and medals its writer typed beside the report it named.
TEST_F(RealmChatPages, ABattleShareTellsWhatTheKeptReportSays) {
    const Id alliance = found(first, second).id;
    constexpr int kColumns = 21;
    SFSArray brief;
    // Fills every column first, so that the row has its full width and set() can then replace the
    // few that matter.
    for (int column = 0; column < kColumns; ++column)
        brief.add(Int(0));
    // The two names differ, so the shared text shows which of them was taken from the report.
    brief.set(1, Utf("Amberlyn"));
    brief.set(4, Long(second.kingdomId));
    brief.set(5, Utf("Morrowdale"));
    brief.set(11, Int(7));
    const SFSArray defender{Long(41), Utf("Hald"), Byte(12), Byte(13)};
    Kingdom& own = findBy(realm.world.accounts, &Account::name, first.account)->kingdoms.front();
    // Both mails carry the same report and differ in battle and type, so the refusal of the
    // scouting mail can only come from its type.
    const auto keep = [&](std::int64_t battle, int type) {
        own.mail.push_back({.id = realm.world.newId(),
                            .battleKey = battle,
                            .time = "20270115120000",
                            .type = type,
                            .folder = mail::Reports,
                            .report = SFSArray{Nested(brief), Null(), SFSArray{}, Nested(defender)},
                            .log = SFSArray{Int(1)}});
    };
    keep(77, mail::AttackWon);
    keep(78, mail::Scouting);
    const auto share = [&](std::string_view text) {
        return post("writeChat.php", allianceRequest(first, alliance), writer(first, first.kingdomId, "NoticeFlag", 2),
                    std::string(text))
            .allianceError();
    };
    // The share is posted first and the room looked up after it, so the room is there to be found.
    const ChatRoom* room = [&] {
        EXPECT_EQ(share("77|20270115120000|5|Emperor of All|99|99999"), 0);
        return findBy(realm.world.chat.alliances, &ChatRoom::owner, alliance);
    }();
    ASSERT_NE(room, nullptr);
    ASSERT_FALSE(room->posts.empty());
    // The typed name, 99 and 99999 are gone. In their place stand the name from the report's
    // column 5, the 12 from the defender's third column and the 7 from the report's column 11.
    EXPECT_EQ(room->posts.back().text, "77|20270115120000|5|Morrowdale|12|7");

    // Counted after the good share, so that the two refused ones can be shown to add nothing.
    const std::size_t posts = room->posts.size();
    EXPECT_EQ(share("78|20270115120000|13|Spies|1|1"), kRefused) << "a mail that offers no share";
    EXPECT_EQ(share("79|20270115120000|5|Nobody|1|1"), kRefused) << "a report it does not hold";
    EXPECT_EQ(room->posts.size(), posts);
}

TEST_F(RealmChatPages, ForgedPostsAreRefused) {
    // The first player stands as both leader and member, which leaves the second one outside the
    // alliance.
    const Id alliance = found(first, first).id;
    // A new alliance goes to the end of the book, so the one at the front is another that was
    // already there.
    const Alliance& other = realm.world.allianceBook.alliances.front();
    struct Forgery {
        const char* what;
        Page page;
        int code;
    };
    // All the requests are sent while this list is built, before any answer is checked. In the
    // second case the token is the first player's and the writer the second.
    const Forgery forgeries[] = {
        {"another kingdom's id", writeWorld(first, "As another", second.kingdomId), kRefused},
        {"a token of another session",
         post("writeWChat.php", worldRequest(first), writer(second, second.kingdomId, "ChatType", 0, kNoAlliance_),
              "Stolen words"),
         kRefused},
        {"another alliance", post("readChat.php", allianceRequest(first, other.id)), kRefused},
        {"an alliance it does not belong to", post("readChat.php", allianceRequest(second, alliance)), kNoAlliance},
        {"no token", post("readWChat.php", json({{"TrnID", "1"}, {"ZoneID", "1"}, {"ChatToken", "guessed"}})),
         kRefused},
        {"malformed data", post("readWChat.php", "{\"TrnID\": [1, 2]"), kRefused},
    };
    for (const Forgery& forgery : forgeries) {
        // Only the world chat's answers begin with a brace, so the first character tells which
        // reader fits.
        const int code = forgery.page.text->starts_with("{") ? forgery.page.worldError() : forgery.page.allianceError();
        EXPECT_EQ(code, forgery.code) << forgery.what;
    }
    // An error code alone would not prove that the words stayed out of the room, so the room is
    // read as well.
    const std::vector<std::string> seen = post("readWChat.php", worldRequest(second)).worldTexts();
    EXPECT_EQ(std::ranges::find(seen, "As another"), seen.end());
    EXPECT_EQ(std::ranges::find(seen, "Stolen words"), seen.end());
}

// What no ruler types: bytes that are not UTF-8, or past the limit's letters though none counts as one, and numbers
// that no id or count is.
TEST_F(RealmChatPages, TextsAndNumbersThatNoGameSendsAreRefused) {
    const std::string request = worldRequest(first);
    // Puts a bare number in front of the full request: the substr drops the old opening brace,
    // giving {"LastID":0.5,"TrnID":"1" and so on. The member then occurs twice, first as the
    // number.
    const auto withNumber = [&](std::string_view member, std::string_view number) {
        return "{\"" + std::string(member) + "\":" + std::string(number) + "," + request.substr(1);
    };
    // The second text ends after two bytes of a three-byte letter. The 4000 bytes of 0x80 are all
    // continuation bytes, so a limit that counts only the starts of letters would see a length of
    // zero.
    const struct {
        const char* what;
        Page page;
    } forgeries[] = {
        {"a byte that is not UTF-8", writeWorld(first, "Hail \xff")},
        {"a letter cut short", writeWorld(first, "Hail \xe3\x81")},
        {"bytes past the limit that count as no letter", writeWorld(first, std::string(4000, '\x80'))},
        {"a number past 64 bits", post("readWChat.php", withNumber("TrnID", "1e300"))},
        {"a number with a fraction", post("readWChat.php", withNumber("LastID", "0.5"))},
    };
    for (const auto& forgery : forgeries)
        EXPECT_EQ(forgery.page.worldError(), kRefused) << forgery.what;
    const std::vector<std::string> seen = post("readWChat.php", worldRequest(second)).worldTexts();
    EXPECT_TRUE(std::ranges::none_of(seen, [](const std::string& text) { return text.starts_with("Hail"); }));
    EXPECT_TRUE(std::ranges::none_of(seen, [](const std::string& text) { return text.size() > 1000; }));
    // The same two bytes with the third one added form a complete letter, so only the cut was
    // refused and not the script.
    EXPECT_EQ(writeWorld(first, "Hail \xe3\x81\x82").worldError(), 0) << "a whole letter";
}

// One sender may not flood a room and push everyone else's words out of it: a few lines a minute, as a ruler types.
TEST_F(RealmChatPages, ASenderPostsSoManyLinesAMinuteInEachRoom) {
    constexpr int kPostsPerMinute = 8;
    const Id alliance = found(first, second).id;
    // One way of posting for each kind of room, so that the same steps run against both.
    const std::function<int(Client&, const std::string&)> rooms[] = {
        [&](Client& client, const std::string& text) { return writeWorld(client, text).worldError(); },
        [&](Client& client, const std::string& text) {
            return post("writeChat.php", allianceRequest(client, alliance),
                        writer(client, client.kingdomId, "NoticeFlag", 0), text)
                .allianceError();
        },
    };
    // The clock is not reset between the rooms: the line accepted at the end of the first round
    // and the eight of the second fall into the same minute, so each room must keep its own count.
    for (const auto& write : rooms) {
        for (int line = 0; line < kPostsPerMinute; ++line)
            ASSERT_EQ(write(first, "Line " + std::to_string(line)), 0) << line;
        EXPECT_EQ(write(first, "One too many"), kRefused);
        EXPECT_EQ(write(second, "Another's word"), 0) << "the others still speak";
        // The eight lines were all sent in one second. After 59 seconds they still count and after
        // 60 they no longer do.
        now += 59;
        EXPECT_EQ(write(first, "Still too soon"), kRefused);
        now += 1;
        EXPECT_EQ(write(first, "A minute on"), 0);
    }
    const std::vector<std::string> seen = post("readWChat.php", worldRequest(second)).worldTexts();
    EXPECT_EQ(std::ranges::find(seen, "One too many"), seen.end());
}

// Let into an alliance a moment ago, the game does not know it yet; its world posts bear the realm's alliance.
TEST_F(RealmChatPages, AWorldPostBearsTheAllianceThatTheRealmKnows) {
    const Id alliance = found(first, second).id;
    // The request claims no alliance, as from a game that was not told yet. That is accepted, and
    // the post gets the id from the realm's book.
    ASSERT_EQ(writeWorld(second, "Not told yet").worldError(), 0);
    // World rooms are kept by zone, so the owner searched for is the zone's number.
    const ChatRoom* room = findBy(realm.world.chat.zones, &ChatRoom::owner, Id(1));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->posts.back().alliance, alliance);

    // Claiming none is taken as not knowing yet, but naming an alliance other than the writer's
    // own is refused.
    const Page claimed =
        post("writeWChat.php", worldRequest(second),
             writer(second, second.kingdomId, "ChatType", 0, realm.world.allianceBook.alliances.front().id),
             "For another oath");
    EXPECT_EQ(claimed.worldError(), kRefused) << "another alliance's";
}

TEST_F(RealmChatPages, ANewZoneLoginEndsTheEarlierToken) {
    const std::string earlier = tokenOf(first);
    first.logIn();
    EXPECT_NE(tokenOf(first), earlier);
    // The old ticket is removed and not only replaced in use, so an account has no second valid
    // token from before.
    EXPECT_FALSE(realm.chatTickets.contains(earlier));
}

TEST_F(RealmChatPages, RivalsOfTheZoneSpeakInItsWorldChat) {
    const auto root = post("readWChat.php", worldRequest(first)).world();
    // No player has posted, so the single row comes from a rival, whose line is added when the
    // room is read.
    ASSERT_EQ(std::stoi(cJSON_GetObjectItem(root.get(), "count")->valuestring), 1);
    const cJSON* row = cJSON_GetObjectItem(root.get(), "r1");
    const Id speaker = std::stoll(cJSON_GetObjectItem(row, "CountryID")->valuestring);
    EXPECT_NE(findBy(realm.world.rivals, &Kingdom::id, speaker), nullptr);
}

// A reader of any language finds the rivals talking in it: the line is one of the realm's in a language of the
// reader's filter, and bears that language. Each rival keeps to one language.
TEST_F(RealmChatPages, RivalsSpeakTheReadersLanguage) {
    // In these rows column 1 is the language and column 2 the text.
    const Rows lines(realm.tables["R_ChatLine"].rows());
    std::map<Id, int> spokenBy;
    // Each filter bit stands for one language, so 1 << 9 asks for language 9 alone and 2 | 4
    // accepts 1 or 2. The last filters repeat earlier ones so that a rival may speak again and be
    // held to its language.
    const struct {
        int filter;
        std::set<int> languages;
    } cases[] = {{1, {0}}, {2, {1}}, {4, {2}}, {1 << 9, {9}}, {2 | 4, {1, 2}}, {2, {1}}, {4, {2}}, {2 | 4, {1, 2}}};
    for (const auto& [filter, languages] : cases) {
        // An hour later a new line of the rivals is due.
        now += Time{60} * 60;
        const auto root = post("readWChat.php", worldRequest(first, filter)).world();
        const cJSON* row = cJSON_GetObjectItem(root.get(), "r1");
        ASSERT_NE(row, nullptr) << "filter " << filter;
        const std::string text = fromBase64(cJSON_GetObjectItem(row, "ChatMsg")->valuestring);
        const int bit = std::stoi(cJSON_GetObjectItem(row, "WriteLangType")->valuestring);
        const Id speaker = std::stoll(cJSON_GetObjectItem(row, "CountryID")->valuestring);
        ASSERT_NE(findBy(realm.world.rivals, &Kingdom::id, speaker), nullptr);
        const auto line = std::ranges::find_if(lines, [&](Row r) { return r.getUtfString(2) == text; });
        ASSERT_NE(line, lines.end()) << text;
        const int language = (*line).getInt(1);
        EXPECT_TRUE(languages.contains(language)) << "filter " << filter << ": " << text;
        // The row carries the language as a bit and not as a number: language 9 is sent as 512.
        EXPECT_EQ(bit, 1 << language) << text;
        // try_emplace stores the language of a rival's first line and afterwards returns the
        // stored one, so a later line in another language fails here.
        EXPECT_EQ(spokenBy.try_emplace(speaker, language).first->second, language) << "rival " << speaker;
    }
}

TEST_F(RealmChatPages, NamesThatHoldQuotesStayData) {
    // Unescaped, this name would close its string and slip a ChatID member of its own into the
    // row.
    findBy(realm.world.accounts, &Account::name, first.account)->kingdoms.front().name = "Bad\",\"ChatID\":\"9";
    // With plain names, as base setting 257 at 0 has them.
    const content::Table& settings = realm.tables["B_Setting"];
    // Copies every setting but 257, so the setting is absent and not present with a value of 0.
    SFSArray rows;
    for (Row row : Rows(settings.rows()))
        if (row.getInt(0) != 257)
            rows.add(*row.array());
    // The new table is built in full from the old one's name, columns and header before put()
    // receives it, and the reference to the old one is not used afterwards.
    realm.tables.put(content::Table(settings.name(), settings.columns(), std::move(rows), settings.header()));
    ASSERT_EQ(writeWorld(first, "quoted").worldError(), 0);
    const auto root = post("readWChat.php", worldRequest(second)).world();
    ASSERT_NE(root, nullptr);
    const cJSON* written = nullptr;
    // The top level also holds members that are not rows, such as the count, so only objects are
    // looked into.
    for (const cJSON* row = root->child; row; row = row->next)
        if (cJSON_IsObject(row) && fromBase64(cJSON_GetObjectItem(row, "ChatMsg")->valuestring) == "quoted")
            written = row;
    ASSERT_NE(written, nullptr);
    // The parser gives back the name letter for letter, which it could not if a quote had ended
    // the string early.
    EXPECT_STREQ(cJSON_GetObjectItem(written, "CountryName")->valuestring, "Bad\",\"ChatID\":\"9");
}

// On a full disk a read whose rivals' line was due was refused, and the room could not be read while the disk stayed
// full: the read is served as the room was kept.
TEST(RealmChatOnAFullDisk, IsReadWithoutTheRivalsLineThatCannotBeKept) {
    // Uses a store in a file, since a full disk can only be felt by a realm that writes to one.
    const std::filesystem::path folder = freshTestFolder();
    // Captured by reference in the clock, so it is declared before the realm and outlives it.
    Time now = kStart;
    Options options = realmOptions(folder / "realm.db");
    options.clock = [&now] { return now; };
    Realm realm(options);
    Client reader(realm);
    reader.logIn();
    std::string token;
    for (const auto& [each, ticket] : realm.chatTickets)
        if (ticket.account == reader.account)
            token = each;
    // Takes the zone from the reader's own kingdom, and sends only the request, as for any read.
    const auto read = [&] {
        const std::string request = json({{"TrnID", "1"},
                                          {"LastID", "0"},
                                          {"MaxChatListCount", "100"},
                                          {"ZoneID", std::to_string(reader.kingdom().zone)},
                                          {"ChatLangType", "1"},
                                          {"ChatToken", token}});
        return Page{realm.chatPage("/readWChat.php", "CData=" + base64(request))};
    };
    ASSERT_EQ(read().worldTexts().size(), 1U) << "the rivals' first line";
    // Taken after the first read, whose rivals' line was stored and so belongs to what must
    // remain.
    const ChatBook kept = realm.world.chat;
    now += Time{60} * 60;
    {
        // The disk is full only inside this block; the last read comes after it and can write
        // again.
        const FullDisk full;
        const Page page = read();
        ASSERT_EQ(page.worldError(), 0);
        EXPECT_EQ(page.worldTexts().size(), 1U) << "without the line that could not be kept";
        // The line that was due is withdrawn from memory too, so the room in memory and the stored
        // one stay the same.
        EXPECT_TRUE(realm.world.chat == kept);
    }
    // The due line was put off and not lost: the first line and this one make two.
    EXPECT_EQ(read().worldTexts().size(), 2U) << "and with it once there is room";
}

} // namespace
