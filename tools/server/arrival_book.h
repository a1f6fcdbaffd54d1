// The book of the requests still arriving: what each holds, how far it has come, and who goes when room is needed.
// It knows nothing of sockets, so that its rules can be tried on an injected clock; any thread may use it.
//
// A connection is an arrival from the moment it is taken, before any thread has read it, so that room is made among
// all of them. What the arrivals hold, buffers, fields and bodies, counts as it grows, and stays within `memory` all
// together. One source has at most `fromOneSource` arrivals. When room is needed, the arrival that goes is one of the
// source that has the most, so that a flood from a few sources ends its own; of its arrivals, all weighed, the one
// furthest from finishing in time: at the pace it has kept so far, what it still owes would take it furthest past its
// deadline. A request that is nearly whole goes last, and one that has sent nothing yet is judged neither early nor
// late until it has been read for a moment.
//
// For the room of another connection, a source that holds more than its share, the arrivals divided among their
// sources, gives way whether its own are on course to finish in time or not. While every source holds its share, only
// an arrival that is not on course goes, wherever it is; when all are on course the newcomer is refused. For the
// budget, only one that holds more than next to nothing goes, and what one that was let go holds counts until it has
// gone; one that was never counted holds nothing, and leaves the book as it is let go.
//
// The taking of connections never waits for the book: what it takes is entered by whichever thread holds the book
// then, as it lets it go, or by the taking itself when the book is free.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora::server {

/// What the book can end: a connection whose request is still arriving.
class Arriving {
public:
    virtual ~Arriving() = default;
    /// Called outside the book, once the book has let it go; it must not wait for anything. One that is refused, a
    /// connection for which the cap had no room, is told that the server is busy.
    virtual void Go(bool isRefused) = 0;
};

/// One that the book let go.
struct Leaver {
    std::shared_ptr<Arriving> who;
    bool isRefused = false;
};

struct ArrivalLimits {
    std::chrono::steady_clock::duration window = std::chrono::seconds(3);  ///< from taking to deadline
    std::size_t memory = std::size_t{128} << 20;
    std::size_t fromOneSource = 500;
};

/// How far an arrival has come.
struct Progress {
    std::size_t held = 0;      ///< bytes that its buffers, fields and body hold now
    std::size_t received = 0;  ///< bytes that have come
    std::size_t owed = 0;      ///< bytes that it may still send at most

    bool operator==(const Progress&) const = default;
};

class ArrivalBook {
public:
    using Clock = std::chrono::steady_clock;
    using Id = std::uint64_t;
    /// Those that the book let go, for the caller to end once it has left the book.
    using Leaving = std::vector<Leaver>;

    /// How many arrivals of the sources that have the most are weighed to choose the source that gives way, when they
    /// have more; then all of that source's are weighed.
    static constexpr std::size_t kWeighed = 32;
    /// What an arrival holds that is too little to let it go for the budget: about a first read and a short head.
    static constexpr std::size_t kLittle = 4096;
    /// How long an arrival that has sent nothing is given before it is judged as one that will never finish.
    static constexpr Clock::duration kFirstBytes = std::chrono::milliseconds(250);

    explicit ArrivalBook(const ArrivalLimits& limits, std::uint32_t seed = 1) : _limits(limits), _random(seed) {}

    /// Takes an arrival from the source, as it is taken, and waits for nothing: when another thread holds the book it
    /// is entered as that one lets the book go. Beyond the bound of its source, one of its own makes room; else, if it
    /// comes `beyondCap`, room is made as by `TryMakeRoom`, or when none can be the arrival itself is refused.
    Id Take(const std::string& source, std::weak_ptr<Arriving> who, Clock::time_point now, Leaving& leaving,
            bool beyondCap = false);
    /// Counts how far the arrival has come, and lets go whoever must for the budget. False when the arrival itself is
    /// no longer in the book, then or before. The first count is its thread's first look at it: from then on, if it
    /// sends nothing, it is given a moment before it is judged.
    bool Count(Id id, const Progress& progress, Clock::time_point now, Leaving& leaving);
    /// Its request has come, or it has ended, and what it held is let go. False when the book had let it go before:
    /// then its request must not be handled, as its connection is on its way to being closed.
    bool Depart(Id id, Leaving& leaving);
    /// Lets go one for the room of another connection: the furthest behind of the source that holds the most, if it
    /// holds more than its share; else of one that is not on course to finish in time. False when every arrival is
    /// on course and every source within its share, or there are none; nothing when another thread holds the book.
    std::optional<bool> TryMakeRoom(Clock::time_point now, Leaving& leaving);
    /// Lets go every arrival, as the server stops.
    void LetGoAll(Leaving& leaving);

