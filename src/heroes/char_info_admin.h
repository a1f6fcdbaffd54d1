// For developers: the live stats of a fighter that was tapped in admin mode.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class CharBase;
class Label;

class CharInfoAdmin : public SingleInstance<CharInfoAdmin> {
public:
    Ref<Label> infoLabel;

    void SetCharInfoAdmin(Ref<CharBase> fighter);
    void OnCloseCharInfoAdmin() { SetActive(false); }
};

}  // namespace velmora
