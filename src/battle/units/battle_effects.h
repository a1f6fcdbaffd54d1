// The pooled animations of a battle. Each returns to its pool when its animation says "playCompleted", except a
// looping skill effect, which its owner returns. Those shown on a screen come from the "CharUI" pool.
#pragma once

#include "engine/scene/component.h"
#include "tables/rows/char_enums.h"

namespace velmora {

class Skeleton;

class PooledEffect : public Component {
public:
    /// Harmless when it has been returned already.
    void DestroyMe();

protected:
    /// True the first time that this copy is used.
    bool Prepare(bool isShowInUI, bool isAutoDestroy);
    void TakeDefaultLayer();
    /// Plays nothing when the figure lacks the animation.
    void Play(std::string_view animation, float timeScale);

    Ref<Skeleton> _skelAnim;

private:
    bool _isShowInUI = false;
    bool _isAutoDestroy = true;
};

/// A skill's picture, an explosion or a spell.
class SkillEffBase : public PooledEffect {
public:
    void Init(CharSize size, bool isAutoDestroy, bool isShowInUI = false);
};

class HitEffBase : public PooledEffect {
public:
    void Init(CharSize size, bool isShowInUI);
};

/// The word for a critical hit, an evasion or an immunity.
class FontEffBase : public PooledEffect {
public:
    void Init(bool isShowInUI);
};

}  // namespace velmora
