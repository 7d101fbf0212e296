#include "realm/net/Server.h"

#include "realm/Log.h"
#include "realm/net/Connection.h"
#include "realm/net/Pace.h"
#include "realm/net/WebServer.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace realm {

using asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

// After a failed accept (descriptors run out), the acceptor waits before it tries again.
constexpr auto kAcceptAgainAfter = 100ms;
// How often the realm logs how fast it answered.
constexpr auto kPaceLoggedEvery = 60s;
// How long after a command that left the realm work to do between commands the work begins; it is done a bounded
// step at a time, each after the commands that wait.
constexpr auto kTimePassesAfter = 20ms;
// How often the request at the front of those waiting to open an account asks again.
constexpr auto kTurnsGivenEvery = 100ms;
// Answers a request that came while the connection's request for an account waits: one at a time.
constexpr int kBusy = 255;
// How often one request may have its battle fought aside, should the world have changed its battle meanwhile, before
// it is fought on the socket thread, which nothing changes beneath.
constexpr int kMostRunsAside = 3;
// How many runs one request may have fought aside in all: a return that the rivals raided fights its raids one by
// one, and may then open a battle of its own. Past that, the rest are fought on the socket thread.
constexpr std::size_t kMostRunsForOneRequest = 8;

// The threads that wait for battles' runs: each run is a program of its own, and a thread waits for one at a time.
unsigned fighterCount() {
    return std::clamp(std::thread::hardware_concurrency() / 2, 2U, 8U);
}

} // namespace

// Commands run on the one socket thread, and the chat pages on the web threads, one at a time under the lock. The
// other pages only read what never changes: options and tables. Battles' runs are fought on threads of their own,
// so that a client that asks for many keeps no other player waiting: its next request waits until the answer to
// that one is written, and the others' are answered meanwhile.
struct Server::Running {
    Running(Options options, int port, ConnectionLimits given, PaceLog paceLog, std::optional<GamePass> givenPass)
        : limits(given), pass(givenPass),
          web(std::in_place, port, [this](std::string_view path, std::string_view body) { return page(path, body); }),
          realm(withOwnPorts(std::move(options))) {
        accept(entry, ServerKind::Entry);
        accept(game, ServerKind::Game);
        if (paceLog == PaceLog::EachMinute)
            logPace();
        ready = true;
        thread = std::jthread([this] { context.run(); });
    }
    // The pages end before the realm that they read.
    ~Running() {
        web.reset();
        context.stop();
    }

    Options withOwnPorts(Options options) const {
        options.timePassesBetweenCommands = true;
        options.entryPort = entry.local_endpoint().port();
        options.gameAddress = std::string(kLoopback) + ':' + std::to_string(game.local_endpoint().port());
        options.webAddress = "http://" + std::string(kLoopback) + ':' + std::to_string(web ? web->port() : 0) + '/';
        return options;
    }

    // Until the realm is up, there are no pages.
    std::optional<std::string> page(std::string_view path, std::string_view body) {
        if (!ready)
            return std::nullopt;
        if (auto chat = [&] {
                const std::scoped_lock lock(mutex);
                return realm.chatPage(path, body);
            }())
            return chat;
        return realm.page(path);
    }

