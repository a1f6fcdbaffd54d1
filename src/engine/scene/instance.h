// Bases for components that are reached through a static `instance`.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

/// The first copy registers at scene load, even while inactive, and lives with its scene. Later copies do not register.
template <class T>
class SingleInstance : public Component {
public:
    static inline Ref<T> instance;

private:
    void OnRegister() final {
        if (!instance) instance = static_cast<T*>(this);
    }
};

/// The first copy registers and survives scene loads. A later copy destroys its node before it is created.
template <class T>
class Persistent : public Component {
public:
    static inline Ref<T> instance;

private:
    void OnRegister() final {
        if (instance) return GetNode().Destroy();
        instance = static_cast<T*>(this);
        GetNode().KeepAcrossScenes();
    }
};

}  // namespace velmora
