/*
 * Loads a fighter's rig from its bundle, dresses and scales it, and lets it idle in a loop, which
 * Cheer interrupts for one strike.
 */
#include "heroes/hero_figure.h"

#include "core/my_strings.h"
#include "engine/assets/bundle.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/skeleton/skeleton.h"
#include "tables/rows/char_info.h"

namespace velmora {

VELMORA_COMPONENT(HeroFigure, fit, maxScale);

void HeroFigure::Show(const CharInfo& row) {
    if (row.CharId == _charId) return;
    const std::string figureId = MyStrings::GetAnimCharId(row.CharId);
    const auto bundle = Bundle::Open(Bundle::PathOf(ToLower(figureId)));
    const auto rig = bundle ? bundle->FindRig(figureId) : nullptr;
    if (!rig) throw Error("there is no figure for " + row.CharId);
    // Stored only once the rig is found, so after a throw the old figure stays and the next call
    // tries again.
    _charId = row.CharId;

    Skeleton& skeleton = *GetNode().Get<Skeleton>();
    skeleton.SetRig(rig);
    skeleton.SetSkin(row.IsEvolve ? MyStrings::skin_evolve : MyStrings::skin_normal);
    skeleton.flipX = row.IsReverse;
    skeleton.SetAnimation(0, "idle", true);

    const Rect bounds = skeleton.Bounds();
    // The node's origin stays in the middle, so the farther side counts twice: bounds from -3 to 5
    // give 10, not 8. A `fit` of 400 then allows a scale of 40, which the default `maxScale` cuts
    // to 34.
    const float width = 2 * std::max(-bounds.min.x, bounds.max.x);
    GetNode().SetLocalScale(std::min({maxScale, fit.x / width, fit.y / bounds.max.y}));
}

void HeroFigure::Cheer() {
    Skeleton& skeleton = *GetNode().Get<Skeleton>();
    // A rig without a strike just keeps idling.
    if (!skeleton.HasAnimation("atk")) return;
    skeleton.SetAnimation(0, "atk", false);
    skeleton.AddAnimation(0, "idle", true);
}

}  // namespace velmora
