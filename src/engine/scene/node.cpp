/*
 * Keeps the node tree: who owns whom, which nodes are active, and where they are in the world.
 * Parents own their children, and the hidden root holds the top-level nodes. Changes of activity
 * first settle the flags of a subtree and then let its components run their steps. World
 * transform, depth and layer are cached together; setters mark the subtree stale, and RefreshCache
 * works the values out again from the parent's. Destroyed nodes are moved to the world's graveyard
 * and not freed on the spot, since the running step may belong to one of them.
 */
#include "engine/scene/node.h"

#include "engine/base/error.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace velmora {

int LayerNamed(std::string_view name) {
    constexpr size_t kMostLayers = 32;
    // Numbers follow the order in which names are first seen, starting from Default at 0, and are
    // shared by the whole program. A 33rd name throws.
    static std::vector<std::string> names{"Default"};
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    if (names.size() == kMostLayers) throw Error("too many layers at \"" + std::string(name) + "\"");
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

Node::Node(std::string name) : name(std::move(name)) {}
// Defined here, where Component is a complete type, as destroying the owned components requires.
Node::~Node() = default;

Node& Node::Root() {
    return *World::Get()._root;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& node = (parent ? *parent : Root()).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    node.RefreshActive();
    return &node;
}

Ref<Node> Node::FindWithTag(std::string_view tag) {
    Ref<Node> found;
    // The walk does not stop at a match, so the test on found keeps the first one, parents before
    // their children.
    Root().Walk(false, [&](Node& node) {
        if (!found && node.tag == tag) found = &node;
    });
    return found;
}

void Node::Destroy() {
    if (_isDying) return;
    std::vector<Node*> nodes;
    std::vector<Component*> components;
    Walk(true, [&](Node& node) {
        // Marked before any step runs, so a step that calls Destroy again on a node of this
        // subtree returns at once.
        node._isDying = true;
        nodes.push_back(&node);
        for (const auto& component : node._components) components.push_back(component.get());
    });
    RefreshActive();
    for (Component* component : components) component->Finish();
    // The steps above may have moved nodes in or out; whatever was told it is destroyed goes, wherever it is now.
    for (Node* node : nodes) {
        // Retiring the top node covers all that is still below it, so those nodes are passed over
        // here; one that was moved elsewhere gets its own turn.
        if (!node->IsAlive()) continue;
        node->Walk(true, [](Node& below) {
            below._isDying = true;
            below.Retire();
            for (const auto& component : below._components) component->Retire();
        });
        World::Get()._graveyard.push_back(node->Detach());
    }
}

void Node::DestroyChildren() {
    // Children returns a copy, which stays valid while Destroy takes nodes out of the real list. A
    // child may already be gone through a sibling's steps.
    for (const Ref<Node>& child : Children()) {
        if (child) child->Destroy();
    }
}

void Node::KeepAcrossScenes() {
    Node* top = this;
    while (top->Parent()) top = top->_parent;
    // The mark goes on the top-level node, so the whole tree around this node is kept.
    top->_isKept = true;
}

std::string Node::Path() const {
    return Parent() ? _parent->Path() + "/" + name : name;
}

void Node::SetLayer(int layer) {
    _layer = layer;
    // The layer is cached with the transform, and nodes below may inherit it.
    Invalidate();
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

// All flags are settled before any step runs, so that a step sees the whole subtree as it will be.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->Refresh();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_isDying && _parent && _parent->_activeInHierarchy;
    // Where the state stays the same, nothing below can change either. Activating a node under an
    // inactive parent ends here.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActive(affected);
}

Ref<Node> Node::Parent() const {
    // Hides the root: a top-level node reports no parent, which also keeps the root out of Path.
    return _parent && _parent != &Root() ? _parent : nullptr;
}

// Does not touch activity; Create and SetParent call RefreshActive afterwards.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    child->Invalidate();
    return *_children.emplace_back(std::move(child));
}

