// The server's one endpoint, apart from HTTP: it checks a form and carries out the operation that it names.
#pragma once

#include <map>
#include <mutex>

#include "server/rival_maker.h"
#include "server/server_store.h"
#include "server/upload_check.h"

namespace velmora::platform {
struct Services;
}

namespace velmora::server {

struct ServiceOptions {
    uint64_t seed = 0;
    /// Off inside the game, where every uploaded team is the player's own, under the guest's id or the account's.
    bool matchesUploads = true;
};

struct Reply {
    int status = 0;
    std::string body;
};

class BatchService {
public:
    /// Reads the settings and the loaded tables, and opens "server.db" in the data folder. Throws when it cannot.
    BatchService(const platform::Services& services, const ServiceOptions& options);

    /// 400 for a form that is malformed or wrongly certified, or for a profile that no player could have made; 500
    /// when the store fails. Any thread may call it.
    Reply Handle(std::string_view formBody);

private:
    using Form = std::map<std::string, std::string>;
    using Rewards = std::vector<RewardListItemExpansion>;

    std::string Dispatch(const Form& form);
    void SaveUserInfo(const std::string& userId, const std::string& data);
    std::string FindOpponent(const std::string& userId, const std::string& channelText);
    CouponResult_DB UseCoupon(const std::string& userId, const Coupon_DB& coupon);
    /// Once for each player and each device: a gift that either has had is used for both.
    CouponResult_DB GiveOnce(const std::string& userId, const std::string& deviceId, const std::string& gift,
                             const Rewards& rewards);

    const std::string _certificateSuffix;
    const std::map<std::string, Rewards> _coupons;
    const Rewards _supportReward;
    const bool _matchesUploads;
    const UploadCheck _uploadCheck;

    std::mutex _mutex;
    ServerStore _store;
    RivalMaker _rivals;
};

}  // namespace velmora::server
