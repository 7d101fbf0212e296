// What a client sends never grows the realm past the game's rules, and never costs another player a kingdom.
#include "tests/realm/Client.h"

#include "realm/state/Post.h"
#include "realm/state/SaveFile.h"
#include "realm/world/Alliances.h"
#include "realm/world/Rivals.h"

#include <gmock/gmock.h>

#include <set>

#include <unistd.h>

namespace {

using namespace realm;

constexpr int kLetterBox = 50;
constexpr int kLettersPerDay = 100;
// Time{24} makes the whole product a Time rather than an int.
constexpr Time kDay = Time{24} * 3600;

// Two players on one realm, a writer and the reader he writes to. The test framework builds a new
// fixture for each test, so the counts of letters and accounts start afresh.
struct RealmGrowth : testing::Test {
    RealmGrowth() {
        // Set before the first login, so that all the players do is stamped with the test's time.
        // The clock reads the member through this, so the fixture must stay where it is.
        realm.options.clock = [this] { return now; };
        writer.logIn();
        reader.logIn();
        // Letters are addressed by the kingdom's name, so the reader needs one that the test
        // knows.
        reader.kingdom().name = "Morrowdale";
    }

    Reply letter(std::string_view title, std::string_view text = "Shall we trade iron?") {
        return writer.send("mail.send",
                           {Long(writer.kingdomId), Int(1), Long(-1), Utf("Morrowdale"), Utf(title), Utf(text)});
    }
    // Other mail shares the kingdom's one list, so it is filtered by folder; the order of the
    // list, oldest first, is kept.
    std::vector<std::string> lettersOf(Kingdom& kingdom) {
        std::vector<std::string> titles;
        for (const Mail& mail : kingdom.mail)
            if (mail.folder == mail::Letters)
                titles.push_back(mail.title);
        return titles;
    }

