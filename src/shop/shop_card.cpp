/*
 * Gives a shop card its rim, backdrop colours and shine from a table of six looks, one for each
 * tier.
 */
#include "shop/shop_card.h"

#include <algorithm>
#include <array>

#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace velmora {
namespace {

struct Look {
    const char* rim;
    uint32_t sky;
    uint32_t haze;
};

constexpr std::array<Look, 6> kLooks{{
    {"tile_wood", 0x7FAA68FF, 0xD6E6A8FF},
    {"tile_wood", 0x2E9E96FF, 0xA8EBCBFF},
    {"tile_silver", 0x4283DBFF, 0xA8E0FFFF},
    {"tile_purple", 0xC2478FFF, 0xFFB8D9FF},
    {"img_box_table_05_a", 0xE87D3EFF, 0xFFDF80FF},
    {"tile_teal", 0x3A2078FF, 0xB066F0FF},
}};

}  // namespace

VELMORA_COMPONENT(ShopCard, rim, sky, haze, shine);

void ShopCard::SetTier(int tier) {
    // Tiers start at 1 and the array at 0. Values out of range take the nearest look: 0 gives the
    // first, 9 the sixth.
    const Look& look = kLooks[std::clamp<int>(tier, 1, kLooks.size()) - 1];
    rim->SetSprite(look.rim);
    sky->color = Color::FromRgba(look.sky);
    haze->color = Color::FromRgba(look.haze);
    // Uses the tier as passed, which agrees with the clamped look: below 1 there is no shine
    // either.
    shine->SetActive(tier > 1);
}

}  // namespace velmora
