#include "platform/desktop/sqlite_preferences.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/base/strings.h"

namespace velmora::platform {
namespace {

constexpr std::string_view kFileName = "prefs.db";
constexpr char kJournalSuffix[] = "-journal";
/// Where the first store of a new player is made, and where the replacement of a damaged one.
constexpr std::string_view kFirstStoreName = "prefs.db.new";
constexpr std::string_view kReplacementName = "prefs.db.replacement";
/// Holds the names a damaged store was kept under, one a line, until the game has noted them in a save of its own.
constexpr std::string_view kKeptAsideKey = "Store_KeptAsideAs";
/// The header that every store file begins with.
constexpr std::uintmax_t kHeaderSize = 100;
constexpr int kBusyTimeoutMilliseconds = 500;

struct SqliteError : std::runtime_error {
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    explicit SqliteError(sqlite3* database) : SqliteError(sqlite3_errcode(database), sqlite3_errmsg(database)) {}

    // SQLITE_ERROR is what a foreign table or an unknown file format gives.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

// Bound texts are borrowed until the statement has run.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_handle); }

    void Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text64(_handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void Bind(int index, std::int64_t integer) { Check(sqlite3_bind_int64(_handle, index, integer)); }
    void Bind(int index, double real) { Check(sqlite3_bind_double(_handle, index, real)); }

    // True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(_handle);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(_database);
        return result == SQLITE_ROW;
    }

    int Type(int column) const { return sqlite3_column_type(_handle, column); }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(_handle, column); }
    double Real(int column) const { return sqlite3_column_double(_handle, column); }
    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_handle, column)) : std::string();
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) throw SqliteError(_database);
    }

    sqlite3* _database;
    sqlite3_stmt* _handle = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw SqliteError(database);
}

}  // namespace

void SqlitePreferences::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqlitePreferences::SqlitePreferences(const Files& files, const Settings& settings)
    : _settings(settings), _path(files.FullPath(kFileName)), _firstStorePath(files.FullPath(kFirstStoreName)) {
    if (std::error_code error; std::filesystem::is_symlink(_path, error) && !std::filesystem::exists(_path, error)) {
        const std::string target = std::filesystem::read_symlink(_path, error).string();
        _whyUnreachable = fmt::format("{} leads to \"{}\", which cannot be reached.", kFileName, target);
        fmt::print(stderr, "{}: {}\n", _path, _whyUnreachable);
        return;
    }
    try {
        FinishReplacement(files);
        try {
            if (files.Exists(kFileName)) Load();
        } catch (const SqliteError& error) {
            if (!error.MeansDamage()) throw;
            const std::string aside = SetAsideAndRebuild(files);
            fmt::print(stderr, "{}: {}; the file is kept as {}\n", _path, error.what(), aside);
        }
    } catch (const SqliteError& error) {
        throw std::runtime_error(fmt::format("{}: {}", _path, error.what()));
    }
}

void SqlitePreferences::Load() {
    // Below the size of its header a file reads as an empty store, but the game never leaves one: it is damage.
    if (std::error_code error; std::filesystem::file_size(_path, error) < kHeaderSize && !error) {
        throw SqliteError(SQLITE_NOTADB, "the file is too short to be a store");
    }
    Open(_path);
    ReadRows(_values);
    Statement check(_database.get(), "PRAGMA integrity_check");
    if (!check.Step() || check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT, "the file is inconsistent");
}

// Row by row, so that the rows before a damage are kept when it throws.
void SqlitePreferences::ReadRows(Values& into) const {
    for (Statement row(_database.get(), "SELECT key, value FROM prefs"); row.Step();) {
        switch (row.Type(1)) {
            case SQLITE_NULL: break;
            case SQLITE_INTEGER: into[row.Text(0)] = row.Integer(1); break;
            case SQLITE_FLOAT: into[row.Text(0)] = row.Real(1); break;
            default: into[row.Text(0)] = row.Text(1);
        }
    }
}

