#include "server/arrival_book.h"

#include <algorithm>
#include <limits>

namespace velmora::server {
namespace {

double Seconds(ArrivalBook::Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

ArrivalBook::Id ArrivalBook::Arrive(const std::string& source, std::weak_ptr<Arriving> who, Clock::time_point now,
                                    Leaving& leaving) {
    const std::scoped_lock lock(_mutex);
    const std::size_t most = std::max<std::size_t>(_limits.fromOneSource, 1);
    for (auto found = _sources.find(source); found != _sources.end() && found->second.arrivals.size() >= most;
         found = _sources.find(source)) {
        Source* const own[] = {&found->second};
        LetGo(FirstToGo(own, now), leaving);
    }
    const auto [found, isNew] = _sources.try_emplace(source);
    Source& taker = found->second;
    if (isNew) taker.name = source;
    const Id id = _next++;
    _arrivals.emplace(id, Arrival{std::move(who), &taker, taker.arrivals.size(), now, {}});
    taker.arrivals.push_back(id);
    Recount(taker, taker.arrivals.size() - 1);
    return id;
}

bool ArrivalBook::Count(Id id, const Progress& progress, Clock::time_point now, Leaving& leaving) {
    const std::scoped_lock lock(_mutex);
    const auto found = _arrivals.find(id);
    if (found == _arrivals.end()) return false;
    _held = _held - found->second.progress.held + progress.held;
    found->second.progress = progress;
    KeepWithinBudget(now, leaving);
    return _arrivals.contains(id);
}

void ArrivalBook::Depart(Id id) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _arrivals.find(id); found != _arrivals.end()) Remove(found);
}

bool ArrivalBook::MakeRoom(Clock::time_point now, Leaving& leaving) {
    const std::scoped_lock lock(_mutex);
    if (_most == 0) return false;
    LetGo(FirstToGo(_byCount[_most], now), leaving);
    return true;
}

std::size_t ArrivalBook::Held() const {
    const std::scoped_lock lock(_mutex);
    return _held;
}

std::size_t ArrivalBook::Arrivals() const {
    const std::scoped_lock lock(_mutex);
    return _arrivals.size();
}

std::size_t ArrivalBook::ArrivalsOf(const std::string& source) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _sources.find(source);
    return found == _sources.end() ? 0 : found->second.arrivals.size();
}

double ArrivalBook::Lateness(const Arrival& arrival, Clock::time_point now) const {
    const Progress& progress = arrival.progress;
    const Clock::duration age = now - arrival.taken;
    const double left = Seconds(_limits.window - age);
    if (progress.received == 0) return age < kFirstBytes ? 0 : std::numeric_limits<double>::infinity();
    if (progress.owed == 0) return -left;
    return Seconds(age) * static_cast<double>(progress.owed) / static_cast<double>(progress.received) - left;
}

ArrivalBook::Id ArrivalBook::FirstToGo(std::span<Source* const> sources, Clock::time_point now) {
    std::size_t count = 0;
    for (const Source* source : sources) count += source->arrivals.size();
    bool isFirst = true;
    double latest = 0;
    Id chosen = 0;
    // Of as late, the one taken first, which is nearer to its deadline.
    const auto weigh = [&](Id id) {
        const double lateness = Lateness(_arrivals.at(id), now);
        if (isFirst || lateness > latest || (lateness == latest && id < chosen)) {
            isFirst = false;
            latest = lateness;
            chosen = id;
        }
    };
    if (count <= kWeighed) {
        for (const Source* source : sources) std::ranges::for_each(source->arrivals, weigh);
        return chosen;
    }
    // Too many to weigh them all at every turn: a sample of them, as a cache picks what it evicts.
    for (std::size_t turn = 0; turn < kWeighed; ++turn) {
        const Source& source = *sources[std::uniform_int_distribution<std::size_t>(0, sources.size() - 1)(_random)];
        weigh(source.arrivals[std::uniform_int_distribution<std::size_t>(0, source.arrivals.size() - 1)(_random)]);
    }
    return chosen;
}

void ArrivalBook::LetGo(Id id, Leaving& leaving) {
    const auto found = _arrivals.find(id);
    if (std::shared_ptr<Arriving> who = found->second.who.lock()) leaving.push_back(std::move(who));
    Remove(found);
}

void ArrivalBook::Remove(std::unordered_map<Id, Arrival>::iterator found) {
    const Arrival& arrival = found->second;
    Source& source = *arrival.source;
    _held -= arrival.progress.held;
    const Id last = source.arrivals.back();
    source.arrivals[arrival.place] = last;
    _arrivals.at(last).place = arrival.place;
    source.arrivals.pop_back();
    _arrivals.erase(found);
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
    while (_held > _limits.memory && _most > 0) LetGo(FirstToGo(_byCount[_most], now), leaving);
}

}  // namespace velmora::server
