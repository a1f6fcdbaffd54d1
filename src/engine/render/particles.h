// A simple emitter of sprites, for sparks, confetti and trails. It plays whenever it is enabled.
// A pair of numbers is a range to draw from, and one number is both ends.
//
//     <Particles sprite="spark" burst="20" life=".4 .8" speed="200 500" gravity="0 -900" additive="true"/>
#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/drawable.h"

namespace velmora {

struct SpriteFrame;

class Particles : public Drawable {
public:
    static void Describe(Schema<Particles>& schema);

    int burst = 0;       ///< Emitted at the start.
    float rate = 0;      ///< Emitted each second after that.
    float duration = 0;  ///< How long `rate` lasts; for ever when 0.
    Vec2 life{1};        ///< Seconds.
    Vec2 area{0};        ///< The box round the node in which they are born.
    Vec2 angle{0, 360};  ///< Of their flight, in degrees anticlockwise from the right.
    Vec2 speed{0};
    Vec2 gravity{0};
    float drag = 0;     ///< The share of their speed that they lose each second.
    Vec2 spin{0};       ///< Degrees each second. Those that spin start at any angle.
    Vec2 size{1};       ///< Of the sprite's own.
    float endSize = 1;  ///< As a share of the size at birth.
    Color color;        ///< Taken at birth, and faded out towards the end.
    bool additive = false;
    bool trails = false;  ///< They stay where they were born when the node moves on.
    bool unscaledTime = false;

    /// Each particle takes one of these at random. Throws for an unknown name.
    void SetSprites(std::string_view names);

    /// Starts afresh.
    void Play();
    /// Emits no more; those in flight live on.
    void Stop() { _isEmitting = false; }
    bool IsAlive() const { return _isEmitting || _hasBurstDue || !_particles.empty(); }
    int Count() const { return static_cast<int>(_particles.size()); }
    /// Seconds from Play until the last particle has gone, unless it emits for ever.
    float TotalSeconds() const { return duration + life.y; }

    void Draw(DrawList& list) override;

private:
    struct Particle {
        const SpriteFrame* sprite;
        Vec2 birthplace;  ///< The node's, in the world.
        Vec2 position;
        Vec2 velocity;
        float rotation, spin, size, age, life;
        Color color;
    };

    void OnCreate() override;
    void OnEnable() override { Play(); }
    void OnLateUpdate() override;
    void Emit(int count);
    float Within(Vec2 range) { return _random.Range(range.x, range.y); }

    std::vector<const SpriteFrame*> _sprites;
    std::vector<Particle> _particles;
    RandomGenerator _random;
    float _elapsed = 0;
    float _owed = 0;
    bool _isEmitting = false;
    bool _hasBurstDue = false;
};

}  // namespace velmora
