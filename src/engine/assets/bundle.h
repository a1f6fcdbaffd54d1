// A baked bundle: a table's text, a background's sprites, or figures with their rigs, pictures and templates.
// Everything in it is read when it is first asked for, and opening a bundle that is still in use gives the same one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/atlas.h"
#include "engine/scene/template.h"

namespace velmora {

struct Rig;

class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// Where the bundles lie below a data folder.
    static constexpr const char* kFolder = "AssetBundles/Linux";
    /// Where the bake lists the templates that the bundles hold, one "<bundle>/<template>" a line.
    static constexpr const char* kTemplateIndex = "AssetBundles/templates.txt";

    /// The full path of the shipped bundle of exactly that name.
    static std::string PathOf(std::string_view name);
    /// Null when the file is missing or is no bundle.
    static std::shared_ptr<Bundle> Open(const std::string& path);

    explicit Bundle(std::shared_ptr<const Archive> archive);
    ~Bundle();

    /// The entry "<name>.txt".
    std::optional<std::string> FindText(const std::string& name) const;
    /// Empty when there is none. Its copies keep the bundle open.
    Template FindTemplate(const std::string& name) const;
    /// Null when there is none. It keeps the bundle open.
    std::shared_ptr<const Rig> FindRig(const std::string& name);
    /// Its frames are valid while the bundle is held.
    const Atlas& Sprites() const { return _atlas; }

private:
    std::shared_ptr<const Archive> _archive;
    Atlas _atlas;
    std::map<std::string, std::unique_ptr<Rig>> _rigs;
};

}  // namespace velmora
