/*
 * Answers the game's form-encoded requests from a local store. A request is parsed on the caller's
 * thread, then queued: the search for an opponent goes to the reader threads, everything else to
 * the one write thread, and both run it through the same dispatch. Writes are carried out in
 * groups that share a commit and are answered only after it, so a success is not reported before
 * its data is stored. A request at fault is answered with its reason, while other failures are
 * logged and answered in general terms. Stopping ends the queues first, then joins the threads.
 */
#include "server/batch_service.h"

#include <cstdio>
#include <future>

#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "online/my_server_db.h"
#include "online/pvp_rules.h"
#include "platform/services.h"

namespace velmora::server {
namespace {

constexpr int kOk = 200, kBadRequest = 400, kServerError = 500;
/// The game takes an empty body for a failure.
constexpr char kNothing[] = "{}";
constexpr std::size_t kLongestId = 128;

// The request's own fault. Its text goes back to the client with status 400, so it must hold
// nothing internal; other exceptions are logged on stderr and answered as "internal error" with
// 500.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool holds, const std::string& fault) {
    if (!holds) throw BadRequest(fault);
}

// Accepts 1 to 128 bytes; used for the user id of each dispatched request and for the device id of
// a gift.
void RequireId(const std::string& id) {
    Require(!id.empty() && id.size() <= kLongestId, "bad id");
}

// Splits before it unescapes, so an escaped '&' or '=' stays inside its value. Only the first '='
// of a field divides it: "a=1=2" gives a the value "1=2". Names are compared once unescaped, so
// two spellings of one name count as repeated.
std::map<std::string, std::string> ParseForm(std::string_view body) {
    std::map<std::string, std::string> form;
    for (const std::string& field : Split(body, '&')) {
        const std::size_t equals = field.find('=');
        Require(equals != std::string::npos, "malformed form");
        Require(form.emplace(UrlUnescape(field.substr(0, equals)), UrlUnescape(field.substr(equals + 1))).second,
                "repeated field");
    }
    return form;
}

// Data that does not parse as the record is the client's fault, hence a BadRequest and not an
// internal error.
template <class Record>
Record ReadData(const std::string& data) {
    const std::optional<Record> record = TryFromJson<Record>(data);
    Require(record.has_value(), "malformed data");
    return *record;
}

/// "Cash 100, CharId firefox 3"
std::vector<RewardListItemExpansion> ParseRewards(std::string_view text) {
    std::vector<RewardListItemExpansion> rewards;
    for (const std::string& entry : Split(text, ',')) {
        // Runs of spaces leave empty words, which are dropped, and an entry with no words is
        // skipped. "Cash 100" has two words, so "100" becomes the id and the count is 1; "CharId
        // firefox 3" has id "firefox" and count 3. One word, four words or an unreadable count
        // throw, which keeps the service from being constructed.
        std::vector<std::string> words = Split(entry, ' ');
        std::erase(words, "");
        if (words.empty()) continue;
        const std::optional<RewardType> type = TryParseEnum<RewardType>(words[0]);
        const std::optional<int> count = words.size() == 3 ? TryParseInt(words[2]) : 1;
        if (!type || !count || words.size() < 2 || words.size() > 3) {
            throw Error("the settings of local_server hold a reward that cannot be read: " + Trim(entry));
        }
        rewards.push_back({*type, words[1], *count});
    }
    return rewards;
}

// Both the settings and the typed codes pass through here, so " abc " finds the coupon set up as
// "ABC".
std::string CouponKey(std::string_view code) {
    return ToUpper(Trim(code));
}

/// "CODE = rewards; CODE = rewards"
std::map<std::string, std::vector<RewardListItemExpansion>> ParseCoupons(std::string_view text) {
    std::map<std::string, std::vector<RewardListItemExpansion>> coupons;
    // Blank entries are skipped, so a trailing ';' does no harm. When two entries have the same
    // key, the later one replaces the earlier.
    for (const std::string& entry : Split(text, ';')) {
        if (Trim(entry).empty()) continue;
        const std::vector<std::string> sides = Split(entry, '=');
        if (sides.size() != 2) throw Error("local_server.coupons: expected CODE = rewards, not " + Trim(entry));
        coupons[CouponKey(sides[0])] = ParseRewards(sides[1]);
    }
    return coupons;
}

Reply Failure(int status, const std::string& reason) {
    return {status, Json{{"error", reason}}.dump()};
}

}  // namespace

