// Remembers the letter face of the current language until a restart. Labels choose their face themselves, so nothing
// in the game asks for it.
#pragma once

#include "core/singleton.h"

namespace velmora {

class MyFontManager : public Singleton<MyFontManager> {
public:
    /// The language whose face it is; English has the face for all that lack their own.
    const std::string& GetLetterUIFont();
    const std::string& GetProperFont(const std::string& /*defaultFont*/) { return GetLetterUIFont(); }
    static bool IsUsingSpacing();
    void ResetFont() { _letterUIFont.clear(); }

private:
    void OnCreate() override { GetNode().KeepAcrossScenes(); }

    std::string _letterUIFont;
};

/// Shows a key's text on its node's label when it starts. `<Label text="Sheet/KEY"/>` is the short way to say so.
class MyLocalLanguage : public Component {
public:
    void UpdateLocalLanguage();

private:
    void OnStart() override { UpdateLocalLanguage(); }

    std::string code, lanSheet;
};

}  // namespace velmora
