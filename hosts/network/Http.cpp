/*
 * Runs HTTP requests side by side on one curl multi handle, which moves on only inside poll().
 * start() gives each request a handle, a page buffer and a callback, kept together in transfers_
 * until curl reports the end; poll() then takes them out and calls back with the page, or with
 * none after a failure.
 */
#include "hosts/network/Http.h"

#include <curl/curl.h>

namespace {

constexpr long kTimeoutSeconds = 15;
constexpr std::size_t kMaxPageSize = std::size_t{16} << 20;

std::size_t append(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& page = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl fail the transfer, so a page that would pass
    // 16 MiB (16,777,216 bytes) ends as none, not as a cut-off page.
    if (page.size() + count > kMaxPageSize)
        return 0;
    page.append(bytes, count);
    return count;
}

} // namespace

struct Http::Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::string page;
    Done done;
};

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

Http::~Http() {
    // Handles leave the multi handle before clear() frees them; requests still under way end
    // without their callback.
    for (const auto& [handle, transfer] : transfers_)
        curl_multi_remove_handle(multi_, handle);
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void Http::start(std::string_view address, std::optional<std::string_view> form, Done done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);

    CURL* handle = transfer->handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, std::string(address).c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"); // addresses come from servers
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer->page);
    if (form)
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, std::string(*form).c_str());

    curl_multi_add_handle(multi_, handle);
    transfers_[handle] = std::move(transfer);
}

void Http::poll() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        const bool succeeded = message->data.result == CURLE_OK;
        // Taken out of the map before the callback runs, so that a callback may start another
        // request. The message is invalid once its handle is removed, hence the result read above.
        const std::unique_ptr<Transfer> transfer = std::move(transfers_.extract(message->easy_handle).mapped());
        curl_multi_remove_handle(multi_, transfer->handle.get());
        if (transfer->done)
            transfer->done(succeeded ? std::optional(std::move(transfer->page)) : std::nullopt);
    }
}
