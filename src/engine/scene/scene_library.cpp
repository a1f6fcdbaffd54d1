/*
 * Keeps the parsed files in one Markup and compiles Blueprints from them on demand. Scene and
 * FindTemplate look in their cache first, then among the parsed files, and store what they
 * compile. Check pushes everything through the same steps and collects the errors instead of
 * stopping at the first.
 */
#include "engine/scene/scene_library.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/scene/markup.h"
#include "engine/scene/tree_builder.h"

namespace velmora {
namespace {

constexpr std::string_view kExtension = ".xml";

Blueprint CompileTemplate(const Markup& markup, const Element& source) {
    // Expansion may turn one element into none or several, so the count is tested on its result
    // and not on the source.
    const std::vector<Element> expanded = markup.Expand({source});
    if (expanded.size() != 1) source.Fail("a template is exactly one node");
    return Blueprint::Compile(expanded.front());
}

}  // namespace

SceneLibrary::SceneLibrary() : _markup(std::make_unique<Markup>()) {}
SceneLibrary::~SceneLibrary() = default;

void SceneLibrary::AddFolder(const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) throw Error(folder + ": there is no such folder of scenes");
    // Directory iteration has no fixed order; the set sorts the paths, so files are added in the
    // same order on every run.
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == kExtension) paths.insert(entry.path());
    }
    for (const std::filesystem::path& path : paths) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        // The generic form has forward slashes on every platform, as in "popups/shop.xml". Check
        // relies on that slash to tell subfolder files from scenes.
        AddFile(path.lexically_relative(folder).generic_string(), text.view());
    }
}

void SceneLibrary::AddFile(const std::string& fileName, std::string_view xml) {
    _markup->Add(fileName, xml);
}

// The reference stays good while other scenes are added, since a std::map never moves its entries.
// The roots are compiled before the entry is made, so a faulty scene leaves nothing in the cache
// and throws again next time.
const std::vector<Blueprint>& SceneLibrary::Scene(const std::string& name) {
    if (const auto known = _scenes.find(name); known != _scenes.end()) return known->second;
    const auto file = _markup->Files().find(name + std::string(kExtension));
    if (file == _markup->Files().end()) throw Error("there is no scene \"" + name + "\"");
    std::vector<Blueprint> roots;
    for (const Element& root : _markup->Expand(file->second.children)) roots.push_back(Blueprint::Compile(root));
    return _scenes[name] = std::move(roots);
}

Template SceneLibrary::FindTemplate(std::string_view name) {
    if (const auto known = _templates.find(name); known != _templates.end()) return known->second;
    const auto source = _markup->Templates().find(name);
    // A miss is not cached, so a template added later is still found.
    if (source == _markup->Templates().end()) return {};
    return _templates[source->first] = Template(std::make_shared<Blueprint>(CompileTemplate(*_markup, source->second)));
}

Template SceneLibrary::ParseTemplate(const std::string& fileName, std::string_view xml) const {
    return Template(std::make_shared<Blueprint>(CompileTemplate(*_markup, Markup::Parse(fileName, xml))));
}

void SceneLibrary::ForEachAttribute(
    const std::function<void(std::string_view name, std::string_view value, std::string_view where)>& visit) const {
    _markup->ForEachElement([&visit](const Element& element) {
        for (const auto& [name, value] : element.attributes) visit(name, value, element.where);
    });
}

std::vector<std::string> SceneLibrary::Check() {
    std::vector<std::string> faults;
    // Only an Error counts as a fault; another exception ends the whole check.
    const auto attempt = [&faults](const auto& build) {
        try {
            build();
        } catch (const Error& error) {
            faults.emplace_back(error.what());
        }
    };
    for (const auto& [name, file] : _markup->Files()) {
        if (name.find('/') != std::string::npos) continue;
        // "menu.xml" is asked for as "menu", because Scene appends the extension itself. Scenes
        // compiled here stay cached, while the templates below are compiled afresh and dropped.
        attempt([&] { TreeBuilder{Scene(name.substr(0, name.size() - kExtension.size()))}; });
    }
    for (const auto& [name, source] : _markup->Templates()) {
        attempt([&] {
            const Blueprint blueprint = CompileTemplate(*_markup, source);
            TreeBuilder({&blueprint, 1});
        });
    }
    return faults;
}

}  // namespace velmora
