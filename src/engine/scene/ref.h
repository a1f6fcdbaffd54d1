// Nodes and components are Objects, owned by the tree. Everything else holds a Ref: a weak handle that reads as empty
// once its object is destroyed, and throws when an empty one is dereferenced.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace velmora {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Positive, and never given to another object.
    int Id() const { return _id; }
    /// False from its destruction on. The memory lasts to the end of the frame, so a running step may finish.
    bool IsAlive() const { return _slotIds[_slot] == _id; }

protected:
    /// Empties every Ref to this object.
    void Retire();

private:
    template <class>
    friend class Ref;

    /// For each slot, the id of the object that lives in it.
    static inline std::vector<int> _slotIds;

    uint32_t _slot;
    int _id;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (const Object* base = object) {
            _slot = base->_slot;
            _id = base->_id;
        }
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty. Never keep the pointer across a frame or a co_await.
    T* Get() const { return _object && Object::_slotIds[_slot] == _id ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) ThrowEmptyRef(typeid(T*));
        return object;
    }

    /// All empty Refs are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    T* _object = nullptr;
    uint32_t _slot = 0;
    int _id = 0;
};

}  // namespace velmora
