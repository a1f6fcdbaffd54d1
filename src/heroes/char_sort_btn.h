// One of the roster's sort buttons. A tap chooses it, and a tap on the chosen one turns the order round.
#pragma once

#include "engine/scene/component.h"
#include "player/sort_type.h"

namespace velmora {

class Image;
class Label;

class CharSortBtn : public Component {
public:
    SortType type{};
    Ref<Image> bgSprite, arrowSprite;
    Ref<Label> nameLabel;

    void OnCharSortButtonClick();
    /// Makes this the roster's order, and resets the other buttons. The roster is not rebuilt.
    void Choose();
    /// The order that choosing it gives.
    bool IsDescend() const { return _isDescend; }

private:
    void SetCharSortButtonImg(bool isChosen);

    bool _isDescend = true;
    bool _isActive = false;
};

}  // namespace velmora
