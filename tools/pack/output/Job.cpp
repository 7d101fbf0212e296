/*
 * Decides which jobs are stale, runs those on a few threads and remembers the result in a stamp
 * file inside the resource folder. A stamp is a hash of the version and the job's fingerprint,
 * stored for each file the job makes. A job is skipped only if all its files exist and carry the
 * current stamp.
 */
#include "output/Job.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace pack {
namespace {

constexpr std::string_view kStampFile = ".stamps";
constexpr unsigned kMostThreads = 4;

// The stamp of each file that the packer has written.
using Stamps = std::map<std::string, std::string>;

Stamps readStamps(const fs::path& folder) {
    Stamps stamps;
    // Without a stamp file the map stays empty, which makes every job that has files stale.
    if (fs::exists(folder / kStampFile))
        for (const auto& line : split(readFile(folder / kStampFile), '\n'))
            if (const auto fields = split(line, '\t'); fields.size() == 2)
                stamps[fields[0]] = fields[1];
    return stamps;
}

void writeStamps(const fs::path& folder, const Stamps& stamps) {
    std::string text;
    for (const auto& [file, stamp] : stamps)
        text.append(file).append(1, '\t').append(stamp).append(1, '\n');
    writeFile(folder / kStampFile, text);
}

} // namespace

Job plainFile(const std::string& name, std::string bytes) {
    // The copy has to be made before bytes is moved into the write function.
    std::string fingerprint = bytes;
    return {{name}, std::move(fingerprint), [name, bytes = std::move(bytes)](const fs::path& folder) {
                writeFile(folder / name, bytes);
            }};
}

void inParallel(size_t count, const std::function<void(size_t)>& step) {
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    Faults faults;
    const auto work = [&] {
        // The atomic counter hands each index to exactly one thread. A thread that draws count or
        // more stops.
        for (size_t index; (index = next++) < count;) {
            try {
                step(index);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                faults.add(error.what());
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        // hardware_concurrency may return 0 if it does not know, so 0 becomes 1 thread, 2 stays 2
        // and 16 becomes 4.
        for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads); ++i)
            threads.emplace_back(work);
    }
    // The block above has ended, so the jthreads are joined and faults can be read without the
    // lock.
    faults.throwIfAny();
}

size_t runJobs(const Jobs& jobs, const fs::path& folder, std::string_view version) {
    auto old = readStamps(folder);
    const auto stampOf = [&](const Job& job) {
        return std::to_string(std::hash<std::string>{}(std::string(version) + job.fingerprint));
    };

    Stamps stamps;
    std::vector<const Job*> stale;
    for (const auto& job : jobs) {
        const auto stamp = stampOf(job);
        const bool fresh = std::ranges::all_of(
            job.files, [&](const auto& file) { return old[file] == stamp && fs::exists(folder / file); });
        for (const auto& file : job.files) {
            old.erase(file);
            // An empty stamp never equals a hash, so a job that fails or is cut short runs again
            // next time.
            stamps[file] = fresh ? stamp : "";
        }
        if (!fresh)
            stale.push_back(&job);
    }
    for (const auto& gone : old)
        fs::remove(folder / gone.first);
    // Stale files are marked first, in case this run does not finish.
    writeStamps(folder, stamps);

    Faults faults;
    faults.during([&] {
        inParallel(stale.size(), [&](size_t index) {
            stale[index]->write(folder);
            for (const auto& file : stale[index]->files)
                stamps.at(file) = stampOf(*stale[index]);
        });
    });
    // Saved before the faults are thrown, so that the jobs that succeeded are not repeated.
    writeStamps(folder, stamps);
    faults.throwIfAny();
    return stale.size();
}

} // namespace pack
