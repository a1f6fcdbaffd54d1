// The game's texts by key and sheet. Each language is one file, <CODE>.toml, with a table for each sheet; a key that a
// language lacks is taken from English.
#pragma once

#include <string>
#include <string_view>

namespace velmora::localization {

inline constexpr std::string_view kEnglish = "EN";

/// Reads the texts from this folder, instead of text/ in the data folder, and starts in English.
/// Throws, naming file and line, if they are malformed.
void Open(const std::string& folder);

/// A language that has no file reads as English throughout.
void SetLanguage(std::string_view code);
const std::string& Language();

/// A key that English lacks too is reported as an error, and stands in for its own text.
std::string Get(std::string_view key, std::string_view sheet);
bool Has(std::string_view key, std::string_view sheet);

}  // namespace velmora::localization
