// The design tables: each CSV source is checked as the game will read it, then enciphered into a bundle of its own.
#pragma once

#include <vector>

#include "bake/bake.h"
#include "bake/jobs.h"

namespace velmora::bake {

/// None without settings, which hold the key, or without a "tables" folder; a folder must hold all twenty tables.
std::vector<Job> TableJobs(const BakeRequest& request, Problems& problems);

}  // namespace velmora::bake
