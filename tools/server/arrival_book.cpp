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

ArrivalBook::Id ArrivalBook::Arrive(const std::string& source, std::weak_ptr<Arriving> who, Clock::time_point now,
                                    Leaving& leaving, bool beyondCap) {
    const std::scoped_lock lock(_mutex);
    EnterTaken(leaving);
    const Id id = _next++;
    const bool hasMadeRoom = Enter(id, source, std::move(who), now, leaving);
    if (beyondCap && !hasMadeRoom && !MakeRoomLocked(now, leaving)) LetGo(id, leaving);
    return id;
}

ArrivalBook::Id ArrivalBook::Take(const std::string& source, std::weak_ptr<Arriving> who, Clock::time_point now) {
    const std::scoped_lock lock(_takenMutex);
    const Id id = _next++;
    _taken.push_back({id, source, std::move(who), now});
    _hasTaken = true;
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
    for (Taken& one : taken) Enter(one.id, one.source, std::move(one.who), one.now, leaving);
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
        _arrivals.emplace(id, Arrival{id, std::move(who), &taker, taker.arrivals.size(), now, {}, {}}).first->second;
    taker.arrivals.push_back(&arrival);
    Recount(taker, taker.arrivals.size() - 1);
    return hasMadeRoom;
}

bool ArrivalBook::Count(Id id, const Progress& progress, Clock::time_point now, Leaving& leaving) {
    const std::scoped_lock lock(_mutex);
    EnterTaken(leaving);
    const auto found = _arrivals.find(id);
    if (found == _arrivals.end() || !found->second.source) return false;
    _held = _held - found->second.progress.held + progress.held;
    found->second.progress = progress;
    if (!found->second.read) found->second.read = now;
    KeepWithinBudget(now, leaving);
    return found->second.source != nullptr;
}

void ArrivalBook::Depart(Id id) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _arrivals.find(id); found != _arrivals.end()) return Remove(found);
    const std::scoped_lock takenLock(_takenMutex);
    std::erase_if(_taken, [id](const Taken& one) { return one.id == id; });
}

bool ArrivalBook::MakeRoom(Clock::time_point now, Leaving& leaving) {
    const std::scoped_lock lock(_mutex);
    EnterTaken(leaving);
    return MakeRoomLocked(now, leaving);
}

bool ArrivalBook::MakeRoomLocked(Clock::time_point now, Leaving& leaving) {
    for (std::size_t count = _most; count > 0; --count) {
        if (_byCount[count].empty()) continue;
        // The furthest behind of those weighed is on course to finish in time only if they all are.
        if (const Weighed first = FirstToGo(_byCount[count], now); first.lateness >= 0) {
            LetGo(first.id, leaving);
            return true;
        }
    }
    return false;
}

void ArrivalBook::LetGoAll(Leaving& leaving) {
    const std::scoped_lock lock(_mutex);
    EnterTaken(leaving);
    while (_most > 0) LetGo(_byCount[_most].front()->arrivals.front()->id, leaving);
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

ArrivalBook::Weighed ArrivalBook::FirstToGo(std::span<Source* const> sources, Clock::time_point now,
                                            std::size_t least) {
    // They have as many each.
    const std::size_t count = sources.size() * sources.front()->arrivals.size();
    // Of as late, the one taken first, which is nearer to its deadline.
    struct Latest {
        const Arrival* arrival = nullptr;
        double lateness = 0;
    } latest, latestHolding;
    const auto weigh = [&](const Arrival* arrival) {
        const double lateness = Lateness(*arrival, now);
        for (Latest* kept : {&latest, &latestHolding}) {
            if (kept == &latestHolding && arrival->progress.held < least) continue;
            if (!kept->arrival || lateness > kept->lateness ||
                (lateness == kept->lateness && arrival->id < kept->arrival->id)) {
                *kept = {arrival, lateness};
            }
        }
    };
    if (count <= kWeighed) {
        for (const Source* source : sources) std::ranges::for_each(source->arrivals, weigh);
    } else {
        // Too many to weigh them all at every turn: a sample of them, as a cache picks what it evicts.
        for (std::size_t turn = 0; turn < kWeighed; ++turn) {
            const Source& source = *sources[std::uniform_int_distribution<std::size_t>(0, sources.size() - 1)(_random)];
            weigh(source.arrivals[std::uniform_int_distribution<std::size_t>(0, source.arrivals.size() - 1)(_random)]);
        }
    }
    const Latest& first = latestHolding.arrival ? latestHolding : latest;
    return {first.arrival->id, first.lateness};
}

void ArrivalBook::LetGo(Id id, Leaving& leaving) {
    const auto found = _arrivals.find(id);
    std::shared_ptr<Arriving> who = found->second.who.lock();
    if (!who || !found->second.read) {
        Remove(found);
    } else {
        // What it holds is held until it has gone.
        Detach(found->second);
        ++_leaving;
    }
    if (who) leaving.push_back(std::move(who));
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
        const Id id = FirstToGo(_byCount[_most], now, kLittle).id;
        const std::size_t held = _arrivals.at(id).progress.held;
        if (held < kLittle) return;  // what is left holds next to nothing
        freeing += held;
        LetGo(id, leaving);
    }
}

}  // namespace velmora::server
