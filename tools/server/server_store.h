// What the server keeps, in one SQLite file: uploaded profiles, and which device has had which gift.
// Every failure throws. It is not safe to share between threads.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace velmora::server {

class ServerStore {
public:
    explicit ServerStore(const std::string& path);

    void SaveProfile(const std::string& userId, int channel, const std::string& json);
    void SetPoints(const std::string& userId, int points);
    void DeleteProfile(const std::string& userId);
    /// Any profile of the channel but that user's.
    std::optional<std::string> PickProfile(int channel, const std::string& exceptUserId);

    /// False when the device has had it already.
    bool ClaimGift(const std::string& deviceId, const std::string& gift);

private:
    /// Runs one statement and gives the first value of its first row.
    std::optional<std::string> Run(const char* sql, std::initializer_list<std::string> parameters = {});

    std::shared_ptr<sqlite3> _database;
};

}  // namespace velmora::server
