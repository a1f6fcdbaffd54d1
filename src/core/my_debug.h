// The game's way to the diagnostic log. The title scene switches the log off, so in normal play this writes nothing.
#pragma once

#include <string_view>

#include "engine/base/log.h"

namespace velmora::MyDebug {

inline void Log(std::string_view message) {
    velmora::Log::Write(Severity::Info, message);
}

inline void LogWarning(std::string_view message) {
    velmora::Log::Write(Severity::Warning, message);
}

inline void LogError(std::string_view message) {
    velmora::Log::Write(Severity::Error, message);
}

/// Logs a condition that does not hold. Pausing stops in a debugger, and does nothing without one.
void Assert(bool condition, std::string_view assertString, bool pauseOnFail = false);
void Assert(bool condition);

}  // namespace velmora::MyDebug