BatchService::BatchService(const platform::Services& services, const ServiceOptions& options)
    : _certificateSuffix(services.settings.Text("server.certificate_suffix")),
      _coupons(ParseCoupons(services.settings.Text("local_server.coupons"))),
      _supportReward(ParseRewards(services.settings.Text("local_server.support_reward"))),
      _matchesUploads(options.matchesUploads),
      _store(services.files.FullPath("server.db")),
      _writes(options.writes),
      _newProfiles(options.newProfiles),
      _reads(options.waitingReads),
      _writeQueue(options.waitingWrites) {
    const int readers = std::max(options.readers, 1);
    // Each thread keeps a reference to its own element of this vector, so the vector must not grow
    // or shrink while the threads run. That is also why the threads start in a second loop, after
    // all elements exist.
    _rivals.reserve(readers);
    for (int reader = 0; reader < readers; ++reader) {
        // Inside the game no upload is offered, so its readers need no store.
        if (_matchesUploads) {
            _readers.push_back(
                std::make_unique<ServerStore>(services.files.FullPath("server.db"), ServerStore::Access::read));
        }
        // Each reader has its own generator with its own seed, so no lock is needed: seed 7 with
        // three readers gives 7, 8 and 9.
        _rivals.emplace_back(options.seed + static_cast<uint64_t>(reader));
    }
    for (int reader = 0; reader < readers; ++reader) {
        ServerStore* store = _matchesUploads ? _readers[reader].get() : nullptr;
        _threads.emplace_back([this, store, &rivals = _rivals[reader]] { Read(store, rivals); });
    }
    _threads.emplace_back([this] { Write(); });
}

BatchService::~BatchService() {
    Stop();
}

// The queues must be stopped before the joins, as the thread loops end only when Take returns
// nothing. The jobs handed back are not answered here; they are kept until the threads have ended.
// A thread already joined is passed over, since the destructor calls this again after an explicit
// stop.
void BatchService::Stop() {
    std::vector<Job> unanswered = _reads.Stop();
    std::ranges::move(_writeQueue.Stop(), std::back_inserter(unanswered));
    for (std::thread& thread : _threads) {
        if (thread.joinable()) thread.join();
    }
}

void BatchService::Handle(const std::string& source, std::string_view formBody, Respond respond) {
    Job job{.source = source, .respond = std::move(respond)};
    try {
        job.form = ParseForm(formBody);
    } catch (const BadRequest& fault) {
        return job.respond(Failure(kBadRequest, fault.what()));
    }
    const auto func = job.form.find("func");
    // This choice must agree with Dispatch: only the reader threads pass it a rival maker, which
    // the opponent case dereferences, and only the write thread may reach the cases that change
    // the store.
    const bool isRead =
        func != job.form.end() && TryParseEnum<LambdaFunc>(func->second) == LambdaFunc::GetPvPOpponentUserInfo;
    // Anything else may write, and is refused as a write would be.
    if (!isRead && !_writes.Take(source)) {
        return job.respond(Failure(kBadRequest, "too many writes from this address"));
    }
    Enqueue(isRead ? _reads : _writeQueue, std::move(job));
}

// Blocks until the request is answered, which also keeps the promise alive for the callback that
// refers to it. It must not be called from the service's own write thread, which would wait for
// itself.
Reply BatchService::Handle(std::string_view formBody) {
    std::promise<Reply> reply;
    Handle("", formBody, [&reply](Reply answer) { reply.set_value(std::move(answer)); });
    return reply.get_future().get();
}

void BatchService::Enqueue(FairQueue<Job>& queue, Job job) {
    // Copied first because the job is moved away in the same call that needs its source.
    const std::string source = job.source;
    // The answer goes through the job that Put hands back, not through the one passed in, which
    // has been moved from.
    if (std::optional<Job> refused = queue.Put(source, std::move(job))) {
        refused->respond(Failure(kBadRequest, "server busy"));
    }
}

