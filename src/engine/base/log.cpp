/*
 * Hands each message to the sink if one is set and otherwise to stderr; while the log is off, both
 * are skipped.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>

namespace velmora {
namespace {

std::atomic<bool> isEnabled = true;
Log::Sink currentSink;

}  // namespace

void Log::Write(Severity severity, std::string_view message) {
    if (!isEnabled) return;
    if (currentSink) return currentSink(severity, message);
    // Indexed by Severity, so the order must match the enumerators.
    constexpr const char* kNames[] = {"info", "warning", "error"};
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(severity)], static_cast<int>(message.size()),
                 message.data());
}

void Log::SetEnabled(bool enabled) {
    isEnabled = enabled;
}
bool Log::IsEnabled() {
    return isEnabled;
}
void Log::SetSink(Sink sink) {
    currentSink = std::move(sink);
}

}  // namespace velmora
