// What the server keeps, in one SQLite file: uploaded profiles, and which player and which device has had which gift.
// Every failure throws. It is not safe to share between threads.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <random>
#include <string>

struct sqlite3;

namespace velmora::server {

class ServerStore {
public:
    using Filter = std::function<bool(const std::string&)>;

    explicit ServerStore(const std::string& path);

    void SaveProfile(const std::string& userId, int channel, const std::string& json);
    void SetPoints(const std::string& userId, int points);
    void DeleteProfile(const std::string& userId);
    /// Any profile of the channel but that user's, among those whose JSON `isWanted` lets through; it looks at a few
    /// dozen at most, so it may find none where nearly all are unwanted.
    std::optional<std::string> PickProfile(int channel, const std::string& exceptUserId, const Filter& isWanted);

    /// False when the user or the device has had it already; otherwise both have had it now. The device id comes in
    /// the data, which nothing checks, and the user id can be a device's too: a guest's is the device's own id.
    bool ClaimGift(const std::string& userId, const std::string& deviceId, const std::string& gift);

private:
    /// Runs one statement and gives the first value of its first row, passing over the values that are not wanted.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string> parameters = {},
                                   const Filter& isWanted = {});

    std::shared_ptr<sqlite3> _database;
    std::mt19937_64 _random;
};

}  // namespace velmora::server
