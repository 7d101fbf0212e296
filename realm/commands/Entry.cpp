// From the first word to the entry server until the player stands in a zone.
#include "realm/Call.h"
#include "realm/rules/Rows.h"
#include "realm/state/Secrets.h"
#include "realm/world/Alliances.h"
#include "realm/world/Events.h"
#include "realm/world/Names.h"
#include "realm/world/NewKingdom.h"
#include "realm/world/Raids.h"

namespace realm {

namespace {

constexpr std::array<const char*, kMaxZones> kZoneNames{"Highmarch", "Thornvale", "Emberfall", "Mistwater",
                                                        "Goldenreach"};
constexpr std::size_t kOptionCount = 9;
constexpr std::size_t kShortestDeviceId = 8;
// A device has one account, and a connection opens one at most. An address of a player's own may open so many new
// ones an hour; on the loopback every player has the same address, which would make one client's spending everyone's.
// The realm-wide pace bounds how fast the world grows; once it is spent, a request waits its turn behind those that
// asked before it, so a client that asks for many takes its turns among everyone else's.
constexpr int kNewAccountsPerHour = 60;
constexpr std::int64_t kAccountCredit = 60; // of the pace, a minute's sixtieths

enum Error { kUnknownAccount = 1, kInvalidZone = 1, kInvalidKey = 1, kWrongDevice = 2 };

int zoneCount(const Call& call) {
    return std::clamp(call.realm.options.zoneCount, 1, kMaxZones);
}

SFSArray zoneRows(const Call& call) {
    SFSArray rows;
    for (int zone = 1; zone <= zoneCount(call); ++zone) // open, not crowded, listed by number
        rows.add(SFSArray{Int(zone), Utf(kZoneNames[zone - 1]), Int(1), Int(0), Int(0), Int(zone)});
    return rows;
}

Account* accountOfDevice(const Call& call, std::string_view deviceId) {
    return findAccountOfDevice(call.realm.world, digestOf(deviceId));
}

// Hands out a new credential key, which ends the account's earlier one.
SFSDataWrapper signIn(const Call& call, const Account& account, std::string_view lastElement) {
    const std::string key = randomKey();
    call.realm.passes.give(key, {account.name});
    call.session.account = account.name;

    const auto ownZone = [](const Kingdom& kingdom) {
        return SFSArray{Int(kingdom.zone), timeText(kingdom.lastPlayed)};
    };
    return bodyOf(Utf(key), rowsOf(account.kingdoms, ownZone), zoneRows(call), Null(), Int(0), Long(0), Utf(""),
                  Int(0), // no friends, social id, download or gifts
                  rowsOf(account.options, Byte<int>), Utf(""), Utf(lastElement));
}

SFSDataWrapper accountInfo(const Call& call) {
    const Account* account = accountOfDevice(call, call.params.getUtfString(0));
    return bodyOf(Utf(account ? account->name : ""), Utf(""), Utf(""), Utf(""), Int(0));
}

bool isLoopback(std::string_view address) {
    return address.starts_with("127.") || address == "::1";
}

// Whether the pace lets the caller open an account now; what it has spared fills up again as the minute goes by.
bool takeTurn(const Call& call) {
    NewAccountPace& pace = call.realm.newAccountPace;
    const std::int64_t perMinute = call.realm.options.newAccountsPerMinute;
    const std::int64_t full = kAccountCredit * perMinute;
    if (pace.credit < 0)
        pace.credit = full;
    else
        pace.credit = std::min(full, pace.credit + std::clamp<Time>(call.now - pace.since, 0, kMinute) * perMinute);
    pace.since = call.now;
    if (pace.credit < kAccountCredit || (pace.waiting > 0 && !call.session.hasTheTurn))
        return false;
    pace.credit -= kAccountCredit;
    return true;
}

void countNewAccount(const Call& call) {
    const std::string& address = call.session.address;
    if (address.empty())
        return; // the game's own realm, which serves one player
    require(call.session.account.empty() && call.realm.options.newAccountsPerMinute > 0);
    const bool ownAddress = !isLoopback(address);
    require(!ownAddress || call.realm.newAccounts.count(address, call.now) < kNewAccountsPerHour);
    if (!takeTurn(call)) {
        call.session.waitsForTurn = true;
        throw Refusal{kGeneralError};
    }
    if (ownAddress)
        call.realm.newAccounts.add(address, call.now);
}

// An account is signed in by its name, so no two may ever share one, whatever ids a world went on from.
std::string newAccountName(World& world) {
    std::string name;
    while (name.empty() || findAccount(world, name))
        name = "player" + std::to_string(world.newId());
    return name;
}

SFSDataWrapper newEntry(const Call& call) {
    const std::string deviceId = call.params.getUtfString(8);
    require(deviceId.size() >= kShortestDeviceId);

    // A client that never heard the first answer asks again.
    Account* account = accountOfDevice(call, deviceId);
    if (!account) {
        countNewAccount(call);
        account = &call.realm.world.accounts.emplace_back(Account{.name = newAccountName(call.realm.world),
                                                                  .deviceDigest = digestOf(deviceId),
                                                                  .options = std::vector<int>(kOptionCount, 0)});
        noteAccount(call.realm.world, *account);
    }
    return signIn(call, *account, account->name);
}

SFSDataWrapper loginEntry(const Call& call) {
    const Account* account = findAccount(call.realm.world, call.params.getUtfString(0));
    require(account != nullptr, kUnknownAccount);
    require(account == accountOfDevice(call, call.params.getUtfString(7)), kWrongDevice);
    return signIn(call, *account, "undef");
}

SFSDataWrapper selectZone(const Call& call) {
    const int zone = call.params.getInt(0);
    if (zone < 1 || zone > zoneCount(call))
        throw Refusal{kInvalidZone, bodyOf(Utf(""), zoneRows(call))};

    if (Pass* pass = call.realm.passes.ofHolder(call.session.account))
        pass->zone = zone;
    return bodyOf(Utf(call.realm.options.gameAddress));
}

// What the rivals did while the ruler was away is found on return.
Raids comeBack(const Call& call, Kingdom& kingdom) {
    // Where many players share the realm, the raids are fought away from the thread that serves them all.
    if (raidWhileAway({call.realm.place(), call.realm.referee().program,
                       [&call](const BattleToFight& battle) { return realmsRunOrWait(call, battle); },
                       [&call](const RunDraw& draw) { return runMetBefore(call, draw); },
                       [&call](Time at) { regrowRivals(call, at); }, &call.session.raidMails},
                      kingdom, call.now) == Raids::WaitForARun)
        return Raids::WaitForARun;
    kingdom.lastPlayed = call.now;
    return Raids::Fought;
}

SFSDataWrapper loginZone(const Call& call) {
    const Pass* pass = call.realm.passes.find(call.params.getUtfString(0));
    require(pass != nullptr && pass->zone != 0, kInvalidKey);
    call.session.account = pass->account;
    call.session.zone = pass->zone;
    call.session.language = call.params.getUnsignedByte(3);

    Account& account = call.account();
    if (!findBy(account.kingdoms, &Kingdom::zone, call.session.zone)) {
        const Kingdom& founded = account.kingdoms.emplace_back(foundKingdom(call));
        noteKingdomName(call.realm.world, founded, false);
        noteKingdomPlace(call.realm.world, account, founded);
    }
    if (comeBack(call, call.kingdom()) == Raids::WaitForARun)
        throw Refusal{kGeneralError};
    // The chat pages know the kingdom by this token alone.
    call.realm.chatTickets.erase(call.session.chatToken);
    call.session.chatToken = call.realm.newChatToken(call.session.account, call.session.zone);
    const Options& options = call.realm.options;
    return bodyOf(Short(Tables::kVersion), Short(Tables::kVersion), Utf(call.session.chatToken),
                  options.events && !options.webAddress.empty()
                      ? runningEventRows(call.tables, call.now, options.webAddress + "events")
                      : SFSArray{});
}

void requireOwnAccount(const Call& call) {
    require(call.params.getUtfString(0) == call.session.account);
}

SFSDataWrapper setOptions(const Call& call) {
    requireOwnAccount(call);
    std::vector<int>& options = call.account().options;
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i] = call.params.getRow(1).getUnsignedByte(i);
    return bodyOf();
}

SFSDataWrapper userGrade(const Call& call) {
    requireOwnAccount(call);
    return bodyOf(Int(0), SFSArray{});
}

SFSDataWrapper userCountry(const Call& call) {
    requireOwnAccount(call);
    return bodyOf();
}

constexpr Command kCommands[] = {
    {"account.info", accountInfo, Access::Anyone},
    {"new.entry.j", newEntry, Access::Entry},
    {"login.entry.j", loginEntry, Access::Entry},
    {"zone.select", selectZone, Access::SignedIn},
    {"login.zone", loginZone, Access::Game},
    {"user.opt", setOptions},
    {"user.info.grade", userGrade},
    {"user.country", userCountry},
};

} // namespace

bool noteTheRulerIsHere(const Call& call) {
    // A game left running but idle talks to the realm now and then; one silent for hours was put away.
    constexpr Time kSeenEvery = 3600;
    Account* account = findAccount(call.realm.world, call.session.account);
    Kingdom* kingdom = account ? findBy(account->kingdoms, &Kingdom::zone, call.session.zone) : nullptr;
    if (!kingdom)
        return true;
    call.realm.world.sightings.lastCommands[kingdom->id] = call.now;
    return call.now - kingdom->lastPlayed < kSeenEvery || comeBack(call, *kingdom) == Raids::Fought;
}

Commands entryCommands() {
    return kCommands;
}

} // namespace realm
