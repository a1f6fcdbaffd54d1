// The transition screen between the lobby and a battle, with one tip each time. The main scene starts behind it.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class Label;

class BattleSceneWarp : public SingleInstance<BattleSceneWarp> {
public:
    void Init();
    /// The first close of the scene starts at once; later ones wait a second.
    void Stop();

private:
    void OnLoad() override;
    Routine Close();

    Ref<Label> descLabel;
    Ref<Node> curtain;
    std::vector<std::string> _tipList;
    std::size_t _tipIndex = 0;
    bool _isFirstLoading = true;
};

}  // namespace velmora
