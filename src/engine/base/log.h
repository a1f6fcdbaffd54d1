// The diagnostic log, which the game can switch off as a whole. Reported errors (error.h) do not pass through it.
#pragma once

#include <functional>
#include <string_view>

namespace velmora {

enum class Severity { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(Severity, std::string_view)>;

    static void Write(Severity severity, std::string_view message);
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// An empty sink puts stderr back.
    static void SetSink(Sink sink);
};

}  // namespace velmora
