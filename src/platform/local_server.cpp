/*
 * Keeps the last factory registered and calls it on request.
 */
#include "platform/local_server.h"

namespace velmora::platform {
namespace {

// Constant initialization puts the null in place before another file's dynamic initializer can
// register.
constinit LocalServerFactory registered = nullptr;

}  // namespace

bool RegisterLocalServer(LocalServerFactory factory) {
    registered = factory;
    return true;
}

std::unique_ptr<LocalServer> StartLocalServer(const Services& services) {
    return registered ? registered(services) : nullptr;
}

}  // namespace velmora::platform
