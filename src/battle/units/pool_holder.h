// What the five pool holders share. The game master creates each from its template
// (content/scenes/kit/game_master.xml), and a pool exists for as long as its holder does. Spawn and despawn through
// `Pool_UI::Get()` and its twins.
#pragma once

#include <string>
#include <string_view>

#include "engine/pool/pool.h"
#include "engine/scene/instance.h"

namespace velmora {

enum class AssetType : int;

/// Registers a figure of a bundle, unless the pool has it or the bundle lacks it. Throws when there is no such bundle.
Routine LoadIntoPool(Ref<Pool> pool, std::string bundleName, std::string name, AssetType type, int count);

template <class T>
class PoolHolder : public Persistent<T> {
public:
    static Pool& Get() { return *T::instance->OwnPool(); }

    bool IsExistInPoolList(std::string_view itemName) const { return OwnPool()->IsRegistered(itemName); }
    /// Destroys every copy and forgets the templates.
    void ClearPool() { OwnPool()->Clear(); }

protected:
    Ref<Pool> OwnPool() const { return this->GetNode().template Get<Pool>(); }
};

}  // namespace velmora
