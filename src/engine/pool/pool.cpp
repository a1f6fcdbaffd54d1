/*
 * Lends out copies of templates and takes them back for reuse. Each template has a stock of
 * waiting copies; TakeInactive moves one into `_spawned`, and Despawn moves it back. Spawn and
 * SpawnAt enable the copy last, once parent and place are set. Copies spawned with a crowding kind
 * are also listed in `_crowds`, which SpawnAt thins before it takes a new one. A Ref to a
 * destroyed node tests false, and the code relies on this to skip copies that died elsewhere.
 */
#include "engine/pool/pool.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

// Shared through the World, so that pools can be found by name. `std::less<>` allows lookups by
// string_view without building a string.
struct Pools {
    std::map<std::string, Ref<Pool>, std::less<>> byName;
};

}  // namespace

VELMORA_COMPONENT(Pool);

void Pool::Describe(Schema<Pool>& schema) {
    schema.Field("pool", &Pool::_name);
    schema.Property<std::vector<std::string>>("preload", [](Pool& pool, const std::vector<std::string>& entries) {
        for (const std::string_view entry : entries) {
            const size_t colon = entry.find(':');
            // The count is optional: "CharItem:10" asks for ten copies, "CharItem" for one. The
            // entries only gather here; OnLoad makes the copies.
            int count = 1;
            if (colon != std::string_view::npos) ReadAttribute({entry.substr(colon + 1), pool.GetNode()}, count);
            pool._preloads.emplace_back(Template::Named(entry.substr(0, colon)), count);
        }
    });
}

Ref<Pool> Pool::Find(std::string_view name) {
    const auto& pools = World::Get().Shared<Pools>().byName;
    const auto found = pools.find(name);
    return found == pools.end() ? Ref<Pool>() : found->second;
}

Pool& Pool::Named(std::string_view name) {
    const Ref<Pool> pool = Find(name);
    if (!pool) throw Error("there is no pool \"" + std::string(name) + "\"");
    return *pool;
}

Ref<Pool> Pool::Create(std::string name, Ref<Node> parent) {
    const Ref<Pool> pool = Node::Create(name, parent)->Add<Pool>();
    pool->_name = std::move(name);
    // The name is set only after Add, so the pool is entered by hand once it has one. If a living
    // pool already has the name, the new one works but Find does not return it.
    pool->OnRegister();
    return pool;
}

void Pool::OnRegister() {
    // An entry whose pool is gone counts as free and is overwritten.
    if (!_name.empty() && !Find(_name)) World::Get().Shared<Pools>().byName[_name] = this;
}

void Pool::OnLoad() {
    for (const auto& [source, count] : _preloads) Register(source, count);
}

void Pool::Register(const Template& source, int preload, int limit) {
    // For a known name nothing changes, and `preload` and `limit` are ignored. Map entries keep
    // their address, so the Stock pointers in loans hold until Clear.
    const auto [stock, isNew] = _stocks.try_emplace(source.Name(), source, limit);
    for (int made = 0; isNew && made < preload; ++made) {
        stock->second.waiting.push_back(source.InstantiateInactive(NodeRef()));
    }
}

Ref<Node> Pool::TakeInactive(std::string_view templateName, Ref<Node> parent) {
    if (!IsRegistered(templateName)) Register(Template::Named(templateName));
    Stock& stock = _stocks.find(templateName)->second;
    const auto isOut = [&stock](const auto& entry) { return entry.second.stock == &stock && entry.second.copy; };
    // Counts living copies of this template only. With a limit of 3 and three out, the caller gets
    // an empty Ref.
    if (stock.limit != kUnlimited && std::ranges::count_if(_spawned, isOut) >= stock.limit) return {};

    Ref<Node> copy;
    // The step runs once more after a copy is found, which takes it off the list. With A and then
    // a destroyed copy waiting, the first round drops the dead one and the second yields A.
    for (; !copy && !stock.waiting.empty(); stock.waiting.pop_back()) copy = stock.waiting.back();
    if (!copy) copy = stock.source.InstantiateInactive(NodeRef());
    // With 8 loans left at the last sweep, the next comes when there are 16.
    if (_spawned.size() >= 2 * _spawnedAtLastSweep) {
        // Copies that were destroyed while out are forgotten here, seldom enough for a spawn to stay cheap.
        std::erase_if(_spawned, [](const auto& entry) { return !entry.second.copy; });
        _spawnedAtLastSweep = _spawned.size();
    }
    _spawned[copy->Id()] = {copy, &stock, ++_spawnCount};
    // Without a parent the copy stays where it waited. Position and rotation are then reset, but
    // not its scale.
    if (parent) copy->SetParent(parent);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalRotation(0);
    return copy;
}

