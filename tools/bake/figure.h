// Makes a rig, its pictures and its portraits out of a figure's source.
#pragma once

#include <string>
#include <vector>

#include "bake/figure_sources.h"
#include "bake/jobs.h"
#include "bake/packer.h"
#include "engine/skeleton/rig.h"

namespace velmora::bake {

struct Figure {
    std::string name;
    Rig rig;
    std::vector<NamedPicture> pictures;  ///< One for each sprite that the rig's parts name.
    std::vector<NamedPicture> portraits;
};

Figure BuildFigure(const FigureSource& source);

/// One job for each bundle. A bad figure is noted in `problems` and left out.
std::vector<Job> FigureJobs(const std::vector<FigureSource>& sources, Problems& problems);

}  // namespace velmora::bake
