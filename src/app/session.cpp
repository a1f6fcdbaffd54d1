#include "app/session.h"

#include <random>

#include "core/names/filled_texts.h"
#include "engine/assets/data_folder.h"
#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/scene/scene_library.h"
#include "engine/text/localization.h"
#include "engine/ui/widget_schema.h"
#include "platform/services.h"

namespace velmora {
namespace {

constexpr std::string_view kFirstScene = "scLogo";
constexpr std::string_view kSceneExtension = ".xml";

uint64_t SeedOf(const platform::DesktopOptions& options) {
    return options.simulation ? options.simulation->seed : std::random_device()();
}

/// The large pages that every window draws from. Loading one as a window opens would make it stutter.
RuntimeOptions WithKeptAtlases(RuntimeOptions options) {
    options.keptAtlases = {"ui", "lobby", "icons", "treasure", "battle"};
    return options;
}

/// Adds the file to the library and answers the name of its scene.
std::string AddSceneFile(SceneLibrary& scenes, const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (name.ends_with(kSceneExtension)) name.resize(name.size() - kSceneExtension.size());
    scenes.AddFile(name + std::string(kSceneExtension), ReadWholeFile(path));
    return name;
}

}  // namespace

Session::Session(const SessionOptions& options)
    : _platform(options.platform),
      _world(SeedOf(options.platform)),
      _runtime(_world, WithKeptAtlases(options.runtime)) {
    Log::SetEnabled(true);
    localization::Open(DataPath("text"), FilledValues);
    if (options.runtime.windowed) _world.Shared<Speakers>().output = OpenAudioDevice();
    _runtime.beforeFrame = [this] { _platform.BeginFrame(); };

    SceneLibrary& scenes = _world.Scenes();
    scenes.AddFolder(DataPath("scenes"));
    RequireSceneTexts(scenes);
    const std::string first =
        options.sceneFile.empty() ? std::string(kFirstScene) : AddSceneFile(scenes, options.sceneFile);
    scenes.Scene(first);  // a fault in it ends the start, rather than leaving an empty window
    _world.LoadScene(first);
}

Session::~Session() {
    _world.DeliverQuit();
}

void Session::Abandon() {
    _world.ForgoQuit();
    platform::Current().settings.Set("failures.preferences", "true");
}

}  // namespace velmora
