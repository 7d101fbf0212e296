#include "realm/Realm.h"

#include "realm/Call.h"
#include "realm/Log.h"
#include "realm/net/ChatForm.h"
#include "realm/rules/CompetitionRules.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/Rows.h"
#include "realm/rules/Settings.h"
#include "realm/site/Site.h"
#include "realm/state/Post.h"
#include "realm/state/SaveFile.h"
#include "realm/state/Store.h"
#include "realm/world/AllianceCalls.h"
#include "realm/world/Alliances.h"
#include "realm/world/Market.h"
#include "realm/world/Names.h"
#include "realm/world/Rivals.h"
#include "wire/NSData.h"
#include "wire/WireBytes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <span>
#include <sstream>

#include <sys/stat.h>

namespace realm {

namespace {

enum class Result { Success = 0, Error = 1 };
constexpr int kAppVersion = 381;

const Command* findCommand(std::string_view name) {
    for (Commands family : commandFamilies())
        if (const Command* command = findBy(family, &Command::name, name))
            return command;
    return nullptr;
}

bool mayUse(const Session& session, Access access) {
    const bool onGameServer = session.server == ServerKind::Game;
    const bool signedIn = !session.account.empty();
    switch (access) {
    case Access::Entry: return !onGameServer;
    case Access::Game: return onGameServer;
    case Access::SignedIn: return signedIn;
    case Access::InZone: return signedIn && onGameServer;
    case Access::Anyone: return true;
    }
    return false;
}

// Who the connection is signed in as, and where.
struct SignedIn {
    std::string account;
    int zone = 0;
    int language = 0;
    std::string chatToken;
};

SignedIn signedInAs(const Session& session) {
    return {session.account, session.zone, session.language, session.chatToken};
}

// The connection is signed in as it was.
void signIn(Session& session, SignedIn as) {
    session.account = std::move(as.account);
    session.zone = as.zone;
    session.language = as.language;
    session.chatToken = std::move(as.chatToken);
}

// Written straight, as the record of its entries would be: in the byte order of their keys.
Bytes envelope(const SFSObject& request, Time now, Result result, int errorCode, const SFSDataWrapper& body) {
    const SFSArray* ps = request.getSFSArray("ps");
    WireBytes answer;
    answer.recordHead(ps ? 5 : 4);
    answer.key("body"), answer.value(body);
    answer.key("e_cd"), answer.value(Byte(errorCode));
    if (ps)
        answer.key("ps"), answer.value(*ps);
    answer.key("r_cd"), answer.value(Byte(result));
    answer.key("time"), answer.value(mailTime(now));
    return answer.bytes();
}

// The new market's settings replace the rows of B_Setting that the realm and its clients read.
// Its columns are those of R_Event, each of which the realm reads; a file that lacks one is refused here.
void useTheCalendar(Tables& tables, const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in)
        throw std::invalid_argument("cannot read the calendar " + file.string());
    content::Table calendar = content::Table::parse("R_Event", text.str());
    for (const std::string_view column : {"id", "type", "every", "hours", "interval", "offer"})
        if (std::ranges::find(calendar.columns(), column) == calendar.columns().end())
            throw std::invalid_argument(fmt::format("the calendar {} has no column {}", file.string(), column));
    tables.put(std::move(calendar));
}

// The setting by which the game gives each training building two wide slots in place of four.
constexpr int kTwoFactorySlots = 202;

void changeSettings(Tables& tables, std::span<const std::pair<int, int>> changed) {
    const content::Table& settings = tables["B_Setting"];
    SFSArray rows;
    const Rows all(settings.rows());
    for (int index = 0; index < all.size(); ++index)
        if (std::ranges::find(changed, all[index].getInt(0), &std::pair<int, int>::first) == changed.end())
            rows.add(settings.rows().at(index));
    for (const auto& [id, value] : changed)
        rows.add(SFSArray{Int(id), Int(value)});
    tables.put(content::Table(settings.name(), settings.columns(), std::move(rows), settings.header()));
}

void useTheNewMarket(Tables& tables) {
    constexpr std::pair<int, int> kChanged[] = {{kNewMarket, 1}, {kJewelsPerTrade, 5}};
    changeSettings(tables, kChanged);
}

// The addresses of the chat pages and of the web site's, which only the running realm knows.
void nameTheWebPages(Tables& tables, const std::string& address) {
    const content::Table& strings = tables["B_String"];
    enum PageAddress { HelpPages = 1, CustomerService = 12, Forum = 13, AllianceChat = 41, WorldChat = 42 };
    const std::pair<int, std::string> named[] = {{HelpPages, address + "help"},
                                                 {CustomerService, address + "cs"},
                                                 {Forum, address + "forum"},
                                                 {AllianceChat, address},
                                                 {WorldChat, address}};
    SFSArray rows;
    for (Row row : Rows(strings.rows()))
        if (std::ranges::find(named, row.getInt(0), &std::pair<int, std::string>::first) == std::end(named))
            rows.add(*row.array());
    for (const auto& [id, page] : named)
        rows.add(SFSArray{Int(id), Utf(page)});

    // The shared moments' pages are on the game's web site, which the realm serves as its own.
    enum { OfficialSite = 45 };
    const std::string official = strings.find(OfficialSite).text("text");
    const content::Table& shares = tables["B_FacebookShare"];
    const int column = shares.column("address");
    SFSArray moments;
    for (Row share : Rows(shares.rows())) {
        SFSArray row = *share.array();
        if (const std::string page = row.getUtfString(column); !official.empty() && page.starts_with(official))
            row.set(column, Utf(address + page.substr(official.size())));
        moments.add(std::move(row));
    }
    tables.put(content::Table(strings.name(), strings.columns(), std::move(rows), strings.header()));
    tables.put(content::Table(shares.name(), shares.columns(), std::move(moments), shares.header()));
}

// What identifies the files of the tables as they are: each one's name, size and time of writing.
std::string stampOf(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::string> files;
    // One look at each file: the folder's listing tells the regular ones, and a stat their size and time.
    for (std::filesystem::recursive_directory_iterator file(folder, error), end; !error && file != end;
         file.increment(error)) {
        if (!file->is_regular_file(error))
            continue;
        struct stat facts {};
        if (::stat(file->path().c_str(), &facts) != 0)
            return {};
        files.push_back(fmt::format("{} {} {}.{}", file->path().string(), facts.st_size, facts.st_mtim.tv_sec,
                                    facts.st_mtim.tv_nsec));
    }
    if (error)
        return {};
    std::ranges::sort(files);
    std::string stamp;
    for (const std::string& file : files)
        stamp += file + '\n';
    return stamp;
}

// Reading the tables is a good part of a start. A process that starts a realm again (a game restarted by its tests)
// copies what it read before, as long as the files are as they were.
Tables tablesOf(const std::filesystem::path& folder) {
    struct Read {
        std::string stamp;
        Tables tables;
    };
    static std::mutex lock;
    static std::map<std::filesystem::path, Read> read;
    const std::string stamp = stampOf(folder);
    const std::scoped_lock held(lock);
    Read& last = read[folder];
    if (stamp.empty() || last.stamp != stamp) {
        last = {};
        last.tables = Tables::load(folder);
        last.stamp = stamp;
    }
    return last.tables;
}

} // namespace

