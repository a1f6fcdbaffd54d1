/*
 * Moves its node to a random point around the origin each frame, with a shrinking reach, and puts
 * it back at the origin when the shake is spent or slow motion begins.
 */
#include "battle/flow/my_camera_shake.h"

#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "puzzle/puzzle_manager.h"

namespace velmora {
namespace {

constexpr float kSpent = 0.01f;

Vec3 RandomPointInUnitSphere() {
    while (true) {
        const Vec3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        // Points of the cube outside the sphere are thrown away; about half pass, so two tries are
        // usual.
        if (Length(point) <= 1) return point;
    }
}

}  // namespace

VELMORA_COMPONENT(MyCameraShake, shakeAmount, shakeDuration);

void MyCameraShake::ShakeCamera(float amount, float duration) {
    if (IsShaking()) return;
    _remaining = duration;
    _shake = StartRoutine(Shake(amount));
}

Routine MyCameraShake::Shake(float amount) {
    while (_remaining > kSpent && !PuzzleManager::instance->IsCameraSlowMotion) {
        // A paused picture stands still.
        if (Time::Delta() > 0) GetNode().SetLocalPosition({Vec2(RandomPointInUnitSphere()) * amount, 0});
        amount = shakeAmount * _remaining / shakeDuration;
        // Shrinks by a share of itself, so this is a strength and not seconds left: from 1 it
        // takes about 4.6 seconds to reach 0.01. A paused frame takes nothing off.
        _remaining *= 1 - Time::Delta();
        co_await NextFrame();
    }
    GetNode().SetLocalPosition(Vec3(0));
}

}  // namespace velmora