    std::size_t Held() const;
    std::size_t Arrivals() const;
    std::size_t ArrivalsOf(const std::string& source) const;

private:
    struct Source;
    struct Arrival {
        Id id;
        std::weak_ptr<Arriving> who;
        Source* source;     ///< none once it has been let go
        std::size_t place;  ///< in its source's list
        Clock::time_point taken;
        std::optional<Clock::time_point> read;  ///< its first count, when its thread began to read it
        Progress progress;
        /// From when, at the pace it has kept, it can no longer finish in time, if nothing more comes.
        Clock::time_point late;
        /// Where it is filed by that: never later than `late`.
        Clock::time_point filedLate;
    };
    struct Weighed {
        Id id;
        double lateness;
    };
    struct Taken {
        Id id;
        std::string source;
        std::weak_ptr<Arriving> who;
        Clock::time_point now;
        bool beyondCap;
    };
    /// Holds the book, and enters what was taken meanwhile, before and as it lets it go.
    class Holding;
    struct Source {
        std::string name;
        std::vector<Arrival*> arrivals;
        std::size_t place = 0;  ///< among the sources with as many arrivals
    };

    /// How far past its deadline the arrival would finish at its pace, in seconds; less than 0 is in time.
    double Lateness(const Arrival& arrival, Clock::time_point now) const;
    Clock::time_point LateFrom(const Arrival& arrival) const;
    /// An arrival that is not on course to finish in time, of those filed earliest, if any is.
    const Arrival* FirstLate(Clock::time_point now);
    /// Of the sources, which have as many arrivals each, the one that gives way, and of all its arrivals the one
    /// furthest from finishing in time; of those that hold at least `least`, if any does. For the budget, which lets
    /// go as much as it takes whether on course or not, the furthest behind of those sampled is enough.
    Weighed FirstToGo(std::span<Source* const> sources, Clock::time_point now, std::size_t least = 0,
                      bool isSourceWeighedWhole = true);
    /// Of the one source, weighed whole.
    Weighed FirstToGo(const Source& source, Clock::time_point now, std::size_t least = 0) const;
    /// Enters what was taken since the last use, in turn.
    void EnterTaken(Leaving& leaving);
    /// True when one of the source's own made room for it.
    bool Enter(Id id, const std::string& source, std::weak_ptr<Arriving> who, Clock::time_point now, Leaving& leaving);
    /// The one let go for the room, if one could be; the newcomer, if it is the one, is refused.
    std::optional<Id> MakeRoomLocked(Clock::time_point now, Leaving& leaving, std::optional<Id> newcomer = {});
    void LetGo(Id id, Leaving& leaving, bool isRefused = false);
    void Remove(std::unordered_map<Id, Arrival>::iterator found);
    /// It no longer counts among its source's arrivals.
    void Detach(Arrival& arrival);
    void Recount(Source& source, std::size_t from);
    void KeepWithinBudget(Clock::time_point now, Leaving& leaving);

    const ArrivalLimits _limits;
    mutable std::mutex _mutex;
    std::unordered_map<Id, Arrival> _arrivals;
    std::unordered_map<std::string, Source> _sources;
    /// The arrivals by when they can no longer finish in time, as they were when they were last filed.
    std::set<std::pair<Clock::time_point, Id>> _byLateness;
    /// The sources by how many arrivals they have: `_byCount[n]` have n.
    std::vector<std::vector<Source*>> _byCount{1};
    std::size_t _most = 0;
    std::size_t _held = 0;
    std::size_t _leaving = 0;  ///< let go, and not gone yet
    std::atomic<Id> _next = 0;
    /// Taken, and not entered yet: they have a lock of their own, which only the taking and the holder of the book
    /// take, and only for a moment.
    mutable std::mutex _takenMutex;
    std::vector<Taken> _taken;
    std::atomic<bool> _hasTaken = false;
    std::minstd_rand _random;
};

}  // namespace velmora::server