    void accept(tcp::acceptor& acceptor, ServerKind kind) {
        acceptor.async_accept([this, &acceptor, kind](std::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted)
                return;
            if (!error) {
                serve(std::move(socket), kind);
                return accept(acceptor, kind);
            }
            auto pause = std::make_shared<asio::steady_timer>(context, kAcceptAgainAfter);
            pause->async_wait([this, &acceptor, kind, pause](std::error_code) { accept(acceptor, kind); });
        });
    }

    // One connection the realm serves, and what tells when it has gone quiet.
    struct Served {
        std::shared_ptr<Connection> connection;
        asio::steady_timer timer;
        std::chrono::steady_clock::time_point opened = std::chrono::steady_clock::now();
        std::chrono::steady_clock::time_point heard = opened;
        Session session;
        std::string signedInAs; // the account this connection holds in its server's book
        bool gone = false;
        bool admitted = false; // it has shown the pass, or there is none
        // A request for a new account that waits for its turn, and when it arrived.
        std::optional<std::pair<Frame, Connection::Clock::time_point>> waiting;
    };

    // The connections of one server.
    struct Book {
        std::map<std::string, std::weak_ptr<Served>, std::less<>> signedIn; // by account
        std::deque<std::weak_ptr<Served>> notSignedIn;                      // oldest first, some since signed in
        int waiting = 0;                                                    // not signed in
    };

    Book& bookOf(const Served& served) { return books[served.session.server == ServerKind::Game]; }

    static bool isOwnAddress(const asio::ip::address& address) { return !address.is_loopback(); }

    void serve(tcp::socket socket, ServerKind kind) {
        std::error_code unknown;
        const asio::ip::address address = socket.remote_endpoint(unknown).address();
        const std::string addressText = address.to_string();
        const auto from = fromAddress.find(addressText);
        Book& book = books[kind == ServerKind::Game];
        if ((isOwnAddress(address) && from != fromAddress.end() && from->second >= limits.mostFromOneAddress) ||
            (book.waiting >= limits.mostNotSignedIn && !makeRoom(book))) {
            socket.close(unknown);
            return;
        }
        ++fromAddress[addressText];
        auto served = std::make_shared<Served>(
            Served{.connection = std::make_shared<Connection>(
                       std::move(socket), Connection::Limits{.largestFrame = limits.largestFrameBeforeSignIn,
                                                             .readsPausedPast = limits.answersPausingReads,
                                                             .mostQueued = limits.mostQueued,
                                                             .largeFrames = &largeFrames}),
                   .timer = asio::steady_timer(context),
                   .session = {.server = kind, .address = addressText, .fightsAside = true},
                   .admitted = !pass});
        ++book.waiting;
        // What has gone or signed in since is let go of now and then, whether or not anyone signs in meanwhile: a
        // connection let go of holds its memory while the book refers to it.
        if (book.notSignedIn.size() > 2 * static_cast<std::size_t>(limits.mostNotSignedIn))
            std::erase_if(book.notSignedIn, [](const std::weak_ptr<Served>& weak) {
                const auto waiting = weak.lock();
                return !waiting || waiting->gone || !waiting->signedInAs.empty();
            });
        book.notSignedIn.push_back(served);
        served->connection->start(
            [this, weak = std::weak_ptr(served)](Connection&, const Frame& request,
                                                 Connection::Clock::time_point arrived) {
                const auto served = weak.lock();
                if (!served || served->gone)
                    return;
                if (!served->admitted)
                    return admit(*served, request);
                served->heard = std::chrono::steady_clock::now();
                if (served->waiting)
                    return send(served, {request.command, realm.refuse(request.payload, kBusy)});
                if (respond(served, request, arrived))
                    return;
                if (served->session.runToFight)
                    return fightAside(served, request, arrived, 0, {});
                served->waiting.emplace(request, arrived);
                waitForTurn(served);
            },
            [this, weak = std::weak_ptr(served)] {
                if (const auto served = weak.lock())
                    forget(*served);
            });
        watch(served);
    }

    // The first frame of a connection to a realm with a pass is the pass, which is not answered; anything else ends
    // the connection unanswered, so that a stranger learns nothing of the realm.
    void admit(Served& served, const Frame& request) {
        if (!pass || !pass->isShownBy(request))
            return letGo(served);
        served.admitted = true;
    }

    // False: the request waits for its turn to open an account, or for its battle to be fought, and nothing was sent.
    bool respond(const std::shared_ptr<Served>& served, const Frame& request, Connection::Clock::time_point arrived) {
        Bytes answer;
        bool timeOwed = false;
        {
            const std::scoped_lock lock(mutex);
            answer = realm.answer(served->session, request.command, request.payload);
            timeOwed = realm.owesTime();
        }
        if (timeOwed)
            armTimeTimer();
        if (served->session.waitsForTurn || served->session.runToFight)
            return false;
        // What a player waits: from the request's last byte to the answer's.
        send(served, {request.command, std::move(answer)},
             [this, arrived, command = request.command] { pace.note(command, Connection::Clock::now() - arrived); });
        if (!served->gone && served->session.account != served->signedInAs)
            signIn(served);
        return true;
    }

    // The battle that the request needs is fought on a fighter's thread, and the request is asked again, at the time it
    // was first asked, once the run is in, with the runs fought for it before. The connection's next request waits
    // until then. Changed counts the runs that the world changed meanwhile, so that the request did not take them.
    void fightAside(const std::shared_ptr<Served>& served, Frame request, Connection::Clock::time_point arrived,
                    int changed, std::vector<RunAside> fought) {
        served->connection->holdReads();
        auto& run = served->session.runToFight;
        if (run)
            fought.push_back(std::move(*run));
        run.reset();
        asio::post(fighters, [this, weak = std::weak_ptr(served), request = std::move(request), arrived, changed,
                              fought = std::move(fought)]() mutable {
            fight(fought.back());
            asio::post(context, [this, weak, request = std::move(request), arrived, changed,
                                 fought = std::move(fought)]() mutable {
                if (const auto served = weak.lock(); served && !served->gone)
                    askAgain(served, request, arrived, changed, std::move(fought));
            });
        });
    }

    void askAgain(const std::shared_ptr<Served>& served, const Frame& request, Connection::Clock::time_point arrived,
                  int changed, std::vector<RunAside> fought) {
        Session& session = served->session;
        session.foughtAside = std::move(fought);
        session.fightsAside = changed + 1 < kMostRunsAside && session.foughtAside.size() < kMostRunsForOneRequest;
        const bool answered = respond(served, request, arrived);
        fought = std::exchange(session.foughtAside, {});
        session.fightsAside = true;
        if (!answered) { // it needs another run, or the world changed the last one meanwhile
            const bool lastTaken = !fought.empty() && fought.back().taken;
            return fightAside(served, request, arrived, changed + (lastTaken ? 0 : 1), std::move(fought));
        }
        served->connection->resumeReads();
    }

    // Those who wait for a new account take their turns in the order they asked, whoever holds many connections.
    void waitForTurn(const std::shared_ptr<Served>& served) {
        turns.push_back(served);
        countWaiting();
        if (turns.size() == 1)
            giveTurns();
    }

    void countWaiting() {
        const std::scoped_lock lock(mutex);
        realm.newAccountPace.waiting = static_cast<int>(turns.size());
    }

    void giveTurns() {
        turnTimer.expires_after(kTurnsGivenEvery);
        turnTimer.async_wait([this](std::error_code error) {
            if (error)
                return;
            while (!turns.empty()) {
                const auto front = turns.front().lock();
                if (front && !front->gone && front->waiting) {
                    front->session.hasTheTurn = true;
                    const auto [request, arrived] = *front->waiting;
                    const bool answered = respond(front, request, arrived);
                    front->session.hasTheTurn = false;
                    if (!answered)
                        break; // the pace has none to spare yet
                    front->waiting.reset();
                }
                turns.pop_front();
            }
            countWaiting();
            if (!turns.empty())
                giveTurns();
        });
    }

    // The oldest connection not signed in goes for a newcomer. Where the realm asks for a pass, only a stranger's goes:
    // one that had its time to show the pass and did not. The game's own connections, and one that may yet be the
    // game's, stay; false when there is none such, and the newcomer finds no room.
    bool makeRoom(Book& book) {
        if (pass) {
            const auto shownBy = std::chrono::steady_clock::now() - limits.showPassWithin;
            const auto stranger = std::ranges::find_if(book.notSignedIn, [&](const std::weak_ptr<Served>& weak) {
                const auto waiting = weak.lock();
                return waiting && !waiting->gone && !waiting->admitted && waiting->opened <= shownBy;
            });
            if (stranger == book.notSignedIn.end())
                return false;
            const auto served = stranger->lock();
            book.notSignedIn.erase(stranger);
            letGo(*served);
            return true;
        }
        while (!book.notSignedIn.empty()) {
            const auto oldest = book.notSignedIn.front().lock();
            book.notSignedIn.pop_front();
            if (oldest && !oldest->gone && oldest->signedInAs.empty()) {
                letGo(*oldest);
                break;
            }
        }
        return true;
    }

    // The book keeps one connection an account: a newer sign-in ends the older one, which its game shows as a lost
    // connection.
    void signIn(const std::shared_ptr<Served>& served) {
        Book& book = bookOf(*served);
        if (served->signedInAs.empty())
            --book.waiting;
        else
            book.signedIn.erase(served->signedInAs);
        served->signedInAs = served->session.account;
        if (served->signedInAs.empty()) { // signed out: counted as waiting again, and given no more time to sign in
            ++book.waiting;
            return watch(served);
        }
        served->connection->allowFramesUpTo(kMaxFrameSize);

        if (const auto held = book.signedIn.find(served->signedInAs); held != book.signedIn.end())
            if (const auto older = held->second.lock(); older && older != served)
                letGo(*older); // which takes it out of the book
        book.signedIn[served->signedInAs] = served;
        watch(served); // its time to sign in is over: the timer wakes for the next deadline, not that one
        if (static_cast<int>(book.signedIn.size()) > limits.mostSignedIn)
            letGoOfQuietest(book, *served);
    }

    void letGoOfQuietest(Book& book, const Served& newcomer) {
        std::shared_ptr<Served> quietest;
        for (const auto& [account, weak] : book.signedIn)
            if (const auto served = weak.lock(); served && served.get() != &newcomer)
                if (!quietest || served->heard < quietest->heard)
                    quietest = served;
        if (quietest)
            letGo(*quietest);
    }

    void letGo(Served& served) {
        served.connection->close();
        forget(served);
    }

    // When the connection is let go of, unless it signs in, speaks or reads its answers by then: one that has not
    // signed in in time, has said nothing for long or leaves its answers unread holds a descriptor for nobody.
    std::chrono::steady_clock::time_point deadlineOf(const Served& served) const {
        auto deadline = served.heard + limits.quietAtMost;
        if (served.signedInAs.empty())
            deadline = std::min(deadline, served.opened + limits.signInWithin);
        if (const auto unwritten = served.connection->unwrittenSince())
            deadline = std::min(deadline, *unwritten + limits.readAnswersWithin);
        return deadline;
    }

    // The connection's timer wakes the server at its deadline alone; a deadline that came nearer since, with an
    // answer queued or a sign-out, sets it again.
    void watch(const std::shared_ptr<Served>& served) {
        served->timer.expires_at(deadlineOf(*served));
        served->timer.async_wait([this, served](std::error_code error) {
            if (error || served->gone)
                return;
            if (std::chrono::steady_clock::now() >= deadlineOf(*served))
                return letGo(*served);
            watch(served);
        });
    }

    // An answer, and the deadline by which it must be read.
    void send(const std::shared_ptr<Served>& served, const Frame& answer, Connection::Written written = {}) {
        served->connection->send(answer, std::move(written));
        if (!served->gone && deadlineOf(*served) < served->timer.expiry())
            watch(served);
    }

    void logPace() {
        paceTimer.expires_after(kPaceLoggedEvery);
        paceTimer.async_wait([this](std::error_code error) {
            if (error)
                return;
            if (std::optional<std::string> line = pace.takeLine())
                log(std::move(*line));
            logPace();
        });
    }

    // The realm's background work, done in steps between commands once a command has left it some: each step goes
    // behind what is ready to be served. Until a command leaves more, nothing wakes the server for it.
    void armTimeTimer() {
        if (std::exchange(timeArmed, true))
            return;
        timeTimer.expires_after(kTimePassesAfter);
        timeTimer.async_wait([this](std::error_code error) {
            if (!error)
                stepTime();
        });
    }

    void stepTime() {
        bool more = false;
        {
            const std::scoped_lock lock(mutex);
            more = realm.passTime();
        }
        if (more)
            asio::post(context, [this] { stepTime(); });
        else
            timeArmed = false;
    }

    void forget(Served& served) {
        if (std::exchange(served.gone, true))
            return;
        served.timer.cancel();
        Book& book = bookOf(served);
        if (served.signedInAs.empty())
            --book.waiting;
        else if (const auto held = book.signedIn.find(served.signedInAs);
                 held != book.signedIn.end() && (held->second.expired() || held->second.lock().get() == &served))
            book.signedIn.erase(held);
        if (--fromAddress[served.session.address] == 0)
            fromAddress.erase(served.session.address);
        // What the connection was given ends with it.
        const std::scoped_lock lock(mutex);
        realm.endSession(served.session);
    }

    std::array<Book, 2> books; // of the entry server and the game server
    std::map<std::string, int> fromAddress;
    ConnectionLimits limits;
    std::optional<GamePass> pass;
    ReadBudget largeFrames{limits.largeFramesInAll};
    std::atomic<bool> ready = false;
    std::mutex mutex;
    asio::io_context context;
    Pace pace; // of the commands, on the socket thread
    asio::steady_timer paceTimer{context};
    asio::steady_timer timeTimer{context};
    bool timeArmed = false;                  // the timer is set, or its steps are under way
    std::deque<std::weak_ptr<Served>> turns; // waiting to open an account, the first to ask first
    asio::steady_timer turnTimer{context};
    tcp::acceptor entry{context, {asio::ip::make_address(kLoopback), 0}};
    tcp::acceptor game{context, {asio::ip::make_address(kLoopback), 0}};
    std::optional<WebServer> web;
    Realm realm;
    std::jthread thread;
    // First to go: a run under way ends before what its answer would go to.
    asio::thread_pool fighters{fighterCount()};
};

Server::Server(Options options, int port, ConnectionLimits limits, PaceLog paceLog, std::optional<GamePass> pass)
    : running_(std::make_unique<Running>(std::move(options), port, limits, paceLog, pass)) {}

Server::~Server() = default;

int Server::port() const {
    const auto& web = running_->web;
    return web ? web->port() : 0;
}

int Server::entryPort() const {
    return running_->realm.options.entryPort;
}

} // namespace realm
