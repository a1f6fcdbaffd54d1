// The base of a service that comes into being when it is first asked for and then outlives scene loads and restarts.
// Like every component, it belongs to the main thread.
#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/world.h"

namespace velmora {

namespace singleton_detail {
Ref<Node> CreateNode(const std::type_info& service);
void LogSeveralFound();
}  // namespace singleton_detail

template <class T>
class Singleton : public Component {
public:
    /// The one in a scene if there is one, else a new one. Empty for the rest of the run once it has been destroyed.
    static Ref<T> Instance() {
        if (!World::Exists()) return {};
        Registration& registration = World::Get().Shared<Registration>();
        if (registration.applicationIsQuitting) return {};
        if (registration.instance) return registration.instance;

        const std::vector<Ref<T>> found = Node::Root().GetAllInChildren<T>();
        if (found.size() > 1) singleton_detail::LogSeveralFound();
        registration.instance = found.empty() ? singleton_detail::CreateNode(typeid(T))->template Add<T>() : found[0];
        return registration.instance;
    }

protected:
    /// A service that overrides this without calling it is made anew after its destruction.
    void OnDestroy() override { World::Get().Shared<Registration>().applicationIsQuitting = true; }

private:
    struct Registration {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };
};

}  // namespace velmora
