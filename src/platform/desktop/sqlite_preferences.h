// The preference store as the SQLite file prefs.db, with the one table prefs(key, value). All of it is held in memory,
// and a save writes the keys that changed in one synced transaction. A new player's file is made at the first save.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <variant>

#include "platform/files.h"
#include "platform/preference_store.h"
#include "platform/settings.h"

struct sqlite3;

namespace velmora::platform {

class SqlitePreferences final : public PreferenceStore {
public:
    /// A damaged file, a short one included, is kept aside and the rows that could still be read are carried over into
    /// a new file, together with the name it was kept under. Any other trouble (rights, a full disk) throws, since the
    /// file may be perfectly good. A link to a file that is not there is left alone: see WhyUnreachable.
    SqlitePreferences(const Files& files, const Settings& settings);

    /// See Simulation::saveWatcher.
    std::function<void(const std::string& contents, bool isWritten)> watcher;

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt64(std::string_view key, std::int64_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Save() override;
    void HoldWrites() override { _isHeld = true; }
    void ReleaseWrites() override { _isHeld = false; }
    bool SaveKeyThroughHold(std::string_view key) override;
    bool Transaction(const std::function<void()>& changes) override;
    std::vector<std::string> TakeDamagedFileNames() override;
    std::vector<std::string> DamagedFileNames() const override;
    std::string WhyUnreachable() const override { return _whyUnreachable; }

private:
    using Value = std::variant<std::string, std::int64_t, double>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Load();
    void ReadRows(Values& into) const;
    void Open(const std::string& path);
    /// Writes the changes of `keys`: to prefs.db, or to a first store that holds them alone.
    bool Write(Keys keys);
    void WriteNewStore(const std::string& path, const Keys& keys);
    void WriteWholeStore(const std::string& path);
    void CreateFirstStore(const Keys& keys);
    /// Answers the name the file is kept under.
    std::string SetAsideAndRebuild(const Files& files);
    void FinishReplacement(const Files& files);
    static void Discard(const std::string& path);
    void SyncFolder() const;
    void WriteChanges(Keys keys);
    /// What the file holds once the changes of `keys` are written.
    Values StoredWith(const Keys& keys) const;
    void TellWatcher(const Values& stored, bool isWritten) const;
    void Put(std::string_view key, Value value);
    template <typename T>
    const T* Find(std::string_view key) const;

    const Settings& _settings;
    std::string _path;
    /// Where the first store is made, for a player who has none yet.
    std::string _firstStorePath;
    std::unique_ptr<sqlite3, Closer> _database;
    Values _values;
    Keys _changedKeys;
    int _transactionDepth = 0;
    bool _isHeld = false;
    std::string _whyUnreachable;
};

}  // namespace velmora::platform