std::span<const Commands> commandFamilies() {
    static const std::array families{
        entryCommands(),         tableCommands(),      countryCommands(),     cityCommands(),
        buildingCommands(),      productionCommands(), itemCommands(),        buffCommands(),
        giftCommands(),          emptyListCommands(),  battleCommands(),      transferCommands(),
        trainingCommands(),      equipmentCommands(),  researchCommands(),    mailCommands(),
        defenseCommands(),       trapCommands(),       scoutingCommands(),    targetCommands(),
        heroCommands(),          landCommands(),       marketCommands(),      attendanceCommands(),
        presentCommands(),       sixthLandCommands(),  heroServiceCommands(), outfitCommands(),
        heroTrainingCommands(),  allianceCommands(),   visitCommands(),       rankingCommands(),
        allianceBoardCommands(), questCommands(),      nameCommands(),        flagCommands(),
        competitionCommands(),   socialCommands(),     dungeonInfoCommands(), landBattleCommands()};
    return families;
}

int NewAccountsByAddress::count(std::string_view address, Time now) {
    forgetPassed(now);
    const auto counted = counts_.find(address);
    return counted == counts_.end() || now - counted->second.since >= kSpan ? 0 : counted->second.count;
}

void NewAccountsByAddress::add(std::string_view address, Time now) {
    forgetPassed(now);
    const auto [counted, first] = counts_.try_emplace(std::string(address));
    Counted& own = counted->second;
    if (first || now - own.since >= kSpan) {
        own = {now, 0};
        bySince_.emplace_back(now, address);
    }
    ++own.count;
}

