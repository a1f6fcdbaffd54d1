// A bucket of tokens for each source address: it holds `burst` at most and gains `perSecond`, and each thing done
// takes one, so a source may do a burst at once and then keep to the rate. Any thread may ask.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace velmora::server {

struct Rate {
    double burst = 1;
    double perSecond = 1;
};

class TokenBuckets {
public:
    using Clock = std::chrono::steady_clock;

    /// Beyond this many sources, those whose buckets have filled again are forgotten; a full bucket is what a source
    /// that has never been seen has.
    static constexpr std::size_t kMostSources = 65'536;

    explicit TokenBuckets(Rate rate) : _rate(rate) {}

    /// Takes a token of the source's; false when none is left.
    bool Take(const std::string& source, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point at;
    };

    double TokensAt(const Bucket& bucket, Clock::time_point now) const;

    const Rate _rate;
    std::mutex _mutex;
    std::unordered_map<std::string, Bucket> _buckets;
};

}  // namespace velmora::server
