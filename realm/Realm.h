// The practice realm: a stand-in for the entry server, the game server and the web pages. It knows no sockets, so
// net/Server can put it on loopback and the headless host can call it directly.
#pragma once

#include "realm/BackgroundWork.h"
#include "realm/KeyBook.h"
#include "realm/rules/CityBattles.h"
#include "realm/rules/CityRules.h"
#include "realm/rules/Draws.h"
#include "realm/rules/Referee.h"
#include "realm/state/Files.h"
#include "realm/state/World.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace realm {

struct Call;
class Site;
class Store;
struct Look;

constexpr int kMaxZones = 5;

// The key of the realm that a game carries within itself while a script plays it, so that every play of the script
// comes out the same. A game played by hand draws its key at each start.
constexpr std::uint64_t kOwnRealmDrawKey = 20'261'229;

struct Options {
    std::filesystem::path tablesFolder;
    // The web site's pages and the pictures they show; a folder that is not there leaves the site without them.
    std::filesystem::path siteFolder;
    std::filesystem::path picturesFolder;
    std::filesystem::path saveFile; // empty: nothing is saved
    int zoneCount = 1;
    // Told to every player with the city's news, for an hour at a time.
    std::optional<std::string> notice;
    bool maintenance = false;
    // Where clients are told to connect.
    std::string gameAddress = "127.0.0.1:20101";
    // Where the chat pages and the web site are, ending in "/"; empty: the tables name none.
    std::string webAddress;
    int entryPort = 20100;
    std::function<Time()> clock; // empty: the system's
    // The rival kingdoms of a new world grow from it; a saved world keeps the ones it has.
    std::uint64_t seed = 20'261'229;
    // The program that fights the realm's own run of every battle, the rivals' raids among them; none: beside the
    // running program; empty: no raids, and no battle can be fought.
    std::optional<std::filesystem::path> raider;
    // The market of opening hours, priced in items, in place of the one that trades in gold.
    bool newMarket = false;
    // Each training building trains in two wide slots, in place of four.
    bool twoTrainingSlots = false;
    // The events of R_Event run, and players entering a zone are told of them.
    bool events = false;
    // A calendar of events in R_Event's layout, which runs in place of the tables' own; empty: theirs.
    std::filesystem::path eventCalendar;
    // How long the realm waits for one battle's run before it gives it up. A run takes a tenth of a second in the
    // release build, but the sanitizer build on a busy machine has taken over ten.
    std::chrono::milliseconds battleTimeLimit{60'000};
    // The setting that the key of the draws players must not foresee is made from, for a realm whose every play must
    // come out the same; none: a key from the system's random source, new at each start, which nothing that the realm
    // answers or saves holds. Every draw once made is kept in the world, so a new key draws only what is yet to come.
    std::optional<std::uint64_t> drawKey;
    // After each command the store compares every record with what it holds, but of the rivals only those that the
    // command reached, and of the market's offers only those added or taken away. A realm of many players looks only at
    // what the command reached, and at everything once a minute.
    bool lookAtEverything = true;
    // Whoever serves the realm does its background work between commands, a bounded step at a time (passTime): the
    // store's look at its share of the records, and the alliances' share of their time, for the seconds in which
    // commands came, and the copy of the store's log into its database. Otherwise each command does what the seconds
    // since the last left, as the realm that a game carries and the tests that move its clock by hand expect.
    bool timePassesBetweenCommands = false;
    // Whoever holds the realm may change its world between commands, as tests do: before each command the store then
    // takes in what changed, so that a refused command gives back only what it did itself. A realm that only its
    // commands change looks at its world once a command.
    bool changedFromOutside = true;
    // What a new kingdom starts with; none: the usual.
    std::optional<int> jewels;
    // How many new accounts the realm opens a minute, whoever asks; a minute's worth at once, then at that pace.
    int newAccountsPerMinute = 600;
    // A new kingdom starts past the first tutorial, which it would otherwise play on its first launch.
    bool skipFirstTutorial = false;
    // Such a kingdom begins the later tutorials at their first chapter, as the first tutorial's end would.
    bool beginLaterTutorials = false;
    // A new kingdom's first hero is a veteran at the head of R_VeteranArmy's army, in command of it all.
    bool veteranHero = false;
};

enum class ServerKind { Entry, Game };

// A regrowth of the rivals that a command made (regrowRivals): the time it regrew them to, and those it changed, in
// turn.
struct RegrowthMet {
    Time at = 0;
    std::vector<Id> rivals;
};

// What the realm knows about one connection.
struct Session {
    ServerKind server = ServerKind::Entry;
    std::string account; // empty until signed in
    int zone = 0;
    int language = 0;
    std::string address;   // where the connection comes from; empty for the game's own realm
    std::string chatToken; // that the connection was given; it ends with the connection
    // Its request for a new account was refused for now: the realm's pace has none to spare, or others waited first.
    // The server holds the request and asks again when the connection's turn comes (hasTheTurn).
    bool waitsForTurn = false;
    bool hasTheTurn = false;
    // Where many players share the realm, a battle's run is fought away from the thread that serves them: a command
    // whose run is not among the latest is refused for now, with the run it needs (runToFight) and the time it was
    // asked at. The server has the run fought and asks again with it, at that time, so that the command is answered
    // as if it had been fought there and then. A command that needs several (a return that the rivals raided, then a
    // battle query) has them fought one by one, and holds every one fought for it so far (foughtAside).
    bool fightsAside = false;
    std::optional<RunAside> runToFight;
    std::vector<RunAside> foughtAside;
    std::optional<Time> askedAt;
    // The battles whose inputs the command's last asking built, in turn, when it was refused for a run (runsMet), and
    // the realm's count of writes then (runsMetAt); those that this asking built so far (runsMeeting). In a realm that
    // only commands change, the world is as that refusal left it while the count stands: the raids of a return come
    // again as they came, each finding its run by the input it had, without its battle being built again.
    std::vector<RunMet> runsMet;
    std::uint64_t runsMetAt = 0;
    std::vector<RunMet> runsMeeting;
    // So too the rivals that each regrowth of that asking changed, in turn: the same regrowth of the same world
    // changes them again and no other, so the others are not looked at again.
    std::vector<RegrowthMet> regrowthsMet;
    std::vector<RegrowthMet> regrowthsMeeting;
    // And the mails that its raids' takes made, which the same takes make again.
    TakenMails raidMails;
    // The answer tells the game the time: the time it is sent, by which the game sets its clock. Only an answer that
    // draws a battle for the game to fight tells the time the battle was reckoned at, so that the game fights it as
    // the realm did; the same answer given again to a query sent again tells the time it leaves.
    std::optional<Time> battleReckonedAt;
};

// The realm-wide pace of new accounts: what the realm may still open, in sixtieths of an account, which each second
// adds so many of as the pace opens a minute; and how many requests wait for their turn, first come first served.
struct NewAccountPace {
    std::int64_t credit = -1; // full before the first
    Time since = 0;
    int waiting = 0;
};

// How many new accounts each address of its own opened within the hour that began with its first. An address whose
// hour has passed bounds nothing and is forgotten, the oldest first, as the next request comes: the book holds no more
// addresses than opened an account within the hour, whatever number of them asks, and forgetting costs each request
// no more than what it forgets.
class NewAccountsByAddress {
public:
    static constexpr Time kSpan = kHour;

