// The short forms of the device's id.
#pragma once

#include <string>

#include "core/singleton.h"

namespace velmora {

class MyTarvonelUtils : public Singleton<MyTarvonelUtils> {
public:
    /// Its last twelve characters, in upper case: the local user id.
    static std::string GetTarvonel12UUID();
    /// Its last eight, for a guest's name.
    static std::string GetTarvonel8UUID();
};

}  // namespace velmora
