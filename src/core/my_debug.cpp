#include "core/my_debug.h"

#include <csignal>
#include <string>

namespace velmora::MyDebug {
namespace {

/// A debugger sees the signal although the process ignores it.
void BreakInDebugger() {
    const auto previous = std::signal(SIGTRAP, SIG_IGN);
    std::raise(SIGTRAP);
    std::signal(SIGTRAP, previous);
}

}  // namespace

void Assert(bool condition, std::string_view assertString, bool pauseOnFail) {
    if (condition) return;
    LogError(std::string("assert failed! ").append(assertString));
    if (pauseOnFail) BreakInDebugger();
}

void Assert(bool condition) {
    Assert(condition, "", true);
}

}  // namespace velmora::MyDebug