    Time now = 1'800'000'000;
    Realm realm{realmOptions()};
    Client writer{realm};
    Client reader{realm, "device-of-the-reader-0042"};
};

TEST_F(RealmGrowth, AFullLetterBoxDropsItsOldest) {
    // Runs to kLetterBox inclusive: 51 letters, 0 to 50, one more than the box holds, so letter 0
    // is the one to go.
    for (int number = 0; number <= kLetterBox; ++number)
        ASSERT_EQ(letter("letter " + std::to_string(number)).error(), 0) << number;
    const std::vector<std::string> titles = lettersOf(reader.kingdom());
    ASSERT_EQ(titles.size(), std::size_t{kLetterBox});
    EXPECT_EQ(titles.front(), "letter 1");
    EXPECT_EQ(titles.back(), "letter 50");
}

TEST_F(RealmGrowth, ARulerWritesSoManyLettersADay) {
    realm.world.mailBoxSizes = {}; // the count is the writer's, not the box's
    // Rounds down to the start of a day: 1'800'000'000 is eight hours into one and becomes
    // 1'799'971'200. The letters of the loop and the one refused then share a day, and adding kDay
    // reaches the start of the next.
    now = now / kDay * kDay;
    for (int number = 0; number < kLettersPerDay; ++number)
        ASSERT_EQ(letter("letter").error(), 0) << number;
    const World before = realm.world;
    EXPECT_NE(letter("one more").error(), 0);
    EXPECT_TRUE(realm.world == before);
    now += kDay;
    EXPECT_EQ(letter("the next day").error(), 0);
}

TEST_F(RealmGrowth, ALetterIsTextWithinTheGamesLengths) {
    // Bytes of 0x80 only continue a UTF-8 character, so a count of first bytes finds none in
    // 30'000 of them. A limit on letters alone would let them through.
    const std::string continuations(30'000, '\x80'); // counts as no letters at all
    // Each entry breaks one limit: no title, a title of 41 where 40 is the most, a text of 501
    // where 500 is, then bytes that escape a count of letters. The x before the last makes it
    // count as one letter, so that it is not refused as empty.
    const std::pair<std::string, std::string> refused[] = {
        {"", "text"},
        {std::string(41, 't'), "text"},
        {"title", std::string(501, 'x')},
        {continuations, "text"},
        {"title", "x" + continuations},
    };
    for (const auto& [title, text] : refused)
        EXPECT_NE(letter(title, text).error(), 0) << title.size() << ' ' << text.size();
    EXPECT_THAT(lettersOf(reader.kingdom()), testing::IsEmpty());
    // Exactly at both limits, to show that the refusals begin one letter later.
    EXPECT_EQ(letter(std::string(40, 't'), std::string(500, 'x')).error(), 0);
}

TEST_F(RealmGrowth, ALetterReachesItsReaderWithoutControlCharacters) {
    // The length of 20 is given because the text holds a zero byte, at which a plain literal would
    // end. The escape and zero bytes are dropped, while the printable "[2J" after the escape
    // stays.
    ASSERT_EQ(letter("Iron\r\n", std::string("Shall\x1b[2J we\0 trade?", 20)).error(), 0);
    EXPECT_NE(letter("\x07\x07").error(), 0) << "a title of nothing but controls";
    // Looked up after the refused letter, since a refusal may put the world back and leave an
    // older reference stale.
    const Mail& kept = reader.kingdom().mail.back();
    EXPECT_EQ(kept.title, "Iron");
    EXPECT_EQ(*kept.text, "Shall[2J we trade?");
}

TEST_F(RealmGrowth, ABattleReportsTitleKeepsNamesToTheGamesLength) {
    const std::string huge(30'000, 'n');
    // All four names are far too long. Cut to 64 letters each they come to 256 bytes, which leaves
    // room below 400 for whatever else the title holds.
    const SFSArray brief{Int(0), Utf(huge), Long(1), Utf(huge), Long(reader.kingdomId), Utf(huge), Long(2), Utf(huge)};
    deliverBattle(realm.world, &writer.kingdom(), &reader.kingdom(),
                  {.time = mailTime(now), .report = SFSArray{Nested(brief)}});
    for (Kingdom* kingdom : {&writer.kingdom(), &reader.kingdom()}) {
        ASSERT_FALSE(kingdom->mail.empty());
        const std::string& title = kingdom->mail.back().title;
        EXPECT_LT(title.size(), 400U);
        EXPECT_THAT(title, testing::StartsWith(std::string(64, 'n') + '|'));
    }
}

TEST_F(RealmGrowth, AnAddressOpensSoManyAccountsAnHourAndTheRealmSoManyAMinute) {
    constexpr int kPerHour = 60;
    Session session{.address = "192.0.2.7"};
    const auto newAccount = [&](int number) {
        session.account.clear(); // a connection of its own each
        // Serves only to build the entry body; the request goes to the realm with the session
        // above, whose address the test chooses.
        Client client(realm, "device-from-afar-" + std::to_string(number));
        const SFSObject request{{"body", client.entryBody("undef", 8)}};
        return Reply{SFSObject::newFromBinaryData(realm.answer(session, "new.entry.j", request.toBinary().bytes()))};
    };
    const std::size_t accounts = realm.world.accounts.size();
    for (int number = 0; number < kPerHour; ++number)
        ASSERT_EQ(newAccount(number).error(), 0) << number;
    // The 61st within the hour is refused, and the count below shows that it left no account
    // behind.
    EXPECT_NE(newAccount(kPerHour).error(), 0);
    EXPECT_EQ(realm.world.accounts.size(), accounts + kPerHour);
    session.address = "192.0.2.8";
    EXPECT_EQ(newAccount(kPerHour + 1).error(), 0) << "another address counts on its own";
    session.address = "192.0.2.7";
    now += 3600;
    EXPECT_EQ(newAccount(kPerHour + 2).error(), 0) << "and the next hour";

    // On the loopback every player has the same address: one client that opened an hour's accounts left none for
    // anyone else. Only the realm's rate holds there, for a minute.
    session.address = "127.0.0.1";
    // High enough that an hour's worth from one address, 60, does not use up the realm's minute.
    realm.options.newAccountsPerMinute = 2 * kPerHour;
    for (int number = 0; number < kPerHour; ++number)
        ASSERT_EQ(newAccount(100 + number).error(), 0) << number;
    EXPECT_EQ(newAccount(200).error(), 0) << "a newcomer after one client's hour";
    for (int number = 0; number < kPerHour - 1; ++number)
        newAccount(300 + number);
    EXPECT_NE(newAccount(400).error(), 0) << "the realm's minute";
    now += 60;
    EXPECT_EQ(newAccount(401).error(), 0) << "and the next minute";

    session.address = "127.0.0.1";
    // The last success left its account in the session. The request below is built by hand because
    // newAccount would clear it, and the new minute has room, so the realm's rate is not what
    // refuses it.
    ASSERT_FALSE(session.account.empty());
    Client client(realm, "device-on-a-used-connection");
    const SFSObject request{{"body", client.entryBody("undef", 8)}};
    EXPECT_NE(
        Reply{SFSObject::newFromBinaryData(realm.answer(session, "new.entry.j", request.toBinary().bytes()))}.error(),
        0)
        << "a connection opens one account";
}

// Each address of its own that asks is counted for an hour; a flood of them, opening accounts or refused for the
// realm's pace, is remembered only while it bounds something.
TEST_F(RealmGrowth, AnAddressIsForgottenOnceItsHourHasPassed) {
    constexpr int kAddresses = 300;
    constexpr int kPerMinute = 100;
    realm.options.newAccountsPerMinute = kPerMinute;
    const auto newAccount = [&](int number) {
        // An address and a session for each number, so that neither the limit of an address nor a
        // used connection refuses any, and just the realm's pace does.
        Session session{.address = "2001:db8::" + std::to_string(number)};
        Client client(realm, "device-of-a-flood-" + std::to_string(number));
        const SFSObject request{{"body", client.entryBody("undef", 8)}};
        return Reply{SFSObject::newFromBinaryData(realm.answer(session, "new.entry.j", request.toBinary().bytes()))};
    };
    int opened = 0;
    for (int number = 0; number < kAddresses; ++number)
        opened += newAccount(number).error() == 0 ? 1 : 0;
    EXPECT_EQ(opened, kPerMinute);
    // Past the minute, so the pace allows more, but within the hour of the first hundred.
    now += 1800;
    EXPECT_EQ(newAccount(kAddresses).error(), 0);
    // 100 from the flood and the one just opened make 101; the 200 refused have left no entry.
    EXPECT_EQ(realm.newAccounts.size(), kPerMinute + 1U) << "those that opened one, within their hour";
    now += 1800;
    EXPECT_EQ(newAccount(kAddresses + 1).error(), 0);
    // An hour after the flood its 100 entries are gone. The address of half an hour ago and the
    // one just added remain.
    EXPECT_EQ(realm.newAccounts.size(), 2U) << "the hour of the first has passed";
}

// A world whose last id fell behind its accounts once named a new device like an old account, which it then ruled.
TEST_F(RealmGrowth, ANewAccountNeverTakesAnExistingName) {
    const int jewels = writer.kingdom().jewels;
    // Moves the last id back below those already in use, so that counting on from it would meet
    // the ids of the writer and the reader.
    realm.world.lastId = kLastComputerRunId;
    Client newcomer(realm, "device-of-the-newcomer-7");
    newcomer.logIn();
    EXPECT_NE(newcomer.account, writer.account);
    EXPECT_NE(newcomer.account, reader.account);
    EXPECT_NE(newcomer.kingdomId, writer.kingdomId);
    EXPECT_EQ(writer.kingdom().jewels, jewels);
    EXPECT_EQ(findBy(realm.world.accounts, &Account::name, writer.account)->kingdoms.size(), 1U);
}

TEST_F(RealmGrowth, AReloadedWorldHandsOutIdsAboveAllItHolds) {
    // The process id keeps test runs at the same time from writing to one file.
    const auto file = std::filesystem::path(testing::TempDir()) / ("growth-" + std::to_string(::getpid()) + ".save");
    std::filesystem::remove(file);
    // A copy, so that the realm of the fixture keeps its own last id.
    World world = realm.world;
    world.lastId = kLastComputerRunId;
    ASSERT_TRUE(saveWorld(file, world));
    // The file holds the low last id, so loading has to raise it above the ids found in the world;
    // a hero's id, deep inside a city, stands for them.
    EXPECT_GT(loadWorld(file).lastId, reader.kingdom().cities.front().heroes.front().id);
    std::filesystem::remove(file);
}

// A busy world gives millions of ids, three for each battle. Once it had given as many as the seeded world's start
// from, a newcomer's city took a rival's id, a founded alliance that of a rivals' alliance, and the next ids those of
// the rivals' cities and heroes and of the sellers' lots.
TEST_F(RealmGrowth, IdsOfABusyWorldPassTheSeededWorldsBy) {
    // Every id collected here was there before the newcomers come; none of them may be given
    // again.
    std::set<Id> seeded;
    for (const Kingdom& rival : realm.world.rivals) {
        seeded.insert(rival.id);
        for (const City& city : rival.cities) {
            seeded.insert(city.id);
            for (const Hero& hero : city.heroes)
                seeded.insert(hero.id);
        }
    }
    for (const Offer& offer : realm.world.market.offers)
        seeded.insert(offer.id);
    for (const Alliance& alliance : realm.world.allianceBook.alliances)
        seeded.insert(alliance.id);
    // Where each seeded range begins: rivals, market offers and alliances.
    const Id firsts[] = {realm.world.rivals.front().id, realm.world.market.offers.front().id,
                         realm.world.allianceBook.alliances.front().id};
    int number = 0;
    for (const Id first : firsts) {
        // Two below the range: were it to begin at 1000, counting up by one from 998 would give
        // 999 and then 1000, which is taken. A newcomer needs several ids, so a plain count would
        // surely run into it.
        realm.world.lastId = first - 2;
        Client newcomer(realm, "device-of-a-late-newcomer-" + std::to_string(++number));
        newcomer.logIn();
        std::vector<Id> given{newcomer.kingdomId};
        for (const City& city : newcomer.kingdom().cities) {
            given.push_back(city.id);
            for (const Hero& hero : city.heroes)
                given.push_back(hero.id);
            for (const Piece& piece : city.equipment)
                given.push_back(piece.id);
        }
        newcomer.city().resources[resource::Gold] = realm.tables.setting(108);
        const Reply founded = newcomer.send(
            "guild.create", {Long(newcomer.kingdomId), Utf("Late Oath " + std::to_string(number)), Utf("")});
        ASSERT_EQ(founded.error(), 0);
        // The founded alliance's id comes from the same count, so it is checked with the rest.
        given.push_back(founded.body().getRow(0).getLong(0));
        for (const Id id : given)
            EXPECT_FALSE(seeded.contains(id)) << id << ", given after " << first - 2;
        // A newcomer must not be taken for a rival, nor his alliance for one of theirs, even with
        // ids given so near to theirs.
        EXPECT_FALSE(isRival(realm.world, newcomer.kingdomId));
        EXPECT_TRUE(isPlayersAlliance(*allianceOf(std::as_const(realm.world), newcomer.kingdomId)));
    }
}

TEST(RealmNotice, IsNoLongerThanALetter) {
    // One byte over the limit of 500, and a length that no signed 16-bit number holds.
    for (const std::size_t bytes : {std::size_t{501}, std::size_t{32'768}}) {
        Options options = realmOptions();
        options.notice = std::string(bytes, 'n');
        // The constructor itself throws, so a realm with such a notice does not start at all.
        EXPECT_THROW(Realm{options}, std::invalid_argument) << bytes;
    }
    Options options = realmOptions();
    options.notice = std::string(500, 'n');
    EXPECT_NO_THROW(Realm{options});
}

} // namespace