// An address whose span began again (behind a clock set back) is forgotten at its later start, not its first.
void NewAccountsByAddress::forgetPassed(Time now) {
    while (!bySince_.empty() && now - bySince_.front().first >= kSpan) {
        const auto& [since, address] = bySince_.front();
        if (const auto counted = counts_.find(address); counted != counts_.end() && counted->second.since == since)
            counts_.erase(counted);
        bySince_.pop_front();
    }
}

namespace {

Referee refereeOf(const Options& options) {
    return {.program = options.raider.value_or(defaultReferee()),
            .tablesFolder = options.tablesFolder,
            .timeLimit = options.battleTimeLimit};
}

} // namespace

Realm::Realm(Options given)
    : options(std::move(given)), drawKey(options.drawKey ? DrawKey::fromSetting(*options.drawKey) : DrawKey::random()),
      tables(tablesOf(options.tablesFolder)), referee_(refereeOf(options)),
      background_(
          place(),
          {.write = [this](const Look& look) { return write(look) ? std::optional(store_->written()) : std::nullopt; },
           .undo = [this](const Look& look) { undo(look); }},
          options.timePassesBetweenCommands ? BackgroundWork::When::BetweenCommands
                                            : BackgroundWork::When::BeforeEachCommand,
          options.lookAtEverything ? BackgroundWork::Commits::LookAtEverything
                                   : BackgroundWork::Commits::LookAtWhatTheyReach) {
    // The notice reaches every kingdom's mail and its city's news, so it may be no longer than a letter.
    if (options.notice &&
        !(utf16Length(*options.notice) >= 0 && utf16Length(*options.notice) <= tables.setting(setting::LongestLetter)))
        throw std::invalid_argument(
            fmt::format("the notice may be at most {} letters of text", tables.setting(setting::LongestLetter)));
    store_ = openStore(options.saveFile);
    world = store_->load();
    if (options.timePassesBetweenCommands)
        store_->leaveTheLogForPauses();
    // The seed that the rivals grew from went with the world's own row; their draws go on from it, and it is this
    // realm's own unless it was started with another.
    if (store_->lostTheWorldRow()) {
        world.rivalBook.seed = options.seed;
        // When the rivals last regrew went with it too: they regrow from now. So did the competitions, whose ids begin
        // again.
        noteRivalsAgain(world, tables, now());
        forgetCompetitionsGone(world);
    }
    takeOverRivalNotes(world, tables);
    settleRegrowthClock(world, now());
    takeOverLeavings(world);
    noteOlderFounders(world);
    // An older save kept every competition it ran; the start writes its own row again without those that are past.
    forgetPastCompetitions(world, now());
    takeOverEntries(world);
    goOnAboveItsIds(world);
    // So do the alliances that players founded, and the chat's posts, should the world's own counts have been lost
    // with its row, or put back from before the ids that were given since.
    for (const Alliance& alliance : world.allianceBook.alliances)
        if (!isSeededAllianceId(alliance.id))
            world.lastId = std::max(world.lastId, alliance.id);
    const auto goOnAboveItsPosts = [&](const ChatRoom& room) {
        for (const ChatPost& post : room.posts)
            world.chat.lastId = std::max(world.chat.lastId, post.id);
    };
    std::ranges::for_each(world.chat.alliances, goOnAboveItsPosts);
    std::ranges::for_each(world.chat.zones, goOnAboveItsPosts);
    for (int folder = 0; folder < mail::kFolders; ++folder)
        world.mailBoxSizes.at(folder) = tables.setting(setting::MailListSize0 + folder);
    if (options.newMarket)
        useTheNewMarket(tables);
    if (options.twoTrainingSlots) {
        constexpr std::pair<int, int> kTwoSlots[] = {{kTwoFactorySlots, 1}};
        changeSettings(tables, kTwoSlots);
    }
    if (!options.eventCalendar.empty())
        useTheCalendar(tables, options.eventCalendar);
    if (!options.webAddress.empty())
        nameTheWebPages(tables, options.webAddress);
    site_ = std::make_unique<Site>(options.siteFolder, options.picturesFolder);
    const int zones = std::clamp(options.zoneCount, 1, kMaxZones);
    seedRivals(world, tables, options.seed, zones, now());
    seedMarket(world, tables, options.seed, zones);
    // A world saved before there were alliances grows them from the seed its rivals grew from.
    seedAlliances(world, tables, world.rivalBook.seed, zones, now());
    // The rooms of alliances that ended before these went with them. An older save kept the alliances' enemies and
    // shared prizes in the world's own row: they go to the alliances, those of one that is set aside waiting for it.
    erase_if(world.chat.alliances,
             [&](const ChatRoom& room) { return findAlliance(std::as_const(world), room.owner) == nullptr; });
    takeOverRivalries(world, store_->alliancesSetAside());
    if (!store_->commit(world, {.everything = true})) {
        startKept_ = store_->readOnly();
        log("cannot write " + options.saveFile.string() +
            (startKept_ ? "" : "; every command is refused until the world can be kept"));
    }
    background_.note(now());
}

