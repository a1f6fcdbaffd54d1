// The read-only folder that the bake fills: bundles, atlases, scenes, texts, sounds and default settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// "data" beside the folder of the running program, unless SetDataFolder named another. No trailing slash.
const std::string& DataFolder();
void SetDataFolder(std::string folder);

/// The full path of a file of the data folder, such as "text/en.toml".
std::string DataPath(std::string_view relative);

/// The whole of a file. Throws an error that names the path when it cannot be read.
std::string ReadWholeFile(const std::string& path);

/// The sorted full paths of the files below a folder whose names end in `suffix`; none when the folder is missing.
std::vector<std::string> FilesBelow(const std::string& folder, std::string_view suffix = {});

}  // namespace velmora
