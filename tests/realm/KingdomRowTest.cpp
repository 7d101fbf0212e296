// A kingdom's row: its lists of like records kept as tables, each field's name once, its numbers as small as they are;
// a row that an older realm wrote, every record by its names, reads as it did.
#include "tests/realm/Client.h"

#include "realm/state/RecordForm.h"
#include "realm/state/RowBody.h"
#include "realm/state/SaveFile.h"
#include "realm/state/Secrets.h"
#include "realm/state/SetAside.h"
#include "realm/state/Store.h"
#include "realm/world/Alliances.h"
#include "wire/Base64.h"

#include <gmock/gmock.h>

#include <sqlite3.h>

#include <functional>

namespace {

using namespace realm;
namespace fs = std::filesystem;

// The kingdom of the older row below, as its record.
Kingdom olderKingdom() {
    Kingdom kingdom{.id = 7, .name = "Old Realm", .jewels = 40};
    City& city = kingdom.cities.emplace_back(City{.id = 8, .name = "Ash"});
    city.resources = {{1, 500}, {2, 70'000}};
    city.buildings.push_back({.id = 1, .type = 3, .level = 2, .x = 20, .y = 21});
    city.buildings.push_back({.id = 2,
                              .type = 5,
                              .level = 1,
                              .x = 24,
                              .y = 21,
                              .busy = true,
                              .jobStart = 1'800'000'000,
                              .jobEnd = 1'800'000'600,
                              .helper = 9,
                              .helperName = "Ally"});
    return kingdom;
}

// Its row as the realm wrote every kingdom's before, each record a name to each value, each number in eight bytes.
const char* const kOlderRow =
    "EgAsAAlhbGx5R2lmdHMRAAAACmF0dGVuZGFuY2USAAUABmNsYWltcwUAAAAAAAAAAAAHbGFzdERheQUAAAAAAAAAAAAFbW9udGgF"
    "AAAAAAAAAAAABXJvbGxzEQAAAAZzdGFtcHMFAAAAAAAAAAAAD2NoYXB0ZXJTY291dHNUbwUAAAAAAAAAAAAGY2l0aWVzEQABEgAd"
    "AAVidWZmcxEAAAAJYnVpbGRpbmdzEQACEgANAARidXN5BQAAAAAAAAAAAAdmbGlwcGVkBQAAAAAAAAAAAAZoZWxwZXIF////////"
    "//8ACmhlbHBlck5hbWUIAAAAAmlkBQAAAAAAAAABAAZqb2JFbmQFAAAAAAAAAAAACGpvYlN0YXJ0BQAAAAAAAAAAAAVsZXZlbAUA"
    "AAAAAAAAAgAOcHJvZHVjaW5nU2luY2UFAAAAAAAAAAAABHNpemUFAAAAAAAAAAEABHR5cGUFAAAAAAAAAAMAAXgFAAAAAAAAABQA"
    "AXkFAAAAAAAAABUSAA0ABGJ1c3kFAAAAAAAAAAEAB2ZsaXBwZWQFAAAAAAAAAAAABmhlbHBlcgUAAAAAAAAACQAKaGVscGVyTmFt"
    "ZQgABEFsbHkAAmlkBQAAAAAAAAACAAZqb2JFbmQFAAAAAGtJ1FgACGpvYlN0YXJ0BQAAAABrSdIAAAVsZXZlbAUAAAAAAAAAAQAO"
    "cHJvZHVjaW5nU2luY2UFAAAAAAAAAAAABHNpemUFAAAAAAAAAAEABHR5cGUFAAAAAAAAAAUAAXgFAAAAAAAAABgAAXkFAAAAAAAA"
    "ABUACWVxdWlwbWVudBEAAAARZXF1aXBtZW50Q2FwYWNpdHkFAAAAAAAAABQACWV4cGFuc2lvbgUAAAAAAAAAAQAQZXhwbG9yZWRE"
    "dW5nZW9ucxEAAAAOZXh0cmFIZXJvU2xvdHMFAAAAAAAAAAAADGZhY3RvcnlTbG90cxEAAAAGaGVyb2VzEQAAAAJpZAUAAAAAAAAA"
    "CAAOaW5zdGFsbGVkVHJhcHMRAAAABGxhbmQSAAUACWFyZWFMZXZlbAUAAAAAAAAAAAAHY2xlYXJlZAUAAAAAAAAAAAAGY291bnRz"
    "EQAAAApyZWdlblNpbmNlBQAAAAAAAAAAAAVzdGFnZQUAAAAAAAAAUAALbWFnaWNGbHllcnMSAAMABWNvdW50BQAAAAAAAAAAAAVs"
    "ZXZlbAUAAAAAAAAAAAALc29sZGllclR5cGUFAAAAAAAAAP8ABG5hbWUIAANBc2gADm5leHRCdWlsZGluZ0lkBQAAAAAAAAABAA5w"
    "cm90ZWN0ZWRVbnRpbAUAAAAAAAAAAAAQcmVjcnVpdEhvdXJzRnJvbQUAAAAAAAAAAAANcmVjcnVpdFJlc2V0cwUAAAAAAAAAAAAI"
    "cmVjcnVpdHMRAAAADXJlY3J1aXRzU2luY2UFAAAAAAAAAAAAB3JlbmFtZWQFAAAAAAAAAAAACXJlc291cmNlcxEAAhEAAgQAAAAB"
    "BAAAAfQRAAIEAAAAAgQAARFwAAVzYWxlcxIABAAJZXF1aXBtZW50EQAAAA5lcXVpcG1lbnRTbG90cwUAAAAAAAAAAgANcmVzb3Vy"
    "Y2VTbG90cwUAAAAAAAAAAgAJcmVzb3VyY2VzEQAAAAZzY291dHMSAAIACGFzc2lnbmVkBQAAAAAAAAAAAAhjYXBhY2l0eQUAAAAA"
    "AAAAAAAIc29sZGllcnMRAAAACXRyYWluaW5ncxEAAAAEdHlwZQUAAAAAAAAAAAAUdW5sb2NrZWRNYW5hZ2VyU2xvdHMRAAAAB3dv"
    "dW5kZWQRAAAADGNvbXBldGl0aW9ucxEAAAAEZmxhZwX//////////gAHZm91bmRlZAUAAAAAAAAAAAAHaGVscERheQUAAAAAAAAA"
    "AAAJaGVscHNMZWZ0BQAAAAAAAAAAAAJpZAUAAAAAAAAABwAPaW5GaXJzdFR1dG9yaWFsBQAAAAAAAAAAAAlpdGVtU2xvdHMRAAAA"
    "BWl0ZW1zEQAAAAZqZXdlbHMFAAAAAAAAACgACmxhc3RQbGF5ZWQFAAAAAAAAAAAADGxlZnRBbGxpYW5jZQUAAAAAAAAAAAAJbGV0"
    "dGVyRGF5BQAAAAAAAAAAAAxsZXR0ZXJzVG9kYXkFAAAAAAAAAAAABG5hbWUIAAlPbGQgUmVhbG0AD25vdGljZURlbGl2ZXJlZAgA"
    "AAANcHJlbWl1bVBvaW50cwUAAAAAAAAAAAAPcHJlbWl1bVJlY3J1aXRzEQAAABRwcmVtaXVtUmVjcnVpdHNTaW5jZQUAAAAAAAAA"
    "AAAKcHJlc2VudERheQUAAAAAAAAAAAAIcHJlc2VudHMRAAAADHByZXNlbnRzTGVmdAUAAAAAAAAAAAAOcHJlc2VudHNTZWVkZWQF"
    "AAAAAAAAAAAABnF1ZXN0cxIABgAIYWNoaWV2ZWQRAAAABWRhaWx5EQAAAA1kYWlseVJld2FyZGVkEQAAAANkYXkFAAAAAAAAAAAA"
    "BmV2ZW50cxEAAAAIcmV3YXJkZWQRAAAAB3JlbmFtZWQFAAAAAAAAAAAABnJlbnRhbBIABAAGY2l0eUlkBf//////////AANlbmQF"
    "AAAAAAAAAAAABmhlcm9JZAX//////////wAFc3RhcnQFAAAAAAAAAAAACHJlc2VhcmNoEQAAAA1yaXZhbHNBbnN3ZXJzEQAAAAlz"
    "aXh0aExhbmQRAAAABnNvY2lhbBIABgAJYWNjb3VudElkBf//////////AAdnaWZ0RGF5BQAAAAAAAAAAAAVnaWZ0cxEAAAAOcmV3"
    "YXJkZWRTaGFyZXMRAAAACHNoYXJlRGF5BQAAAAAAAAAAAAtzaGFyZXNUb2RheQUAAAAAAAAAAAAJc3BlY2lhbHR5BQAAAAAAAAD/"
    "AAt0YXJnZXREcmF3cwUAAAAAAAAAAAAMdGFyZ2V0c1Nob3duEQAAAAh0cmFkZURheQUAAAAAAAAAAAALdHJhZGVzVG9kYXkFAAAA"
    "AAAAAAAABXRyYXBzEgACAAVnaXZlbgUAAAAAAAAAAAAIcmVjZWl2ZWQRAAAACXR1dG9yaWFscxEAAAAEdHlwZQUAAAAAAAAA/wAJ"
    "d2FyTWVkYWxzBQAAAAAAAAAAAAR6b25lBQAAAAAAAAAA";

Bytes underItsDigest(std::span<const std::uint8_t> wire) {
    const std::string digest = digestOf(wire);
    Bytes body(digest.begin(), digest.end());
    body.insert(body.end(), wire.begin(), wire.end());
    return body;
}

std::size_t timesHeld(std::span<const std::uint8_t> bytes, std::string_view text) {
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t times = 0;
    for (std::size_t at = all.find(text); at != std::string_view::npos; at = all.find(text, at + 1))
        ++times;
    return times;
}

// The bodies of the save's kingdoms, by id.
std::map<Id, Bytes> kingdomBodies(const fs::path& save) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT id, body FROM kingdoms", -1, &select, nullptr), SQLITE_OK);
    std::map<Id, Bytes> bodies;
    while (sqlite3_step(select) == SQLITE_ROW) {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(select, 1));
        bodies[sqlite3_column_int64(select, 0)] = Bytes(bytes, bytes + sqlite3_column_bytes(select, 1));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return bodies;
}

void putKingdomBody(const fs::path& save, Id id, const Bytes& body) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* update = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE kingdoms SET body = ? WHERE id = ?", -1, &update, nullptr), SQLITE_OK);
    sqlite3_bind_blob(update, 1, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(update, 2, id);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    sqlite3_finalize(update);
    sqlite3_close(db);
}

// The save of a realm that a new player signed in to, closed; the player's kingdom.
Id savedNewKingdom(const fs::path& save) {
    Realm realm(realmOptions(save));
    Client player(realm);
    player.logIn();
    return player.kingdomId;
}

TEST(RealmKingdomRow, ARowThatAnOlderRealmWroteReadsAsItDid) {
    const Bytes older = underItsDigest(NewBase64Decode(kOlderRow));
    Kingdom expected = olderKingdom();
    Kingdom read = store::recordOf<Kingdom>(older, "7");
    EXPECT_TRUE(read == expected);
    EXPECT_EQ(fingerprintOf(read), fingerprintOf(expected));

    // Written again, it takes the compact form, and reads back as the same record.
    const Bytes again = store::bodyOf(read).first;
    EXPECT_LT(again.size(), older.size());
    EXPECT_EQ(timesHeld(again, "helperName"), 1U);
    EXPECT_TRUE(store::recordOf<Kingdom>(again, "7") == expected);
}

// A new kingdom's row was some 16 KB, three quarters of it its sixty buildings, each naming its thirteen fields.
TEST(RealmKingdomRow, NamesEachFieldOfItsBuildingsOnce) {
    const fs::path save = freshTestFolder() / "realm.save";
    Realm realm(realmOptions(save));
    Client player(realm);
    player.logIn();
    ASSERT_GE(player.city().buildings.size(), 50U);
    const Bytes body = kingdomBodies(save).at(player.kingdomId);
    EXPECT_EQ(timesHeld(body, "producingSince"), 1U);
    const std::size_t named = toWire(player.kingdom(), Form::Row).object()->toBinary().bytes().size();
    EXPECT_LT(body.size() * 3, named) << body.size() << " bytes where the named form takes " << named;
    EXPECT_TRUE(store::recordOf<Kingdom>(body, std::to_string(player.kingdomId)) == store::ownRowOf(player.kingdom()));
}

// The compact form of the older row's kingdom, with numbers of every width, as the realm writes it.
const char* const kCompactRow =
    "EgAtAAlhbGx5R2lmdHMRAAAACmF0dGVuZGFuY2USAAUABmNsYWltcwIAAAdsYXN0RGF5AgAABW1vbnRoAgAABXJvbGxzEQAAAAZz"
    "dGFtcHMCAAAPY2hhcHRlclNjb3V0c1RvAgAABmNpdGllcxEAAhEAHQgAAmlkCAAEbmFtZQgABHR5cGUIAAlleHBhbnNpb24IAA5u"
    "ZXh0QnVpbGRpbmdJZAgACXJlc291cmNlcwgACHNvbGRpZXJzCAAHd291bmRlZAgAFHVubG9ja2VkTWFuYWdlclNsb3RzCAAOZXh0"
    "cmFIZXJvU2xvdHMIABFlcXVpcG1lbnRDYXBhY2l0eQgACWJ1aWxkaW5ncwgABmhlcm9lcwgACXRyYWluaW5ncwgADGZhY3RvcnlT"
    "bG90cwgACWVxdWlwbWVudAgABnNjb3V0cwgAC21hZ2ljRmx5ZXJzCAAOaW5zdGFsbGVkVHJhcHMIAAVidWZmcwgADnByb3RlY3Rl"
    "ZFVudGlsCAAIcmVjcnVpdHMIAA1yZWNydWl0c1NpbmNlCAANcmVjcnVpdFJlc2V0cwgAEHJlY3J1aXRIb3Vyc0Zyb20IAARsYW5k"
    "CAAFc2FsZXMIAAdyZW5hbWVkCAAQZXhwbG9yZWREdW5nZW9ucxEAHQIICAADQXNoAgACAQIBEQACEQACAgEDAfQRAAICAgQAARFw"
    "EQAAEQAAEQAAAgACFBEAAxEADQgAAmlkCAAEdHlwZQgABWxldmVsCAABeAgAAXkIAARzaXplCAAHZmxpcHBlZAgABGJ1c3kIAAhq"
    "b2JTdGFydAgABmpvYkVuZAgADnByb2R1Y2luZ1NpbmNlCAAGaGVscGVyCAAKaGVscGVyTmFtZREADQIBAgMCAgIUAhUCAQIAAgAC"
    "AAIABP/+7pAD//8IAAARAA0CAgIFAgECGAIVAgECAAIBBGtJ0gAEa0nUWAIAAgkIAARBbGx5EQAAEQAAEQAAEQAAEgACAAhhc3Np"
    "Z25lZAIAAAhjYXBhY2l0eQIAEgADAAVjb3VudAIAAAVsZXZlbAIAAAtzb2xkaWVyVHlwZQL/EQAAEQAAAgARAAACAAIAAgASAAUA"
    "CWFyZWFMZXZlbAIAAAdjbGVhcmVkAgAABmNvdW50cxEAAAAKcmVnZW5TaW5jZQIAAAVzdGFnZQJQEgAEAAllcXVpcG1lbnQRAAAA"
    "DmVxdWlwbWVudFNsb3RzAgIADXJlc291cmNlU2xvdHMCAgAJcmVzb3VyY2VzEQAAAgARAAAADGNvbXBldGl0aW9ucxEAAAAEZmxh"
    "ZwP//gAHZm91bmRlZAIAAAdoZWxwRGF5AgAACWhlbHBzTGVmdAIAAAJpZAIHAA9pbkZpcnN0VHV0b3JpYWwCAAAJaXRlbVNsb3Rz"
    "EQAAAAVpdGVtcxEAAAAGamV3ZWxzAigACmxhc3RQbGF5ZWQFAAAAASoF8gAADGxlZnRBbGxpYW5jZQIAAAlsZXR0ZXJEYXkCAAAM"
    "bGV0dGVyc1RvZGF5AgAABG5hbWUIAAlPbGQgUmVhbG0AD25vdGljZURlbGl2ZXJlZAgAAAANcHJlbWl1bVBvaW50cwIAAA9wcmVt"
    "aXVtUmVjcnVpdHMRAAAAFHByZW1pdW1SZWNydWl0c1NpbmNlAgAACnByZXNlbnREYXkCAAAIcHJlc2VudHMRAAAADHByZXNlbnRz"
    "TGVmdAIAAA5wcmVzZW50c1NlZWRlZAIAAAZxdWVzdHMSAAYACGFjaGlldmVkEQAAAAVkYWlseREAAAANZGFpbHlSZXdhcmRlZBEA"
    "AAADZGF5AgAABmV2ZW50cxEAAAAIcmV3YXJkZWQRAAAAB3JlbmFtZWQCAAAGcmVudGFsEgAEAAZjaXR5SWQD//8AA2VuZAIAAAZo"
    "ZXJvSWQD//8ABXN0YXJ0AgAACHJlc2VhcmNoEQAAAAVyaXZhbBIAAgAKcml2YWxDbGFzcwP//wAGc2VlbkF0AgAADXJpdmFsc0Fu"
    "c3dlcnMRAAAACXNpeHRoTGFuZBEAAAAGc29jaWFsEgAGAAlhY2NvdW50SWQD//8AB2dpZnREYXkCAAAFZ2lmdHMRAAAADnJld2Fy"
    "ZGVkU2hhcmVzEQAAAAhzaGFyZURheQIAAAtzaGFyZXNUb2RheQIAAAlzcGVjaWFsdHkC/wALdGFyZ2V0RHJhd3MCAAAMdGFyZ2V0"
    "c1Nob3duEQAAAAh0cmFkZURheQIAAAt0cmFkZXNUb2RheQIAAAV0cmFwcxIAAgAFZ2l2ZW4CAAAIcmVjZWl2ZWQRAAAACXR1dG9y"
    "aWFscxEAAAAEdHlwZQL/AAl3YXJNZWRhbHMCAAAEem9uZQIA";

Kingdom ofEveryWidth() {
    Kingdom kingdom = olderKingdom();
    kingdom.lastPlayed = 5'000'000'000;                            // eight bytes
    kingdom.cities.at(0).buildings.at(0).producingSince = -70'000; // four
    return kingdom;
}

// A row is written byte for byte as the realm has written it since the compact form came, so that its digest and a
// save's rows stay as they were; and read back as its record.
TEST(RealmKingdomRow, ARowIsWrittenByteForByteAsItWas) {
    Kingdom kingdom = ofEveryWidth();
    WireWriter writer(RowForm::Compact);
    writer.write(kingdom);
    const Bytes expected = NewBase64Decode(kCompactRow);
    EXPECT_TRUE(std::ranges::equal(writer.bytes(), expected)) << base64Encode(writer.bytes());
    const std::optional<Kingdom> read = WireReader::readExactly<Kingdom>(expected);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == kingdom);
}

// A row's body is the digest of its form as text, then the form: a kingdom's under the compact form's key, a mail's
// plain; and a body is found to hold its digest by the same text.
TEST(RealmKingdomRow, ARowsBodyIsItsFormUnderTheDigestOfIt) {
    Kingdom kingdom = ofEveryWidth();
    Mail mail{.id = 9, .title = "a|b", .report = SFSArray{Int(1), Utf("report")}};
    const auto check = [](auto& record, const std::string& key) {
        using Record = std::remove_reference_t<decltype(record)>;
        const Bytes body = store::bodyOf(record).first;
        ASSERT_GT(body.size(), kDigestLength);
        const std::span<const std::uint8_t> wire = std::span<const std::uint8_t>(body).subspan(kDigestLength);
        const std::string digest =
            std::is_same_v<Record, Kingdom> ? digestOf(wire, store::kCompactRowKey) : digestOf(wire);
        EXPECT_EQ(std::string(body.begin(), body.begin() + kDigestLength), digest) << key;
        EXPECT_TRUE(store::recordOf<Record>(body, key) == record) << key;
        Bytes changed = body;
        changed[kDigestLength / 2] ^= 1;
        EXPECT_THROW(store::recordOf<Record>(changed, key), store::DamagedRow) << key;
    };
    check(kingdom, std::to_string(kingdom.id));
    check(mail, "9");
}

// A row cut short anywhere, in a table's line as between its records, reads as none: the reader takes a line's
// numbers without a look at the end of the bytes at each only where the bytes hold the line at its widest.
TEST(RealmKingdomRow, ARowCutShortAnywhereReadsAsNone) {
    Realm realm(realmOptions());
    Client player(realm);
    player.logIn();
    Kingdom kingdom = store::ownRowOf(player.kingdom());
    kingdom.cities.at(0).buildings.back().helperName = "Ally";
    WireWriter writer(RowForm::Compact);
    writer.write(kingdom);
    const std::span<const std::uint8_t> wire = writer.bytes();
    ASSERT_TRUE(WireReader::read<Kingdom>(wire));
    std::size_t read = 0;
    for (std::size_t size = 0; size < wire.size(); ++size)
        read += WireReader::read<Kingdom>(wire.first(size)) ? 1 : 0;
    EXPECT_EQ(read, 0U);
}

// A record's fields, listed by its fields(), and how many times they were.
struct Listed {
    static inline int listings = 0;
    int number = 0;
    std::string text;
    void fields(auto& field) {
        ++listings;
        field("number", number);
        field("text", text);
    }
    bool operator==(const Listed&) const = default;
};
struct ListOfListed {
    std::vector<Listed> records;
    void fields(auto& field) { field("records", records); }
};

// A row's writer and reader list a kind of record's fields once, not at each record of a named list: each listing
// took in every field of the record, and a kingdom's row holds hundreds of records.
TEST(RealmKingdomRow, AKindOfRecordHasItsFieldsListedOnce) {
    ListOfListed many;
    for (int number = 0; number < 100; ++number)
        many.records.push_back({.number = number, .text = number % 2 == 0 ? "" : "odd"});
    const NSData built = toWire(many, Form::Row).object()->toBinary();
    const int before = Listed::listings;
    WireWriter writer(RowForm::Named);
    writer.write(many);
    WireWriter again(RowForm::Named);
    again.write(many);
    const std::optional<ListOfListed> read = WireReader::read<ListOfListed>(writer.bytes());
    EXPECT_LE(Listed::listings - before, 2);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->records == many.records);
    EXPECT_TRUE(std::ranges::equal(writer.bytes(), built.bytes()));
}