// The store is null when uploads are not matched; FindOpponent checks that setting before it uses
// the store.
void BatchService::Read(ServerStore* reader, RivalMaker& rivals) {
    for (std::vector<Job> jobs; !(jobs = _reads.Take(1)).empty();) {
        Job& job = jobs.front();
        try {
            job.respond({kOk, Dispatch(job.source, job.form, reader, &rivals)});
        } catch (const BadRequest& fault) {
            job.respond(Failure(kBadRequest, fault.what()));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "server: %s\n", error.what());
            job.respond(Failure(kServerError, "internal error"));
        }
    }
}

// Whatever has queued while the last group was written is the next group: the more writes come, the fewer syncs each
// takes. Each is answered once its group's commit has been synced, or has failed.
void BatchService::Write() {
    constexpr std::size_t kLargestGroup = 256;
    for (std::vector<Job> jobs; !(jobs = _writeQueue.Take(kLargestGroup)).empty();) {
        // Sized in full before the steps are built, because each step keeps references into both
        // jobs and replies; neither may be resized until the group is answered.
        std::vector<Reply> replies(jobs.size());
        std::vector<std::function<void()>> steps;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            steps.emplace_back([this, &job = jobs[i], &reply = replies[i]] {
                try {
                    // This success is provisional: it is sent only after the commit, and replaced
                    // if the step or the commit fails.
                    reply = {kOk, Dispatch(job.source, job.form, nullptr, nullptr)};
                } catch (const BadRequest& fault) {
                    reply = Failure(kBadRequest, fault.what());
                    // The reply is already set, but the store must also learn that this step
                    // failed, so the exception goes on to it.
                    throw;
                }
            });
        }
        // A refusal stands; anything else that failed is the store's failure.
        const auto fail = [&](std::size_t i) {
            // If the commit fails for three jobs of which the second was refused, the replies are
            // 500, 400 and 500.
            if (replies[i].status != kBadRequest) replies[i] = Failure(kServerError, "internal error");
        };
        try {
            const std::vector<std::exception_ptr> errors = _store.InOneCommit(steps);
            for (std::size_t i = 0; i < jobs.size(); ++i) {
                if (!errors[i] || replies[i].status == kBadRequest) continue;
                try {
                    std::rethrow_exception(errors[i]);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "server: %s\n", error.what());
                }
                fail(i);
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "server: %s\n", error.what());
            for (std::size_t i = 0; i < jobs.size(); ++i) fail(i);
        }
        for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i].respond(std::move(replies[i]));
    }
}

std::string BatchService::Dispatch(const std::string& source, const Form& form, ServerStore* reader,
                                   RivalMaker* rivals) {
    const auto field = [&form](const std::string& name) {
        Require(form.contains(name), "missing " + name);
        return form.at(name);
    };
    const std::string userId = field("userId"), data = field("data");
    RequireId(userId);
    // Both certificates are checked before the function is even looked up, so nothing is read or
    // changed for a request that fails them.
    Require(field("cert") == Certificate(userId, _certificateSuffix), "bad cert");
    Require(field("dataCert") == Certificate(data, _certificateSuffix), "bad dataCert");
    const std::optional<LambdaFunc> func = TryParseEnum<LambdaFunc>(field("func"));
    Require(func.has_value(), "unknown func");

    switch (*func) {
        case LambdaFunc::SaveUserInfo: SaveUserInfo(source, userId, data); break;
        case LambdaFunc::DeleteUser: _store.DeleteProfile(userId); break;
        case LambdaFunc::UpdatePvPPoint:
        case LambdaFunc::UpdatePvPPoint2: {
            const int points = ReadData<PvPPoint_DB>(data).pvpPoint;
            Require(points >= 0, "negative number");  // as in an upload, which would no longer be offered
            _store.SetPoints(userId, points);
            break;
        }
        case LambdaFunc::GetPvPOpponentUserInfo: return FindOpponent(reader, *rivals, userId, field("pvpChannelId"));
        case LambdaFunc::UseCoupon: return ToJson(UseCoupon(userId, ReadData<Coupon_DB>(data)));
        case LambdaFunc::GameReward: {
            // Named by its content, so that a new reward in the settings can be had by everyone again.
            const std::string gift = "support " + ToJson(_supportReward);
            return ToJson(GiveOnce(userId, ReadData<LocalUserId_DB>(data).localUserId, gift, _supportReward));
        }
    }
    return kNothing;
}

