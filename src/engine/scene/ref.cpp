/*
 * Gives each Object a slot, reused where one is free, and an id from a rising counter; a Ref stays
 * filled for as long as its slot holds its id.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/error.h"

namespace velmora {
namespace {

std::vector<uint32_t> freeSlots;
int lastId = 0;

}  // namespace

Object::Object() : _id(++lastId) {
    if (freeSlots.empty()) {
        _slot = static_cast<uint32_t>(_slotIds.size());
        _slotIds.push_back(_id);
    } else {
        _slot = freeSlots.back();
        freeSlots.pop_back();
        _slotIds[_slot] = _id;
    }
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // An object retired early comes here again from its destructor. Freeing its slot twice would
    // let two later objects share it.
    if (!IsAlive()) return;
    _slotIds[_slot] = 0;
    freeSlots.push_back(_slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : pointerType.name();
    if (name.ends_with('*')) name.pop_back();
    throw Error("an empty Ref<" + name + "> was dereferenced");
}

}  // namespace velmora