// A row is read back as it is written, to see that it reads as its record, only where it holds a value that may not:
// a kingdom's numbers, texts, tables and wire lists are written in one way that reads back exactly, but for a list
// nested deeper than a reader goes, which is refused as it always was, and the row stays as it was.
TEST(RealmKingdomRow, ARowIsReadBackAsItIsWrittenOnlyWhereItMayNotReadAsItsRecord) {
    World world{.lastId = 1'000'000};
    world.accounts.push_back({.name = "player", .deviceDigest = std::string(64, 'd'), .kingdoms = {olderKingdom()}});
    const fs::path file = freshTestFolder() / "realm.db";
    fs::create_directories(file.parent_path());
    Store store(file);
    store.load();
    ASSERT_TRUE(store.commit(world, {.everything = true}));
    Kingdom& kingdom = world.accounts[0].kingdoms[0];
    SFSArray tooDeep{Int(1)};
    for (int level = 0; level < 80; ++level)
        tooDeep = SFSArray{Nested(std::move(tooDeep))};
    const auto runOf = [&]() -> SFSArray& { return kingdom.cities[0].heroes.at(0).battle.run; };
    struct Change {
        std::string what;
        std::function<void()> make;
        bool kept;
        std::uint64_t readBack;
    };
    const std::vector<Change> changes = {
        {"jewels", [&] { kingdom.jewels += 5; }, true, 0},
        {"a city's building", [&] { kingdom.cities[0].buildings[1].level = 2; }, true, 0},
        {"a hero", [&] { kingdom.cities[0].heroes.push_back({.id = 31, .name = "Wren"}); }, true, 0},
        {"a hero's battle run",
         [&] {
             runOf() = SFSArray{Int(3), Utf("run")};
         },
         true, 0},
        {"a run nested too deep", [&] { runOf() = tooDeep; }, false, 1},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const World before = world;
        change.make();
        const std::uint64_t readBefore = store::rowsReadBackSoFar;
        EXPECT_EQ(store.commit(world, {.kingdoms = {kingdom.id}}), change.kept);
        EXPECT_EQ(store::rowsReadBackSoFar - readBefore, change.readBack);
        EXPECT_TRUE(*Store::read(file) == (change.kept ? world : before));
    }
}

