// A named pool of template copies. A despawned copy waits, inactive, under the pool's node and keeps its state.
// The pool exists while its node does: <Pool pool="UI" preload="CharItem:10 MissionItem:6"/>.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace velmora {

template <class T>
class Schema;

class Pool : public Component {
public:
    static constexpr int kUnlimited = 0;

    /// Throws when there is none.
    static Pool& Named(std::string_view name);
    static Ref<Pool> Find(std::string_view name);
    /// A pool on a new node.
    static Ref<Pool> Create(std::string name, Ref<Node> parent = {});

    /// The first registration of a name wins. With `limit` copies out, a spawn yields none.
    void Register(const Template& source, int preload = 0, int limit = kUnlimited);
    bool IsRegistered(std::string_view templateName) const { return _stocks.contains(templateName); }

    /// An active copy at the origin of `parent`, or of the pool's own node. A template of the scene library needs no
    /// registration; any other unknown name throws.
    Ref<Node> Spawn(std::string_view templateName, Ref<Node> parent = {});
    /// How closely copies of one `kind` may crowd, in the plane of the screen: with `most` of those spawned with it
    /// out within `radius` of a new one, the oldest of them goes back first. A heap of short effects looks the same
    /// with a few of them, and a software renderer pays for every layer. Kind 0 is none.
    struct Crowding {
        float radius;
        int most;
        int kind;
    };

    /// The same at a world position, unrotated. The copy is placed before it is enabled.
    Ref<Node> SpawnAt(std::string_view templateName, Vec3 position, Ref<Node> parent = {}, Crowding crowding = {});
    /// Spawns and gives the copy's component.
    template <class T>
    Ref<T> Spawn(std::string_view templateName, Ref<Node> parent = {}) {
        const Ref<Node> copy = Spawn(templateName, parent);
        return copy ? copy->Get<T>() : Ref<T>();
    }

    /// False, and harmless, for anything that is not out of this pool.
    bool Despawn(Ref<Node> copy);
    void DespawnChildrenOf(Ref<Node> parent);
    void DespawnAll();
    bool IsSpawned(Ref<Node> copy) const { return copy && _spawned.contains(copy->Id()); }
    /// The copies that are out, oldest first.
    std::vector<Ref<Node>> Spawned() const;
    /// Destroys every copy, out or waiting, and forgets the templates.
    void Clear();

    static void Describe(Schema<Pool>& schema);

private:
    struct Stock {
        Template source;
        int limit = kUnlimited;
        std::vector<Ref<Node>> waiting;
    };
    struct Loan {
        Ref<Node> copy;
        Stock* stock;
        uint64_t order = 0;
        int crowd = 0;
    };

    void OnRegister() override;
    void OnLoad() override;
    void OnDestroy() override { Clear(); }
    Ref<Node> TakeInactive(std::string_view templateName, Ref<Node> parent);
    void Thin(Vec3 position, Crowding crowding);

    std::string _name;
    std::vector<std::pair<Template, int>> _preloads;
    std::map<std::string, Stock, std::less<>> _stocks;
    /// By node id.
    std::map<int, Loan> _spawned;
    size_t _spawnedAtLastSweep = 0;
    uint64_t _spawnCount = 0;
    /// The copies out of each kind that crowds, so that a spawn looks only at its own.
    std::unordered_map<int, std::vector<Loan>> _crowds;
};

}  // namespace velmora
