#include "realm/world/Raids.h"

#include "realm/CityBattles.h"
#include "realm/Log.h"
#include "realm/state/Files.h"
#include "realm/world/Dice.h"
#include "realm/world/Rivals.h"
#include "wire/NSData.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace realm {

namespace {

constexpr Time kHour = 3600;
constexpr std::uint64_t kKingdomMix = 0x9E3779B97F4A7C15ull;

// Closes what it holds when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }

    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

bool sendAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // A raider that died early must not take the realm with it through SIGPIPE.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
    return true;
}

Bytes readAll(int fd) {
    Bytes bytes;
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return bytes;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

// One battle for the raider: the input on its standard input, its submit from its standard output.
std::optional<Bytes> runRaider(const RaidPlace& place, std::span<const std::uint8_t> input) {
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, toChild) != 0)
        return std::nullopt;
    Descriptor childIn(toChild[0]);
    Descriptor ourOut(toChild[1]);
    if (::pipe2(fromChild, O_CLOEXEC) != 0)
        return std::nullopt;
    Descriptor ourIn(fromChild[0]);
    Descriptor childOut(fromChild[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, childIn.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, childOut.get(), STDOUT_FILENO);
    std::string program = place.raider.string();
    std::string tables = place.tablesFolder.string();
    char* arguments[] = {program.data(), tables.data(), nullptr};
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    childIn.reset();
    childOut.reset();
    if (spawned != 0)
        return std::nullopt;

    const bool sent = sendAll(ourOut.get(), input);
    ourOut.reset();
    Bytes output = readAll(ourIn.get());
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!sent || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty())
        return std::nullopt;
    return output;
}

// The rivals of the kingdom's zone whose war medals are nearest to its own, the nearest first.
std::vector<Kingdom*> nearestRivals(World& world, const Kingdom& kingdom, int count) {
    std::vector<Kingdom*> rivals;
    for (Kingdom& rival : world.rivals)
        if (rival.zone == kingdom.zone && !rival.cities.empty())
            rivals.push_back(&rival);
    std::ranges::stable_sort(rivals, [&](const Kingdom* a, const Kingdom* b) {
        const int da = std::abs(a->warMedals - kingdom.warMedals);
        const int db = std::abs(b->warMedals - kingdom.warMedals);
        return da != db ? da < db : a->id < b->id;
    });
    rivals.resize(std::min(rivals.size(), static_cast<std::size_t>(std::max(1, count))));
    return rivals;
}

// The rival's strongest hero marches on the kingdom's capital at the given time.
bool raid(const RaidPlace& place, Kingdom& rival, Kingdom& kingdom, Time at, std::uint64_t seed) {
    City& target = kingdom.cities.front();
    City& from = rival.cities.front();
    Hero* hero = defenderOf(from);
    if (target.protectedUntil > at || !hero || !hasTroops(*hero))
        return false;

    SFSArray input{Long(static_cast<std::int64_t>(seed >> 16)), Long(hero->id)};
    input.add(cityQueryBody(place.world, at, rival, from, *hero, kingdom, target));
    const NSData bytes = input.toBinary();
    const std::optional<Bytes> output = runRaider(place, bytes.bytes());
    if (!output) {
        log("the raider fought no battle for " + rival.name);
        return false;
    }
    const SFSArray submit = SFSArray::newFromBinaryData(*output);
    const Row row(submit);
    if (row.getLong(submit::TargetCountry) != kingdom.id || row.getLong(submit::TargetCity) != target.id ||
        row.getUtfString(submit::Certification) != kCertification)
        return false;

    const std::optional<TakenBattle> taken = takeCityBattle({.world = place.world,
                                                             .tables = place.tables,
                                                             .now = at,
                                                             .attacker = rival,
                                                             .city = from,
                                                             .hero = *hero,
                                                             .defender = kingdom,
                                                             .target = target},
                                                            row);
    if (!taken)
        return false;
    place.world.raids.push_back({.id = place.world.newId(),
                                 .attacker = rival.id,
                                 .attackerCity = from.id,
                                 .defender = kingdom.id,
                                 .defenderCity = target.id,
                                 .mail = kingdom.mail.back().id,
                                 .time = at,
                                 .attackerWon = taken->attackerWon});
    return true;
}

} // namespace

void raidWhileAway(const RaidPlace& place, Kingdom& kingdom, Time now) {
    const std::vector<content::Record> rules = place.tables["R_Raid"].records();
    if (place.raider.empty() || rules.empty() || kingdom.lastPlayed <= 0 || kingdom.cities.empty())
        return;
    const content::Record& rule = rules.front();
    const Time period = static_cast<Time>(rule["hours"]) * kHour;
    if (period <= 0)
        return;

    Dice dice(place.world.rivalBook.seed ^ (static_cast<std::uint64_t>(kingdom.id) * kKingdomMix) ^
              static_cast<std::uint64_t>(kingdom.lastPlayed));
    const Time periods = (now - kingdom.lastPlayed) / period;
    int raids = 0;
    for (Time n = 1; n <= periods && raids < rule["most"]; ++n) {
        if (dice.between(1, 100) > rule["chance"])
            continue;
        const Time at = kingdom.lastPlayed + n * period;
        regrowRivals(place.world, place.tables, at);
        const std::vector<Kingdom*> rivals = nearestRivals(place.world, kingdom, rule["nearest"]);
        if (rivals.empty())
            return;
        Kingdom& rival = *rivals[static_cast<std::size_t>(dice.between(0, static_cast<int>(rivals.size()) - 1))];
        if (raid(place, rival, kingdom, at, dice.next()))
            ++raids;
    }
}

std::filesystem::path defaultRaider() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path() / "orrimund-raider";
}

} // namespace realm
