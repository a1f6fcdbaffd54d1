// The look of the player's camp: a body and seven parts, which appear and grow grander as camp research advances.
// The camp's fighter animates the body, and mirrors that on the parts through here.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace velmora {

class Skeleton;

class CampSkinUtils : public Component {
public:
    Ref<Skeleton> camp_skelAnim, ef_bottom_skelAnim, ef_back_skelAnim, ef_top_skelAnim, camp_wing_skelAnim,
        camp_horn_skelAnim, camp_sandglass_skelAnim, ef_side_skelAnim;

    void InitForLobby();
    void InitForBattle();
    /// From 0 to 5; any other level changes nothing.
    void SetSkinLevel(int level);
    void SetAnimation(std::string_view animStr, bool loop);
    void AddAnimation(std::string_view animStr, bool loop);

    /// For a preview's buttons.
    void OnButtonClick0() { SetSkinLevel(0); }
    void OnButtonClick1() { SetSkinLevel(1); }
    void OnButtonClick2() { SetSkinLevel(2); }
    void OnButtonClick3() { SetSkinLevel(3); }
    void OnButtonClick4() { SetSkinLevel(4); }
    void OnButtonClick5() { SetSkinLevel(5); }

private:
    std::array<Ref<Skeleton>, 7> Parts() const;
    void SetLayers(std::string_view layer, int firstOrder);
};

}  // namespace velmora
