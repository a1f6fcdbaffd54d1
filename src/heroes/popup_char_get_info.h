// Lists where a hero can be found: in capsules, as a stage's first-clear reward, and for a chapter's stars.
#pragma once

#include "core/popups/popup.h"

namespace velmora {

class Image;
class Label;
class PooledList;
struct CharInfo;
enum class DifficultyType : int;

class CharGetInfoItem : public Component {
public:
    void SetCharGetInfoItemByCapsule(const CharInfo& row);
    void SetCharGetInfoItemByStageClearReward(int chapter, int chapterStage, DifficultyType difficulty);
    void SetCharGetInfoItemByStarReward(int chapter, DifficultyType difficulty);

private:
    void Show(std::string_view icon, std::string text);

    Ref<Image> imgSprite;
    Ref<Label> descLabel;
};

class PopupCharGetInfo : public Popup<PopupCharGetInfo> {
public:
    void Init(const CharInfo& row, CloseCallback callback);
    void OnCloseButtonClick() { DestroyMe(); }
    void DestroyMe();

private:
    void ShowCharGetInfo(const CharInfo& row);

    Ref<PooledList> rows;
};

}  // namespace velmora
