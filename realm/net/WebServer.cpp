/*
 * Answers HTTP requests on the loopback, one to a connection, and closes the connection after the
 * response. A single thread runs the io_context and does the socket work there, so the list of
 * connections and the counts by address need no lock. Once a request has arrived whole, the page
 * callback runs on a pool of workers, and its response is posted back to the io_context's thread
 * to be written. A connection is kept alive by the handlers pending for it, while the list refers
 * to it weakly. Whichever way it ends, it passes through close, which takes it off the books.
 */
#include "realm/net/WebServer.h"

#include "realm/site/Site.h"
#include "wire/Escapes.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <list>
#include <map>
#include <thread>

namespace realm {

using asio::ip::tcp;

namespace {

constexpr std::size_t kMaxPostSize = 1 << 20;
// Compared only while the blank line that ends the head is still missing, so a head may pass it by
// less than one read.
constexpr std::size_t kMaxHeadSize = 16 << 10;
constexpr std::size_t kReadAtOnce = 4096;
constexpr int kThreads = 8;

enum Status { kOk = 200, kBadRequest = 400, kNotFound = 404, kNotAllowed = 405, kTooLarge = 413 };

std::string_view reasonOf(int status) {
    switch (status) {
    case kOk: return "OK";
    case kBadRequest: return "Bad Request";
    case kNotFound: return "Not Found";
    case kNotAllowed: return "Method Not Allowed";
    case kTooLarge: return "Payload Too Large";
    }
    return "Error";
}

std::string responseOf(int status, std::string_view type, std::string_view body) {
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                       status, reasonOf(status), type, body.size(), body);
}

bool sameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// What a request's head says; none: it is not one.
struct Head {
    std::string method;
    std::string path;
    // Stays 0 without a Content-Length, so a plain GET is served as soon as its head has ended.
    std::size_t bodySize = 0;
    bool continueAsked = false;
};

std::optional<Head> headOf(std::string_view text) {
    const auto lineEnd = text.find("\r\n");
    const std::string_view line = text.substr(0, lineEnd);
    const auto firstSpace = line.find(' ');
    // With no space in the line, firstSpace + 1 wraps round to 0 and this search finds nothing
    // either; the check below catches both.
    const auto secondSpace = line.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos ||
        !line.substr(secondSpace + 1).starts_with("HTTP/1."))
        return std::nullopt;
    auto path = pagePath(line.substr(firstSpace + 1, secondSpace - firstSpace - 1));
    if (!path)
        return std::nullopt;
    Head head{.method = std::string(line.substr(0, firstSpace)), .path = std::move(*path)};

    for (std::size_t at = lineEnd + 2; at < text.size();) {
        const auto end = std::min(text.find("\r\n", at), text.size());
        const std::string_view field = text.substr(at, end - at);
        // The last field has no line end after it: end is then the text's size, and this step past
        // it ends the loop.
        at = end + 2;
        const auto colon = field.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = field.substr(0, colon);
        const std::string_view value = trimmed(field.substr(colon + 1));
        if (sameLetters(name, "Content-Length")) {
            // The number must reach to the end of the value: "12x" stops at the x and "-5" before
            // its first character, and either makes the whole head refused.
            if (std::from_chars(value.data(), value.data() + value.size(), head.bodySize).ptr !=
                value.data() + value.size())
                return std::nullopt;
        } else if (sameLetters(name, "Transfer-Encoding"))
            return std::nullopt; // a page's form is small, and its length is told
        else if (sameLetters(name, "Expect"))
            head.continueAsked = sameLetters(value, "100-continue");
    }
    return head;
}

} // namespace

// The query is cut off before decoding, so an escaped question mark stays part of the path:
// "/a%3Fb?c=1" gives "/a?b". A target that does not begin with a slash, such as a full URL or "*",
// is refused.
std::optional<std::string> pagePath(std::string_view target) {
    target = target.substr(0, target.find('?'));
    if (!target.starts_with('/'))
        return std::nullopt;
    return percentDecoded(target);
}

