// Named events with text parameters.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::platform {

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;

    virtual void CheckDependencies(std::function<void(bool available)> answer) = 0;
    // The parameters are a list of pairs, so they keep their order and a repeated name is not
    // merged. Numbers must be turned into text first.
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace velmora::platform
