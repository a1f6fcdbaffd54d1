// Reads the lines inside an <anim>: bones, channels and keys, as docs/art.md describes them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/source.h"
#include "engine/skeleton/rig.h"

namespace velmora::bake {

struct WrittenKeys {
    Element where;
    /// In the rig's units, with times from 0 to 1. The rest value before a first key later than 0 is implied.
    std::vector<Rig::Key> keys;
};

using Motion = std::map<std::pair<std::string, Rig::Channel>, WrittenKeys>;

/// Adds the element's channels to `motion`, replacing those it already has.
void ReadMotion(Element animation, Motion& motion);

/// The value at which a channel leaves its bone as drawn.
float RestValue(Rig::Channel channel);

}  // namespace velmora::bake
