/*
 * Reads system clocks in milliseconds and memory from /proc, and picks percentiles by rank.
 */
#include "bench/measure.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/base/error.h"

namespace velmora::bench {
namespace {

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// The field includes its colon; stod skips the padding and stops at the unit. The kernel's kB are
// 1024 bytes, so 250000 kB gives 256 MB.
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / 1e6;
    }
    throw Error("the system does not report " + field);
}

}  // namespace

double WallMs() {
    return ReadClock(CLOCK_MONOTONIC);
}

double ThreadCpuMs() {
    return ReadClock(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuMs() {
    return ReadClock(CLOCK_PROCESS_CPUTIME_ID);
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) throw Error("nothing was measured");
    std::ranges::sort(samples);
    // Rounds to the nearest rank: with 180 samples, 0.99 gives 177.71, hence index 177.
    return samples[static_cast<size_t>(share * (samples.size() - 1) + 0.5)];
}

double ResidentMb() {
    return StatusMb("VmRSS:");
}

double PeakResidentMb() {
    return StatusMb("VmHWM:");
}

}  // namespace velmora::bench
