#include "server/arrival_book.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velmora::server {
namespace {

double Seconds(ArrivalBook::Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

class ArrivalBook::Holding {
public:
    Holding(ArrivalBook& book, Leaving& leaving) : Holding(book, leaving, (book._mutex.lock(), std::adopt_lock)) {}
    /// Of a book whose lock the caller has taken.
    Holding(ArrivalBook& book, Leaving& leaving, std::adopt_lock_t) : _book(book), _leaving(leaving) {
        _book.EnterTaken(_leaving);
    }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    /// What is taken while the book is held waits for its holder: after letting the book go, it looks again, and
    /// whoever takes the book on from then enters it.
    ~Holding() {
        for (;;) {
            _book._mutex.unlock();
            std::atomic_thread_fence(std::memory_order_seq_cst);
            if (!_book._hasTaken || !_book._mutex.try_lock()) return;
            _book.EnterTaken(_leaving);
        }
    }

private:
    ArrivalBook& _book;
    Leaving& _leaving;
};

ArrivalBook::Id ArrivalBook::Take(const std::string& source, std::weak_ptr<Arriving> who, Clock::time_point now,
                                  Leaving& leaving, bool beyondCap) {
    Id id = 0;
    {
        const std::scoped_lock lock(_takenMutex);
        id = _next++;
        _taken.push_back({id, source, std::move(who), now, beyondCap});
        _hasTaken = true;
    }
    // Whoever holds the book now looks again once it has let it go.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (_mutex.try_lock()) {
        const Holding holding(*this, leaving, std::adopt_lock);
    }
    return id;
}

void ArrivalBook::EnterTaken(Leaving& leaving) {
    if (!_hasTaken) return;
    std::vector<Taken> taken;
    {
        const std::scoped_lock lock(_takenMutex);
        taken.swap(_taken);
        _hasTaken = false;
    }
    for (Taken& one : taken) {
        const bool hasMadeRoom = Enter(one.id, one.source, std::move(one.who), one.now, leaving);
        if (!one.beyondCap || hasMadeRoom) continue;
        // It has no room when none can be made, or when it is itself the one that goes.
        if (!MakeRoomLocked(one.now, leaving, one.id)) LetGo(one.id, leaving, true);
    }
}

bool ArrivalBook::Enter(Id id, const std::string& source, std::weak_ptr<Arriving> who, Clock::time_point now,
                        Leaving& leaving) {
    const std::size_t most = std::max<std::size_t>(_limits.fromOneSource, 1);
    bool hasMadeRoom = false;
    for (auto found = _sources.find(source); found != _sources.end() && found->second.arrivals.size() >= most;
         found = _sources.find(source)) {
        Source* const own[] = {&found->second};
        LetGo(FirstToGo(own, now).id, leaving);
        hasMadeRoom = true;
    }
    const auto [found, isNew] = _sources.try_emplace(source);
    Source& taker = found->second;
    if (isNew) taker.name = source;
    Arrival& arrival =
        _arrivals.emplace(id, Arrival{id, std::move(who), &taker, taker.arrivals.size(), now, {}, {}, now, now})
            .first->second;
    taker.arrivals.push_back(&arrival);
    _byLateness.emplace(now, id);
    Recount(taker, taker.arrivals.size() - 1);
    return hasMadeRoom;
}

bool ArrivalBook::Count(Id id, const Progress& progress, Clock::time_point now, Leaving& leaving) {
    const Holding holding(*this, leaving);
    const auto found = _arrivals.find(id);
    if (found == _arrivals.end() || !found->second.source) return false;
    Arrival& arrival = found->second;
    _held = _held - arrival.progress.held + progress.held;
    arrival.progress = progress;
    if (!arrival.read) arrival.read = now;
    arrival.late = LateFrom(arrival);
    // As it comes it mostly becomes late later, and is filed again only when it is looked at.
    if (arrival.late < arrival.filedLate) {
        _byLateness.erase({arrival.filedLate, id});
        _byLateness.emplace(arrival.filedLate = arrival.late, id);
    }
    KeepWithinBudget(now, leaving);
    return arrival.source != nullptr;
}

bool ArrivalBook::Depart(Id id, Leaving& leaving) {
    const Holding holding(*this, leaving);
    if (const auto found = _arrivals.find(id); found != _arrivals.end()) {
        const bool wasLetGo = !found->second.source;
        Remove(found);
        return !wasLetGo;
    }
    const std::scoped_lock takenLock(_takenMutex);
    // One that was never entered was never let go; one that is in neither list was let go and has left.
    return std::erase_if(_taken, [id](const Taken& one) { return one.id == id; }) > 0;
}

std::optional<bool> ArrivalBook::TryMakeRoom(Clock::time_point now, Leaving& leaving) {
    if (!_mutex.try_lock()) return std::nullopt;
    const Holding holding(*this, leaving, std::adopt_lock);
    return MakeRoomLocked(now, leaving).has_value();
}

std::optional<ArrivalBook::Id> ArrivalBook::MakeRoomLocked(Clock::time_point now, Leaving& leaving,
                                                           std::optional<Id> newcomer) {
    if (_most == 0) return std::nullopt;
    // Each source, the newcomer's too, holds its share when none holds more than the arrivals divided among them; so
    // only when they all hold as many.
    const std::size_t arrivals = _arrivals.size() - _leaving;
    const bool isBeyondShare = _most * _sources.size() > arrivals;
    Weighed first = FirstToGo(_byCount[_most], now);
    if (!isBeyondShare && first.lateness < 0) {
        // What was weighed is on course: if any arrival is not, its source gives way.
        const Arrival* late = FirstLate(now);
        if (!late) return std::nullopt;
        first = FirstToGo(*late->source, now);
    }
    LetGo(first.id, leaving, first.id == newcomer);
    return first.id;
}

void ArrivalBook::LetGoAll(Leaving& leaving) {
    const Holding holding(*this, leaving);
    while (_most > 0) LetGo(_byCount[_most].front()->arrivals.front()->id, leaving);
}

const ArrivalBook::Arrival* ArrivalBook::FirstLate(Clock::time_point now) {
    while (!_byLateness.empty() && _byLateness.begin()->first <= now) {
        Arrival& arrival = _arrivals.at(_byLateness.begin()->second);
        if (arrival.late <= now) return &arrival;
        _byLateness.erase(_byLateness.begin());
        _byLateness.emplace(arrival.filedLate = arrival.late, arrival.id);
    }
    return nullptr;
}

ArrivalBook::Clock::time_point ArrivalBook::LateFrom(const Arrival& arrival) const {
    // It is late once its age, times all that it will have sent over what it has sent, passes the window.
    const Progress& progress = arrival.progress;
    const double share = progress.received == 0 ? 0
                                                : static_cast<double>(progress.received) /
                                                      static_cast<double>(progress.received + progress.owed);
    return arrival.taken + std::chrono::duration_cast<Clock::duration>(_limits.window * share);
}

std::size_t ArrivalBook::Held() const {
    const std::scoped_lock lock(_mutex);
    return _held;
}

std::size_t ArrivalBook::Arrivals() const {
    const std::scoped_lock lock(_mutex, _takenMutex);
    return _arrivals.size() - _leaving + _taken.size();
}

std::size_t ArrivalBook::ArrivalsOf(const std::string& source) const {
    const std::scoped_lock lock(_mutex, _takenMutex);
    const auto found = _sources.find(source);
    return (found == _sources.end() ? 0 : found->second.arrivals.size()) +
           std::ranges::count(_taken, source, &Taken::source);
}

double ArrivalBook::Lateness(const Arrival& arrival, Clock::time_point now) const {
    const Progress& progress = arrival.progress;
    const Clock::duration age = now - arrival.taken;
    const double left = Seconds(_limits.window - age);
    if (progress.received == 0) {
        // Until its thread reads it, what it has sent is not known.
        const bool isJudged = arrival.read && now - *arrival.read >= kFirstBytes;
        return isJudged ? std::numeric_limits<double>::infinity() : 0;
    }
    if (progress.owed == 0) return -left;
    return Seconds(age) * static_cast<double>(progress.owed) / static_cast<double>(progress.received) - left;
}

ArrivalBook::Weighed ArrivalBook::FirstToGo(std::span<Source* const> sources, Clock::time_point now, std::size_t least,
                                            bool isSourceWeighedWhole) {
    // They have as many each.
    const bool isFew = sources.size() * sources.front()->arrivals.size() <= kWeighed;
    if (isFew || (sources.size() == 1 && isSourceWeighedWhole)) {
        std::optional<Weighed> first;
        bool isHolding = false;
        for (const Source* source : sources) {
            const Weighed own = FirstToGo(*source, now, least);
            const bool isOwnHolding = _arrivals.at(own.id).progress.held >= least;
            if (!first || isOwnHolding > isHolding ||
                (isOwnHolding == isHolding &&
                 (own.lateness > first->lateness || (own.lateness == first->lateness && own.id < first->id)))) {
                first = own;
                isHolding = isOwnHolding;
            }
        }
        return *first;
    }
    // Too many to weigh them all at every turn: a sample of them chooses, as a cache picks what it evicts, of the
    // arrivals that hold at least `least` if it has any.
    const Arrival* chosen = nullptr;
    double chosenLateness = 0;
    for (std::size_t turn = 0; turn < kWeighed; ++turn) {
        const Source& source = *sources[std::uniform_int_distribution<std::size_t>(0, sources.size() - 1)(_random)];
        const Arrival* arrival =
            source.arrivals[std::uniform_int_distribution<std::size_t>(0, source.arrivals.size() - 1)(_random)];
        const double lateness = Lateness(*arrival, now);
        const bool isHolding = arrival->progress.held >= least, wasHolding = chosen && chosen->progress.held >= least;
        if (!chosen || isHolding > wasHolding || (isHolding == wasHolding && lateness > chosenLateness)) {
            chosen = arrival;
            chosenLateness = lateness;
        }
    }
    if (!isSourceWeighedWhole) return {chosen->id, chosenLateness};
    return FirstToGo(*chosen->source, now, least);
}

ArrivalBook::Weighed ArrivalBook::FirstToGo(const Source& source, Clock::time_point now, std::size_t least) const {
    // Of as late, the one taken first, which is nearer to its deadline.
    struct Latest {
        const Arrival* arrival = nullptr;
        double lateness = 0;
    } latest, latestHolding;
    for (const Arrival* arrival : source.arrivals) {
        const double lateness = Lateness(*arrival, now);
        for (Latest* kept : {&latest, &latestHolding}) {
            if (kept == &latestHolding && arrival->progress.held < least) continue;
            if (!kept->arrival || lateness > kept->lateness ||
                (lateness == kept->lateness && arrival->id < kept->arrival->id)) {
                *kept = {arrival, lateness};
            }
        }
    }
    const Latest& first = latestHolding.arrival ? latestHolding : latest;
    return {first.arrival->id, first.lateness};
}

void ArrivalBook::LetGo(Id id, Leaving& leaving, bool isRefused) {
    const auto found = _arrivals.find(id);
    std::shared_ptr<Arriving> who = found->second.who.lock();
    if (!who || !found->second.read) {
        Remove(found);
    } else {
        // What it holds is held until it has gone.
        Detach(found->second);
        ++_leaving;
    }
    if (who) leaving.push_back({std::move(who), isRefused});
}

void ArrivalBook::Remove(std::unordered_map<Id, Arrival>::iterator found) {
    if (found->second.source) {
        Detach(found->second);
    } else {
        --_leaving;
    }
    _held -= found->second.progress.held;
    _arrivals.erase(found);
}

void ArrivalBook::Detach(Arrival& arrival) {
    _byLateness.erase({arrival.filedLate, arrival.id});
    Source& source = *std::exchange(arrival.source, nullptr);
    Arrival* const last = source.arrivals.back();
    source.arrivals[arrival.place] = last;
    last->place = arrival.place;
    source.arrivals.pop_back();
    Recount(source, source.arrivals.size() + 1);
    if (source.arrivals.empty()) _sources.erase(source.name);
}

void ArrivalBook::Recount(Source& source, std::size_t from) {
    const std::size_t to = source.arrivals.size();
    if (from > 0) {
        std::vector<Source*>& was = _byCount[from];
        was[source.place] = was.back();
        was[source.place]->place = source.place;
        was.pop_back();
    }
    if (to > 0) {
        if (_byCount.size() <= to) _byCount.resize(to + 1);
        source.place = _byCount[to].size();
        _byCount[to].push_back(&source);
    }
    _most = std::max(_most, to);
    while (_most > 0 && _byCount[_most].empty()) --_most;
}

void ArrivalBook::KeepWithinBudget(Clock::time_point now, Leaving& leaving) {
    for (std::size_t freeing = 0; _held > _limits.memory + freeing && _most > 0;) {
        const Id id = FirstToGo(_byCount[_most], now, kLittle, false).id;
        const std::size_t held = _arrivals.at(id).progress.held;
        if (held < kLittle) return;  // what is left holds next to nothing
        freeing += held;
        LetGo(id, leaving);
    }
}

}  // namespace velmora::server
