// The key-value store that holds the player's progress. Changes are made in memory and reach the device, all of them or
// none, at the next Save.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;

    /// The fallback answers for a key that is missing or holds another kind of value.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt64(std::string_view key, std::int64_t value) = 0;
    void SetInt(std::string_view key, int value) { SetInt64(key, value); }
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// False, with a line on stderr, if the write failed: the device keeps the old save, and the next Save tries again.
    virtual bool Save() = 0;

    /// From here until ReleaseWrites, Save keeps every change in memory and writes nothing, not even a first file: a
    /// start that is refused on the way leaves the device as it found it. The next Save after the release writes all.
    virtual void HoldWrites() = 0;
    virtual void ReleaseWrites() = 0;
    /// Writes the change of this one key now, held or not, and holds on as before: every other change still waits.
    /// Inside a transaction it writes nothing, as Save does, and the change waits with the rest.
    virtual bool SaveKeyThroughHold(std::string_view key) = 0;

    /// Runs `changes` with every Save inside it put off, then saves once and answers as Save does. If `changes` throws,
    /// what it changed is undone. Transactions nest; the outermost one saves.
    virtual bool Transaction(const std::function<void()>& changes) = 0;

    /// If the store was found unreadable: the names it was kept under in the data folder. They are kept in the store
    /// itself until the first Save after this call, so the caller records them in the same Save and no kill loses them.
    virtual std::vector<std::string> TakeDamagedFileNames() = 0;
    /// The same names, left in the store.
    virtual std::vector<std::string> DamagedFileNames() const = 0;

    /// Why the save cannot be reached, as when it is a link to a drive that is not there; empty if it can. Then the
    /// store holds nothing and writes nothing, so as not to replace a save that the game cannot see.
    virtual std::string WhyUnreachable() const = 0;
};

}  // namespace velmora::platform
