/*
 * Owns a uniquely named folder for as long as the object lives.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace velmora::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path((fs::temp_directory_path() / "velmora-test-XXXXXX").string()) {
    // Replaces the X's inside _path itself, which then holds the real name.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot create " + _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    fs::remove_all(_path, ignored);
}

std::string TempFolder::Path(std::string_view name) const {
    return (fs::path(_path) / name).string();
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    const fs::path path = Path(name);
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

}  // namespace velmora::test
