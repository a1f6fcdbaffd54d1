// One side's research in a match: every battle and camp research, owned or not, and the legends that it owns.
#pragma once

#include "core/popups/popup.h"
#include "player/gd_user_info.h"

namespace velmora {

class Image;
class Label;
class PooledList;

class PvPDetailItem : public Component {
public:
    void SetPvPDetailItem(const LabBuffInfo& row, std::string name, std::string value);

private:
    Ref<Label> nameLabel, valueLabel;
    Ref<Image> buffSprite, charSprite;
    Ref<Node> charBgSprite;
};

class PopupPvpDetail : public Popup<PopupPvpDetail> {
public:
    void Init(bool isMe, CloseCallback callback);
    void OnCloseButtonClick();
    void RemovePopupPvPDetail();

private:
    void ShowPopupPvpDetailByMe();
    void ShowPopupPvpDetailByOther();
    void AddRows(BuffCat category, const std::vector<LabUserBuffInfo>& owned);

    Ref<PooledList> list;
    Ref<Label> titleLabel;
};

}  // namespace velmora
