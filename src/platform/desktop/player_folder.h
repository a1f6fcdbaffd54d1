// The folder that holds a player's data. It is locked for as long as this object lives, so that two copies of the game
// cannot overwrite each other's saves.
#pragma once

#include "platform/files.h"

namespace velmora::platform {

/// An open file descriptor, or -1.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int Number() const { return _number; }
    bool WriteAll(std::string_view bytes) const;

private:
    int _number;
};

class PlayerFolder final : public Files {
public:
    /// Creates the folder if need be. Throws if it cannot be written or is in use.
    explicit PlayerFolder(const std::string& path);

    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    bool AppendLine(std::string_view name, std::string_view line) override;
    bool Delete(std::string_view name) override;
    std::string UnusedName(std::string_view name) const override;
    std::string FullPath(std::string_view name) const override;

private:
    std::string _path;
    Descriptor _lock;
};

}  // namespace velmora::platform