// A save whose kingdoms' rows, the rivals' among them, are all of the older form: the realm reads and shows it as it
// did, sets nothing aside, and writes a changed kingdom in the compact form.
TEST(RealmKingdomRow, ASaveOfOlderRowsReadsAndShowsAsItDid) {
    const fs::path save = freshTestFolder() / "realm.save";
    const Id kingdom = savedNewKingdom(save);
    const std::string lines = describeSave(save).value();
    const std::map<Id, Bytes> compact = kingdomBodies(save);
    ASSERT_GT(compact.size(), 1U);
    for (const auto& [id, body] : compact) {
        Kingdom record = store::recordOf<Kingdom>(body, std::to_string(id));
        putKingdomBody(save, id, underItsDigest(toWire(record, Form::Row).object()->toBinary().bytes()));
    }
    EXPECT_GT(timesHeld(kingdomBodies(save).at(kingdom), "producingSince"), 1U);
    EXPECT_EQ(describeSave(save), lines);
    {
        Store store(save);
        World world = store.load();
        ASSERT_NE(findKingdom(world, kingdom), nullptr);
        for (const int change : {1, -1}) {
            findKingdom(world, kingdom)->jewels += change;
            ASSERT_TRUE(store.commit(world, {.everything = true}));
        }
    }
    EXPECT_TRUE(listSetAside(save).empty());
    EXPECT_EQ(timesHeld(kingdomBodies(save).at(kingdom), "producingSince"), 1U);
    EXPECT_EQ(describeSave(save), lines);
}

