/*
 * Checks in running battles where the camera looks and how touches on the field and the mini map
 * move it. Touches are posted as raw input at points worked out from the nodes' own places, so the
 * tests hold at different screen sizes. The size has to be set before a stage is entered. Two
 * tests end the battle while a finger is still down, to see that nothing stays held.
 */
#include "battle/flow/battle_camera.h"
#include "battle/flow/battle_follow_camera.h"
#include "battle/flow/drag_battle_bg.h"
#include "battle/flow/mini_map.h"
#include "battle/flow/mini_map_manager.h"
#include "battle_test.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"

namespace velmora {
namespace {

class BattleView : public test::BattleTest {
protected:
    // The local point is turned into a world point by the node's own transform and into pixels by
    // the UI camera. The node has to exist already, as the result of Find is not checked.
    static Vec2 ScreenPointOf(std::string_view path, Vec2 local = {}) {
        return Camera::Ui()->WorldToScreen(Node::Root().Find(path)->LocalToWorld()(local));
    }

    // Two frames run after the event is posted, so that a check can follow directly. The finger is
    // number 0 throughout, which ties the began, moved and ended phases together.
    void Touch(TouchPhase phase, Vec2 point) {
        Input::Post(TouchEvent{0, phase, point});
        game->Step(2);
    }
};

TEST_F(BattleView, TheCameraKeepsTheFrontHeroInSightBesideTheBoard) {
    EnterStage(1);
    Battle().SpawnMyUnit(GameData::instance->charList.at(0));
    const Ref<CharBase> hero = Battle().GetUnitFriend().back();
    hero->MoveTo({100, hero->Position().y, 0});
    game->Wait(2);
    // The board hides part of the screen, so the middle is taken from the uncovered span and not
    // from the camera's own x.
    EXPECT_NEAR(BattleCamera::instance->UncoveredSpan().Centre(), hero->Position().x, 8);
}

TEST_F(BattleView, ATouchOnTheStripShowsThatPlaceAtAnyScreenSize) {
    for (const glm::ivec2 size : {glm::ivec2(1920, 1080), glm::ivec2(1600, 720), glm::ivec2(1024, 768)}) {
        options.session.runtime.size = size;
        EnterStage(16);
        const Vec2 point = ScreenPointOf("MiniMap/Strip", {40, -10});
        Touch(TouchPhase::Began, point);
        // Strip units are not field units, so the 40 goes through the map's scale before it is
        // compared.
        EXPECT_NEAR(BattleCamera::instance->UncoveredSpan().Centre(), MiniMapManager::instance->Scale().ToField(40),
                    0.5)
            << size.x;
        // The finger is lifted before the next size starts another battle.
        Touch(TouchPhase::Ended, point);
    }
}

TEST_F(BattleView, NumbersOverACampRiseNoHigherThanTheTopBarAtAnyScreenSize) {
    for (const glm::ivec2 size : {glm::ivec2(1920, 1080), glm::ivec2(1024, 768), glm::ivec2(2520, 1080)}) {
        SCOPED_TRACE(size.x);
        options.session.runtime.size = size;
        EnterStage(1);
        // Screen y grows upwards here, so the bar's lower edge is its min.y.
        const float underside = inspect::ScreenRect(*Node::Root().Find("TopBar/MiniMap")).value().min.y;
        const Ref<CharBase> camp = Battle().GetMyCamp(true);
        const Ref<Node> number = Battle().SpawnDamageText(true, false, camp->GetBattleTextPos(), 1234);
        const Ref<Node> digits = number->GetInChildren<Label>()->NodeRef();
        std::optional<float> highest;
        // The number moves while it lives, so its top edge is measured on each frame until it is
        // hidden. The highest value counts.
        for (; number->ActiveInHierarchy(); game->Step()) {
            if (const auto rect = inspect::ScreenRect(*digits)) highest = std::max(highest.value_or(0), rect->max.y);
        }
        // Without this, a number that was never drawn would pass unnoticed.
        ASSERT_TRUE(highest.has_value());
        EXPECT_LT(*highest, underside);
    }
}

TEST_F(BattleView, TheBoxCarriesTheViewAndLetsGoAfterTheBattlesEnd) {
    options.session.runtime.size = {1600, 720};
    EnterStage(16);
    const Vec2 to = ScreenPointOf("MiniMap/Strip", {40, 32});
    Touch(TouchPhase::Began, ScreenPointOf("MiniMap/Strip/Box"));
    Touch(TouchPhase::Moved, to);
    EXPECT_NEAR(BattleCamera::instance->UncoveredSpan().Centre(), MiniMapManager::instance->Scale().ToField(40), 1);
    // The battle ends while the box is held, so the release arrives afterwards and still has to
    // free it.
    Board().TimeOver();
    Touch(TouchPhase::Ended, to);
    EXPECT_FALSE(MiniMapBox::instance->IsMapBoxMoving());
}

TEST_F(BattleView, AFingerLiftedAfterTheBattlesEndLetsTheCameraGo) {
    for (const char* surface : {"FieldDrag", "MiniMap/Strip"}) {
        SCOPED_TRACE(surface);
        // The field and the strip keep separate flags. Either one counts as held, so one check
        // serves both surfaces.
        const auto isHeld = [] {
            return DragBattleBg::instance->IsDragBattleBg() || MiniMapManager::instance->IsMiniMapMove;
        };
        EnterStage(1);
        Touch(TouchPhase::Began, ScreenPointOf(surface));
        ASSERT_TRUE(isHeld());
        Board().TimeOver();
        Touch(TouchPhase::Ended, ScreenPointOf(surface));
        EXPECT_FALSE(isHeld());
    }
}

}  // namespace
}  // namespace velmora
