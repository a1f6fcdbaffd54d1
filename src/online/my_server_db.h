// The client of the game's server.
#pragma once

#include "core/singleton.h"
#include "engine/routine/routine.h"

namespace velmora {

class MyServerDB : public Singleton<MyServerDB> {
public:
    /// Sends no request.
    void Init() { _isInitialized = true; }

    /// Uploads the player's PvP profile.
    Routine StartSaveMyFullUserInfo();
    bool IsSavedFullUserInfo() const { return _isSavedFullUserInfo; }

private:
    bool _isInitialized = false;
    bool _isSavedFullUserInfo = false;
};

}  // namespace velmora
