// The whole bake: from the sources in content/ to the data folder that the game reads.
#pragma once

#include <string>

#include "bake/source.h"

namespace velmora::bake {

struct BakeRequest {
    std::string content;
    std::string settings;  ///< The default settings file; none when empty.
    std::string output;
};

/// Bakes every sound source and notes the others in `problems`. Returns how many jobs were out of date.
int Bake(const BakeRequest& request, Problems& problems);

/// The last line of a bake: how many items it baked, or, once it has refused a source, how many it refused and none of
/// what it baked, which is not the data that the sources describe. Empty when there is nothing to tell.
std::string BakeSummary(int baked, std::size_t refused);

}  // namespace velmora::bake
