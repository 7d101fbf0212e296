// A process killed at a chosen point of its writes, as a kill at that moment would leave the files: no file of it may
// grow past a limit, and the first write that would makes it die (SIGXFSZ).
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Within a child process: from now on, the write that would grow a file past so many bytes kills it.
inline void dieOnceAFileGrowsPast(std::uintmax_t bytes) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit room{.rlim_cur = bytes, .rlim_max = RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &room);
}

// How a child process that may have died at its limit ended.
enum class ChildEnd {
    CameToItsEnd,
    DiedAtTheLimit,
    Failed, // a check of it failed, or it died of something else
};

// Runs the work in a child process, which calls dieOnceAFileGrowsPast somewhere in it, and waits for it. The work
// ends the child with the end it is given, at once and as a kill would leave its files: nothing it opened is closed.
// A failed check in the child fails the child, as does work that returns.
template <class Work>
ChildEnd inAChildKilledAtItsLimit(const Work& work) {
    const pid_t child = ::fork();
    if (child < 0)
        return ChildEnd::Failed;
    if (child == 0) {
        work([] { ::_exit(testing::Test::HasFailure() ? 1 : 0); });
        ::_exit(1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return ChildEnd::Failed;
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? ChildEnd::CameToItsEnd : ChildEnd::Failed;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ ? ChildEnd::DiedAtTheLimit : ChildEnd::Failed;
}
