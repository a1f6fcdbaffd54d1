/*
 * Keeps the one data folder path that the asset code starts from, and reads and lists files.
 */
#include "engine/assets/data_folder.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string& Folder() {
    // Worked out at the first call: /opt/game/bin/app gives /opt/game/data.
    static std::string folder = (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "data").string();
    return folder;
}

}  // namespace

const std::string& DataFolder() {
    return Folder();
}

void SetDataFolder(std::string folder) {
    Folder() = std::move(folder);
}

std::string DataPath(std::string_view relative) {
    return fmt::format("{}/{}", Folder(), relative);
}

std::string ReadWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // On failure the size is the largest possible number, so it must not reach the allocation.
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error(fmt::format("{}: cannot be read", path));
    }
    return bytes;
}

std::vector<std::string> FilesBelow(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> paths;
    std::error_code missing;
    // With an error code, a missing folder yields the end iterator and the loop does not run,
    // instead of throwing.
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) paths.push_back(entry.path().string());
    }
    // Directory order is unspecified; sorting makes it repeatable, and FindSprite's choice between
    // duplicates depends on it.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace velmora