// A realm from before the compact form checks each row's digest as the plain digest of its bytes, and read a compact
// row's tables as lists of empty records: a city of id 0 without its buildings or heroes, which it wrote back so at the
// ruler's next command. A compact row's digest is not that, so such a realm sets the row aside instead; the rows it
// reads as it did keep theirs, and a compact row under the plain digest, as the form was first written, still reads.
TEST(RealmKingdomRow, ARealmFromBeforeTheCompactFormFindsItsRowsDamaged) {
    const fs::path save = freshTestFolder() / "realm.save";
    const Id kingdom = savedNewKingdom(save);
    const std::map<Id, Bytes> bodies = kingdomBodies(save);
    ASSERT_GT(bodies.size(), 1U);
    for (const auto& [id, body] : bodies)
        EXPECT_NE(body, underItsDigest(std::span(body).subspan(kDigestLength))) << "kingdom " << id;
    const std::optional<World> world = Store::read(save);
    ASSERT_TRUE(world);
    Account first = world->accounts.front();
    const Bytes account = store::bodyOf(first).first;
    EXPECT_EQ(account, underItsDigest(std::span(account).subspan(kDigestLength))) << "an account's row";

    putKingdomBody(save, kingdom, underItsDigest(std::span(bodies.at(kingdom)).subspan(kDigestLength)));
    const std::optional<World> firstWritten = Store::read(save);
    ASSERT_TRUE(firstWritten);
    EXPECT_TRUE(*findKingdom(*firstWritten, kingdom) == *findKingdom(*world, kingdom));
}