    int count(std::string_view address, Time now);
    void add(std::string_view address, Time now);
    std::size_t size() const { return counts_.size(); }

private:
    struct Counted {
        Time since = 0;
        int count = 0;
    };
    void forgetPassed(Time now);

    std::map<std::string, Counted, std::less<>> counts_;
    std::deque<std::pair<Time, std::string>> bySince_; // each span's start, in the order they began
};

// What a chat token stands for: the kingdom that signed in to a zone. A zone login hands out a new one, which ends the
// earlier one; like credential keys they are not saved.
struct ChatTicket {
    std::string account;
    int zone = 0;

    std::pair<std::string, int> holder() const { return {account, zone}; }
};

// What a credential key stands for. Keys are not saved: after a restart, clients sign in again.
struct Pass {
    std::string account;
    int zone = 0; // chosen after the key was handed out

    const std::string& holder() const { return account; }
};

// The battles whose submits the realm took since it started, those whose submit told another outcome than its own
// run, which it corrected, and the runs it asked for that its program never gave (it failed, or overran its time):
// each of those a battle refused or a raid left out. And the battles whose input the realm built, to find or fight
// their runs.
struct BattleCounts {
    int taken = 0;
    int corrected = 0;
    int unfought = 0;
    int built = 0;
};

// What the world's own time did of the rivals that nothing else of a command reached: the rivals whose rows their
// regrowth changed, the time the rivals' clock came to and those apart from it; and the rivals that the command
// reached, which are given back and regrow again from where they stood.
struct Regrowth {
    std::vector<Id> rivals;
    Time grownAt = 0;
    std::vector<RegrowthApart> apart;
    std::vector<Id> givenBack;
};

class Realm {
public:
    // Throws when the tables cannot be read.
    explicit Realm(Options given);
    ~Realm();
    Realm(const Realm&) = delete;
    Realm& operator=(const Realm&) = delete;

