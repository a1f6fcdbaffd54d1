#include "server/server_store.h"

#include <sqlite3.h>

#include "engine/base/error.h"

namespace velmora::server {
namespace {

/// How many profiles on each side of the random point an offer looks at. Where nearly all that a channel holds are
/// refused by the filter, it may find none of the rest, and the server makes a rival instead.
constexpr int kLookedAt = 16;

}  // namespace

ServerStore::ServerStore(const std::string& path, Access access) : _random(std::random_device()()) {
    constexpr int kBusyMilliseconds = 2000;
    sqlite3* database = nullptr;
    const int flags = access == Access::read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int status = sqlite3_open_v2(path.c_str(), &database, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    _database.reset(database, sqlite3_close);
    if (status != SQLITE_OK) throw Error(path + ": " + sqlite3_errstr(status));
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    if (access == Access::read) return;
    // The mode stays with the file, so an older one is changed once. In write-ahead mode a commit is synced only with
    // FULL; NORMAL would leave the last ones to a power loss.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    Run("CREATE TABLE IF NOT EXISTS profiles(user_id TEXT PRIMARY KEY, channel INTEGER NOT NULL, json TEXT NOT NULL, "
        "pick INTEGER)");
    Run("CREATE TABLE IF NOT EXISTS gifts(device_id TEXT, gift TEXT, PRIMARY KEY(device_id, gift))");
    // A store from before offers were picked by key gets the keys now, and keeps its rows.
    if (!Run("SELECT 1 FROM pragma_table_info('profiles') WHERE name = 'pick'")) {
        Run("ALTER TABLE profiles ADD COLUMN pick INTEGER");
    }
    Run("UPDATE profiles SET pick = random() WHERE pick IS NULL");
    Run("CREATE INDEX IF NOT EXISTS profiles_by_pick ON profiles(channel, pick)");
}

std::optional<std::string> ServerStore::Run(const char* sql, std::initializer_list<std::string> parameters,
                                            const Filter& isWanted) {
    const auto require = [this](bool holds) {
        if (!holds) throw Error(std::string("the server's store: ") + sqlite3_errmsg(_database.get()));
    };
    sqlite3_stmt* statement = nullptr;
    require(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);
    int place = 0;
    for (const std::string& text : parameters) {
        require(sqlite3_bind_text64(statement, ++place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
                SQLITE_OK);
    }
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (!isWanted || isWanted(value)) return value;
    }
    require(status == SQLITE_DONE);
    return std::nullopt;
}

void ServerStore::SaveProfile(const std::string& userId, int channel, const std::string& json) {
    Run("REPLACE INTO profiles(user_id, channel, json, pick) VALUES(?, ?, ?, random())",
        {userId, std::to_string(channel), json});
}

bool ServerStore::HasProfile(const std::string& userId) {
    return Run("SELECT 1 FROM profiles WHERE user_id = ?", {userId}).has_value();
}

void ServerStore::SetPoints(const std::string& userId, int points) {
    Run("UPDATE profiles SET json = json_set(json, '$.pvpPoint', CAST(? AS INTEGER)) WHERE user_id = ?",
        {std::to_string(points), userId});
}

void ServerStore::DeleteProfile(const std::string& userId) {
    Run("DELETE FROM profiles WHERE user_id = ?", {userId});
}

// Each profile has a random key, and the pick takes those that follow a random point of the channel's order, going
// round to its start: a few rows of an index, however many the channel holds.
std::optional<std::string> ServerStore::PickProfile(int channel, const std::string& exceptUserId,
                                                    const Filter& isWanted) {
    const std::string from = std::to_string(static_cast<int64_t>(_random()));
    for (const char* sql : {
             "SELECT json FROM profiles WHERE channel = ?1 AND pick >= CAST(?2 AS INTEGER) AND user_id <> ?3 "
             "ORDER BY pick LIMIT CAST(?4 AS INTEGER)",
             "SELECT json FROM profiles WHERE channel = ?1 AND pick < CAST(?2 AS INTEGER) AND user_id <> ?3 "
             "ORDER BY pick LIMIT CAST(?4 AS INTEGER)",
         }) {
        if (auto found = Run(sql, {std::to_string(channel), from, exceptUserId, std::to_string(kLookedAt)}, isWanted))
            return found;
    }
    return std::nullopt;
}

// One statement, so that two claims cannot both find the gift unclaimed. The column holds user ids too.
bool ServerStore::ClaimGift(const std::string& userId, const std::string& deviceId, const std::string& gift) {
    Run("INSERT OR IGNORE INTO gifts SELECT holder, ?3 FROM (SELECT ?1 AS holder UNION SELECT ?2) "
        "WHERE NOT EXISTS (SELECT 1 FROM gifts WHERE gift = ?3 AND device_id IN (?1, ?2))",
        {userId, deviceId, gift});
    return sqlite3_changes(_database.get()) > 0;
}

std::vector<std::exception_ptr> ServerStore::InOneCommit(std::span<const std::function<void()>> steps) {
    std::vector<std::exception_ptr> errors(steps.size());
    Run("BEGIN IMMEDIATE");
    try {
        for (std::size_t step = 0; step < steps.size(); ++step) {
            Run("SAVEPOINT step");
            try {
                steps[step]();
            } catch (...) {
                errors[step] = std::current_exception();
                Run("ROLLBACK TO step");
            }
            Run("RELEASE step");
        }
        Run("COMMIT");
    } catch (...) {
        if (!sqlite3_get_autocommit(_database.get()))
            sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return errors;
}

}  // namespace velmora::server
