// Serves pages on loopback, on threads of its own until it is destroyed. One thread reads what clients send, and the
// others serve only requests that have arrived whole, so that connections that say nothing hold no thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace realm {

constexpr const char* kLoopback = "127.0.0.1";

// The path of a request's target as the pages know it: without its query, its escapes undone once. None: the target
// names no path. Whoever hands an address to the pages, over the network or in the same process, goes through it.
std::optional<std::string> pagePath(std::string_view target);

struct WebLimits {
    // Past it, the oldest connection that has not yet asked for anything is closed for the newcomer; when every
    // one is being served, the newcomer is.
    int mostOpen = 256;
    // Only where clients have addresses of their own: on the loopback, every client has the same. Past it, the
    // newcomer is closed.
    int mostFromOneAddress = 32;
    // For the whole request, from the connection's opening.
    std::chrono::milliseconds askWithin = std::chrono::seconds(2);
};

class WebServer {
public:
    // None: no such page. The body is what was posted, empty for a GET.
    using Pages = std::function<std::optional<std::string>(std::string_view path, std::string_view body)>;

    using Limits = WebLimits;

    // Port 0 takes any free one. Throws when the port is taken.
    WebServer(int port, Pages pages, Limits limits = {});
    ~WebServer();

    int port() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

} // namespace realm
