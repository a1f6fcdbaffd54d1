// While the lobby is shown, keeps ready the pictures that the first frame of its two fullest windows needs: the cards
// of the roster, and the landscape, rewards and enemies of the stage select.
#pragma once

#include "engine/ui/sprites_ahead.h"

namespace velmora {

class ScreensAhead : public SpritesAhead {
private:
    void OnUpdate() override;

    double _nextLook = 0;
};

}  // namespace velmora