// A damaged row of the compact form is refused as one of the named form is, and says why.
TEST(RealmKingdomRow, ADamagedRowIsRefusedAndSaysWhy) {
    Realm realm(realmOptions());
    Client player(realm);
    player.logIn();
    const std::string key = std::to_string(player.kingdomId);
    const Bytes body = store::bodyOf(player.kingdom()).first;
    const std::span<const std::uint8_t> wire = std::span(body).subspan(kDigestLength);
    const std::string_view text(reinterpret_cast<const char*>(wire.data()), wire.size());
    const std::size_t names = text.find("producingSince");
    ASSERT_NE(names, std::string_view::npos);
    const std::size_t last = text.rfind("zone") - 2; // the last field's name, after its length
    const auto cutAt = [&](std::size_t at) { return underItsDigest(wire.first(at)); };
    Bytes spoilt = body;
    spoilt[0] = 'x';
    const struct {
        const char* what;
        Bytes body;
        std::string key;
        std::string why;
    } damaged[] = {
        {"cut within its buildings", cutAt(names + 400), key, "its form ends early, without "},
        {"cut within the names of its buildings' fields", cutAt(names + 4), key, "its form ends early, without "},
        {"cut before its last field", cutAt(last), key, "its form ends early, without zone"},
        {"under a digest it does not match", spoilt, key, "its row does not match its digest"},
        {"the row of another kingdom", body, "1", "it is the record of " + key + ", not of its row's 1"},
    };
    for (const auto& [what, row, of, why] : damaged) {
        try {
            store::recordOf<Kingdom>(row, of);
            ADD_FAILURE() << what << " was read";
        } catch (const store::DamagedRow& refused) {
            EXPECT_THAT(refused.why, testing::HasSubstr(why)) << what;
        }
    }
}

