// The values that belong to an installation, not to a player: addresses, keys, ids and failure switches. Keys are
// dotted ("server.url"). config/settings.toml lists every one; any other key is an error (std::runtime_error).
#pragma once

#include <string>
#include <string_view>

namespace velmora::platform {

class Settings {
public:
    virtual ~Settings() = default;

    virtual std::string Text(std::string_view key) const = 0;
    virtual bool Flag(std::string_view key) const = 0;

    /// Overrides a value for the rest of the run, as `--set key=value` does.
    virtual void Set(std::string_view key, std::string_view value) = 0;
};

}  // namespace velmora::platform
