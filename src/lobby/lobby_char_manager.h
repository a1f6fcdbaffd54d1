// The hero team and the camp as live figures in the lobby. Each team slot has its spot, unless a hero before it could
// not be found; a tap on a figure makes it act and speak, and a tap on the camp opens the camp's research.
#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/instance.h"

namespace velmora {

class CampSkinUtils;
class LobbyCharBase;
class LobbyCharCollider;
class LobbyCharTalk;
struct CharInfo;

class LobbyCharManager : public SingleInstance<LobbyCharManager> {
public:
    /// Both also work while the lobby is hidden.
    void ReSpawnLobbyChars();
    void DespwanLobbyChars();
    void ShowCampLevel();
    /// The figure that stands on `spot` acts: `action` is 1 for the skill and its line, 0 for the attack and the
    /// everyday line.
    void OnLobbyCharClick(int spot, int action);

private:
    struct Figure {
        Ref<LobbyCharBase> body;
        Ref<LobbyCharTalk> bubble;
        int spot;
    };

    void OnStart() override { StartRoutine(StartUp()); }
    Routine StartUp();
    Routine _ShowLobbyChars();
    void Place(Ref<Node> figure, const CharInfo& row, int spot);
    void OnCampBoxButtonClick();

    Ref<Node> spawnPivotTr, talkPivotTr;
    Ref<CampSkinUtils> campSkinUtils;
    std::vector<Ref<LobbyCharCollider>> charPosPivots;
    std::vector<Figure> _figures;
    RoutineHandle _showRoutine;
};

}  // namespace velmora