// A compact row written by a realm whose buildings had other fields, one fewer and one more, reads through its values:
// the field it lacks keeps its default, the one no longer kept is passed by, and the rest read as they were.
TEST(RealmKingdomRow, ARowOfOtherFieldsReadsThroughItsTables) {
    Realm realm(realmOptions());
    Client player(realm);
    player.logIn();
    Kingdom kingdom = store::ownRowOf(player.kingdom());
    const Bytes body = store::bodyOf(kingdom).first;
    SFSObject form = SFSObject::newFromBinaryData(std::span(body).subspan(kDigestLength));
    SFSArray& cities = *form.getData("cities")->array();
    const SFSArray& cityFields = *cities.at(0).array();
    int column = 0;
    while (cityFields.at(column).text() != "buildings")
        ++column;
    SFSArray& buildings = *cities.getWrappedElementAt(1)->array()->getWrappedElementAt(column)->array();
    const SFSArray& names = *buildings.at(0).array();
    int level = 0;
    while (names.at(level).text() != "level")
        ++level;
    for (int line = 0; line < buildings.size(); ++line) {
        SFSArray& values = *buildings.getWrappedElementAt(line)->array();
        values.removeElementAt(level);
        values.add(line == 0 ? Utf("gone") : Byte(1));
    }
    const NSData other = form.toBinary();

    Kingdom read = store::recordOf<Kingdom>(underItsDigest(other.bytes()), std::to_string(kingdom.id));
    std::vector<Building>& readBuildings = read.cities.at(0).buildings;
    ASSERT_EQ(readBuildings.size(), kingdom.cities.at(0).buildings.size());
    for (std::size_t at = 0; at < readBuildings.size(); ++at) {
        EXPECT_EQ(readBuildings[at].level, 0) << at;
        readBuildings[at].level = kingdom.cities.at(0).buildings[at].level;
    }
    EXPECT_TRUE(read == kingdom);
}

