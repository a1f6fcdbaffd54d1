/*
 * Picks the language whose letter face is used and puts localised text on labels. The pick is made
 * on first request and kept.
 */
#include "core/my_font_manager.h"

#include "engine/scene/schema.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"

namespace velmora {

VELMORA_COMPONENT(MyLocalLanguage, code, lanSheet);

const std::string& MyFontManager::GetLetterUIFont() {
    constexpr std::string_view kWithOwnFace[] = {"KO", "ZH_CN", "ZH_TW", "RU", "TH"};
    const std::string& language = localization::Language();
    // Empty means not yet picked, so a later change of language shows only after ResetFont.
    if (_letterUIFont.empty()) _letterUIFont = std::ranges::count(kWithOwnFace, language) ? language : "EN";
    return _letterUIFont;
}

bool MyFontManager::IsUsingSpacing() {
    return localization::Language() == "KO";
}

void MyLocalLanguage::UpdateLocalLanguage() {
    GetNode().Get<Label>()->SetText(localization::Get(code, lanSheet));
}

}  // namespace velmora