Realm::~Realm() = default;

Time Realm::now() const {
    return options.clock ? options.clock() : std::time(nullptr);
}

namespace {

// What the world's own time did of the rivals that nothing else of the command reached is theirs alone: their rows,
// and the time the rivals' clock came to; the rivals that the command reached are given back, and regrow again from
// where they stood.
Regrowth regrowthAloneOf(const World& world) {
    const Reached& reached = world.reached;
    const auto reachedOtherwise = [&](Id rival) {
        return std::ranges::find(reached.kingdoms, rival) != reached.kingdoms.end();
    };
    Regrowth alone{.grownAt = world.rivalBook.grownAt};
    for (const Id rival : reached.regrown)
        if (!reachedOtherwise(rival) && std::ranges::find(alone.rivals, rival) == alone.rivals.end())
            alone.rivals.push_back(rival);
    for (const RegrowthApart& one : world.rivalBook.apart)
        if (!reachedOtherwise(one.kingdom))
            alone.apart.push_back(one);
    for (const Id kingdom : reached.kingdoms)
        if (isRival(world, kingdom) && std::ranges::find(alone.givenBack, kingdom) == alone.givenBack.end())
            alone.givenBack.push_back(kingdom);
    return alone;
}

} // namespace

Bytes Realm::answer(Session& session, std::string_view name, std::span<const std::uint8_t> bytes) {
    session.waitsForTurn = false;
    session.runToFight.reset();
    session.battleReckonedAt.reset();
    session.runsMeeting.clear();
    session.regrowthsMeeting.clear();
    const Command* command = findCommand(name);
    if (!command || !mayUse(session, command->access)) {
        log(fmt::format("{} command \"{:.80}\"", command ? "out-of-order" : "unknown", name));
        return refuse(bytes, kGeneralError);
    }

    const SFSObject request = SFSObject::newFromBinaryData(bytes);
    const Call call{*this,
                    tables,
                    session,
                    request.at("body"),
                    request.getSFSArray("body"),
                    std::exchange(session.askedAt, std::nullopt).value_or(now()),
                    request.getSFSArray("ps"),
                    command->name};
    world.reached = {};
    world.kingdomNames.touched = false;
    // What was changed from outside since the last command is kept before this one, and may have moved or renamed
    // anything.
    if (takesInOutsideChanges()) {
        forgetNameIndexes(world);
        doubtKingdomPlaces(world);
        doubtCompetitionWinners(world);
        world.rivalsAtFull.forgetAll();
        write({.everything = true});
    }
    // A command refused would take the world back to what the store holds, which is nothing yet.
    if (!startKept_) {
        startKept_ = write({.everything = true});
        if (!startKept_)
            return refuse(bytes, kGeneralError);
    }
    background_.note(call.now);
    // A refused command leaves the connection signed in as it was, with the keys it held: an account it opened is
    // given back, and its name goes to whoever opens the next one; the keys it handed out end, and those it ended
    // stand again.
    const SignedIn signedIn = signedInAs(session);
    passes.mark();
    chatTickets.mark();
    const auto giveBack = [&] {
        undo(session);
        signIn(session, signedIn);
        passes.takeBack();
        chatTickets.takeBack();
    };
    // A command refused, or refused for now for a run to be fought aside. A return whose raids wait for a run says so
    // by a value: a throw up through the raids costs more than a whole command of the ruler's.
    std::optional<Refusal> refused;
    try {
        if (command->access != Access::InZone || noteTheRulerIsHere(call)) {
            const SFSDataWrapper body = command->handler(call);
            Bytes answer = envelope(request, session.battleReckonedAt.value_or(now()), Result::Success, 0, body);
            // A run to be fought aside that the command went past is a refusal all the same.
            if (session.runToFight || !keep(session))
                throw Refusal{kGeneralError};
            passes.keep();
            chatTickets.keep();
            session.runsMet.clear();
            session.regrowthsMet.clear();
            session.raidMails.clear();
            return answer;
        }
        refused.emplace(Refusal{kGeneralError});
    } catch (Refusal& refusal) {
        refused = std::move(refusal);
    } catch (const WireOverflow& overflow) {
        // An answer the game could not read is no answer; what the command did goes with it.
        log(fmt::format("\"{}\" refused: its answer holds {}", command->name, overflow.what()));
        giveBack();
        session.runsMet.clear();
        session.regrowthsMet.clear();
        session.raidMails.clear();
        return envelope(request, now(), Result::Error, kGeneralError, SFSArray{});
    }
    // Refused for now, for a run to be fought aside: the command comes again, and finds the world's own time that it
    // passed already passed, where that changed a rival.
    const std::optional<Regrowth> regrowth = session.runToFight ? std::optional(regrowthAloneOf(world)) : std::nullopt;
    if (regrowth)
        std::erase_if(world.reached.regrown,
                      [&](Id rival) { return std::ranges::find(regrowth->rivals, rival) != regrowth->rivals.end(); });
    giveBack();
    if (regrowth)
        keepTheRegrowth(*regrowth);
    session.runsMet = regrowth ? std::exchange(session.runsMeeting, {}) : std::vector<RunMet>{};
    session.regrowthsMet = regrowth ? std::exchange(session.regrowthsMeeting, {}) : std::vector<RegrowthMet>{};
    session.runsMetAt = writes_;
    if (!regrowth)
        session.raidMails.clear();
    return envelope(request, now(), Result::Error, refused->code, refused->body);
}

