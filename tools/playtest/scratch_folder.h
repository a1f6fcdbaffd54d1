// Stands in when no data folder is named, so that a tool never touches the player's own save.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/error.h"

namespace velmora::playtest {

struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw Error(path + ": cannot be created");
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = (std::filesystem::temp_directory_path() / "velmora-playtest-XXXXXX").string();
};

}  // namespace velmora::playtest
