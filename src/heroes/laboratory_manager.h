// The laboratory: a row of research cards for each category, bought level by level with gold or gems. The legend
// cards on the roster screen buy through it too, while it is closed.
#pragma once

#include "core/popups/popup.h"
#include "player/gd_user_info.h"

namespace velmora {

class Image;
class Label;
class LaboratoryCampDescItem;
class PooledList;
class ResearchCard;
class TabBtn;

VELMORA_ENUM(PopupLaboratoryType, Battle, Camp);

class LaboratoryManager : public Popup<LaboratoryManager> {
public:
    BuffCat LabBuffCat = BuffCat::Battle;

    void InitLaboratory(CloseCallback callback, PopupLaboratoryType type);
    /// A tab's handler.
    void ShowLaboratoryCatMenu(BuffCat category);
    void ShowLaboratoryMenus();
    void DestroyLaborytoryMeus();
    void RemoveLaboratorySetting() { DestroyLaborytoryMeus(); }

    /// The price of the next level.
    static int NeedMoney(const LabUserBuffInfo& research);
    /// Buys the next level of the card's research, of any category. The card has checked that there is one.
    void LabBuffLevelUp(ResearchCard& card, bool isFree);

    void CloseLaboratory() { DestroyMe(); }
    void OnCloseButtonClick() { DestroyMe(); }
    void DestroyMe();

private:
    Routine Open(PopupLaboratoryType type);
    void ShowCard(const LabBuffInfo& row);

    Ref<PooledList> menuList;
    Ref<Label> titleLabel;
    Ref<Image> titleSprite;
    /// By PopupLaboratoryType.
    std::array<Ref<TabBtn>, 2> tabBtns;
    Ref<LaboratoryCampDescItem> LaboratoryCampDescItemObj;
};

}  // namespace velmora
