// The game's texts by key and sheet. Each language is one file, <CODE>.toml, with a table for each sheet; a key that a
// language lacks is taken from English.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::localization {

inline constexpr std::string_view kEnglish = "EN";
/// The last line of the English file, which a file cut short lacks.
inline constexpr std::string_view kEndOfEnglish = "# The end of the English texts.";

/// How many values the game fills a text with, by key and sheet; nothing for a text that it shows as it stands.
using FilledValues = std::function<std::optional<int>(std::string_view key, std::string_view sheet)>;

/// Reads the texts from this folder, instead of text/ in the data folder, and starts in English. A text that cannot be
/// filled with as many values as `filled` says, such as one with a place {5} that is given one value, is damage in
/// English. In another language it is left out, said on stderr, and English stands in for it.
void Open(const std::string& folder, FilledValues filled = {});

/// Why English cannot serve, naming the file and the line; empty if it can. English is the fallback of every other
/// language, so the game must not start without it. Every text then reads as empty, but for the few in English that
/// the box which says so needs.
const std::string& EnglishDamage();

/// English counts as damaged, naming the key and where it is used, if it lacks that text: the game cannot do without
/// a text that a scene is built with. Keeps the first damage found.
void RequireEnglish(std::string_view key, std::string_view sheet, std::string_view usedAt);
/// True if English has such a sheet, or such a text, whatever the language in use.
bool HasSheet(std::string_view sheet);
bool HasEnglish(std::string_view key, std::string_view sheet);

/// A language that has no file reads as English throughout. Throws, naming file and line, if its file is malformed.
void SetLanguage(std::string_view code);
const std::string& Language();

/// A key that English lacks too is reported as an error, and stands in for its own text.
std::string Get(std::string_view key, std::string_view sheet);
bool Has(std::string_view key, std::string_view sheet);

}  // namespace velmora::localization
