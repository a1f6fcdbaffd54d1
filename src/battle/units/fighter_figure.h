// How a fighter looks: its skeleton, the named points on it, the way it faces, and the HP bar over its head.
// A point that the figure lacks falls back to a related one, and in the end to the fighter's own position.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "tables/rows/char_enums.h"

namespace velmora {

class CampSkinUtils;
class HPBar;
class Image;
class Skeleton;

class FighterFigure {
public:
    /// Starts a life: the figure is in its setup pose and plays nothing. The first call's handler gets all its events.
    void Attach(Node& node, std::function<void(const std::string&)> onEvent);
    void DressAsFighter(bool isEvolved);
    void DressAsStageCamp();
    /// The camp that research builds up, the player's or the opponent's.
    void DressAsResearchCamp(int campLevel);
    /// Only the player's heroes can be tapped.
    void SetTouchable(bool touchable);

    bool HasAnim(std::string_view name) const;
    /// On a camp's parts too. An animation that the figure lacks is skipped.
    void Play(std::string_view name, bool loop);
    void Queue(std::string_view name, bool loop);
    void StopAnimating();
    /// Forgets the pose that the last animation left, so that the next one starts from the figure's rest.
    void ToSetupPose();
    void SetTimeScale(float scale);
    void SetMirrored(bool mirrored);
    float Alpha() const;
    void SetAlpha(float alpha);

    Vec3 CurrPos() const;
    Vec3 CenterPos() const;
    Vec3 HitPos() const;
    Vec3 AtkPos(AtkPosType type) const;
    Vec3 SkillAtkPos(AtkPosType type) const;
    Vec3 BulletPos() const;
    Vec3 SkillBulletPos() const;
    Vec3 HPBarPos() const;

    /// Replaces the bar it has.
    void ShowHpBar(bool isUnit, bool isShowOnStart);
    void SetHpShare(float share);
    void RemoveHpBar();

private:
    Ref<Skeleton> _body;
    /// The body, and a camp's parts.
    std::vector<Ref<Skeleton>> _skeletons;
    Ref<CampSkinUtils> _campSkinUtils;
    Ref<HPBar> _hpBar;
    /// Camps have none.
    Ref<Image> _shadow;
    int _orderInLayer = 0;
};

}  // namespace velmora
