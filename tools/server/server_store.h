// What the server keeps, in one SQLite file: uploaded profiles, and which player and which device has had which gift.
// Every failure throws. One object is for one thread at a time; any number may share the file, in any processes.
//
// The file is in write-ahead mode, so that readers see the last commit while a write goes on and never wait for it,
// and a write is synced when its transaction commits: a commit that has returned survives a kill, and a power loss.
#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

struct sqlite3;

namespace velmora::server {

class ServerStore {
public:
    using Filter = std::function<bool(const std::string&)>;
    enum class Access { write, read };

    /// A store for writing makes the file and its tables, or brings an older file up to date keeping its rows; one for
    /// reading needs a file that one for writing has opened before, and can only pick profiles.
    explicit ServerStore(const std::string& path, Access access = Access::write);

    void SaveProfile(const std::string& userId, int channel, const std::string& json);
    bool HasProfile(const std::string& userId);
    void SetPoints(const std::string& userId, int points);
    void DeleteProfile(const std::string& userId);
    /// Any profile of the channel but that user's, among those whose JSON `isWanted` lets through; it looks at a few
    /// dozen at most, so it may find none where nearly all are unwanted.
    std::optional<std::string> PickProfile(int channel, const std::string& exceptUserId, const Filter& isWanted);

    /// False when the user or the device has had it already; otherwise both have had it now. The device id comes in
    /// the data, which nothing checks, and the user id can be a device's too: a guest's is the device's own id.
    bool ClaimGift(const std::string& userId, const std::string& deviceId, const std::string& gift);

    /// Runs the steps in one transaction with one sync, each in a savepoint of its own: a step that throws undoes only
    /// its own writes, and its error is given in its place. When the transaction itself fails, nothing of it stays and
    /// that failure is thrown.
    std::vector<std::exception_ptr> InOneCommit(std::span<const std::function<void()>> steps);

private:
    /// Runs one statement and gives the first value of its first row, passing over the values that are not wanted.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string> parameters = {},
                                   const Filter& isWanted = {});

    std::shared_ptr<sqlite3> _database;
    std::mt19937_64 _random;
};

}  // namespace velmora::server
