// The modal notices and questions. A box's tagged node stays active, so that the hub's openers can find it; the box
// shows and hides its panel.
#pragma once

#include "core/popups/message_box_types.h"
#include "core/popups/popup.h"

namespace velmora {

class Button;
class Label;

class MessageBox : public Component {
public:
    bool IsShowing() const { return uiPanel->ActiveSelf(); }
    void OnOkButtonClick() { DestroyMe(true); }
    void OnCancelButtonClick() { DestroyMe(false); }

protected:
    void Show(const std::string& title, const std::string& desc1, const std::string& desc2, CloseCallback callback);
    virtual void DestroyMe(bool isOk);

    Ref<Node> uiPanel;
    Ref<Label> titleLabel, descLabel;

private:
    CloseCallback _callbackFunc;
};

class PopupMsgBox : public MessageBox {
public:
    void Init(const std::string& title, const std::string& desc1, const std::string& desc2, PopupMsgBoxType type,
              CloseCallback callback, const std::string& yesString = {}, const std::string& noString = {});
    /// The back key acknowledges a notice and declines a question.
    void OnCloseButtonClick() { DestroyMe(_type == PopupMsgBoxType::oneButton); }

protected:
    Ref<Button> oneButtonOk, twoButtonOk, twoButtonCancel;

private:
    PopupMsgBoxType _type = PopupMsgBoxType::oneButton;
};

/// A second plain box, whose opener colours the text.
class PopupNetworkMsgBox : public PopupMsgBox {};

/// The quit confirmation.
class PopupMsgBoxRedButton : public MessageBox {
public:
    /// With `isEscapeClose` the box moves under the scene's UI camera while it shows.
    void Init(const std::string& title, const std::string& desc1, const std::string& desc2, bool isEscapeClose,
              const std::string& redButtonTitle, CloseCallback callback);
    void OnRedButtonClick() { DestroyMe(true); }
    void OnCloseButtonClick() { DestroyMe(false); }
    void OnTarvonelMoreGameButtonClick() {}

private:
    void DestroyMe(bool isOk) override;

    Ref<Button> redButton;
    Ref<Node> originParent;
};

}  // namespace velmora
