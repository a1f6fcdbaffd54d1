// A second spell bar, which the battle screen does not show. It holds the spells that the profile has chosen. They cost
// nothing, and their cooldowns run by the trusted clock, into later battles and runs.
#pragma once

#include <map>

#include "battle/units/battle_type.h"
#include "engine/scene/instance.h"

namespace velmora {

class Button;
class Image;
class Label;
class ProgressBar;

VELMORA_ENUM(UserSkillButtonType, None, Battle, UserInfo, ChangeSkillTop, ChangeSkillList);

struct UserSkillCoolTimeInfo {
    bool isRunSkill = false;
    /// The running cooldown has been started on the bar.
    bool isRunSkillOnce = false;
    float newDuration = 0;
    float limitTime = 0;
    bool isVisible = true;
};

class UserSkillButton : public Component {
public:
    void Init(UserSkillButtonType buttonType, UserSkillType skillType);
    void UpdateInfo();
    float GetSkillCoolTime() const;
    void UpdateSlider(float elapsed);
    void OnSkillButtonClick();

    void SetShowSelectedEffInSkillList(bool isShown) { ef_circle4->SetActive(isShown); }
    void SetShowSelectedEffInSkillTop(bool isShown) { ef_circle3->SetActive(isShown); }
    void SpawnMeteo() {}
    void SpawnIceball() {}
    void OnPlusButtonClick() {}

private:
    UserSkillCoolTimeInfo& CoolTime() const;
    void RestoreCoolTime();
    void ShowCooling(bool isCooling);

    Ref<Button> userSkillButton;
    Ref<Image> overLay;
    Ref<ProgressBar> slider;
    Ref<Label> remainTimeLabel;
    Ref<Node> plusButton, ef_circle3, ef_circle4;
    UserSkillButtonType _buttonType = UserSkillButtonType::None;
    UserSkillType _skillType = UserSkillType::None;
};

class BattleUserSkill : public SingleInstance<BattleUserSkill> {
public:
    std::map<UserSkillType, UserSkillCoolTimeInfo> userSkillCoolTimeInfoList;

    /// Builds the bar once a battle is ready.
    void UpdateUserSkill();

private:
    Routine Run();

    std::vector<Ref<UserSkillButton>> userSkillButtonArray;
    RoutineHandle _routine;
};

}  // namespace velmora
