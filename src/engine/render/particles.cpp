/*
 * Simulates sprites on the processor and adds them to a draw list. Play resets the state; each
 * late update then moves the living particles, drops the expired ones and emits new ones last, so
 * a newborn keeps age 0 until the next update. Draw changes nothing and works out size and
 * transparency from age.
 */
#include "engine/render/particles.h"

#include <fmt/core.h>

#include <utility>

#include "engine/assets/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/scene/schema.h"

namespace velmora {
namespace {

constexpr int kMostParticles = 1000;
/// The share of its life over which a particle fades out.
constexpr float kFadeShare = 0.4f;
constexpr float kFullTurn = 360;

}  // namespace

VELMORA_COMPONENT(Particles, burst, rate, duration, life, area, angle, speed, gravity, drag, spin, size, endSize, color,
                  additive, trails, unscaledTime);

void Particles::Describe(Schema<Particles>& schema) {
    schema.Field("order", &Drawable::sortingOrder);
    schema.Property<std::string>("sprite", &Particles::SetSprites);
}

void Particles::SetSprites(std::string_view names) {
    // The old sprites go first, so a throw midway leaves the names found before the unknown one. A
    // name given twice is drawn twice as often: "spark spark star" gives a spark two times in
    // three.
    _sprites.clear();
    for (const std::string_view name : SplitWords(names)) {
        const SpriteFrame* sprite = FindSprite(name);
        if (!sprite) throw Error(fmt::format("there is no sprite \"{}\"", name));
        _sprites.push_back(sprite);
    }
}

// Decoration must not draw on the game's generator: adding a sparkle would change every later roll.
void Particles::OnCreate() {
    _random = RandomGenerator(GetNode().Id());
}

// The burst waits for the late step, by when whoever spawned the node has placed and coloured it.
void Particles::Play() {
    _particles.clear();
    _elapsed = _owed = 0;
    _isEmitting = rate > 0;
    _hasBurstDue = burst > 0;
}

void Particles::OnLateUpdate() {
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    for (Particle& particle : _particles) {
        particle.age += seconds;
        // The clamp keeps a long frame from reversing the flight: with a drag of 3 and half a
        // second, 1 - 1.5 becomes 0 and the particle stops.
        particle.velocity = (particle.velocity + gravity * seconds) * Clamp01(1 - drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Stands before the test below, so that an emitter with a burst but no rate still fires. The
    // flag is cleared as it is read, so each Play gives one burst.
    if (std::exchange(_hasBurstDue, false)) Emit(burst);
    if (!_isEmitting) return;
    // Carries the fraction from frame to frame. At 50 a second and 0.016 seconds a frame, 0.8 is
    // owed and none comes out; the next frame owes 1.6, emits one and keeps 0.6. What the cap
    // turns away is not owed later.
    _owed += rate * seconds;
    Emit(ToInt(_owed));
    _owed -= std::floor(_owed);
    _elapsed += seconds;
    _isEmitting = duration <= 0 || _elapsed < duration;
}

void Particles::Emit(int count) {
    if (_sprites.empty()) return;
    // With 990 alive, a burst of 20 yields ten. At the cap the count is 0 and the loop does not
    // run.
    for (count = std::min(count, kMostParticles - Count()); count > 0; --count) {
        const float heading = Within(angle) * kRadiansPerDegree;
        // Position and velocity are in the node's space, so particles in flight move and turn with
        // it. Only the birthplace is in the world.
        _particles.push_back({.sprite = _sprites[_random.Range(0, static_cast<int>(_sprites.size()))],
                              .birthplace = GetNode().LocalToWorld().origin,
                              .position = area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})},
                              .velocity = Vec2(std::cos(heading), std::sin(heading)) * Within(speed),
                              .rotation = spin == Vec2(0) ? 0 : Within({0, kFullTurn}),
                              .spin = Within(spin),
                              .size = Within(size),
                              .age = 0,
                              .life = Within(life),
                              .color = color});
    }
}

void Particles::Draw(DrawList& list) {
    Affine toWorld = GetNode().LocalToWorld();
    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.life;
        const Vec2 scale(particle.size * Lerp(1.0f, endSize, progress));
        // Full until 0.6 of the life has gone, then linear: at 0.8 it is 0.2 / 0.4, half the birth
        // alpha.
        const float alpha = particle.color.a * Clamp01((1 - progress) / kFadeShare);
        // Only the origin is replaced; the node's present rotation and scale still apply.
        if (trails) toWorld.origin = particle.birthplace;
        list.AddSprite(*particle.sprite, toWorld * Affine::From(particle.position, particle.rotation, scale),
                       particle.color.WithAlpha(alpha), additive);
    }
}

}  // namespace velmora
