// Two toolboxes that nothing in the game calls.
#pragma once

#include <string>
#include <vector>

namespace velmora {

/// Codes for the device's system language.
namespace LanguageHelper {
std::string Get2LetterISOCodeFromSystemLanguage();
/// A country's code.
std::string Get2LetterFromSystemLanguage();
}  // namespace LanguageHelper

/// Lists the files of the game's data folder.
namespace FileUtility {
bool PathIsDirectory(const std::string& absolutePath);
/// Throws std::invalid_argument for a path outside the data folder.
std::string AssetsRelativePath(const std::string& absolutePath);
std::vector<std::string> GetFilesAtFolder(const std::string& folder);
std::vector<std::string> GetFilesAtResources();
std::vector<std::string> GetResourcesDirectories();
}  // namespace FileUtility

}  // namespace velmora