// The node must have a parent. Ownership passes to the caller, and dropping the result would free
// the node.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Node::SetParent(Ref<Node> parent) {
    Node& target = parent ? *parent : Root();
    if (!IsAlive()) return;
    if (target.IsWithin(*this)) throw Error(Path() + " cannot be put inside itself");
    // The local transform is kept, so the node moves in the world when the parents differ; it
    // becomes the last child.
    target.Adopt(Detach());
    RefreshActive();
}

void Node::SetParentKeepingWorld(Ref<Node> parent) {
    const Vec3 position = Position();
    const Affine local = (parent ? *parent : Root()).LocalToWorld().Inverse() * LocalToWorld();
    // A negative determinant means a flip, which is booked on the x scale so that the y axis still
    // gives the rotation.
    const bool isMirrored = local.x.x * local.y.y < local.x.y * local.y.x;
    _scale = {Length(local.x) * (isMirrored ? -1 : 1), Length(local.y), _scale.z};
    // Read from the y axis: (-2, 0) has length 2 and gives atan2(2, 0), which is 90 degrees. These
    // direct writes rely on SetParent to mark the cache stale.
    _rotation = std::atan2(-local.y.x, local.y.y) / kRadiansPerDegree;
    SetParent(parent);
    SetPosition(position);
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    Node& parent = *_parent;
    std::unique_ptr<Node> self = Detach();
    _parent = &parent;
    // The index counts without the node itself: with A, B, C, moving A to 1 gives B, A, C. Too
    // large an index means last.
    parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error(Path() + " has no child " + std::to_string(index));
    return _children[index].get();
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

// Searches level by level, so the nearest match wins, and inactive nodes count. "Panel/Label"
// finds a Panel at any depth and then a Label at any depth below it; if that fails, the search
// goes on to the next Panel.
Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<const Node*> queue{this};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            queue.push_back(child.get());
            if (child->name != first) continue;
            if (slash == std::string_view::npos) return child.get();
            if (const auto found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return {};
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// The starting node is visited even if inactive. The visitor must not add or remove children, as
// the loops run over the live lists.
void Node::Walk(bool includeInactive, const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : _children) {
        if (includeInactive || child->_activeSelf) child->Walk(includeInactive, visit);
    }
}

void Node::SetLocalPosition(Vec3 position) {
    _position = position;
    Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
    _scale = scale;
    Invalidate();
}

void Node::SetLocalRotation(float degrees) {
    _rotation = degrees;
    Invalidate();
}

void Node::SetPosition(Vec3 position) {
    if (!_parent) return SetLocalPosition(position);
    // Depth simply adds up: world z 7 under a parent at 5 gives local z 2.
    SetLocalPosition({_parent->LocalToWorld().Inverse()(Vec2(position)), position.z - _parent->Position().z});
}

// Below a stale node everything is stale already.
void Node::Invalidate() {
    if (_isStale) return;
    _isStale = true;
    for (const auto& child : _children) child->Invalidate();
}

void Node::RefreshCache() const {
    _localToWorld = Affine::From(Vec2(_position), _rotation, Vec2(_scale));
    _worldZ = _position.z;
    _worldLayer = std::max(_layer, 0);
    if (_parent) {
        // Must come before the two reads below, which take the parent's cached fields directly and
        // rely on this call to bring them up to date.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _worldZ += _parent->_worldZ;
        if (_layer == kParentsLayer) _worldLayer = _parent->_worldLayer;
    }
    _isStale = false;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    return *_components.emplace_back(std::move(component));
}

// The order matters: OnRegister may destroy the node, after which Load does nothing and Refresh
// finds the node inactive.
void Node::AddAndWake(std::unique_ptr<Component> owned) {
    Component& component = Attach(std::move(owned));
    component.Register();
    component.Load();
    component.Refresh();
}

bool Node::SendMessage(std::string_view handler) {
    bool wasReceived = false;
    // Goes by index and checks again on each turn, because a handler may add components or destroy
    // the node. Disabled components are called too.
    for (size_t index = 0; index < _components.size() && IsAlive(); ++index) {
        Component& component = *_components[index];
        const ComponentType* type = ComponentType::Of(component);
        if (const auto* found = type ? type->FindHandler(handler) : nullptr) {
            wasReceived = true;
            found->call(component, {});
        }
    }
    return wasReceived;
}

}  // namespace velmora
