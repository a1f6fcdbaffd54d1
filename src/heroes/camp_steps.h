// The camp grows a step at fixed counts of camp research. These show how far it has come, and what each step brings.
#pragma once

#include "core/popups/popup.h"

namespace velmora {

class Image;
class Label;
class PooledList;

/// The first card of the laboratory's camp tab.
class LaboratoryCampDescItem : public Component {
public:
    void SetLaboratoryCampDescItem();
    void OnShowInfoButtonClick();

private:
    Ref<Image> campSprite;
    Ref<Label> stepLabel, needLabel;
};

class CampUpgradeItem : public Component {
public:
    /// The first step is 1.
    void SetCampUpgradeItem(int step);

private:
    Ref<Image> campSprite;
    Ref<Label> stepLabel, needLabel, buffLabel;
};

class PopupCampLevelUpDesc : public Popup<PopupCampLevelUpDesc> {
public:
    void Init(CloseCallback callback);
    void OnCloseButtonClick() { DestroyMe(); }
    void DestroyMe();

private:
    Ref<PooledList> rows;
};

}  // namespace velmora
