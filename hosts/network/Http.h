// HTTP requests that run beside the frames: poll() moves them on and never waits.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class Http {
public:
    // The page, or none when the request failed or was answered with an error.
    using Done = std::function<void(const std::optional<std::string>& page)>;

    Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;
    ~Http();

    void get(std::string_view address, Done done) { start(address, std::nullopt, std::move(done)); }
    void post(std::string_view address, std::string_view form, Done done = {}) {
        start(address, form, std::move(done));
    }
    // Calls back for the requests that have ended.
    void poll();

private:
    struct Transfer;
    void start(std::string_view address, std::optional<std::string_view> form, Done done);

    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_; // by handle
};