struct WebServer::Running {
    // One client's connection: a request read, served and answered, and closed.
    struct Open : std::enable_shared_from_this<Open> {
        Open(Running& server, tcp::socket socket, std::string address)
            : server(server), socket(std::move(socket)), timer(server.context), address(std::move(address)) {}

        void start() {
            // One deadline for the whole request, head and body; it is not moved when bytes
            // arrive, so a client that sends them one by one gains no time.
            timer.expires_after(server.limits.askWithin);
            timer.async_wait([self = shared_from_this()](std::error_code error) {
                // Cancelling comes too late for a handler that is already queued, which then runs
                // without an error; asked keeps it from closing a connection whose answer is under
                // way.
                if (!error && !self->asked)
                    self->close();
            });
            read();
        }

        void read() {
            const std::size_t have = received.size();
            // Room is made for a full read and cut back to what came: with 4096 bytes held and 100
            // read, the string goes to 8192 and then to 4196. Nothing else may resize it while the
            // read is pending, since the read writes into its memory.
            received.resize(have + kReadAtOnce);
            socket.async_read_some(asio::buffer(received.data() + have, kReadAtOnce),
                                   [self = shared_from_this(), have](std::error_code error, std::size_t read) {
                                       if (error)
                                           return self->close();
                                       self->received.resize(have + read);
                                       self->lookAtWhatArrived();
                                   });
        }

        // Runs after each read and either asks for another or settles the request. The head is
        // parsed once; from then on received holds the body alone.
        void lookAtWhatArrived() {
            if (!head) {
                const auto end = received.find("\r\n\r\n");
                if (end == std::string::npos)
                    return received.size() > kMaxHeadSize ? answer(kBadRequest) : read();
                head = headOf(std::string_view(received).substr(0, end));
                if (!head)
                    return answer(kBadRequest);
                // Judged by the length the head tells, before the body is waited for.
                if (head->bodySize > kMaxPostSize)
                    return answer(kTooLarge);
                received.erase(0, end + 4);
                // A client that asks this may hold its body back until it is told to go on; if the
                // body came along with the head, there is nothing to tell.
                if (head->continueAsked && received.size() < head->bodySize) {
                    std::error_code ignored; // a few bytes on a new connection: its buffer takes them at once
                    asio::write(socket, asio::buffer(std::string_view("HTTP/1.1 100 Continue\r\n\r\n")), ignored);
                }
            }
            if (received.size() < head->bodySize)
                return read();
            if (head->method != "GET" && head->method != "POST")
                return answer(kNotAllowed);
            // Bytes past the told length are dropped, so the page sees exactly the body; a second
            // request sent on the same connection is not served.
            received.resize(head->bodySize);

            // Only now does the request take one of the threads.
            asked = true;
            timer.cancel();
            // No read is pending now, so the worker has head and received to itself. The socket
            // belongs to the io_context's thread, hence the post back with the response.
            asio::post(server.workers, [self = shared_from_this()] {
                std::optional<std::string> page = self->server.pages(self->head->path, self->received);
                std::string response = page ? responseOf(kOk, Site::contentType(self->head->path), *page)
                                            : responseOf(kNotFound, "text/plain", "");
                asio::post(self->server.context,
                           [self, response = std::move(response)]() mutable { self->send(std::move(response)); });
            });
        }

        // Refuses a request without taking a worker. Setting asked keeps the connection from being
        // closed for a newcomer while the refusal is written.
        void answer(int status) {
            asked = true;
            timer.cancel();
            send(responseOf(status, "text/plain", ""));
        }

        void send(std::string response) {
            // The write reads from this memory until it completes, long after the parameter is
            // gone, so the text is kept in the connection.
            outgoing = std::move(response);
            asio::async_write(socket, asio::buffer(outgoing),
                              [self = shared_from_this()](std::error_code, std::size_t) {
                                  std::error_code ignored;
                                  self->socket.shutdown(tcp::socket::shutdown_send, ignored);
                                  self->close();
                              });
        }

