// A node tree kept as data, from which copies are made.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace velmora {

class Node;
struct Blueprint;

class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<const Blueprint> blueprint) : _blueprint(std::move(blueprint)) {}

    /// One of the scene library's templates. Throws when there is none.
    static Template Named(std::string_view name);

    explicit operator bool() const { return _blueprint != nullptr; }
    const std::string& Name() const;

    /// A copy named "<template>(Clone)", loaded and, if it is active there, created and enabled inside the call.
    /// Empty when the copy destroyed itself at once.
    Ref<Node> Instantiate(Ref<Node> parent = {}) const;
    Ref<Node> InstantiateInactive(Ref<Node> parent = {}) const;

private:
    const Blueprint& Source() const;
    Ref<Node> Copy(Ref<Node> parent, bool mayBeActive) const;

    std::shared_ptr<const Blueprint> _blueprint;
};

}  // namespace velmora
