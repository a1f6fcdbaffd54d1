// What a player cannot reach: the lobby's hidden test panel, and widgets that no scene uses.
#pragma once

#include <string>

#include "engine/scene/instance.h"
#include "player/sort_type.h"

namespace velmora {

class Image;
class Label;

/// The test panel's save button and its fixed PvP opponent. The panel's other buttons are MenuManager's.
class MenuContents : public SingleInstance<MenuContents> {
public:
    /// Shown in the lobby, and hidden in a battle.
    Ref<Node> testLabel;

    void GameDataSave();
    void TestCreatePvPDummy();

private:
    Ref<Label> SaveLabel;
};

/// Enlarges a background that was drawn for 16:9 until it fills a taller screen. The lobby's own is drawn large enough
/// for 4:3, and enlarging it would move the plaza from under the heroes.
class LobbyBgScale : public Component {
public:
    Ref<Image> bgImage;

private:
    void OnStart() override;
};

/// Leaves its parent, a full-screen view, for the lobby.
class GoMenuButton : public Component {
public:
    void GoMenu();
};

/// Switches the texts at once, and stores nothing.
class LangChangeBtn : public Component {
public:
    std::string langCode;

    void ChangeLanguage();
};

/// Sorts the roster by attack or by health.
class TestSortBtn : public Component {
public:
    SortType type{};

    void TestSort();
};

class TestEvent : public Component {
public:
    void OnPress(bool /*isPressed*/) {}
};
class TestEvent2 : public TestEvent {};

class ChapterSpReward : public Component {
public:
    Ref<Node> charMiniItem, genericReward;

    void SetChapterSpReward() {}
};

namespace TestCommon {
inline constexpr int testStarByClearTime[] = {120, 150, 180};
inline constexpr int LavelUpCharNeedGold = 30;
inline constexpr int GachaCharNeedGold = 50;
inline constexpr char testUserId[] = "testboy1234";
}  // namespace TestCommon

VELMORA_ENUM(CapsuleType, None, Bronze, Silver, Emerald, Sapphire);
struct CapsuleTweenInfo {
    CapsuleType capsuleType{};
};

}  // namespace velmora