void SqlitePreferences::Open(const std::string& path) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    if (opened != SQLITE_OK) throw SqliteError(database);
    if (sqlite3_db_readonly(database, "main") == 1) throw SqliteError(SQLITE_READONLY, "the file cannot be written");
    sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);

    // A rollback journal, unlike a write-ahead log, leaves the whole save in the one file that a player would copy.
    Execute(database,
            "PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = FULL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

// A store is made whole under another name and only then takes the place of prefs.db, so that a process killed on the
// way leaves either what was there before or the finished store, and never an empty one.
void SqlitePreferences::WriteNewStore(const std::string& path, const Keys& keys) {
    Discard(path);
    Open(path);
    WriteChanges(keys);
    _database.reset();
    std::remove((path + kJournalSuffix).c_str());
}

void SqlitePreferences::WriteWholeStore(const std::string& path) {
    for (const auto& [key, value] : _values) _changedKeys.insert(key);
    WriteNewStore(path, _changedKeys);
}

// Until this succeeds there is no store but the one in memory, and the next try writes those keys again.
void SqlitePreferences::CreateFirstStore(const Keys& keys) {
    try {
        WriteNewStore(_firstStorePath, keys);
        if (std::rename(_firstStorePath.c_str(), _path.c_str()) != 0) {
            throw SqliteError(SQLITE_IOERR, "the file cannot be made");
        }
    } catch (const SqliteError&) {
        _database.reset();
        Discard(_firstStorePath);
        _changedKeys.insert(keys.begin(), keys.end());
        throw;
    }
    SyncFolder();
    Open(_path);
}

std::string SqlitePreferences::SetAsideAndRebuild(const Files& files) {
    _database.reset();
    const std::string asideName = files.UnusedName(fmt::format("{}.damaged", kFileName));
    const std::string aside = files.FullPath(asideName);
    const std::string told = GetString(kKeptAsideKey);
    _values[std::string(kKeptAsideKey)] = told.empty() ? asideName : told + "\n" + asideName;

    const std::string replacement = files.FullPath(kReplacementName);
    WriteWholeStore(replacement);
    // The journal goes first: a replacement must never find the damaged file's journal beside it.
    std::rename((_path + kJournalSuffix).c_str(), (aside + kJournalSuffix).c_str());
    if (std::rename(_path.c_str(), aside.c_str()) != 0) {
        std::rename((aside + kJournalSuffix).c_str(), (_path + kJournalSuffix).c_str());
        Discard(replacement);
        throw SqliteError(SQLITE_IOERR, "the file is damaged and cannot be moved aside");
    }
    if (std::rename(replacement.c_str(), _path.c_str()) != 0) {
        throw SqliteError(SQLITE_IOERR, "the file is damaged, and its replacement cannot take its place");
    }
    SyncFolder();
    Load();
    return asideName;
}

// What a kill in the middle of the two functions above leaves behind.
void SqlitePreferences::FinishReplacement(const Files& files) {
    const std::string replacement = files.FullPath(kReplacementName);
    if (files.Exists(kReplacementName)) {
        // Finished before the damaged file was moved, and the damaged file is gone: it stands in for it.
        if (!files.Exists(kFileName) && std::rename(replacement.c_str(), _path.c_str()) == 0) SyncFolder();
        Discard(replacement);
    }
    Discard(files.FullPath(kFirstStoreName));
}

void SqlitePreferences::Discard(const std::string& path) {
    std::remove(path.c_str());
    std::remove((path + kJournalSuffix).c_str());
}

void SqlitePreferences::SyncFolder() const {
    const int folder = open(std::filesystem::path(_path).parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

template <typename T>
const T* SqlitePreferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool SqlitePreferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

std::int64_t SqlitePreferences::GetInt64(std::string_view key, std::int64_t fallback) const {
    const auto* integer = Find<std::int64_t>(key);
    return integer ? *integer : fallback;
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const {
    const std::int64_t integer = GetInt64(key, fallback);
    return std::in_range<int>(integer) ? static_cast<int>(integer) : fallback;
}

float SqlitePreferences::GetFloat(std::string_view key, float fallback) const {
    const auto* real = Find<double>(key);
    return real ? static_cast<float>(*real) : fallback;
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void SqlitePreferences::SetInt64(std::string_view key, std::int64_t value) {
    Put(key, value);
}

void SqlitePreferences::SetFloat(std::string_view key, float value) {
    Put(key, static_cast<double>(value));
}

void SqlitePreferences::Put(std::string_view key, Value value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    _changedKeys.insert(entry->first);
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _changedKeys.emplace(key);
}

void SqlitePreferences::DeleteAll() {
    for (const auto& [key, value] : std::exchange(_values, {})) _changedKeys.insert(key);
}

bool SqlitePreferences::Save() {
    if (_transactionDepth > 0 || _isHeld || _changedKeys.empty()) return true;
    return Write(_changedKeys);
}

bool SqlitePreferences::SaveKeyThroughHold(std::string_view key) {
    const auto changed = _changedKeys.find(key);
    if (_transactionDepth > 0 || changed == _changedKeys.end()) return true;
    return Write({*changed});
}

// Its own copy of the keys, since writing them takes them out of the changed keys.
bool SqlitePreferences::Write(Keys keys) {
    if (!_whyUnreachable.empty()) return false;
    try {
        if (_settings.Flag("failures.preferences")) throw SqliteError(SQLITE_IOERR, "failures.preferences is set");
        const Values stored = watcher ? StoredWith(keys) : Values();
        TellWatcher(stored, false);
        if (_database) {
            WriteChanges(keys);
        } else {
            CreateFirstStore(keys);
        }
        TellWatcher(stored, true);
        return true;
    } catch (const SqliteError& error) {
        fmt::print(stderr, "{}: could not save, the previous save is kept ({})\n", _path, error.what());
        if (_database) sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
}

// A copy, for the same reason.
void SqlitePreferences::WriteChanges(Keys keys) {
    Execute(_database.get(), "BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
        const auto entry = _values.find(key);
        const bool deleted = entry == _values.end();
        Statement change(_database.get(), deleted ? "DELETE FROM prefs WHERE key = ?"
                                                  : "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        change.Bind(1, key);
        if (!deleted) std::visit([&](const auto& value) { change.Bind(2, value); }, entry->second);
        change.Step();
    }
    Execute(_database.get(), "COMMIT");
    for (const std::string& key : keys) _changedKeys.erase(key);
}

SqlitePreferences::Values SqlitePreferences::StoredWith(const Keys& keys) const {
    if (keys == _changedKeys) return _values;
    Values stored;
    if (_database) ReadRows(stored);
    for (const std::string& key : keys) {
        if (const auto entry = _values.find(key); entry != _values.end()) {
            stored.insert_or_assign(key, entry->second);
        } else {
            stored.erase(key);
        }
    }
    return stored;
}

void SqlitePreferences::TellWatcher(const Values& stored, bool isWritten) const {
    if (!watcher) return;
    std::string contents;
    for (const auto& [key, value] : stored) {
        const auto* real = std::get_if<double>(&value);
        const auto asText = [](const auto& held) { return fmt::format("{}", held); };
        contents += key + "=" + (real ? fmt::format("{:.6f}", *real) : std::visit(asText, value)) + "\n";
    }
    watcher(contents, isWritten);
}

bool SqlitePreferences::Transaction(const std::function<void()>& changes) {
    auto valuesBefore = _values;
    auto changedKeysBefore = _changedKeys;
    ++_transactionDepth;
    try {
        changes();
    } catch (...) {
        --_transactionDepth;
        _values = std::move(valuesBefore);
        _changedKeys = std::move(changedKeysBefore);
        throw;
    }
    --_transactionDepth;
    return Save();
}

std::vector<std::string> SqlitePreferences::TakeDamagedFileNames() {
    std::vector<std::string> names = DamagedFileNames();
    DeleteKey(kKeptAsideKey);
    return names;
}

std::vector<std::string> SqlitePreferences::DamagedFileNames() const {
    const std::string names = GetString(kKeptAsideKey);
    return names.empty() ? std::vector<std::string>() : Split(names, '\n');
}

}  // namespace velmora::platform
