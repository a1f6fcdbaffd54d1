// A capsule that an enemy dropped, on its flight to the battle screen's counter. It was counted when it dropped.
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "puzzle/capsule_type.h"

namespace velmora {

class Image;

class CapsuleItem : public Component {
public:
    void Init(CapsuleType_P type, Ref<Node> target);
    void DestroyMe();

private:
    Routine _StartMove(Ref<Node> target);

    Ref<Image> capsuleIcon;
    CapsuleType_P _saveCapsuleType_p = CapsuleType_P::None;
    int _getCapsuleStage = 0;
};

}  // namespace velmora
