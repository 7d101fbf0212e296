/*
 * Has battles fought by a separate program and reads back the submit it writes. inputBytesOf turns
 * a battle into bytes, run starts the program, feeds it those bytes and collects its output under
 * one deadline, and fightFrom decodes the result. The same bytes, together with the program and
 * its tables folder, identify a battle, so RecentRuns and RunAside can tell whether a run answers
 * a later question. A run that fails gives no submit and is not kept. sameOutcome then compares
 * two submits value by value.
 */
#include "realm/rules/Referee.h"

#include "realm/Log.h"
#include "realm/rules/Rows.h"
#include "realm/state/Files.h"
#include "realm/state/Post.h"
#include "wire/NSData.h"
#include "wire/WireBytes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <span>

namespace realm {

namespace {

using Clock = std::chrono::steady_clock;

// Closes what it holds when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    // A copy would close the same number twice, the second time perhaps after it had been given to
    // something else.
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

// Waits for the descriptor until the deadline; false when it passed first.
bool ready(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        // Reckoned anew on each pass, so that interrupting signals cannot stretch the wait. Less
        // than a whole millisecond counts as passed, which also keeps a negative timeout, an
        // endless wait to poll, from being handed on.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd entry{.fd = fd, .events = events, .revents = 0};
        const int polled = ::poll(&entry, 1, static_cast<int>(left));
        // A hang-up or an error on the descriptor also ends the wait with true; the send or read
        // that follows finds out which it was.
        if (polled > 0)
            return true;
        if (polled < 0 && errno != EINTR)
            return false;
    }
}

enum class Outcome { Done, Failed, Late };

// MSG_DONTWAIT matters although poll has said yes: a blocking send of more than the buffer holds
// would wait past the deadline. As it is, a part is sent and the loop goes on with the rest.
Outcome sendAll(int fd, std::span<const std::uint8_t> bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        if (!ready(fd, POLLOUT, deadline))
            return Outcome::Late;
        // A program that died early must not take the realm with it through SIGPIPE.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (sent <= 0)
            return Outcome::Failed;
        bytes = bytes.subspan(static_cast<std::size_t>(sent));
    }
    return Outcome::Done;
}

