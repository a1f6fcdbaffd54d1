// All scene files of the game. Scenes and templates are compiled when they are first asked for.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace velmora {

class Markup;

class SceneLibrary {
public:
    SceneLibrary();
    ~SceneLibrary();

    /// Every .xml file below the folder, named by its path from there. Throws for a malformed one.
    void AddFolder(const std::string& folder);
    void AddFile(const std::string& fileName, std::string_view xml);

    /// The content of "<name>.xml". Throws when it is absent or faulty.
    const std::vector<Blueprint>& Scene(const std::string& name);
    /// Empty when there is none.
    Template FindTemplate(std::string_view name);
    /// A template from elsewhere, such as a bundle: one element, which may use the library's styles and definitions.
    Template ParseTemplate(const std::string& fileName, std::string_view xml) const;

    /// Builds each scene (the files at the top of the folder) and each template without running it.
    /// Gives one "file:line: message" for each that is faulty.
    std::vector<std::string> Check();

    /// Each attribute of every file as written, with the element's "file:line".
    void ForEachAttribute(
        const std::function<void(std::string_view name, std::string_view value, std::string_view where)>& visit) const;

private:
    std::unique_ptr<Markup> _markup;
    std::map<std::string, std::vector<Blueprint>, std::less<>> _scenes;
    std::map<std::string, Template, std::less<>> _templates;
};

}  // namespace velmora
