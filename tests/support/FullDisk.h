// A disk that is full for as long as one of these lives: no file of the process grows past the room left, a few bytes
// unless told, and a write that would make it fails (EFBIG, as ENOSPC on a full disk) instead of raising SIGXFSZ.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FullDisk {
public:
    explicit FullDisk(rlim_t room = kFewBytes) {
        getrlimit(RLIMIT_FSIZE, &was_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = was_;
        full.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &was_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static constexpr rlim_t kFewBytes = 64;
    rlimit was_{};
    void (*handler_)(int) = nullptr;
};
