/*
 * Gives a lobby hero its motion, its speech and its answer to taps. Init resets a borrowed figure
 * and starts it idling; the two play methods then start an action, and the handle of its routine
 * is what IsAct reports until the time is up. The bubble gets its two lines from SetTalk and shows
 * one of them per Say. A tap goes to LobbyCharManager with the index of the spot and a 1 or a 0.
 */
#include "lobby/lobby_figure.h"

#include "core/my_strings.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "lobby/lobby_char_manager.h"
#include "tables/rows/char_info.h"

namespace velmora {

namespace {

constexpr float kReactionSeconds = 3;
constexpr Vec2 kBubbleMargin{64, 44};

}  // namespace

VELMORA_COMPONENT(LobbyCharTalk, talkLabel, talkBgSprite);
VELMORA_COMPONENT(LobbyCharCollider, lobbyCharIndex, OnLobbyCharButtonClick);

Skeleton& LobbyCharBase::Figure() const {
    return *GetNode().Get<Skeleton>();
}

void LobbyCharBase::Init(const CharInfo& row, bool isReverse) {
    _charId = row.CharId;
    // The pool lends its figures to other screens too.
    Skeleton& figure = Figure();
    figure.ClearTracks();
    figure.SetToSetupPose();
    figure.timeScale = 1;
    figure.color = {};
    figure.flipX = isReverse;
    figure.SetSkin(row.IsEvolve ? MyStrings::skin_evolve : MyStrings::skin_normal);
    PlayFirstOf({"idle-low", "idle"}, true);
}

// Tries the names in order and plays the first that the skeleton has, so callers put the preferred
// one first. If it has none of them, the current animation goes on.
void LobbyCharBase::PlayFirstOf(std::initializer_list<const char*> animations, bool loop) {
    for (const char* animation : animations) {
        if (Figure().HasAnimation(animation)) return Figure().SetAnimation(0, animation, loop);
    }
}

void LobbyCharBase::OnPlayAtk() {
    PlayFirstOf({"atk-low", "atk"}, false);
    _act = Scheduler::Run(IdleLater());
}

void LobbyCharBase::OnPlaySkill() {
    PlayFirstOf({"skill-low", "skill", "atk-low", "atk"}, false);
    _act = Scheduler::Run(IdleLater());
}

Routine LobbyCharBase::IdleLater() {
    // Queued, so that the figure does not stand frozen for what is left of the time.
    Figure().AddAnimation(0, Figure().HasAnimation("idle-low") ? "idle-low" : "idle", true);
    co_await Seconds(kReactionSeconds);
}

Vec2 LobbyCharBase::GetBuffPos() const {
    const Skeleton::Slot* bar = Figure().FindSlot("HPBarPos");
    // Slot and bounds are measured before the node's scale, hence the factor below: a slot at 300
    // on a node at y 100 with scale 0.5 gives 250.
    const float height = bar ? Figure().SlotPosition(*bar).y : Figure().Bounds().max.y;
    return Vec2(GetNode().LocalPosition()) + Vec2(0, height * GetNode().LocalScale().y);
}

void LobbyCharTalk::SetTalk(Vec2 anchor, const CharInfo& row) {
    const std::string id = MyStrings::GetAnimCharId(row.CharId);
    _charSkillTalk = Tr("CharSkillTalk/" + id);
    _charGeneralTalk = Tr("CharGeneralTalk/" + id);
    GetNode().SetLocalPosition(Vec3(anchor, 0));
    SetActive(false);
}

void LobbyCharTalk::Say(const std::string& line) {
    // A line asked for while the bubble is up is dropped, not queued.
    if (GetNode().ActiveSelf()) return;
    talkLabel->SetText(line);
    // Measured after SetText, as the size follows the new line: a text of 200 by 30 gets a bubble
    // of 264 by 74, with its label at y 39.
    const Vec2 size = talkLabel->PrintedSize() + kBubbleMargin;
    talkBgSprite->SetSize(size);
    talkLabel->GetNode().SetLocalY(size.y / 2 + 2);
    GetNode().SetSiblingIndex(GetNode().Parent()->ChildCount() - 1);
    SetActive(true);
    WidgetTween::RestartAll(GetNode());
    StartRoutine(HideLater());
}

Routine LobbyCharTalk::HideLater() {
    co_await Seconds(kReactionSeconds);
    SetActive(false);
}

void LobbyCharCollider::OnLobbyCharButtonClick() {
    // Goes 1, 0, 1 and so on, starting with 1 on the first tap.
    _talkCount = 1 - _talkCount;
    LobbyCharManager::instance->OnLobbyCharClick(lobbyCharIndex, _talkCount);
}

}  // namespace velmora
