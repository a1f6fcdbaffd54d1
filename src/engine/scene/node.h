// A node of the scene tree: a name, a tag, a layer, an active flag and a transform. It owns its children and its
// components. Scenes are flat: nodes turn about z only, and z merely adds up the tree.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace velmora {

class Component;

/// Cameras choose what they see by layer. There are at most 32; "Default" is 0.
int LayerNamed(std::string_view name);

class Node final : public Object {
public:
    /// An empty, active node; at the top of the tree when it has no parent.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    /// The first active node with the tag.
    static Ref<Node> FindWithTag(std::string_view tag);
    /// The parent of all top-level nodes, for walking the whole tree.
    static Node& Root();

    ~Node() override;

    /// Disables and destroys the components of the whole subtree, inside the call.
    void Destroy();
    void DestroyChildren();
    /// The top-level node above this one survives scene loads.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;
    std::string Path() const;

    /// A node that was given no layer is on its parent's.
    int Layer() const;
    void SetLayer(int layer);

    /// Activating runs the created and enabled steps inside the call.
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    /// Empty for a top-level node.
    Ref<Node> Parent() const;
    /// Becomes the last child and keeps the local transform.
    void SetParent(Ref<Node> parent);
    void SetParentKeepingWorld(Ref<Node> parent);
    void SetSiblingIndex(int index);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<Node> Child(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    /// The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return _children; }
    /// "A/B" is a node B anywhere below a node A anywhere below this one, active or not; the nearest is preferred.
    Ref<Node> Find(std::string_view path) const;
    bool IsWithin(const Node& ancestor) const;

    Vec3 LocalPosition() const { return _position; }
    Vec3 LocalScale() const { return _scale; }
    /// Degrees, counter-clockwise.
    float LocalRotation() const { return _rotation; }
    void SetLocalPosition(Vec3 position);
    void SetLocalX(float x) { SetLocalPosition({x, _position.y, _position.z}); }
    void SetLocalY(float y) { SetLocalPosition({_position.x, y, _position.z}); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalRotation(float degrees);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    const Affine& LocalToWorld() const;

    /// On an active node the component is created and enabled inside the call.
    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        AddAndWake(std::move(component));
        return added;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    /// Looks at this node and then below it, depth first.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        if (const auto own = Get<T>()) return own;
        for (const auto& child : _children) {
            if (!includeInactive && !child->_activeSelf) continue;
            if (const auto found = child->template GetInChildren<T>(includeInactive)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) {
        std::vector<Ref<T>> all;
        Walk(includeInactive, [&all](Node& node) {
            for (const auto& component : node._components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
            }
        });
        return all;
    }
    /// Looks at this node and then above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* node = this; node; node = node->_parent) {
            if (const auto found = node->Get<T>()) return found;
        }
        return {};
    }
    /// Visits this node and those below it, parents first. `visit` must not change the tree's shape.
    void Walk(bool includeInactive, const std::function<void(Node&)>& visit);

    /// Calls the handler of that name on each of this node's components that declares one. False when none does.
    bool SendMessage(std::string_view handler);

private:
    friend class World;
    friend class TreeBuilder;

    static constexpr int kParentsLayer = -1;

    explicit Node(std::string name);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void AddAndWake(std::unique_ptr<Component> component);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void Invalidate();
    void RefreshCache() const;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0};
    Vec3 _scale{1};
    float _rotation = 0;
    int _layer = kParentsLayer;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isKept = false;
    bool _isDying = false;

    mutable bool _isStale = true;
    mutable Affine _localToWorld;
    mutable float _worldZ = 0;
    mutable int _worldLayer = 0;
};

inline const Affine& Node::LocalToWorld() const {
    if (_isStale) RefreshCache();
    return _localToWorld;
}

inline Vec3 Node::Position() const {
    const Vec2 origin = LocalToWorld().origin;
    return {origin, _worldZ};
}

inline int Node::Layer() const {
    if (_isStale) RefreshCache();
    return _worldLayer;
}

}  // namespace velmora
