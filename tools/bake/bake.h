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

}  // namespace velmora::bake