Outcome readAll(int fd, Bytes& bytes, Clock::time_point deadline) {
    std::uint8_t buffer[4096];
    for (;;) {
        if (!ready(fd, POLLIN, deadline))
            return Outcome::Late;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // A read of 0 means that the last writing end is closed, which is how the output's end is
        // known; no length is sent ahead.
        if (got <= 0)
            return got == 0 ? Outcome::Done : Outcome::Failed;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

} // namespace

// Written straight, as the list of the battle's parts would be.
std::vector<std::uint8_t> inputBytesOf(const BattleToFight& battle) {
    WireBytes input;
    // The head's number must match the elements below: seed, hero, answer, query, request, the
    // city's pair, competition, research, buffs, time and rental make 11. Whatever can change a
    // battle's result belongs among them, since runs are shared by comparing these bytes.
    input.listHead(11);
    input.value(Long(battle.seed));
    input.value(Long(battle.hero));
    input.value(battle.answer);
    // Every element goes, a raid's empty query and request too, so that each has its place.
    input.value(battle.query);
    input.listHead(battle.request.size());
    for (const int value : battle.request)
        input.value(Int(value));
    input.listHead(2);
    input.value(Long(battle.city));
    input.value(battle.cityName);
    input.value(battle.competition);
    input.value(battle.attackerResearch);
    input.value(battle.attackerBuffs);
    input.value(mailTime(battle.at));
    input.value(battle.attackerRental);
    return input.bytes();
}

namespace {

// One battle: the input on the program's standard input, its submit from its standard output.
std::optional<Bytes> run(const Referee& referee, std::span<const std::uint8_t> input) {
    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    // A socket pair and not a pipe, because sendAll's flags, MSG_NOSIGNAL among them, work only on
    // sockets. Close-on-exec keeps the realm's own ends out of the child; the copies that dup2
    // makes for its standard input and output do not inherit that flag.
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
    std::string program = referee.program.string();
    std::string tables = referee.tablesFolder.string();
    char* arguments[] = {program.data(), tables.data(), nullptr};
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop the child's ends. With childOut still open here the output would never
    // come to an end, and with childIn open a send to a dead program would not fail.
    childIn.reset();
    childOut.reset();
    if (spawned != 0)
        return std::nullopt;

    // The realm serves every player on this thread: a program that does not answer in time is killed.
    const Clock::time_point deadline = Clock::now() + referee.timeLimit;
    // All the input is sent before any output is read, so the program has to take in its input
    // before it writes more than the pipe holds.
    Outcome outcome = sendAll(ourOut.get(), input, deadline);
    // Closing tells the program that its input is complete.
    ourOut.reset();
    Bytes output;
    // A failed send is not final: a program that stopped reading early may still have answered,
    // and its output and exit status decide.
    if (outcome != Outcome::Late)
        outcome = readAll(ourIn.get(), output, deadline);
    if (outcome == Outcome::Late) {
        ::kill(child, SIGKILL);
        log("the battle took longer than its time limit and was not fought");
    }
    int status = 0;
    // Collects the child after a kill too, so that no zombie is left; a signal only repeats the
    // wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Output alone is not enough: it must have been read to its end, from a program that exited by
    // itself with status 0.
    if (outcome != Outcome::Done || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty())
        return std::nullopt;
    return output;
}

} // namespace

namespace {

std::optional<SFSArray> fightFrom(const Referee& referee, std::span<const std::uint8_t> input) {
    // defaultReferee gives an empty path when it cannot find its place, and then no battle is
    // fought here.
    if (referee.program.empty())
        return std::nullopt;
    const std::optional<Bytes> output = run(referee, input);
    if (!output)
        return std::nullopt;
    try {
        return SFSArray::newFromBinaryData(*output);
    } catch (const std::exception&) {
        log("the battle's own run gave no submit that can be read");
        return std::nullopt;
    }
}

// Enough for the battles that several players ask for again at once.
constexpr std::size_t kRecentRuns = 16;

} // namespace

std::optional<SFSArray> fightBattle(const Referee& referee, const BattleToFight& battle) {
    return fightFrom(referee, inputBytesOf(battle));
}

// The time limit is not compared, so a run made under one limit also serves a caller with another.
bool Referee::fightsAs(const Referee& other) const {
    // The paths' own texts: two spellings of one path only miss a run that could have been shared.
    return program.native() == other.program.native() && tablesFolder.native() == other.tablesFolder.native();
}

bool RunAside::isOf(const Referee& other, std::span<const std::uint8_t> otherInput) const {
    return referee.fightsAs(other) && std::ranges::equal(input, otherInput);
}

RunAside runAsideOf(const Referee& referee, const BattleToFight& battle) {
    return {.referee = referee, .input = inputBytesOf(battle)};
}

void fight(RunAside& run) {
    // When the run fails, run.submit stays as it was.
    if (std::optional<SFSArray> submit = fightFrom(run.referee, run.input))
        run.submit = std::make_shared<const SFSArray>(std::move(*submit));
}

SharedSubmit RecentRuns::fight(const Referee& referee, const BattleToFight& battle) {
    std::vector<std::uint8_t> input = inputBytesOf(battle);
    if (SharedSubmit known = find(referee, input))
        return known;
    std::optional<SFSArray> fought = fightFrom(referee, input);
    // Failures are not kept, so the next request for the same battle tries again.
    if (!fought)
        return nullptr;
    auto submit = std::make_shared<const SFSArray>(std::move(*fought));
    // The input may be moved only now that the search and the run are done with it. The submit is
    // shared, so the caller's stays valid after the list drops its own.
    keep(referee, std::move(input), submit);
    return submit;
}

SharedSubmit RecentRuns::find(const Referee& referee, std::span<const std::uint8_t> input) const {
    const auto known = std::ranges::find_if(runs_, [&](const Run& run) {
        return run.referee.fightsAs(referee) && std::ranges::equal(run.foughtFrom, input);
    });
    if (known != runs_.end())
        return known->submit;
    return nullptr;
}

void RecentRuns::keep(const Referee& referee, std::vector<std::uint8_t> input, SharedSubmit submit) {
    // The newest stands first and the 17th pushes out the oldest. Being found does not move a run
    // forward, so age alone decides which one goes.
    runs_.push_front({referee, std::move(input), std::move(submit)});
    if (runs_.size() > kRecentRuns)
        runs_.pop_back();
}

std::filesystem::path defaultReferee() {
    std::error_code error;
    // The link leads to the running executable, so the program is looked for in the same folder,
    // whatever the working directory.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path() / "orrimund-raider";
}

bool sameOutcome(const SFSDataWrapper& told, const SFSDataWrapper& run) {
    // Texts are not compared, only that both sides have one in this place: [5, "a"] and [5, "b"]
    // are the same outcome, [5, "a"] and [6, "a"] are not.
    if (told.type() == SFSDataType::UtfString || run.type() == SFSDataType::UtfString)
        return told.type() == run.type();
    const SFSArray* toldRows = told.array();
    const SFSArray* runRows = run.array();
    // Unless both are lists, the values themselves are compared; lists go on below, element by
    // element and to any depth.
    if (!toldRows || !runRows)
        return told == run;
    if (toldRows->size() != runRows->size())
        return false;
    for (int i = 0; i < toldRows->size(); ++i)
        if (!sameOutcome(toldRows->at(i), runRows->at(i)))
            return false;
    return true;
}

} // namespace realm
