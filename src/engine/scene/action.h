// An event of a widget. A scene connects it to a handler by name (`tap="OnOkButtonClick"`), code with Connect.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace velmora {

class Node;

/// What an event tells its handler. A text is parsed as whatever the handler takes.
using Argument = std::variant<std::monostate, bool, int, float, Vec2, std::string, Ref<Node>>;

class Action {
public:
    void Connect(std::function<void()> listener);
    void Connect(std::function<void(const Argument&)> listener);
    void Clear() { _listeners.clear(); }
    explicit operator bool() const { return !_listeners.empty(); }

    /// What a listener throws is reported, and the others still run.
    void operator()(const Argument& argument = {}) const;

private:
    std::vector<std::function<void(const Argument&)>> _listeners;
};

}  // namespace velmora