namespace {

Look lookOf(const Session& session, const World& world, bool everything) {
    Look look{.kingdoms = world.reached.kingdoms,
              .regrown = world.reached.regrown,
              .everything = everything,
              .reachedRivalsOnly = true,
              .allianceRooms = world.reached.allianceRooms,
              .alliances = world.reached.alliances,
              .allAlliances = world.reached.allAlliances,
              .namedOffersOnly = true};
    if (!session.account.empty())
        look.accounts.push_back(session.account);
    return look;
}

} // namespace

void Realm::keepTheRegrowth(const Regrowth& regrowth) {
    // A regrowth that changed none of those rivals moved the clock alone, which a commit of the world's own row would
    // keep. It goes back with the rest instead: asked again, the command makes it again, and looks only at the rivals
    // that it changed this time (Session::regrowthsMet).
    if (regrowth.rivals.empty())
        return;
    RivalBook& book = world.rivalBook;
    std::vector<RegrowthApart> apart;
    for (const Id rival : regrowth.givenBack)
        if (const Time grownAt = book.grownAtOf(rival); grownAt != regrowth.grownAt)
            apart.push_back({.kingdom = rival, .grownAt = grownAt});
    for (const RegrowthApart& one : regrowth.apart)
        if (one.grownAt != regrowth.grownAt)
            apart.push_back(one);
    book.grownAt = regrowth.grownAt;
    book.apart = std::move(apart);
    Look look{.regrown = regrowth.rivals,
              .everything = options.lookAtEverything,
              .reachedRivalsOnly = true,
              .namedOffersOnly = true};
    // Should it not be kept, it goes back with the rest, and is done again.
    if (!write(look))
        undo(look);
}

bool Realm::keep(const Session& session) {
    return write(lookOf(session, world, options.lookAtEverything));
}

