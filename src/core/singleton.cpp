/*
 * Makes and names the node that carries a Singleton service, and logs an error when several are
 * found.
 */
#include "core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/my_debug.h"

namespace velmora::singleton_detail {
namespace {

std::string BareName(const std::type_info& type) {
    // The demangler allocates with malloc, so the result is released with free; on failure it is
    // null and the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // velmora::PopupHelp would become PopupHelp. Without a colon rfind gives npos, and npos + 1
    // wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

Ref<Node> CreateNode(const std::type_info& service) {
    const Ref<Node> node = Node::Create("(singleton) " + BareName(service));
    node->KeepAcrossScenes();
    return node;
}

void LogSeveralFound() {
    MyDebug::LogError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it.");
}

}  // namespace velmora::singleton_detail