// The channel is the one of the team's power as the game counts it, with pieces that the record does not carry at
// most at their top, whatever the profile claims.
void BatchService::SaveUserInfo(const std::string& source, const std::string& userId, const std::string& data) {
    auto profile = ReadData<ServerUserInfo_DB>(data);
    Require(profile.platformUserId == userId, "the profile is another user's");
    if (const std::optional<std::string> fault = _uploadCheck.FaultOf(profile)) throw BadRequest(*fault);
    // The order matters: a faulty profile is refused before this, and a user who already has a
    // profile does not draw on the allowance for new ones.
    Require(_store.HasProfile(userId) || _newProfiles.Take(source), "too many new profiles from this address");
    profile.pvpTeamPower = FiledTeamPowerOf(profile);
    // FindOpponent derives the channel in the same way when it offers the profile. The two must
    // stay alike, or profiles filed here would be turned down there.
    profile.pvpChannelId = MyServerDB::GetPvPChannelIdFromTeamPower(profile.pvpTeamPower);
    _store.SaveProfile(userId, static_cast<int>(profile.pvpChannelId), ToJson(profile));
}

std::string BatchService::FindOpponent(ServerStore* reader, RivalMaker& rivals, const std::string& userId,
                                       const std::string& channelText) const {
    // Text that is not a number becomes 0 and meets the same range check as any other number.
    const int number = TryParseInt(channelText).value_or(0);
    const auto channel = static_cast<PvPChannelId>(number);
    Require(channel >= PvPChannelId::Bronze && channel <= PvPChannelId::Challenge, "unknown channel");
    if (_matchesUploads) {
        // Asked at each offer: the tables may have changed since the upload, and a server before the check stored all,
        // in whatever channel it claimed.
        const auto isSound = [this, channel](const std::string& json) {
            const auto profile = TryFromJson<ServerUserInfo_DB>(json);
            return profile && !_uploadCheck.FaultOf(*profile) &&
                   MyServerDB::GetPvPChannelIdFromTeamPower(FiledTeamPowerOf(*profile)) == channel;
        };
        if (const auto uploaded = reader->PickProfile(number, userId, isSound)) return *uploaded;
    }
    // Reached when uploads are not matched or none was picked, so a valid channel still gets an
    // opponent. A made rival that happens to have the asker's id is renamed, "firefox" becoming
    // "firefox-twin".
    ServerUserInfo_DB rival = rivals.Make(channel);
    if (rival.platformUserId == userId) rival.platformUserId += "-twin";
    return ToJson(rival);
}

CouponResult_DB BatchService::UseCoupon(const std::string& userId, const Coupon_DB& coupon) {
    const auto found = _coupons.find(CouponKey(coupon.couponId));
    // An unknown code is a normal result with status 200, not a refused request.
    if (found == _coupons.end()) return {ServerErrorCode::UNDEFINED, {}};
    // The gift is named by the normalized key, so other spellings of a code count as the same
    // gift.
    return GiveOnce(userId, coupon.localUserId, "coupon " + found->first, found->second);
}

CouponResult_DB BatchService::GiveOnce(const std::string& userId, const std::string& deviceId, const std::string& gift,
                                       const Rewards& rewards) {
    RequireId(deviceId);
    // An empty reward is answered OK without a claim, so nothing is marked as used. Otherwise the
    // claim is part of the group's commit, and the rewards reach the client only once that has
    // succeeded.
    if (!rewards.empty() && !_store.ClaimGift(userId, deviceId, gift)) return {ServerErrorCode::USED, {}};
    return {ServerErrorCode::OK, rewards};
}

}  // namespace velmora::server
