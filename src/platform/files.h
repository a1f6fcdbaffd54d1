// Files in the player's data folder. A name is relative ("cache/icon.png"); one that would lead out of the folder
// throws std::invalid_argument.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(std::string_view name) const = 0;
    virtual std::optional<std::string> Read(std::string_view name) const = 0;

    /// Replaces the file atomically and durably, creating its folders. False if that failed; the old file then remains.
    virtual bool Write(std::string_view name, std::string_view bytes) = 0;
    virtual bool AppendLine(std::string_view name, std::string_view line) = 0;
    virtual bool Delete(std::string_view name) = 0;

    /// `name` if no file has it, else the first free one of "name.1", "name.2" and so on.
    virtual std::string UnusedName(std::string_view name) const = 0;
    virtual std::string FullPath(std::string_view name) const = 0;
};

}  // namespace velmora::platform
