/*
 * Keeps a data folder current by comparing a hash of each job with the stamp stored for its
 * outputs. RunJobs picks the stale jobs, marks their outputs as unfinished on disk, runs them
 * through ParallelFor and then deletes stamped files that no job claims. The stamp file is written
 * again at the end, so it records just the jobs that succeeded. ParallelFor shares one count of
 * idle processors across the whole process, which keeps nested calls from starting too many
 * threads.
 */
#include "bake/jobs.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <thread>

#include "engine/assets/bundle.h"
#include "engine/assets/data_folder.h"

namespace velmora::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStampFile = ".stamps";

/// For each output, the hash of the inputs that it was made from.
using Stamps = std::map<std::string, std::string>;

// The version is part of the hash, so changing it makes each job stale. The job needs at least one
// output.
std::string HashOf(const Job& job) {
    const std::string text = fmt::format("{} {} {}", VELMORA_BAKE_VERSION, job.outputs.front(), job.inputs);
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(text.data()), text.size()),
        g_free);
    return digest.get();
}

// A missing or unreadable file yields no stamps, and then every job counts as stale.
Stamps ReadStamps(const fs::path& path) {
    Stamps stamps;
    std::ifstream file(path);
    for (std::string output, hash; file >> std::quoted(output) >> hash;) stamps[output] = hash;
    return stamps;
}

void WriteStamps(const fs::path& path, const Stamps& stamps) {
    std::ofstream file(path);
    for (const auto& [output, hash] : stamps) file << std::quoted(output) << ' ' << hash << '\n';
    if (!file.flush()) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

void CopyFile(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

bool HoldsOutputs(const fs::path& folder, const Job& job) {
    return std::ranges::all_of(job.outputs, [&](const std::string& output) { return fs::exists(folder / output); });
}

}  // namespace

std::string BundleOutput(const std::string& name) {
    return fmt::format("{}/{}", Bundle::kFolder, ToLower(name));
}

Job CopyJob(const std::string& source, const std::string& output) {
    return {{output}, ReadWholeFile(source), [=](const std::string& folder) {
                CopyFile(source, fs::path(folder) / output);
            }};
}

int RunJobs(const std::vector<Job>& jobs, const std::string& folder, Problems& problems) {
    constexpr const char* kUnfinished = "-";
    fs::create_directories(folder);
    const fs::path stampPath = fs::path(folder) / kStampFile;
    Stamps stamps = ReadStamps(stampPath);
    Stamps orphans = stamps;
    std::vector<std::pair<const Job*, std::string>> stale;
    for (const Job& job : jobs) {
        const std::string hash = HashOf(job);
        for (const std::string& output : job.outputs) orphans.erase(output);
        // The first output's stamp stands for the whole job; the other outputs need only exist.
        if (stamps[job.outputs.front()] == hash && HoldsOutputs(folder, job)) continue;
        stale.emplace_back(&job, hash);
        // The marker can never equal a hexadecimal hash. Adding the entries here also means that
        // the parallel part below changes values only and never the map's structure.
        for (const std::string& output : job.outputs) stamps[output] = kUnfinished;
    }
    // An interrupted bake must not leave an old stamp on a new file.
    if (!stale.empty()) WriteStamps(stampPath, stamps);

    ParallelFor(stale.size(), [&](size_t index) {
        const auto& [job, hash] = stale[index];
        problems.Try([&] {
            job->run(folder);
            // Reached only when the run did not throw, so a failed job keeps its marker and is run
            // again next time.
            for (const std::string& output : job->outputs) stamps.at(output) = hash;
        });
    });

    // After an error a file may lack its job only because its source could not be read.
    if (!problems.Lines().empty()) orphans.clear();
    for (const auto& [output, hash] : orphans) {
        fs::remove(fs::path(folder) / output);
        stamps.erase(output);
    }
    WriteStamps(stampPath, stamps);
    return static_cast<int>(stale.size());
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    // The calling thread already occupies one processor, hence the subtraction.
    static std::atomic<int> idle = static_cast<int>(std::thread::hardware_concurrency()) - 1;
    std::atomic<size_t> next = 0;
    // One slot for each index lets threads store errors without a lock, and makes the error
    // rethrown the one with the lowest index rather than the earliest.
    std::vector<std::exception_ptr> errors(count);
    const auto step = [&] {
        const size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            errors[index] = std::current_exception();
        }
        return true;
    };
    const auto claimProcessor = [] {
        // Taking and testing in one atomic step stops two threads from claiming the same
        // processor. A failed claim is given back at once.
        if (idle-- > 0) return true;
        ++idle;
        return false;
    };

    std::vector<std::jthread> workers;
    do {
        // Tried again before each step of the caller, so processors that fall idle later are still
        // used. With three items and none taken yet, at most two helpers start and the caller does
        // the rest.
        while (next + workers.size() + 1 < count && claimProcessor()) {
            workers.emplace_back([&] {
                while (step()) {
                }
                ++idle;
            });
        }
    } while (step());
    // The caller only waits while the helpers are joined, so its processor is lent to other calls
    // for that time.
    ++idle;
    workers.clear();
    --idle;

    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

}  // namespace velmora::bake
