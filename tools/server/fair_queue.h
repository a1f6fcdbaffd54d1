// Work that waits for the threads of one kind, shared fairly by its sources, as a router shares a link among flows.
//
// Each source waits in a line of its own, and the threads take one item of each source in turn, so that however many
// one source has waiting, another's waits behind at most one of them. The places are bounded. At the bound the item
// that goes is the newest of the source that holds the most, or the arriving one when its source would then hold as
// many: so each source may hold its share of the places, all of them divided among the sources that wait, and a flood
// from one source meets "busy" before anyone else does, while a source alone may use every place. Any thread may call
// it.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora::server {

template <class Item>
class FairQueue {
public:
    explicit FairQueue(std::size_t places) : _places(std::max<std::size_t>(places, 1)) {}

    /// Takes the item in at the end of its source's line. Gives back the item that the bound leaves no place for, this
    /// one or another source's newest, to be refused; nothing when each has its place.
    std::optional<Item> Put(const std::string& source, Item item) {
        const std::scoped_lock lock(_mutex);
        if (_isStopped) return item;
        const auto found = _lines.find(source);
        const std::size_t own = found == _lines.end() ? 0 : found->second.items.size();
        std::optional<Item> refused;
        if (_size >= _places) {
            const Place heaviest = _heaviest.begin()->line;
            // Unless the heaviest holds at least two more than the arriving item's source, that item goes; so no line
            // empties here.
            if (own + 1 >= heaviest->second.items.size()) return item;
            refused = std::move(heaviest->second.items.back());
            Reweigh(heaviest, [](auto& items) { items.pop_back(); });
            --_size;
        }
        Place line = found;
        if (line == _lines.end()) {
            line = _lines.emplace(source, Line{.since = _lineCount++}).first;
            _turns.push_back(line);
        }
        Reweigh(line, [&item](auto& items) { items.push_back(std::move(item)); });
        ++_size;
        _hasItems.notify_one();
        return refused;
    }

    /// Waits for items and takes up to `most` of them, one of each source in turn; none once stopped.
    std::vector<Item> Take(std::size_t most) {
        std::unique_lock lock(_mutex);
        _hasItems.wait(lock, [this] { return _isStopped || _size > 0; });
        std::vector<Item> taken;
        while (!_isStopped && _size > 0 && taken.size() < most) {
            const Place line = _turns.front();
            _turns.pop_front();
            taken.push_back(std::move(line->second.items.front()));
            Reweigh(line, [](auto& items) { items.pop_front(); });
            --_size;
            if (line->second.items.empty()) {
                _lines.erase(line);
            } else {
                _turns.push_back(line);
            }
        }
        return taken;
    }

    /// Takes nothing more: from then on Put gives each item back and Take gives none. Gives back what waited.
    std::vector<Item> Stop() {
        const std::scoped_lock lock(_mutex);
        _isStopped = true;
        _hasItems.notify_all();
        std::vector<Item> waited;
        for (auto& [source, line] : _lines) std::ranges::move(line.items, std::back_inserter(waited));
        _lines.clear();
        _turns.clear();
        _heaviest.clear();
        _size = 0;
        return waited;
    }

private:
    struct Line {
        std::deque<Item> items;
        std::uint64_t since = 0;  ///< of lines as long, the one that began waiting first loses its newest first
    };
    using Lines = std::map<std::string, Line>;
    using Place = typename Lines::iterator;
    struct Weight {
        std::size_t count;
        std::uint64_t since;
        Place line;
        bool operator<(const Weight& other) const {
            return count != other.count ? count > other.count : since < other.since;
        }
    };

    /// Changes the line's items, keeping its weight among the others.
    template <class Change>
    void Reweigh(Place line, Change change) {
        Line& own = line->second;
        if (!own.items.empty()) _heaviest.erase({own.items.size(), own.since, line});
        change(own.items);
        if (!own.items.empty()) _heaviest.insert({own.items.size(), own.since, line});
    }

    const std::size_t _places;
    std::mutex _mutex;
    std::condition_variable _hasItems;
    Lines _lines;
    /// The sources with items, in the order of their turns.
    std::deque<Place> _turns;
    /// The same, the one that holds the most first.
    std::set<Weight> _heaviest;
    std::uint64_t _lineCount = 0;
    std::size_t _size = 0;
    bool _isStopped = false;
};

}  // namespace velmora::server
