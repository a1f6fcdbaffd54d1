// The list of languages. Choosing another one saves and restarts the game in it.
#pragma once

#include <string>
#include <vector>

#include "core/popups/popup.h"
#include "engine/base/reflect.h"

namespace velmora {

class Label;

/// In the order of the list; each name is the language's code.
VELMORA_ENUM(SupportLanguages, EN, KO, ZH_CN, ZH_TW, JA, RU, ES, PT, DE, FR, IT, IN, VI, TH);

class LanguageButton : public Component {
public:
    void UpdateInfo(int position);

private:
    void OnButtonClick();

    Ref<Label> label;
    Ref<Node> checkIcon;
    std::string lanCode;
};

class PopupLanguage : public Popup<PopupLanguage> {
public:
    void Init(CloseCallback callback);
    void OnCloseButtonClick() { EndPopup(); }

private:
    std::vector<Ref<LanguageButton>> buttons;
};

}  // namespace velmora
