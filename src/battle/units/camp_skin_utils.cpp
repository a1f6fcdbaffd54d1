/*
 * Dresses a camp's figure, a body skeleton with seven parts around it, for its level and its
 * scene. SetSkinLevel looks up the skins and switches parts on or off, and the two Init methods
 * set the layer and drawing order of all eight skeletons. The animation methods reach only the
 * parts that are active at that moment, so the level should be set before an animation is started.
 */
#include "battle/units/camp_skin_utils.h"

#include "core/my_strings.h"
#include "engine/scene/schema.h"
#include "engine/skeleton/skeleton.h"

namespace velmora {
namespace {

constexpr const char* kHidden = nullptr;

// The skins are matched to skeletons by position, so `parts` must keep the same order as Parts().
struct Look {
    const char* body;
    /// Bottom, back, top, wings, horns, sandglass and side.
    std::array<const char*, 7> parts;
};

/// The skins by camp level.
constexpr std::array<Look, 6> kLooks{{
    {"normal", {"normal", kHidden, kHidden, kHidden, "normal", "normal", kHidden}},
    {"normal", {"normal", kHidden, kHidden, "1", "1", "normal", kHidden}},
    {"2", {"normal", kHidden, kHidden, "1", "1", "normal", kHidden}},
    {"2", {"3", "2", kHidden, "1", "2", "1", kHidden}},
    {"2", {"3", "2", "2", "1", "2", "1", kHidden}},
    {"2", {"3", "2", "2", "1", "2", "1", "2"}},
}};

bool CanPlay(Ref<Skeleton> part, std::string_view animation) {
    return part->IsActiveAndEnabled() && part->HasAnimation(animation);
}

}  // namespace

VELMORA_COMPONENT(CampSkinUtils, camp_skelAnim, ef_bottom_skelAnim, ef_back_skelAnim, ef_top_skelAnim,
                  camp_wing_skelAnim, camp_horn_skelAnim, camp_sandglass_skelAnim, ef_side_skelAnim, OnButtonClick0,
                  OnButtonClick1, OnButtonClick2, OnButtonClick3, OnButtonClick4, OnButtonClick5);

// The body is left out, so SetAnimation and AddAnimation do not touch it.
std::array<Ref<Skeleton>, 7> CampSkinUtils::Parts() const {
    return {ef_bottom_skelAnim, ef_back_skelAnim,        ef_top_skelAnim, camp_wing_skelAnim,
            camp_horn_skelAnim, camp_sandglass_skelAnim, ef_side_skelAnim};
}

void CampSkinUtils::InitForLobby() {
    SetLayers(MyStrings::Layer_UI, 1);
}

void CampSkinUtils::InitForBattle() {
    SetLayers(MyStrings::Layer_Default, 0);
}

// Hidden parts take their place too, or a level that shows them later would draw them out of order.
void CampSkinUtils::SetLayers(std::string_view layer, int firstOrder) {
    // The list below runs from the rearmost skeleton to the foremost, with the body third.
    // Starting from 1 the orders are 1 to 8, and from 0 they are 0 to 7.
    int order = firstOrder;
    for (const Ref<Skeleton>& part :
         {ef_bottom_skelAnim, ef_back_skelAnim, camp_skelAnim, ef_top_skelAnim, camp_wing_skelAnim, camp_horn_skelAnim,
          camp_sandglass_skelAnim, ef_side_skelAnim}) {
        part->GetNode().SetLayer(LayerNamed(layer));
        part->sortingOrder = order++;
    }
}

void CampSkinUtils::SetSkinLevel(int level) {
    // Levels 0 to 5 have a look. Any other level leaves the present one unchanged.
    if (level < 0 || level >= std::ssize(kLooks)) return;
    const Look& look = kLooks[level];
    camp_skelAnim->SetSkin(look.body);
    const auto parts = Parts();
    for (size_t index = 0; index < parts.size(); ++index) {
        const char* skin = look.parts[index];
        // Set both ways on each call, so that going down a level hides parts again. Level 3, for
        // example, shows five parts and hides the top and side.
        parts[index]->SetActive(skin != kHidden);
        if (skin != kHidden) parts[index]->SetSkin(skin);
    }
}

void CampSkinUtils::SetAnimation(std::string_view animStr, bool loop) {
    for (const Ref<Skeleton>& part : Parts()) {
        if (!CanPlay(part, animStr)) continue;
        // Clears what the previous animation left in the pose, since the new one may not move the
        // same bones.
        part->SetToSetupPose();
        part->SetAnimation(0, animStr, loop);
    }
}

void CampSkinUtils::AddAnimation(std::string_view animStr, bool loop) {
    for (const Ref<Skeleton>& part : Parts()) {
        // Queued behind the current animation on track 0, so the pose is not reset here as it is
        // in SetAnimation.
        if (CanPlay(part, animStr)) part->AddAnimation(0, animStr, loop);
    }
}

}  // namespace velmora