// A table of thousands of columns and lines, as a damaged row might hold: each line looked through every column for
// each field, some three billion comparisons.
TEST(RealmKingdomRow, ATableOfManyColumnsIsReadInTheTimeOfItsValues) {
    constexpr int kMany = 10'000;
    SFSArray names;
    for (int column = 0; column < kMany; ++column)
        names.add(Utf("field" + std::to_string(column)));
    SFSArray cities;
    cities.add(names);
    for (int line = 0; line < kMany; ++line)
        cities.add(SFSArray{});
    const NSData wire = SFSObject{{"cities", cities}, {"id", Byte(7)}}.toBinary();
    const auto from = std::chrono::steady_clock::now();
    // Whole under its digest, it reads as an older row of so many cities whose fields it lacks.
    EXPECT_EQ(store::recordOf<Kingdom>(underItsDigest(wire.bytes()), "7").cities.size(), std::size_t{kMany});
    EXPECT_LT(std::chrono::steady_clock::now() - from, std::chrono::seconds(10));
}

// A row whose bytes were changed under a digest made again for them, one byte at a time: each reads as damaged, or as
// a record that is written and read again as itself; none reads past its bytes or stops the realm.
TEST(RealmKingdomRow, AChangedByteUnderANewDigestIsRefusedOrReadsWhole) {
    Realm realm(realmOptions());
    Client player(realm);
    player.logIn();
    const std::string key = std::to_string(player.kingdomId);
    const Bytes body = store::bodyOf(player.kingdom()).first;
    const Bytes wire(body.begin() + kDigestLength, body.end());
    std::size_t refused = 0;
    for (std::size_t at = 0; at < wire.size(); ++at) {
        Bytes changed = wire;
        changed[at] ^= 0x5a;
        try {
            Kingdom read = store::recordOf<Kingdom>(underItsDigest(changed), key);
            Kingdom again = store::recordOf<Kingdom>(store::bodyOf(read).first, key);
            EXPECT_TRUE(again == read) << "byte " << at;
        } catch (const store::DamagedRow&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0u);
}

// A table of buildings damaged in its counts or values, under a digest made again for it.
TEST(RealmKingdomRow, ADamagedTableIsRefusedOrReadsAsItsValues) {
    Realm realm(realmOptions());
    Client player(realm);
    player.logIn();
    const std::string key = std::to_string(player.kingdomId);
    Kingdom kingdom = store::ownRowOf(player.kingdom());
    const Bytes body = store::bodyOf(kingdom).first;
    const Bytes wire(body.begin() + kDigestLength, body.end());
    const std::vector<std::uint8_t>& head = TableHead<Building>::of().bytes;
    const auto found = std::ranges::search(wire, head);
    ASSERT_FALSE(found.empty());
    const std::size_t table = static_cast<std::size_t>(found.begin() - wire.begin()) - 2; // its count of lines
    const auto withCount = [&](std::uint16_t lines) {
        Bytes changed = wire;
        changed[table] = static_cast<std::uint8_t>(lines >> 8);
        changed[table + 1] = static_cast<std::uint8_t>(lines);
        return changed;
    };
    const std::uint16_t lines = static_cast<std::uint16_t>(wire[table] << 8 | wire[table + 1]);
    const struct {
        const char* what;
        Bytes wire;
    } damaged[] = {
        {"a count of -1", withCount(0xffff)},
        {"a count beyond the longest list", withCount(0x8000)},
        {"a line more than it holds", withCount(lines + 1)},
        {"a line fewer than it holds", withCount(lines - 1)},
        {"no lines but its head", withCount(1)},
    };
    for (const auto& [what, changed] : damaged)
        EXPECT_THROW(store::recordOf<Kingdom>(underItsDigest(changed), key), store::DamagedRow) << what;
}

// A building's value of another kind or wider than its field, as another realm's row might hold under its digest: it
// is damaged, not read as some other value.
TEST(RealmKingdomRow, AValueThatItsFieldCannotHoldIsRefused) {
    Realm realm(realmOptions());
    Client player(realm);
    player.logIn();
    const std::string key = std::to_string(player.kingdomId);
    Kingdom kingdom = store::ownRowOf(player.kingdom());
    const Bytes body = store::bodyOf(kingdom).first;
    const auto withLevel = [&](SFSDataWrapper level) {
        SFSObject form = SFSObject::newFromBinaryData(std::span(body).subspan(kDigestLength));
        SFSArray& cities = *form.getData("cities")->array();
        int column = 0;
        while (cities.at(0).array()->at(column).text() != "buildings")
            ++column;
        SFSArray& buildings = *cities.getWrappedElementAt(1)->array()->getWrappedElementAt(column)->array();
        int at = 0;
        while (buildings.at(0).array()->at(at).text() != "level")
            ++at;
        SFSArray& values = *buildings.getWrappedElementAt(1)->array();
        *values.getWrappedElementAt(at) = std::move(level);
        return underItsDigest(form.toBinary().bytes());
    };
    const struct {
        const char* what;
        Bytes body;
    } damaged[] = {
        {"a level of 2^40", withLevel(Long(std::int64_t{1} << 40))},
        {"a level of -2^40", withLevel(Long(-(std::int64_t{1} << 40)))},
        {"a level one past the widest", withLevel(Long(std::int64_t{INT32_MAX} + 1))},
    };
    for (const auto& [what, row] : damaged) {
        try {
            const Kingdom read = store::recordOf<Kingdom>(row, key);
            ADD_FAILURE() << what << " was read, as level " << read.cities.at(0).buildings.at(0).level;
        } catch (const store::DamagedRow& refused) {
            EXPECT_THAT(refused.why, testing::HasSubstr("wider than its field")) << what;
        }
    }
    // The widest that the field holds reads as it is.
    Kingdom widest = store::recordOf<Kingdom>(withLevel(Long(INT32_MIN)), key);
    EXPECT_EQ(widest.cities.at(0).buildings.at(0).level, INT32_MIN);
}

} // namespace
