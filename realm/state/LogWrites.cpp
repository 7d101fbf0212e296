#include "realm/state/LogWrites.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

namespace realm::store {

namespace {

// SQLite writes each frame of its log as two writes, the frame's header and then its page, and a commit of a few rows
// is some twenty frames: forty system calls where one does. The layer below holds a log's writes that follow on from
// each other and hands them to the system as one, once the frame that ends the commit is whole; before anything reads
// the log, asks its size, syncs, truncates or closes it; and before it would hold more than the system layer writes
// in one call (it writes the rest of a longer write as nothing, and calls that a full disk).
constexpr int kFrameHeaderBytes = 24;
constexpr std::size_t kMostHeld = std::size_t{64} << 10;

std::atomic<std::uint64_t> writesMade{0};
std::atomic<std::uint64_t> syncsMade{0};

sqlite3_vfs* systemLayer = nullptr;

struct LogFile {
    sqlite3_file base;
    sqlite3_file* system = nullptr; // the system layer's own file, behind this one
    std::vector<std::uint8_t> held;
    sqlite3_int64 heldAt = 0;
    bool endsACommit = false; // the frame whose header was written last ends a commit
    // Where what the system already holds of this log ends. A write below it rewrites a frame that is already there,
    // as SQLite does when it mends the checksums of a commit after its last frame: it goes to the system at once, for
    // nothing may wait behind the frame that ends a commit.
    sqlite3_int64 writtenEnd = 0;

