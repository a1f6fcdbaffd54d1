// What the desktop's stand-ins for a phone's services have in common: they keep their state as JSON in the data folder,
// read their failure switch at every call, and answer on a later frame.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/clock.h"
#include "platform/desktop/answer_queue.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace velmora::platform {

struct StandIn {
    const Settings& settings;
    Files& files;
    const Clock& clock;
    AnswerQueue& answers;

    /// Whether the switch "failures.<service>" is set.
    bool Fails(std::string_view service) const;
    /// The same, or the network is unreachable.
    bool IsOffline(std::string_view service) const;

    /// The file's JSON object; an empty one if the file is missing, or damaged (it is then kept aside).
    nlohmann::ordered_json Load(std::string_view name) const;
    bool Keep(std::string_view name, const nlohmann::ordered_json& state) const;
    /// Appends the record as one line, with the time in front.
    void Record(std::string_view name, const nlohmann::ordered_json& record) const;
};

}  // namespace velmora::platform
