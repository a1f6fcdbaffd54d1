/*
 * Takes the last eight or twelve characters of the device's id, in upper case, as short ids.
 */
#include "online/my_tarvonel_utils.h"

#include "engine/base/strings.h"
#include "platform/services.h"

namespace velmora {
namespace {

std::string TailOfDeviceId(size_t length) {
    const std::string id = platform::Current().device.UniqueId();
    // The length is limited to the id's own, so that the start cannot wrap below zero: an id of 5
    // characters comes back whole.
    return ToUpper(id.substr(id.size() - std::min(length, id.size())));
}

}  // namespace

std::string MyTarvonelUtils::GetTarvonel12UUID() {
    return TailOfDeviceId(12);
}
std::string MyTarvonelUtils::GetTarvonel8UUID() {
    return TailOfDeviceId(8);
}

}  // namespace velmora