    int write(const void* bytes, int size, sqlite3_int64 at) {
        writesMade.fetch_add(1, std::memory_order_relaxed);
        return system->pMethods->xWrite(system, bytes, size, at);
    }
    int writeHeld() {
        if (held.empty())
            return SQLITE_OK;
        const int result = write(held.data(), static_cast<int>(held.size()), heldAt);
        writtenEnd = std::max(writtenEnd, heldAt + static_cast<sqlite3_int64>(held.size()));
        held.clear();
        return result;
    }
};

// Where the system's own file lies within the room that SQLite makes for a log.
constexpr int kSystemFileAt =
    (sizeof(LogFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

LogFile& logOf(sqlite3_file* file) {
    return *reinterpret_cast<LogFile*>(file);
}

// A frame's header holds, after its page's number, the pages of the database once its commit is in: none but in the
// frame that ends a commit.
bool endsACommit(const void* frameHeader) {
    const auto* bytes = static_cast<const std::uint8_t*>(frameHeader);
    return (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0;
}

int logWrite(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 at) {
    LogFile& log = logOf(file);
    // A log begins again with its header: what lay beyond it is no longer read.
    if (at == 0)
        log.writtenEnd = 0;
    if (at < log.writtenEnd) {
        if (const int result = log.writeHeld(); result != SQLITE_OK)
            return result;
        log.endsACommit = false;
        return log.write(bytes, size, at);
    }
    const auto adding = static_cast<std::size_t>(std::max(size, 0));
    const bool followsOn = !log.held.empty() && at == log.heldAt + static_cast<sqlite3_int64>(log.held.size()) &&
                           log.held.size() + adding <= kMostHeld;
    if (!followsOn) {
        if (const int result = log.writeHeld(); result != SQLITE_OK)
            return result;
        log.heldAt = at;
    }
    // A frame's header says whether the frame ends a commit; its page follows it.
    const bool commitIsWhole = log.endsACommit && size != kFrameHeaderBytes;
    log.endsACommit = size == kFrameHeaderBytes && endsACommit(bytes);
    if (adding > kMostHeld) {
        log.writtenEnd = std::max(log.writtenEnd, at + size);
        return log.write(bytes, size, at);
    }
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    log.held.insert(log.held.end(), from, from + adding);
    return commitIsWhole ? log.writeHeld() : SQLITE_OK;
}

// A call that the log hands on to the system's file behind it, as it came: after the writes it holds, where the call
// reads the file, asks its size, syncs or truncates it.
template <auto Method, bool kAfterHeld>
struct HandedOn;

template <class... Args, int (*sqlite3_io_methods::*Method)(sqlite3_file*, Args...), bool kAfterHeld>
struct HandedOn<Method, kAfterHeld> {
    static int call(sqlite3_file* file, Args... args) {
        LogFile& log = logOf(file);
        if constexpr (kAfterHeld)
            if (const int result = log.writeHeld(); result != SQLITE_OK)
                return result;
        return (log.system->pMethods->*Method)(log.system, args...);
    }
};

template <auto Method>
constexpr auto handedOn = &HandedOn<Method, false>::call;
template <auto Method>
constexpr auto handedOnAfterHeld = &HandedOn<Method, true>::call;

int logSync(sqlite3_file* file, int flags) {
    syncsMade.fetch_add(1, std::memory_order_relaxed);
    return handedOnAfterHeld<&sqlite3_io_methods::xSync>(file, flags);
}

int logClose(sqlite3_file* file) {
    LogFile& log = logOf(file);
    const int written = log.writeHeld();
    const int closed = log.system->pMethods ? log.system->pMethods->xClose(log.system) : SQLITE_OK;
    log.~LogFile();
    return written != SQLITE_OK ? written : closed;
}

// A log is never mapped or shared: those are the database file's.
const sqlite3_io_methods kLogMethods = {
    .iVersion = 1,
    .xClose = logClose,
    .xRead = handedOnAfterHeld<&sqlite3_io_methods::xRead>,
    .xWrite = logWrite,
    .xTruncate = handedOnAfterHeld<&sqlite3_io_methods::xTruncate>,
    .xSync = logSync,
    .xFileSize = handedOnAfterHeld<&sqlite3_io_methods::xFileSize>,
    .xLock = handedOn<&sqlite3_io_methods::xLock>,
    .xUnlock = handedOn<&sqlite3_io_methods::xUnlock>,
    .xCheckReservedLock = handedOn<&sqlite3_io_methods::xCheckReservedLock>,
    .xFileControl = handedOn<&sqlite3_io_methods::xFileControl>,
    .xSectorSize = handedOn<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = handedOn<&sqlite3_io_methods::xDeviceCharacteristics>,
};

// Every file but a log is the system layer's, in the buffer SQLite made for it.
int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* openedAs) {
    if ((flags & SQLITE_OPEN_WAL) == 0)
        return systemLayer->xOpen(systemLayer, name, file, flags, openedAs);
    auto* log = new (file) LogFile{};
    log->base.pMethods = nullptr;
    log->system = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kSystemFileAt);
    log->system->pMethods = nullptr;
    const int result = systemLayer->xOpen(systemLayer, name, log->system, flags, openedAs);
    if (result != SQLITE_OK) {
        if (log->system->pMethods)
            log->system->pMethods->xClose(log->system);
        log->~LogFile();
        file->pMethods = nullptr;
        return result;
    }
    // What a log already holds may be rewritten: written at once.
    if (log->system->pMethods->xFileSize(log->system, &log->writtenEnd) != SQLITE_OK)
        log->writtenEnd = std::numeric_limits<sqlite3_int64>::max();
    log->base.pMethods = &kLogMethods;
    return SQLITE_OK;
}

constexpr const char* kName = "orrimund-log-a-commit-at-a-time";

sqlite3_vfs* made() {
    systemLayer = sqlite3_vfs_find(nullptr);
    if (!systemLayer)
        throw std::runtime_error("the store finds no file layer for its database");
    static sqlite3_vfs layer = *systemLayer;
    layer.szOsFile = std::max(systemLayer->szOsFile, kSystemFileAt + systemLayer->szOsFile);
    layer.zName = kName;
    layer.pNext = nullptr;
    layer.xOpen = open;
    if (sqlite3_vfs_register(&layer, 0) != SQLITE_OK)
        throw std::runtime_error("the store cannot add its file layer");
    return &layer;
}

} // namespace

const char* logWritingLayer() {
    static const sqlite3_vfs* const layer = made();
    return layer->zName;
}

std::uint64_t logWritesMade() {
    return writesMade.load(std::memory_order_relaxed);
}

std::uint64_t logSyncsMade() {
    return syncsMade.load(std::memory_order_relaxed);
}

} // namespace realm::store
