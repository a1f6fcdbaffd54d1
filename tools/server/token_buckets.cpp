#include "server/token_buckets.h"

#include <algorithm>

namespace velmora::server {

double TokenBuckets::TokensAt(const Bucket& bucket, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - bucket.at).count();
    return std::min(_rate.burst, bucket.tokens + std::max(seconds, 0.0) * _rate.perSecond);
}

bool TokenBuckets::Take(const std::string& source, Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    if (_buckets.size() >= kMostSources && !_buckets.contains(source)) {
        std::erase_if(_buckets, [&](const auto& entry) { return TokensAt(entry.second, now) >= _rate.burst; });
        // So many sources at once that the table stays nearly full: each has its burst again, so that the memory stays
        // bounded and no source pays for the sweep at each request.
        if (_buckets.size() >= kMostSources / 4 * 3) _buckets.clear();
    }
    const auto [place, isNew] = _buckets.try_emplace(source, Bucket{_rate.burst, now});
    Bucket& bucket = place->second;
    bucket.tokens = TokensAt(bucket, now);
    bucket.at = now;
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

}  // namespace velmora::server
