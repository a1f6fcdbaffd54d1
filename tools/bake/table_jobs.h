// The design tables: each CSV source is checked as the game will read it, then enciphered into a bundle of its own.
#pragma once

#include <vector>

#include "bake/bake.h"
#include "bake/jobs.h"
#include "tables/rows/art_names.h"

namespace velmora::bake {

/// None without settings, which hold the key, or without a "tables" folder; a folder must hold all twenty tables. What
/// their cells name outside them is judged against `assets`.
std::vector<Job> TableJobs(const BakeRequest& request, const NamedAssets& assets, Problems& problems);

}  // namespace velmora::bake
