// The server's one endpoint, apart from HTTP: it checks a form and carries out the operation that it names.
//
// Opponent requests and writes go separate ways, each with a queue of its own, so that a flood of one kind refuses no
// request of the other; each queue is shared fairly by the sources (`FairQueue`), so that a flood from one refuses
// nobody else's. Opponent requests are read on threads of their own, each with its own reader of the store, and never
// wait for a write. Writes go to one thread that takes whatever has queued, carries it out in one transaction with one
// sync, and only then answers each: a write that was answered with success is on the disk. Each source may write, and
// make new profiles, at a bounded rate.
#pragma once

#include <map>
#include <thread>

#include "server/fair_queue.h"
#include "server/rival_maker.h"
#include "server/server_store.h"
#include "server/token_buckets.h"
#include "server/upload_check.h"

namespace velmora::platform {
struct Services;
}

namespace velmora::server {

struct ServiceOptions {
    uint64_t seed = 0;
    /// Off inside the game, where every uploaded team is the player's own, under the guest's id or the account's.
    bool matchesUploads = true;
    /// The threads that answer opponent requests.
    int readers = 4;
    /// The places of each kind's queue. At the bound, a request of the source that holds the most is refused as
    /// "server busy".
    std::size_t waitingReads = 256, waitingWrites = 256;
    /// For each source. A game writes a few times in a battle, and a player makes a profile once.
    Rate writes{.burst = 60, .perSecond = 10}, newProfiles{.burst = 20, .perSecond = 0.2};
};

struct Reply {
    int status = 0;
    std::string body;
};

class BatchService {
public:
    using Respond = std::function<void(Reply)>;

    /// Reads the settings and the loaded tables, and opens "server.db" in the data folder. Throws when it cannot.
    BatchService(const platform::Services& services, const ServiceOptions& options);
    ~BatchService();

    /// Answers a form from the source, an IPv4 address or an IPv6 /64 network, at once or later from a thread of its
    /// own. 400 for a form that is malformed or wrongly certified, for a profile that no player could have made, for a
    /// source beyond its rate or its share of a queue; 500 when the store fails. Any thread may call it.
    void Handle(const std::string& source, std::string_view formBody, Respond respond);
    /// The same, waiting for the answer.
    Reply Handle(std::string_view formBody);

    /// Answers nothing more: what waits is let go unanswered, and the threads end. The destructor does it too.
    void Stop();

private:
    using Form = std::map<std::string, std::string>;
    using Rewards = std::vector<RewardListItemExpansion>;

    struct Job {
        std::string source;
        Form form;
        Respond respond;
    };

    static void Enqueue(FairQueue<Job>& queue, Job job);

    void Read(ServerStore* reader, RivalMaker& rivals);
    void Write();
    std::string Dispatch(const std::string& source, const Form& form, ServerStore* reader, RivalMaker* rivals);
    void SaveUserInfo(const std::string& source, const std::string& userId, const std::string& data);
    std::string FindOpponent(ServerStore* reader, RivalMaker& rivals, const std::string& userId,
                             const std::string& channelText) const;
    CouponResult_DB UseCoupon(const std::string& userId, const Coupon_DB& coupon);
    /// Once for each player and each device: a gift that either has had is used for both.
    CouponResult_DB GiveOnce(const std::string& userId, const std::string& deviceId, const std::string& gift,
                             const Rewards& rewards);

    const std::string _certificateSuffix;
    const std::map<std::string, Rewards> _coupons;
    const Rewards _supportReward;
    const bool _matchesUploads;
    const UploadCheck _uploadCheck;

    /// Only the writing thread touches it once the threads run, and each reading thread its own reader and rivals.
    ServerStore _store;
    std::vector<std::unique_ptr<ServerStore>> _readers;
    std::vector<RivalMaker> _rivals;
    TokenBuckets _writes, _newProfiles;
    FairQueue<Job> _reads, _writeQueue;
    std::vector<std::thread> _threads;
};

}  // namespace velmora::server
