// The two pages that lie over a new player's first battle. The battle's clock waits until they are closed.
// Its node is active while the tutorial shows.
#pragma once

#include <vector>

#include "engine/scene/instance.h"

namespace velmora {

class TutorialManager : public SingleInstance<TutorialManager> {
public:
    /// When the scene gives both camps, the enemy's is brought into view for the tutorial's length.
    Ref<Node> userCamp, enemyCamp;
    Vec3 EnemyCampOrgPos{0};

    int TutorialStep() const { return _tutorialStep; }
    /// Activates the node and shows the first page.
    void InitTutorial();
    /// The back key calls this too.
    void OnNextButtonClick();

private:
    void ShowPage(int step);

    std::vector<Ref<Node>> TurorialObg1, TurorialObg2;
    int _tutorialStep = 1;
};

}  // namespace velmora