bool Realm::passTime() {
    const bool more = startKept_ && background_.step(now());
    // Once the world's work is done, the store's log goes into its database, outside any command.
    if (!more)
        store_->tidyTheLog();
    return more;
}

bool Realm::owesTime() const {
    return background_.owed() || store_->logWantsTidying();
}

void Realm::undo(const Session& session) {
    undo(lookOf(session, world, options.lookAtEverything));
}

void Realm::undo(const Look& look) {
    const bool renamedOrAdded = world.kingdomNames.touched || world.accountIndex.indexed != world.accounts.size();
    // What the store gives back: the kingdoms reached, the caller's before and after, the rivals whose own time moved,
    // and the rivals that came or went. No other rival changed, since a command reaches every one that it changes.
    std::vector<Id> givenBack = look.kingdoms;
    givenBack.insert(givenBack.end(), look.regrown.begin(), look.regrown.end());
    const auto noteOwn = [&] {
        for (const std::string& name : look.accounts)
            if (const Account* account = findAccount(world, name))
                for (const Kingdom& kingdom : account->kingdoms)
                    givenBack.push_back(kingdom.id);
    };
    const auto rivalsNow = [&] {
        std::vector<Id> ids;
        ids.reserve(world.rivals.size());
        for (const Kingdom& rival : world.rivals)
            ids.push_back(rival.id);
        return ids;
    };
    noteOwn();
    const std::vector<Id> rivalsBefore = rivalsNow();
    store_->restore(world, look);
    forgetAccountsGivenBack(world);
    noteOwn();
    if (const std::vector<Id> rivalsAfter = rivalsNow(); rivalsAfter != rivalsBefore) {
        givenBack.insert(givenBack.end(), rivalsBefore.begin(), rivalsBefore.end());
        givenBack.insert(givenBack.end(), rivalsAfter.begin(), rivalsAfter.end());
        world.rivalsAtFull.forgetAll();
    }
    // A rival given back may be as it was before it stood at full.
    if (look.everything && !look.reachedRivalsOnly)
        world.rivalsAtFull.forgetAll();
    for (const Id id : givenBack)
        if (const std::optional<KingdomIndex::Place> place = placeOf(world, id); place && place->account < 0)
            world.rivalsAtFull.forget(static_cast<std::size_t>(place->kingdom));
    if (renamedOrAdded)
        forgetNameIndexes(world);
    ++world.rankings.changes;
    world.rankings.noteChangedKingdoms(look.everything ? std::nullopt : std::optional(std::span<const Id>(givenBack)));
    const auto alliancesGivenBack =
        look.everything || look.allAlliances ? std::nullopt : std::optional(std::span<const Id>(look.alliances));
    world.rankings.noteChangedAlliances(alliancesGivenBack);
    world.allianceIndex.noteChanged(alliancesGivenBack);
}

bool Realm::write(const Look& look) {
    const bool kept = store_->commit(world, look);
    if (!kept || store_->written() > 0) {
        ++world.rankings.changes;
        ++writes_;
    }
    world.rankings.noteChangedKingdoms(kept ? std::optional(store_->kingdomsWritten()) : std::nullopt);
    world.rankings.noteChangedAlliances(kept ? std::optional(store_->alliancesWritten()) : std::nullopt);
    world.allianceIndex.noteChanged(kept ? std::optional(store_->alliancesWritten()) : std::nullopt);
    return kept;
}

Bytes Realm::refuse(std::span<const std::uint8_t> request, int errorCode) const {
    return envelope(SFSObject::newFromBinaryData(request), now(), Result::Error, errorCode, SFSArray{});
}

void Realm::endSession(const Session& session) {
    chatTickets.erase(session.chatToken);
}

std::optional<std::string> Realm::page(std::string_view path) const {
    // The log pages take what they are given and keep none of it.
    if (path.ends_with(".php"))
        return "";
    if (!path.ends_with(fmt::format("versionInfo{}.plist", kAppVersion)))
        return site_ ? site_->page(path) : std::nullopt;

    chatform::Answer list;
    list.add("appVersion", kAppVersion);
    list.add("maintenance", options.maintenance);
    list.add("languageCount", tables["T_Lang"].rows().size());
    list.add("port", options.entryPort);
    list.add("logLevel", 0);
    return chatform::asPlist(list);
}

} // namespace realm
