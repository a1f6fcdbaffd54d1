/*
 * Looks up texts by sheet and key, read from one TOML file per language. Open puts everything in
 * `opened`, the state that all the functions share, and reads English at once; SetLanguage adds
 * one other language beside it. Find tries that language, then English, then the built-in texts of
 * the start boxes. The other functions open the default folder themselves if Open has not been
 * called, so a caller with its own folder or `filled` must call Open first. Damage to English is
 * kept as a message, whereas damage to another language is thrown from SetLanguage.
 */
#include "engine/text/localization.h"

#include <fmt/core.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "engine/assets/data_folder.h"
#include "engine/base/error.h"
#include "engine/text/format.h"

namespace velmora::localization {
namespace {

using Sheet = std::map<std::string, std::string, std::less<>>;
using Sheets = std::map<std::string, Sheet, std::less<>>;

struct Texts {
    std::string folder;
    // Gives the number of values for a key and sheet, or nothing. It may be empty itself, and then
    // no text is checked.
    FilledValues filled;
    Sheets english;
    std::string language{kEnglish};
    // Empty while the language is English, and also when the chosen language has no file.
    Sheets translated;
    // Empty as long as English is whole; Find and RequireEnglish test it for that.
    std::string englishDamage;
};

std::optional<Texts> opened;

/// The words of the boxes that a start can end in, as the last fallback: English may be damaged, or lack them, and the
/// box that says so must still show.
const Sheets& StartBoxTexts() {
    static const Sheets texts{
        {"UICommon", {{"BTN_Ok", "OK"}, {"MS_TITLE_Error", "Error"}, {"MS_TITLE_Alert", "Warning"}}},
        {"UITitle",
         {{"MS_CannotStart", "The game cannot start. Your save has not been touched.\n{0}"},
          {"MS_CannotStartKeptAside",
           "The game cannot start. Part of your save could not be read, and a copy of it is "
           "kept in the game's data folder: {1}\n{0}"},
          {"MS_SaveDamaged",
           "Part of your save could not be read, so that part starts afresh. A copy is kept in the game's data "
           "folder:\n{0}"}}},
    };
    return texts;
}

/// Of a text that ends in no line break.
std::size_t LineCount(std::string_view text) {
    return text.empty() ? 0 : std::ranges::count(text, '\n') + 1;
}

/// Why the game could not fill the text, or nothing.
std::optional<std::string> WhyCannotBeFilled(const FilledValues& filled, std::string_view key, std::string_view sheet,
                                             std::string_view text) {
    // Without a known count the text passes unchecked.
    const std::optional<int> count = filled ? filled(key, sheet) : std::nullopt;
    if (!count) return std::nullopt;
    const std::optional<std::string> reason = WhyCannotFill(text, *count);
    if (!reason) return std::nullopt;
    return fmt::format("\"{}\" in [{}] cannot be filled with the {} {} that the game gives it: {}", key, sheet, *count,
                       *count == 1 ? "value" : "values", *reason);
}

/// English is the fallback of every language, so it must be there, and whole.
Sheets ReadLanguage(const std::string& folder, std::string_view code, const FilledValues& filled) {
    const std::string path = fmt::format("{}/{}.toml", folder, code);
    const std::string fileName = fmt::format("{}.toml", code);
    const auto errorAt = [&fileName](std::size_t line, std::string_view message) {
        return Error(fmt::format("{}:{}: {}", fileName, line, message));
    };
    const bool isEnglish = code == kEnglish;
    // The code becomes part of the path, so one with a slash could lead out of the folder; it is
    // treated as a language without a file. Such a language simply has no texts, and Find goes on
    // to English.
    if (code.find('/') != std::string_view::npos || access(path.c_str(), F_OK) != 0) {
        if (isEnglish) throw Error(fileName + ": the file is missing");
        return {};
    }

    std::string source;
    try {
        source = ReadWholeFile(path);
    } catch (const std::runtime_error&) {
        throw Error(fileName + ": the file cannot be read");
    }
    toml::table file;
    try {
        file = toml::parse(source);
    } catch (const toml::parse_error& error) {
        // The parser's own words stay in the log.
        fmt::print(stderr, "{}:{}: {}\n", path, error.source().begin.line, error.description());
        throw errorAt(error.source().begin.line, "this line cannot be read");
    }
    std::string_view whole = source;
    while (!whole.empty() && std::isspace(static_cast<unsigned char>(whole.back()))) whole.remove_suffix(1);
    // A file cut off between two lines can still be valid TOML, so the parser would not notice.
    // The fixed ending shows that the file is complete; white space after it does not count.
    if (isEnglish && !whole.ends_with(kEndOfEnglish)) {
        throw errorAt(LineCount(whole) + 1, "the file ends here, before its last line");
    }
    Sheets sheets;
    for (const auto& [name, table] : file) {
        if (!table.is_table()) throw errorAt(table.source().begin.line, "a text must stand in a [sheet]");
        // Made before its texts are read, so HasSheet also knows an English sheet that is empty.
        Sheet& sheet = sheets[std::string(name.str())];
        for (const auto& [key, text] : *table.as_table()) {
            if (!text.is_string()) {
                throw errorAt(text.source().begin.line, fmt::format("\"{}\" is not a text", key.str()));
            }
            const std::string& value = text.as_string()->get();
            if (const auto fault = WhyCannotBeFilled(filled, key.str(), name.str(), value)) {
                if (isEnglish) throw errorAt(text.source().begin.line, *fault);
                fmt::print(stderr, "{}:{}: {}; the English text stands in for it\n", fileName, text.source().begin.line,
                           *fault);
                continue;
            }
            sheet.emplace(key.str(), value);
        }
    }
    return sheets;
}

Texts& Opened() {
    if (!opened) Open(DataPath("text"));
    return *opened;
}

// Null when no list has the text. While English is damaged it returns an empty text instead, so
// Get reports nothing and Has is true for any key. The pointer may dangle after Open or
// SetLanguage, which replace the lists.
const std::string* Find(std::string_view key, std::string_view sheetName) {
    static const std::string none;
    const bool isEnglishDamaged = !Opened().englishDamage.empty();
    // Damaged English is passed over as a whole, even when its sheets were read and RequireEnglish
    // set the damage later.
    const Sheets* english = isEnglishDamaged ? nullptr : &Opened().english;
    for (const Sheets* sheets : {static_cast<const Sheets*>(&Opened().translated), english, &StartBoxTexts()}) {
        if (!sheets) continue;
        const auto sheet = sheets->find(sheetName);
        if (sheet == sheets->end()) continue;
        if (const auto text = sheet->second.find(key); text != sheet->second.end()) return &text->second;
    }
    // The box is all that shows then, and a missing text must not keep a scene from being built for it.
    return isEnglishDamaged ? &none : nullptr;
}

}  // namespace

void Open(const std::string& folder, FilledValues filled) {
    // Replaces all earlier state, so a second Open also goes back to English. It must come before
    // the reading, which takes `filled` from here.
    opened = Texts{.folder = folder, .filled = std::move(filled)};
    try {
        opened->english = ReadLanguage(folder, kEnglish, opened->filled);
    } catch (const Error& error) {
        // The assignment did not take place, so `english` is still empty, and HasEnglish and
        // HasSheet answer false for everything.
        opened->englishDamage = error.what();
    }
}

const std::string& EnglishDamage() {
    return Opened().englishDamage;
}

// Asks the English file alone; a text that only StartBoxTexts has does not count.
bool HasEnglish(std::string_view key, std::string_view sheet) {
    const auto found = Opened().english.find(sheet);
    return found != Opened().english.end() && found->second.contains(key);
}

void RequireEnglish(std::string_view key, std::string_view sheet, std::string_view usedAt) {
    Texts& texts = Opened();
    // The first damage is the one kept, so later calls neither overwrite the message nor look any
    // further.
    if (!texts.englishDamage.empty() || HasEnglish(key, sheet)) return;
    texts.englishDamage =
        fmt::format("{}.toml: there is no text \"{}\" in [{}], which {} uses", kEnglish, key, sheet, usedAt);
}

bool HasSheet(std::string_view sheet) {
    return Opened().english.contains(sheet);
}

void SetLanguage(std::string_view code) {
    Texts& texts = Opened();
    if (code == texts.language) return;
    // Reading comes before `language` changes: if it throws, the old language and its texts both
    // stay. A language without a file is still taken as the current one, with its texts coming
    // from English.
    texts.translated = code == kEnglish ? Sheets() : ReadLanguage(texts.folder, code, texts.filled);
    texts.language = code;
}

const std::string& Language() {
    return Opened().language;
}

// A missing text is reported and shows as its key, so the caller gets something to draw.
std::string Get(std::string_view key, std::string_view sheet) {
    if (const std::string* text = Find(key, sheet)) return *text;
    ReportError(fmt::format("the sheet \"{}\" has no text \"{}\"", sheet, key));
    return std::string(key);
}

// True for a text from any list that Find searches, so it does not tell whether the current
// language has a translation.
bool Has(std::string_view key, std::string_view sheet) {
    return Find(key, sheet) != nullptr;
}

}  // namespace velmora::localization
