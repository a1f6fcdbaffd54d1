// Online pieces that nothing in the game opens or calls. The two popups are templates in kit/online_unused.xml.
#pragma once

#include <string>
#include <string_view>

#include "core/popups/popup.h"

namespace velmora {

class TableBase;

/// Lets a developer replace a table in memory by a published sheet; the addresses are the settings under [admin].
class PopupAdmin : public Component {
public:
    void OnUpdateCharTableButtonClick();
    void OnUpdateSkillTableButtonClick();
    void OnUpdateStageTableButtonClick();
    void OnUpdateWaveTableButtonClick();
    /// Always reports a failure: profiles hold copies of this table's rows, so it cannot be replaced while they live.
    void OnUpdateLabBuffTableButtonClick();
    void OnCashCheckButtonClick();
    void OnCloseButtonClick() { SetActive(false); }

    /// The text without its first lines, and without those that hold "*****".
    static std::string GetContentsOnly(std::string_view text, int linesToSkip);

private:
    Routine StartDownloadTable(std::string linkSetting, TableBase* table, int linesToSkip = 0);
};

/// Explains the device permissions that the game asks for.
class PopupAndroidPermission : public Popup<PopupAndroidPermission> {
public:
    void Init(CloseCallback callback);
    void OnAgreeButtonClick() { EndPopup(); }
};

class MyChatManager : public Persistent<MyChatManager> {
public:
    void Init() {}
    void OnStringReceived(std::string_view message);

private:
    bool _isSubscribed = false;
};

class MyLiveQuery : public Component {};

}  // namespace velmora