        void close() {
            // Closing the socket makes a pending read or write finish with an error, and its
            // handler calls close again. Without this guard, forget would erase the same list
            // entry and lower the address's count twice.
            if (std::exchange(closed, true))
                return;
            std::error_code ignored;
            socket.close(ignored);
            timer.cancel();
            server.forget(*this);
        }

        Running& server;
        tcp::socket socket;
        asio::steady_timer timer;
        std::string address;
        // A list's iterators outlast the removal of other entries, so the connection can take
        // itself out without a search.
        std::list<std::weak_ptr<Open>>::iterator listed;
        std::string received;
        std::optional<Head> head;
        std::string outgoing;
        bool asked = false;
        bool closed = false;
    };

    Running(int wanted, Pages pages, Limits limits) : port(wanted), pages(std::move(pages)), limits(limits) {
        try {
            acceptor.open(tcp::v4());
            acceptor.set_option(tcp::acceptor::reuse_address(true));
            acceptor.bind({asio::ip::make_address(kLoopback), static_cast<asio::ip::port_type>(wanted)});
            acceptor.listen();
            // Asked for port 0, the system picks a free one; this is where it becomes known.
            port = acceptor.local_endpoint().port();
        } catch (const std::system_error&) {
            throw std::runtime_error("cannot listen on port " + std::to_string(wanted));
        }
        // The first accept must be pending before the thread starts: run returns at once when it
        // has no work.
        accept();
        thread = std::jthread([this] { context.run(); });
    }

    ~Running() {
        // The order matters. With the reading thread ended, no new work reaches the pool; joining
        // the pool then waits for pages queued or being made, while the callback and the
        // io_context they use still exist. Their responses are posted to a stopped io_context and
        // are not sent.
        context.stop();
        thread.join();
        workers.join();
    }

    void accept() {
        acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted)
                return;
            if (!error)
                open(std::move(socket));
            accept();
        });
    }

    void open(tcp::socket socket) {
        std::error_code unknown;
        const asio::ip::address address = socket.remote_endpoint(unknown).address();
        std::string addressText = address.to_string();
        // Clients on the loopback share an address, so this limit would let one of them shut out
        // the others; it counts for other addresses alone.
        if (!address.is_loopback() && fromAddress[addressText] >= limits.mostFromOneAddress) {
            socket.close(unknown);
            return;
        }
        // When full, the oldest connection that has not yet sent its whole request gives way. If
        // each has a request being answered, the newcomer is closed instead.
        if (static_cast<int>(opened.size()) >= limits.mostOpen && !letGoOfOldestIdle()) {
            socket.close(unknown);
            return;
        }
        ++fromAddress[addressText];
        auto connection = std::make_shared<Open>(*this, std::move(socket), std::move(addressText));
        // Set before start, because close needs it to take the connection off the list.
        connection->listed = opened.insert(opened.end(), connection);
        connection->start();
    }

    bool letGoOfOldestIdle() {
        for (const std::weak_ptr<Open>& weak : opened)
            if (const auto connection = weak.lock(); connection && !connection->asked) {
                // This erases the entry the loop stands on, so the loop must not go on after it.
                connection->close();
                return true;
            }
        return false;
    }

    void forget(Open& connection) {
        opened.erase(connection.listed);
        if (--fromAddress[connection.address] == 0)
            fromAddress.erase(connection.address);
    }

    int port = 0;
    Pages pages;
    Limits limits;
    // Declared before the acceptor and the workers, so it is built before them and destroyed after
    // them.
    asio::io_context context;
    tcp::acceptor acceptor{context};
    asio::thread_pool workers{kThreads};
    std::list<std::weak_ptr<Open>> opened; // oldest first; on the reading thread
    std::map<std::string, int> fromAddress;
    std::jthread thread;
};

WebServer::WebServer(int port, Pages pages, Limits limits)
    : running_(std::make_unique<Running>(port, std::move(pages), limits)) {}

WebServer::~WebServer() = default;

int WebServer::port() const {
    return running_->port;
}

} // namespace realm
