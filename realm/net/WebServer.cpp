#include "realm/net/WebServer.h"

#include "realm/site/Site.h"

#include <httplib.h>

namespace realm {

namespace {

constexpr std::size_t kMaxPostSize = 1 << 20;
constexpr int kNotFound = 404;
// A connection holds one of the threads until it has said what it wants; one that says nothing lets go of it soon,
// so that a few idle ones keep no game from its version list.
constexpr int kThreads = 8;
constexpr auto kWaitForARequest = std::chrono::seconds(2);

// The library's own options would let two realms share a port.
void reuseAddressOnly(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

} // namespace

WebServer::WebServer(int port, const Pages& pages) : server_(std::make_unique<httplib::Server>()), port_(port) {
    const auto serve = [pages](const httplib::Request& request, httplib::Response& response) {
        if (const auto page = pages(request.path, request.body))
            response.set_content(*page, std::string(Site::contentType(request.path)));
        else
            response.status = kNotFound;
    };
    server_->Get(".*", serve).Post(".*", serve);
    server_->set_payload_max_length(kMaxPostSize).set_keep_alive_max_count(1).set_socket_options(reuseAddressOnly);
    server_->set_read_timeout(kWaitForARequest).set_write_timeout(kWaitForARequest);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };

    if (port == 0)
        port_ = server_->bind_to_any_port(kLoopback);
    if (port_ < 0 || (port != 0 && !server_->bind_to_port(kLoopback, port)))
        throw std::runtime_error("cannot listen on port " + std::to_string(port));

    // A stop that came before the server is up would be missed.
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    server_->stop();
}

} // namespace realm
