/*
 * Stands in for the platform while a test runs: requests to a server are kept whole, stored data
 * goes to a map, and most other calls become a line of text in calls. The constructor makes the
 * object the current host and gives the game fresh globals, and the destructor undoes this in a
 * fixed order. Broken expectations are gathered along the way and become test failures at the end,
 * unless the test has taken them.
 */
#include "tests/support/FakeHost.h"

#include "core/Assert.h"
#include "core/Format.h"
#include "core/GlobalReset.h"
#include "core/LocalRecord.h"
#include "model/local/ModelLink.h"

#include <gtest/gtest.h>

FakeHost::FakeHost() {
    // Comes first so that the resets and the linking below already run with a current host.
    setHost(this);
    resetAllGlobals();
    linkModelToCore();
    initNewCRCTable();
    // The handler holds a pointer to this object, so it must not outlive it; the destructor clears
    // it.
    setAssertHandler([this](const std::source_location& where) {
        asserts_.push_back(formatText("%s:%d", where.file_name(), where.line()));
    });
}

FakeHost::~FakeHost() {
    // Done while the host and the handler are still in place, so an expectation broken during the
    // reset is gathered too and reported below.
    resetAllGlobals();
    setAssertHandler({});
    setHost(nullptr);
    for (const std::string& place : asserts_)
        ADD_FAILURE() << "Broken expectation at " << place;
}

int FakeHost::takeAssertCount() {
    // Empties the list as it counts, so a second call gives 0 and the destructor reports only what
    // broke later.
    return static_cast<int>(std::exchange(asserts_, {}).size());
}

void FakeHost::saveDataPrefer(std::string_view key, ByteView bytes) {
    store[std::string(key)].assign(bytes.begin(), bytes.end());
}

Bytes FakeHost::readDataPrefer(std::string_view key) {
    const auto item = store.find(key);
    // An unknown key gives empty bytes, which a caller cannot tell from a value stored empty.
    return item != store.end() ? item->second : Bytes();
}

int FakeHost::deleteDataPrefer(std::string_view key) {
    // Gives 1 when the key was there and 0 when it was not.
    return static_cast<int>(store.erase(std::string(key)));
}

bool FakeHost::connectProudNet(std::string_view address, int port, ServerKind server) {
    calls.push_back(formatText("connect %s %d %d", address, port, server));
    return true;
}

bool FakeHost::sendProudNet(std::string_view command, ByteView bytes, ServerKind server) {
    // Copies the bytes, since the view is only good while the caller's buffer lives and tests read
    // the request later.
    requests.push_back({std::string(command), Bytes(bytes.begin(), bytes.end()), server});
    return true;
}

void FakeHost::disconnectProudNet(ServerKind server) {
    calls.push_back(formatText("disconnect %d", server));
}

void FakeHost::downloadWebFile(std::string_view address, std::string_view, std::string_view) {
    calls.push_back(formatText("download %s", address));
}

void FakeHost::openURL(std::string_view address) {
    calls.push_back(formatText("openURL %s", address));
}

void FakeHost::showMessageBox(std::string_view text, std::string_view title, int buttonId) {
    calls.push_back(formatText("messageBox %d %s: %s", buttonId, title, text));
}

void FakeHost::showToastMessage(std::string_view text) {
    calls.push_back(formatText("toast %s", text));
}

void FakeHost::showTextViewStatus(std::string_view text) {
    calls.push_back(formatText("status %s", text));
}

void FakeHost::registLocalNotification(std::string_view, std::string_view key, std::int64_t delaySeconds, int, bool,
                                       bool, bool, int) {
    calls.push_back(formatText("notify %s %d", key, delaySeconds));
}

void FakeHost::cancelLocalNotification(int, std::string_view, std::string_view key) {
    calls.push_back(formatText("cancel %s", key));
}

void FakeHost::loadThumbnail(std::string_view address, std::string_view id) {
    calls.push_back(formatText("thumbnail %s %s", id, address));
}
