/*
 * Holds a single pointer to the running platform's services, which Install sets or clears and
 * Current dereferences, throwing while it is null.
 */
#include "platform/services.h"

#include <stdexcept>

namespace velmora::platform {
namespace {

const Services* installed = nullptr;

}  // namespace

const Services& Current() {
    if (!installed) throw std::logic_error("no platform is running");
    return *installed;
}

void Install(const Services* services) {
    installed = services;
}

}  // namespace velmora::platform
