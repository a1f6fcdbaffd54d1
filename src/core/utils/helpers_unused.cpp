/*
 * Finds language and country codes for the device's system language in a fixed table, and lists
 * files and folders below the data folder. The two language functions read different fields of the
 * same table entry. File lists leave out .meta files, and the search for Resources folders logs a
 * folder it cannot open and goes on with the rest.
 */
#include "core/utils/helpers_unused.h"

#include <filesystem>

#include "core/my_debug.h"
#include "engine/assets/data_folder.h"
#include "engine/base/strings.h"
#include "platform/services.h"

namespace velmora {
namespace {

/// Each entry is "system language:language code:country code".
constexpr std::string_view kLanguageCodes =
    "af:AF:ZA ar:AR:SA eu:EU:US be:BY:BY bg:BG:BJ ca:CA:ES zh:ZH:CN cs:CS:HK da:DA:DK nl:NL:BE en:EN:US et:ET:EE "
    "fo:FO:FU fi:FI:FI fr:FR:FR de:DE:DE el:EL:JR he:IW:IL hu:HU:HU is:IS:IS id:IN:ID it:IT:IT ja:JA:JP ko:KO:KR "
    "lv:LV:LV lt:LT:LT no:NO:NO pl:PL:PL pt:PT:PT ro:RO:RO ru:RU:RU sh:SH:SP sk:SK:SK sl:SL:SI es:ES:ES sv:SV:SE "
    "th:TH:TH tr:TR:TR uk:UK:UA vi:VI:VN zh-Hans:EN:CN zh-Hant:EN:CN";

std::vector<std::string> SystemLanguageCodes() {
    const std::string language = platform::Current().device.SystemLanguage();
    for (const std::string& entry : Split(kLanguageCodes, ' ')) {
        // With the colon in the comparison only a whole code matches: "ko" gives "ko", "KO" and
        // "KR".
        if (entry.starts_with(language + ":")) return Split(entry, ':');
    }
    // Three parts as well, so that callers can index 1 and 2 unchecked.
    return {language, "EN", "US"};
}

}  // namespace

std::string LanguageHelper::Get2LetterISOCodeFromSystemLanguage() {
    return SystemLanguageCodes()[1];
}
std::string LanguageHelper::Get2LetterFromSystemLanguage() {
    return SystemLanguageCodes()[2];
}

bool FileUtility::PathIsDirectory(const std::string& absolutePath) {
    return std::filesystem::is_directory(absolutePath);
}

std::string FileUtility::AssetsRelativePath(const std::string& absolutePath) {
    // With the data folder at "/game/data", "/game/data/a.png" becomes "Assets/a.png".
    if (absolutePath.starts_with(DataFolder())) return "Assets" + absolutePath.substr(DataFolder().size());
    throw std::invalid_argument("absolutePath: Full path does not contain the current project's Assets folder");
}

std::vector<std::string> FileUtility::GetFilesAtFolder(const std::string& folder) {
    std::vector<std::string> files = FilesBelow(DataPath(folder));
    std::erase_if(files, [](const std::string& file) { return file.ends_with(".meta"); });
    return files;
}

std::vector<std::string> FileUtility::GetFilesAtResources() {
    return GetFilesAtFolder("Resources");
}

std::vector<std::string> FileUtility::GetResourcesDirectories() {
    std::vector<std::string> found;
    // A stack of folders still to read takes the place of recursion. The starting folder itself is
    // not listed.
    for (std::vector<std::string> unread{DataPath("Resources")}; !unread.empty();) {
        // Moved out by value, because the push_back below may reallocate the vector.
        const std::string folder = std::move(unread.back());
        unread.pop_back();
        std::error_code error;
        // Given an error code, a folder that cannot be opened yields no entries instead of
        // throwing.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (!entry.is_directory()) continue;
            // A match is searched further too, so a Resources folder inside another is also found.
            if (entry.path().filename() == "Resources") found.push_back(entry.path());
            unread.push_back(entry.path());
        }
        if (error) MyDebug::LogError("Directory " + folder + " couldn't be read from.");
    }
    return found;
}

}  // namespace velmora
