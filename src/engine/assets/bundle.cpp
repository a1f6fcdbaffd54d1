/*
 * Shares one open archive between a bundle's text, templates, rigs and sprites, and hands out rigs
 * that keep the bundle alive.
 */
#include "engine/assets/bundle.h"

#include <fmt/core.h>

#include "engine/assets/archive.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/world.h"
#include "engine/skeleton/rig.h"

namespace velmora {

std::string Bundle::PathOf(std::string_view name) {
    return DataPath(fmt::format("{}/{}", kFolder, name));
}

std::shared_ptr<Bundle> Bundle::Open(const std::string& path) {
    // Weak, so that the table itself keeps no bundle open; an expired one is opened anew.
    static std::map<std::string, std::weak_ptr<Bundle>> inUse;
    if (auto bundle = inUse[path].lock()) return bundle;
    auto archive = Archive::Open(path);
    if (!archive) return nullptr;
    auto bundle = std::make_shared<Bundle>(std::move(archive));
    inUse[path] = bundle;
    return bundle;
}

// _archive must stay declared before _atlas, which is built from the member because the parameter
// has been moved from.
Bundle::Bundle(std::shared_ptr<const Archive> archive) : _archive(std::move(archive)), _atlas(_archive) {}

// Defined here because destroying the rigs needs the whole of Rig, which the header only declares.
Bundle::~Bundle() = default;

std::optional<std::string> Bundle::FindText(const std::string& name) const {
    return _archive->Read(name + ".txt");
}

Template Bundle::FindTemplate(const std::string& name) const {
    const std::string entry = name + ".xml";
    const auto xml = _archive->Read(entry);
    return xml ? World::Get().Scenes().ParseTemplate(_archive->Path() + "/" + entry, *xml) : Template();
}

std::shared_ptr<const Rig> Bundle::FindRig(const std::string& name) {
    auto found = _rigs.find(name);
    if (found == _rigs.end()) {
        const auto bytes = _archive->Read(name + ".rig");
        if (!bytes) return nullptr;
        auto rig = std::make_unique<Rig>(Rig::Deserialize(*bytes, _archive->Path()));
        rig->Bind(_atlas);
        found = _rigs.emplace(name, std::move(rig)).first;
    }
    // Points at the rig but shares ownership of the bundle, so the bundle must itself be held by a
    // shared_ptr.
    return {shared_from_this(), found->second.get()};
}

}  // namespace velmora
