#include "engine/base/error.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace velmora {
namespace {

// Nobody collects errors in a real run, where one that repeats each frame must not eat the memory.
constexpr size_t kMostKept = 100;

std::mutex keptMutex;
std::vector<std::string> kept;

}  // namespace

void ReportError(std::string_view message) {
    const std::lock_guard lock(keptMutex);
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
    if (kept.size() < kMostKept) kept.emplace_back(message);
}

std::vector<std::string> TakeErrors() {
    const std::lock_guard lock(keptMutex);
    return std::exchange(kept, {});
}

bool HasErrors() {
    const std::lock_guard lock(keptMutex);
    return !kept.empty();
}

}  // namespace velmora
