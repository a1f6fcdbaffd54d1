// The bake's unit of work. Each step turns its sources into jobs; only jobs whose inputs changed are run, in parallel.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/source.h"

namespace velmora::bake {

struct Job {
    /// The files it writes, relative to the data folder.
    std::vector<std::string> outputs;
    /// Everything that decides their contents. It is only hashed.
    std::string inputs;
    /// Writes the outputs below the given data folder.
    std::function<void(const std::string& folder)> run;
};

/// Where the bundle of that name lies, relative to the data folder.
std::string BundleOutput(const std::string& name);
/// A job that copies one file.
Job CopyJob(const std::string& source, const std::string& output);

/// Brings `folder` up to date and removes what no job makes any more. Returns how many jobs had to be run.
int RunJobs(const std::vector<Job>& jobs, const std::string& folder, Problems& problems);

/// Calls `work` for 0 to count - 1 on the idle processors, then rethrows the first error. May be nested.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace velmora::bake
