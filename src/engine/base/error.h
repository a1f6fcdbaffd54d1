// Errors are exceptions. One that escapes a routine, step or handler abandons that step alone and is reported here:
// written to stderr whatever the log switch says, and kept so that tests and play scripts can fail on it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Safe on any thread.
void ReportError(std::string_view message);

/// Hands over the errors reported since the last call.
std::vector<std::string> TakeErrors();
bool HasErrors();

/// Runs `step`; what it throws is reported instead of passed on. False when it threw.
template <class Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        ReportError(error.what());
        return false;
    }
}

}  // namespace velmora
