// The pieces of one hero in the lobby: the figure, its speech bubble, and the spot that it stands on.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace velmora {

class Image;
class Label;
class Skeleton;
struct CharInfo;

/// Added to a pooled figure. It idles, and acts for three seconds when told to.
class LobbyCharBase : public Component {
public:
    void Init(const CharInfo& row, bool isReverse);
    void DestroyMe() { _act.Stop(); }

    const std::string& CharId() const { return _charId; }
    bool IsAct() const { return _act.IsRunning(); }
    void OnPlayAtk();
    void OnPlaySkill();
    /// Above its head, in its parent's space.
    Vec2 GetBuffPos() const;
    /// Where a blow would land, in the same space. Nothing calls it.
    Vec3 GetHitPos() const;

private:
    Skeleton& Figure() const;
    void PlayFirstOf(std::initializer_list<const char*> animations, bool loop);
    Routine IdleLater();

    std::string _charId;
    RoutineHandle _act;
};

/// Shows one of the hero's two lines for three seconds.
class LobbyCharTalk : public Component {
public:
    /// Puts the pointer's tip at `anchor`, and hides the bubble.
    void SetTalk(Vec2 anchor, const CharInfo& row);
    void DestroyMe() { StopAllRoutines(); }
    void StartGeneralTalk() { Say(_charGeneralTalk); }
    void StartSkillTalk() { Say(_charSkillTalk); }

private:
    void Say(const std::string& line);
    Routine HideLater();

    Ref<Label> talkLabel;
    Ref<Image> talkBgSprite;
    std::string _charSkillTalk, _charGeneralTalk;
};

/// The tap area of one spot, for whichever hero stands on it. Taps ask for the skill and the attack in turn.
class LobbyCharCollider : public Component {
public:
    int lobbyCharIndex = 0;

private:
    void OnLobbyCharButtonClick();

    int _talkCount = 0;
};

}  // namespace velmora
