// One piece of the packer's work, and running only those pieces whose sources have changed.
#pragma once

#include "source/Source.h"

#include <functional>

namespace pack {

struct Job {
    std::vector<std::string> files; // within the resource folder
    std::string fingerprint;        // of everything that the files depend on
    std::function<void(const fs::path& folder)> write;
};

using Jobs = std::vector<Job>;

// A file whose bytes cost nothing to make.
Job plainFile(const std::string& name, std::string bytes);

// Runs the jobs whose files are missing or stale, removes the files of jobs that are gone, and returns how many ran.
// A new version makes everything stale.
size_t runJobs(const Jobs& jobs, const fs::path& folder, std::string_view version);

// Calls step(0) to step(count - 1) on several threads, then throws whatever they threw.
void inParallel(size_t count, const std::function<void(size_t)>& step);

} // namespace pack