    // A command either takes full effect and is saved, or is refused and changes nothing.
    Bytes answer(Session& session, std::string_view name, std::span<const std::uint8_t> bytes);
    // The answer that refuses a request with an error code, whatever it asks.
    Bytes refuse(std::span<const std::uint8_t> request, int errorCode) const;
    // None: no such page.
    std::optional<std::string> page(std::string_view path) const;
    // A chat page's answer to a form that was posted to it; none: no such page. The pages keep the chat rooms of the
    // world, and read who is posting from the chat token alone.
    std::optional<std::string> chatPage(std::string_view path, std::string_view form);
    std::string newChatToken(const std::string& account, int zone);
    // The connection has closed: what it was given ends.
    void endSession(const Session& session);

    Time now() const;
    // One bounded step of the background work that the commands of the seconds gone by have left, where time passes
    // between commands; false once none is left. A realm that no command reaches is left none. With none left, the
    // store's log goes into its database, where the commits have made it long enough to be worth it.
    bool passTime();
    // Whether the commands have left any, so that whoever serves the realm need not wake for none.
    bool owesTime() const;
    // From now on the world may be changed between commands (changedFromOutside).
    void expectOutsideChanges() { options.changedFromOutside = true; }
    // Whether what changed the world between commands is taken in before the next; otherwise only commands change it.
    bool takesInOutsideChanges() const { return options.lookAtEverything && options.changedFromOutside; }
    // Where the realm's own doings come to pass.
    Place place() { return {world, tables, drawKey}; }
    // The program that fights the realm's own runs, with its tables and time limit, as the options gave them at the
    // start.
    const Referee& referee() const { return referee_; }
    // How many commits since the start have written a row, or failed and given the world back.
    std::uint64_t writes() const { return writes_; }

    Options options;
    DrawKey drawKey;
    Tables tables;
    World world;
    KeyBook<Pass> passes; // credential keys
    // The accounts that each address of its own opened within its hour, and the pace of all.
    NewAccountsByAddress newAccounts;
    NewAccountPace newAccountPace;
    BattleCounts battles;
    RecentRuns recentRuns;
    KeyBook<ChatTicket> chatTickets;

private:
    // The command's changes go to the store, or back out of the world.
    bool keep(const Session& session);
    void undo(const Session& session);
    void undo(const Look& look);
    // Commits what the look covers; a change makes what was derived from the world stale.
    bool write(const Look& look);
    // What the world's own time did of the rivals that nothing else reached, kept though the command that passed it
    // was refused for now: their rows as they stand, and the rivals' clock, those that the command reached apart;
    // nothing where it changed none of them.
    void keepTheRegrowth(const Regrowth& regrowth);

    std::unique_ptr<Store> store_;
    std::unique_ptr<Site> site_;
    // False while the world as it started (a fresh one, grown from the seed) is not on disk: the store has nothing
    // to give back, so a command waits until the world is kept.
    bool startKept_ = true;
    Referee referee_;
    std::uint64_t writes_ = 0;
    // Declared after the world and the tables, which it works on.
    BackgroundWork background_;
};

} // namespace realm
