// The book of arriving requests of tools/server, on a clock of its own and with no socket.
#include "server/arrival_book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <map>

#include "engine/text/format.h"
#include "server/subscriber.h"

namespace velmora {
namespace {

using server::ArrivalBook;
using server::Progress;
using namespace std::chrono_literals;

/// Goes as a connection does, once the book has let it go: what it held goes with it.
struct Caller final : server::Arriving {
    void Go(bool isRefused) override {
        isGone = true;
        isBusy = isRefused;
        ArrivalBook::Leaving leaving;
        book->Depart(id, leaving);
    }
    ArrivalBook* book = nullptr;
    ArrivalBook::Id id = 0;
    bool isGone = false, isBusy = false;
};

/// A book and the arrivals that it has been given, by name.
class Arrivals : public ::testing::Test {
protected:
    explicit Arrivals(server::ArrivalLimits limits = {.memory = 10'000, .fromOneSource = 3}) : book(limits) {}

    /// A connection that has been taken, which its thread has not read yet; one beyond the cap is given room or not.
    Caller& Take(const std::string& name, const std::string& source, bool isBeyondCap = false) {
        auto& [caller, id] = callers[name];
        caller = std::make_shared<Caller>();
        caller->book = &book;
        id = book.Take(source, caller, now, leaving, isBeyondCap);
        caller->id = id;
        return *caller;
    }
    /// One that its thread reads from now on, and counts as it has found it.
    Caller& Arrive(const std::string& name, const std::string& source) {
        Caller& caller = Take(name, source);
        book.Count(caller.id, {}, now, leaving);
        return caller;
    }
    /// Room for another connection; the book is never held by another thread here.
    bool MakeRoom() { return book.TryMakeRoom(now, leaving).value(); }
    bool Count(const std::string& name, Progress progress) {
        return book.Count(callers.at(name).second, progress, now, leaving);
    }
    bool IsGone(const std::string& name) const { return callers.at(name).first->isGone; }
    /// Those that the book let go since the last look, which are told to go as the server tells them.
    std::vector<std::string> Gone() {
        for (const auto& one : leaving) one.who->Go(one.isRefused);
        leaving.clear();
        std::vector<std::string> gone;
        for (const auto& [name, caller] : callers) {
            if (caller.first->isGone) gone.push_back(name);
        }
        return gone;
    }

    ArrivalBook book;
    ArrivalBook::Clock::time_point now = ArrivalBook::Clock::time_point() + 1h;
    ArrivalBook::Leaving leaving;
    std::map<std::string, std::pair<std::shared_ptr<Caller>, ArrivalBook::Id>> callers;
};

/// Far from finishing: a body of 64 KB at a byte a second. Nearly whole: a few bytes owed of a request that came at
/// once.
constexpr Progress kFar{.held = 1000, .received = 200, .owed = 65'000},
    kNear{.held = 1000, .received = 400, .owed = 20};

// Among sources that have as many arrivals, what an arrival still owes against the pace it keeps decides: the one that
// would be furthest past its deadline goes first, and one that is nearly whole last, however old. While it is on
// course to finish in time, it makes no room for another connection.
TEST_F(Arrivals, LetGoFirstTheOneFurthestFromFinishingInTime) {
    Arrive("nearly whole", "a");
    Count("nearly whole", kNear);
    now += 1s;
    Arrive("far", "b");
    Count("far", kFar);
    Arrive("slowing", "c");
    Count("slowing", {.held = 1000, .received = 3000, .owed = 6000});
    now += 1s;
    ASSERT_TRUE(MakeRoom());
    EXPECT_EQ(Gone(), std::vector<std::string>{"far"});
    ASSERT_TRUE(MakeRoom());
    EXPECT_EQ(Gone(), (std::vector<std::string>{"far", "slowing"}));
    EXPECT_FALSE(MakeRoom());
    EXPECT_EQ(book.Arrivals(), 1u);
    now += 1s;  // at its deadline, with its last bytes still owed
    ASSERT_TRUE(MakeRoom());
    EXPECT_EQ(book.Arrivals(), 0u);
}

// One that has sent nothing is given a moment, in which it counts as neither early nor late; after it, as one that
// will never finish. Of as late, the one taken first goes.
TEST_F(Arrivals, JudgeAnArrivalThatHasSentNothingOnlyAfterAMoment) {
    Arrive("silent", "a");
    Arrive("far", "b");
    Count("far", kFar);
    Arrive("nearly whole", "c");
    Count("nearly whole", kNear);
    Arrive("silent too", "d");
    now += ArrivalBook::kFirstBytes / 2;
    MakeRoom();
    EXPECT_EQ(Gone(), std::vector<std::string>{"far"});
    MakeRoom();
    EXPECT_EQ(Gone(), (std::vector<std::string>{"far", "silent"}));
    now += ArrivalBook::kFirstBytes;
    MakeRoom();
    EXPECT_EQ(Gone(), (std::vector<std::string>{"far", "silent", "silent too"}));
}

// A source that holds more than its share, the arrivals divided among their sources, loses its own first, though
// another's is further behind and though its own are on course to finish in time. Beyond its own bound a new arrival
// takes the place of its own that is furthest behind, even of one nearly whole.
TEST_F(Arrivals, LetGoTheirOwnFirstFromTheSourceBeyondItsShare) {
    for (const char* name : {"many 1", "many 2", "many 3"}) {
        Arrive(name, "many");
        Count(name, kNear);
    }
    Count("many 2", {.held = 1000, .received = 400, .owed = 65'000});
    Arrive("far", "other");
    Count("far", kFar);
    now += 1s;
    MakeRoom();
    EXPECT_EQ(Gone(), std::vector<std::string>{"many 2"});
    MakeRoom();
    EXPECT_EQ(Gone(), (std::vector<std::string>{"many 1", "many 2"})) << "beyond its share, though nearly whole";
    MakeRoom();
    EXPECT_EQ(Gone(), (std::vector<std::string>{"far", "many 1", "many 2"})) << "as many each: the late one";
    EXPECT_FALSE(MakeRoom()) << "alone, and on course";

    Arrive("many 4", "many");
    Arrive("many 5", "many");
    Arrive("many 6", "many");
    EXPECT_EQ(book.ArrivalsOf("many"), 3u);
    EXPECT_EQ(Gone(), (std::vector<std::string>{"far", "many 1", "many 2", "many 4"}))
        << "its own unread one goes, for the newest";
    Count("many 5", kNear);
    Count("many 6", kNear);
    Arrive("many 7", "many");
    EXPECT_EQ(Gone(), (std::vector<std::string>{"far", "many 1", "many 2", "many 3", "many 4"}));
}

// While every source holds its share, one late arrival makes room wherever it is among thousands that are on course;
// when none is late, a newcomer beyond the cap is refused, and told so, unless a source holds more than its share.
TEST_F(Arrivals, MakeRoomOfTheOneLateArrivalOrRefuseTheNewcomer) {
    constexpr int kSources = 3000;
    for (int source = 0; source < kSources; ++source) {
        const std::string name = Format("{0}", source);
        Arrive(name, name);
        Count(name, source == 1234 ? kFar : kNear);
    }
    now += 1s;
    EXPECT_TRUE(MakeRoom());
    EXPECT_EQ(Gone(), std::vector<std::string>{"1234"});
    EXPECT_FALSE(MakeRoom());
    const Caller& refused = Take("newcomer", "new", true);
    Gone();
    EXPECT_TRUE(refused.isGone && refused.isBusy);
    EXPECT_EQ(book.Arrivals(), kSources - 1u);

    Arrive("second", "7");
    Count("second", kNear);
    const Caller& kept = Take("real", "real", true);
    EXPECT_EQ(Gone(), (std::vector<std::string>{"1234", "7", "newcomer"})) << "the older of its own, on course";
    EXPECT_FALSE(kept.isGone);
}

// A connection is in the book from its taking, and may wait a while for its thread to read it. Until then what it has
// sent is not known, so it counts as neither early nor late, however long it waits: room is made of those, the oldest
// first, after those that are read and behind, and never of a request that is on course to finish in time. When all
// the rest are, the newest itself is the one left to go.
TEST_F(Arrivals, MakeRoomAmongThoseThatNoThreadHasReadYet) {
    Arrive("nearly whole", "a");
    Count("nearly whole", kNear);
    Take("waiting", "b");
    now += 1s;
    Take("newest", "c");
    Arrive("silent", "d");
    now += ArrivalBook::kFirstBytes;
    std::vector<std::string> gone;
    for (const char* next : {"silent", "waiting", "newest"}) {
        ASSERT_TRUE(MakeRoom());
        gone.push_back(next);
        std::ranges::sort(gone);
        EXPECT_EQ(Gone(), gone);
    }
    EXPECT_FALSE(MakeRoom());
    EXPECT_FALSE(IsGone("nearly whole"));
}

// What the arrivals hold counts as it changes, and what those let go hold counts until they have gone. Past the budget,
// arrivals go until it holds, the one furthest from finishing first, but none that holds next to nothing.
TEST_F(Arrivals, KeepWhatTheyHoldWithinTheBudget) {
    Arrive("near", "a");
    EXPECT_TRUE(Count("near", {.held = 4500, .received = 400, .owed = 20}));
    Arrive("far", "b");
    EXPECT_TRUE(Count("far", {.held = 4500, .received = 200, .owed = 65'000}));
    Arrive("small", "c");
    EXPECT_TRUE(Count("small", {.held = 500, .received = 100, .owed = 65'000}));
    EXPECT_EQ(book.Held(), 9500u);
    now += 1s;
    EXPECT_TRUE(Count("near", {.held = 5500, .received = 1400, .owed = 20}));
    EXPECT_EQ(book.Held(), 10'500u) << "until the one let go has gone";
    EXPECT_FALSE(book.Depart(callers.at("far").second, leaving)) << "let go, so its request is not to be handled";
    EXPECT_EQ(Gone(), std::vector<std::string>{"far"});
    EXPECT_EQ(book.Held(), 6000u);
    EXPECT_FALSE(Count("far", kFar)) << "gone before";

    Arrive("huge", "d");
    now += 500ms;
    EXPECT_FALSE(Count("huge", {.held = 9000, .received = 100, .owed = 60'000}));
    EXPECT_EQ(Gone(), (std::vector<std::string>{"far", "huge"}));
    EXPECT_TRUE(book.Depart(callers.at("near").second, leaving));
    EXPECT_EQ(book.Held(), 500u);
    EXPECT_EQ(book.Arrivals(), 1u);
}

// Far more arrivals than are weighed at each turn: the few that are nearly whole still outlast every other.
TEST_F(Arrivals, KeepThoseNearlyWholeAmongThousandsOfSources) {
    constexpr int kSources = 3000;
    for (int source = 0; source < kSources; ++source) {
        const std::string name = Format("{0}", source);
        Arrive(name, name);
        Progress progress = source % 1000 == 7 ? kNear : kFar;
        progress.held = 1;
        Count(name, progress);
        now += 100us;
    }
    now += 1s;
    for (int turn = 0; turn < kSources - 3; ++turn) MakeRoom();
    Gone();
    for (const char* kept : {"7", "1007", "2007"}) EXPECT_FALSE(IsGone(kept)) << kept;
}

// An IPv6 subscriber is given a network of 64 bits: all its addresses are one source, as an IPv4 address is.
TEST(Subscriber, IsAnIPv4AddressOrAnIPv6NetworkOf64Bits) {
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.2", "127.0.0.2"},           {"::ffff:127.0.0.2", "127.0.0.2"},
        {"fd00:0:0:7::1", "fd00:0:0:7::/64"}, {"fd00:0:0:7:ffff:1:2:3", "fd00:0:0:7::/64"},
        {"fd00:0:0:8::1", "fd00:0:0:8::/64"}, {"::1", "::/64"},
    };
    for (const auto& [address, subscriber] : cases) {
        EXPECT_EQ(server::SubscriberOf(boost::asio::ip::make_address(address)), subscriber) << address;
    }
}

}  // namespace
}  // namespace velmora
