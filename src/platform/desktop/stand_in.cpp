/*
 * Reads the failure switches anew at each call and carries state between JSON and the data folder:
 * Load and Keep handle a whole document, while Record adds to a file line by line.
 */
#include "platform/desktop/stand_in.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace velmora::platform {
namespace {

using Json = nlohmann::ordered_json;

// Invalid UTF-8 becomes replacement characters, where the library's default handler would throw.
// An indent of -1 gives the single line that Record needs.
std::string Dump(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

bool StandIn::Fails(std::string_view service) const {
    return settings.Flag(fmt::format("failures.{}", service));
}

bool StandIn::IsOffline(std::string_view service) const {
    return Fails(service) || !settings.Flag("network.reachable");
}

Json StandIn::Load(std::string_view name) const {
    const auto text = files.Read(name);
    if (!text) return Json::object();
    if (Json state = Json::parse(*text, nullptr, false); state.is_object()) return state;

    // The copy is written before the original is deleted, so a failed write leaves the damaged
    // file in place.
    const std::string aside = files.UnusedName(fmt::format("{}.damaged", name));
    if (files.Write(aside, *text)) files.Delete(name);
    fmt::print(stderr, "{}: damaged; it is kept as {}\n", files.FullPath(name), aside);
    return Json::object();
}

bool StandIn::Keep(std::string_view name, const Json& state) const {
    return files.Write(name, Dump(state, 2) + "\n");
}

void StandIn::Record(std::string_view name, const Json& record) const {
    Json line{{"time", clock.LocalNow().ToString(DateTime::kSortablePattern)}};
    line.update(record);
    files.AppendLine(name, Dump(line, -1));
}

}  // namespace velmora::platform