Ref<Node> Pool::Spawn(std::string_view templateName, Ref<Node> parent) {
    const Ref<Node> copy = TakeInactive(templateName, parent);
    if (copy) copy->SetActive(true);
    return copy;
}

void Pool::Thin(Vec3 position, Crowding crowding) {
    const auto members = _crowds.find(crowding.kind);
    if (members == _crowds.end()) return;
    // Must come first, as the loop below reads the position of every member.
    std::erase_if(members->second, [](const Loan& member) { return !member.copy; });
    int near = 0;
    const Loan* oldest = nullptr;
    for (const Loan& member : members->second) {
        if (Distance(Vec2(member.copy->Position()), Vec2(position)) > crowding.radius) continue;
        ++near;
        if (!oldest || member.order < oldest->order) oldest = &member;
    }
    // SpawnAt calls this only with `most` above 0, so reaching it means that `oldest` is set. With
    // `most` 3 and three near, one goes and the new copy makes three again.
    if (near >= crowding.most) Despawn(oldest->copy);
}

Ref<Node> Pool::SpawnAt(std::string_view templateName, Vec3 position, Ref<Node> parent, Crowding crowding) {
    const bool crowds = crowding.kind != 0 && crowding.most > 0;
    // Thinning before taking lets the copy just returned be used again at once, and frees its
    // place under a limit.
    if (crowds) Thin(position, crowding);
    const Ref<Node> copy = TakeInactive(templateName, parent);
    if (!copy) return {};
    if (crowds) {
        Loan& loan = _spawned[copy->Id()];
        // Set before the loan is copied into the crowd, so that Despawn knows from `_spawned`
        // which crowd to clear.
        loan.crowd = crowding.kind;
        _crowds[loan.crowd].push_back(loan);
    }
    copy->SetPosition(position);
    copy->SetActive(true);
    return copy;
}

bool Pool::Despawn(Ref<Node> copy) {
    if (!IsSpawned(copy)) return false;
    // The loan ends before the copy is disabled, so a second Despawn set off by SetActive finds
    // nothing to do.
    const Loan loan = _spawned.extract(copy->Id()).mapped();
    if (loan.crowd) {
        std::erase_if(_crowds[loan.crowd], [&](const Loan& member) { return member.order == loan.order; });
    }
    Stock& stock = *loan.stock;
    copy->SetActive(false);
    // Disabling may have destroyed the copy, and then there is nothing to put back.
    if (!copy) return true;
    if (copy->Parent() != &GetNode()) copy->SetParent(NodeRef());
    stock.waiting.push_back(copy);
    return true;
}

void Pool::DespawnChildrenOf(Ref<Node> parent) {
    // Looks at direct children only; those not out of this pool are left alone.
    for (const Ref<Node>& child : parent->Children()) Despawn(child);
}

void Pool::DespawnAll() {
    // Goes through a list of its own, since Despawn removes entries from `_spawned`.
    for (const Ref<Node>& copy : Spawned()) Despawn(copy);
}

std::vector<Ref<Node>> Pool::Spawned() const {
    std::vector<Ref<Node>> copies;
    for (const auto& [id, loan] : _spawned) {
        if (loan.copy) copies.push_back(loan.copy);
    }
    return copies;
}

void Pool::Clear() {
    // The copies are gathered first and destroyed last, when the records are already empty. Loans
    // point into `_stocks`, so neither may outlive the other.
    std::vector<Ref<Node>> copies = Spawned();
    for (const auto& [name, stock] : _stocks) copies.insert(copies.end(), stock.waiting.begin(), stock.waiting.end());
    _spawned.clear();
    _crowds.clear();
    _stocks.clear();
    for (const Ref<Node>& copy : copies) {
        // May be gone already, for instance along with a parent destroyed earlier in this loop.
        if (copy) copy->Destroy();
    }
}

}  // namespace velmora
