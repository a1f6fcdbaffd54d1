// The game server's queues, shared fairly by the sources of their requests, with no socket.
#include "server/fair_queue.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace velmora {
namespace {

using Queue = server::FairQueue<std::string>;

/// Puts each item, named for its source ("a1" is a's first), and gives what came back refused.
std::vector<std::string> PutAll(Queue& queue, const std::vector<std::string>& items) {
    std::vector<std::string> refused;
    for (const std::string& item : items) {
        if (auto back = queue.Put(item.substr(0, 1), item)) refused.push_back(*back);
    }
    return refused;
}

// At the bound the newest of the source that holds the most goes, or the arriving one when its own source would then
// hold as many; sources are taken one item each in turn. Each row starts from an empty queue.
TEST(FairQueue, GivesEachSourceItsShareAndTakesThemInTurn) {
    struct Case {
        const char* what;
        std::size_t places;
        std::vector<std::string> put, refused, taken;
    };
    const Case cases[] = {
        {"within the bound, all wait, and are taken in turn",
         6,
         {"a1", "a2", "a3", "b1", "b2", "c1"},
         {},
         {"a1", "b1", "c1", "a2", "b2", "a3"}},
        {"a source alone may take every place, then its own newest is refused",
         3,
         {"a1", "a2", "a3", "a4", "a5"},
         {"a4", "a5"},
         {"a1", "a2", "a3"}},
        {"one source's flood makes room for another's, and meets busy itself",
         4,
         {"a1", "a2", "a3", "a4", "b1", "a5"},
         {"a4", "a5"},
         {"a1", "b1", "a2", "a3"}},
        {"shares even out among the sources that wait",
         6,
         {"a1", "a2", "a3", "a4", "a5", "a6", "b1", "b2", "b3", "b4", "c1", "c2", "c3"},
         {"a6", "a5", "a4", "b4", "a3", "b3", "c3"},
         {"a1", "b1", "c1", "a2", "b2", "c2"}},
        {"of two that hold as many, the one that began waiting first loses its newest",
         4,
         {"a1", "a2", "b1", "b2", "c1"},
         {"a2"},
         {"a1", "b1", "c1", "b2"}},
        {"a source that holds one place less than the most keeps what it has",
         3,
         {"a1", "a2", "b1", "b2"},
         {"b2"},
         {"a1", "b1", "a2"}},
    };
    for (const Case& row : cases) {
        Queue queue(row.places);
        EXPECT_EQ(PutAll(queue, row.put), row.refused) << row.what;
        EXPECT_EQ(queue.Take(100), row.taken) << row.what;
    }
}

// A source's turn comes again only after each other's, also across takes of one item, as the reading threads take.
TEST(FairQueue, TakesInTurnAcrossTakesAndAfterALineEmpties) {
    Queue queue(10);
    PutAll(queue, {"a1", "a2", "a3", "b1"});
    EXPECT_EQ(queue.Take(1), std::vector<std::string>{"a1"});
    EXPECT_EQ(queue.Take(1), std::vector<std::string>{"b1"});
    PutAll(queue, {"c1", "b2"});
    EXPECT_EQ(queue.Take(10), (std::vector<std::string>{"a2", "c1", "b2", "a3"}));
}

// A taker waits for an item; once stopped, a waiting taker gets none, what waited is given back, and nothing more is
// taken in.
TEST(FairQueue, StopsTakersAndGivesBackWhatWaited) {
    Queue queue(4);
    auto taken = std::async(std::launch::async, [&queue] { return queue.Take(4); });
    EXPECT_FALSE(queue.Put("a", "a1"));
    EXPECT_EQ(taken.get(), std::vector<std::string>{"a1"});

    auto stopped = std::async(std::launch::async, [&queue] { return queue.Take(4); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // so that it waits, though it passes either way
    PutAll(queue, {"a2"});
    const std::vector<std::string> waited = queue.Stop();
    const std::vector<std::string> lastTaken = stopped.get();
    EXPECT_EQ(waited.size() + lastTaken.size(), 1u) << "a2 is either taken or given back";
    EXPECT_EQ(queue.Put("b", "b1"), "b1");
    EXPECT_TRUE(queue.Take(4).empty());
}

// Many threads putting from a few sources and a few taking: each item is either taken once or given back once.
TEST(FairQueue, LosesNothingBetweenThreads) {
    constexpr int kPutters = 4, kEach = 2000;
    Queue queue(16);
    std::atomic<int> refused = 0, taken = 0;
    std::vector<std::thread> takers;
    for (int taker = 0; taker < 3; ++taker) {
        takers.emplace_back([&] {
            for (std::vector<std::string> items; !(items = queue.Take(5)).empty();) {
                taken += static_cast<int>(items.size());
            }
        });
    }
    std::vector<std::thread> putters;
    for (int putter = 0; putter < kPutters; ++putter) {
        putters.emplace_back([&, source = std::string(1, static_cast<char>('a' + putter % 2))] {
            for (int item = 0; item < kEach; ++item) refused += queue.Put(source, source).has_value();
        });
    }
    for (std::thread& putter : putters) putter.join();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (taken + refused < kPutters * kEach && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    const std::size_t waited = queue.Stop().size();
    for (std::thread& taker : takers) taker.join();
    EXPECT_EQ(taken + refused, kPutters * kEach);
    EXPECT_EQ(waited, 0u);
}

}  // namespace
}  // namespace velmora
