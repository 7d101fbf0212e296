// Serves pages on loopback, on threads of its own until it is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace realm {

constexpr const char* kLoopback = "127.0.0.1";

class WebServer {
public:
    // None: no such page. The body is what was posted, empty for a GET.
    using Pages = std::function<std::optional<std::string>(std::string_view path, std::string_view body)>;

    // Port 0 takes any free one. Throws when the port is taken.
    WebServer(int port, const Pages& pages);
    ~WebServer();

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::jthread thread_;
};

} // namespace realm
