/*
 * Loads a design table from its enciphered bundle, or from a plain CSV file in the overlay folder
 * if one is there. Both ways end in ApplyContents, which parses the text, has the concrete table
 * read its rows and then takes over the references and the row count. A failure on the way is kept
 * as the load error and thrown on as a TableError.
 */
#include "tables/table.h"

#include <fmt/format.h>
#include <filesystem>
#include <stdexcept>

#include "core/my_asset_bundle_manager.h"
#include "engine/assets/data_folder.h"
#include "platform/services.h"
#include "tables/file/aes.h"
#include "tables/file/table_file.h"
#include "tables/file/table_sheet.h"

namespace velmora {
namespace {

// Shared by all tables and looked at when a table loads, so it has to be set before the tables are
// created.
std::string overlayFolder;

/// A library's words mean nothing to a player; they go to the log alone, and the player is told `told`.
TableError Unexplained(const char* fileName, const std::exception& error, std::string_view told) {
    fmt::print(stderr, "{}: {}\n", fileName, error.what());
    return TableError(fmt::format("{}: {}", fileName, told));
}

}  // namespace

void SetTableOverlay(std::string folder) {
    overlayFolder = std::move(folder);
}

void TableBase::InitTable() {
    Scheduler::Run(Load());
}

// The loader calls back, or fails, within the first step, so the table is not touched after the first wait.
Routine TableBase::Load() {
    const std::string bundle = TableStem(_fileName);
    try {
        // For "res_data_0020.txt" this is "res_data_0020.csv" in the folder. The test for an empty
        // folder is needed because the path would otherwise point at the root of the disk.
        if (const std::string path = overlayFolder + "/" + bundle + ".csv";
            !overlayFolder.empty() && std::filesystem::exists(path)) {
            // Overlay text is plain, so it skips the cipher.
            ApplyContents(TableTextOfSource(ReadWholeFile(path)));
            co_return;
        }
        // Captures by reference, which holds because the coroutine's frame keeps `bundle` alive
        // while it waits.
        const auto apply = [&](const std::optional<std::string>& text) {
            if (!text) throw TableError(fmt::format("{} is missing from its bundle", _fileName));
            ApplyEnciphered(*text);
            MyAssetBundleManager::UnloadAssetBundle(bundle, MyAssetBundleManager::kVersion);
        };
        co_await MyAssetBundleManager::_LoadAssetBundleDB(bundle, bundle, MyAssetBundleManager::kVersion, apply);
    } catch (const TableError& error) {
        // Handlers are tried from the top. This message already names the file, so it is kept as
        // it is, while the next handler puts the file name in front.
        _loadError = error.what();
        throw;
    } catch (const Error& error) {
        _loadError = fmt::format("{}: {}", _fileName, error.what());
        throw TableError(_loadError);
    } catch (const std::exception& error) {
        const TableError told = Unexplained(_fileName, error, "the game cannot use what the file holds");
        _loadError = told.what();
        throw told;
    }
}

void TableBase::Refuse(std::string reason) {
    // The rows stay as they were read; only the flag and the reason change.
    isReady = false;
    _loadError = std::move(reason);
    ReportError(_loadError);
}

void TableBase::ApplyEnciphered(std::string_view text) {
    const platform::Settings& settings = platform::Current().settings;
    std::string plain;
    try {
        plain = AES(settings.Text("tables.key"), settings.Text("tables.iv")).Decrypt(text);
    } catch (const std::invalid_argument& error) {
        // Whether a byte was lost or the file was made with another key, the cipher cannot tell.
        throw Unexplained(_fileName, error, "the file is damaged, or is not one of the game's own");
    }
    ApplyContents(plain);
}

void TableBase::ApplyContents(std::string_view text) {
    const TableSheet sheet(_fileName, text);
    Read(sheet);
    // Has to follow Read, which is what goes through the cells.
    _references = sheet.TakeReferences();
    _rowCount = sheet.RowCount();
    isReady = _readiness == Readiness::Reported;
}

void TableBase::LoadTable(std::string_view fileName) {
    ApplyEnciphered(ReadWholeFile(DataPath("db/" + std::string(fileName))));
}

Routine TableBase::LoadTableAsync(std::string fileName) {
    const Ref<Component> self = dynamic_cast<Component*>(this);
    // The table may be destroyed during this frame, so `self` is asked again before the members
    // are used.
    co_await NextFrame();
    if (self) ApplyEnciphered(ReadWholeFile(DataPath(fileName)));
}

}  // namespace velmora
