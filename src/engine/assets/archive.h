// Zip files, the container of every bundle and atlas.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

struct zip;

namespace velmora {

class Archive {
public:
    /// Entry names and their bytes.
    using Entries = std::map<std::string, std::string>;

    /// Null when the file is missing or is no zip file.
    static std::shared_ptr<Archive> Open(const std::string& path);
    /// Replaces the file atomically, creating its folder. The same entries always give the same bytes.
    static void Write(const std::string& path, const Entries& entries);

    Archive(std::string path, zip* handle);

    const std::string& Path() const { return _path; }
    /// Nothing when there is no such entry; throws when it is damaged.
    std::optional<std::string> Read(const std::string& entry) const;

private:
    std::string _path;
    std::unique_ptr<zip, void (*)(zip*)> _handle;
};

}  // namespace velmora
