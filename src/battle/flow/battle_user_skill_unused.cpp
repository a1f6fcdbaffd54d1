/*
 * Runs a bar of spell buttons and their cooldowns. Run waits for the battle, hands the chosen
 * spells to buttons and then calls UpdateSlider on them at each tick. The state of a cooldown
 * lives in BattleUserSkill's map under its spell, not in the button, while the time at which it
 * ends is stored through PPManager. A button needs Init with the Battle type before its first tick
 * or press, because that creates the map entry both of them read.
 */
#include "battle/flow/battle_user_skill_unused.h"

#include "battle/flow/battle_manager.h"
#include "battle/units/buff_utils.h"
#include "core/my_debug.h"
#include "core/names/my_sprites.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "player/pp_manager.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

constexpr Color kCoolingTint = Color::FromRgba(0x41525BFF);
constexpr Vec2 kBattleButtonSize{116, 116};

int BaseCoolTime(UserSkillType type) {
    const CommonConstants& constants = *CommonTable::instance;
    switch (type) {
        case UserSkillType::Meteo: return constants.MeteoSkillCoolTime;
        case UserSkillType::Freeze: return constants.FreezeSkillCoolTime;
        case UserSkillType::Invincible: return constants.InvincibleSkillCoolTime;
        case UserSkillType::Heal: return constants.HealSkillCoolTime;
        case UserSkillType::Fear: return constants.FearSkillCoolTime;
        default: return 0;
    }
}

}  // namespace

VELMORA_COMPONENT(UserSkillButton, userSkillButton, overLay, slider, remainTimeLabel, plusButton, ef_circle3,
                  ef_circle4, OnSkillButtonClick, OnPlusButtonClick);
VELMORA_COMPONENT(BattleUserSkill, userSkillButtonArray);

void UserSkillButton::Init(UserSkillButtonType buttonType, UserSkillType skillType) {
    _buttonType = buttonType;
    _skillType = skillType;
    UpdateInfo();
}

void UserSkillButton::UpdateInfo() {
    ef_circle3->SetActive(false);
    ef_circle4->SetActive(false);
    // These two types end here with both rings hidden; the rest of the button stays untouched.
    if (_buttonType == UserSkillButtonType::None || _buttonType == UserSkillButtonType::ChangeSkillList) return;

    const bool isBlank = _skillType == UserSkillType::None;
    userSkillButton->SetInteractable(!isBlank);
    userSkillButton->SetSprite(isBlank ? "img_userskill_blank" : MySprites::GetUserSkillImageName(_skillType, true));
    // Copies the sprite set just above, so the cover matches the button; it has to come second.
    overLay->SetSprite(userSkillButton->SpriteName());
    plusButton->SetActive(isBlank);
    slider->SetValue(0);
    // Other types have no cooldown entry made for them, so they leave before CoolTime is asked.
    if (_buttonType != UserSkillButtonType::Battle) return ShowCooling(false);

    userSkillButton->SetSize(kBattleButtonSize);
    // Must come before CoolTime, which needs the entry made here.
    RestoreCoolTime();
    ShowCooling(CoolTime().isRunSkill);
}

UserSkillCoolTimeInfo& UserSkillButton::CoolTime() const {
    // Throws std::out_of_range for a spell without an entry instead of adding an empty one.
    return BattleUserSkill::instance->userSkillCoolTimeInfoList.at(_skillType);
}

void UserSkillButton::RestoreCoolTime() {
    // Seconds until the stored end; zero or less means the cooldown is over.
    const auto left =
        static_cast<float>((PPManager::GetUserSkillTime(_skillType) - MyDeviceTime::DateTimeNow()).TotalSeconds());
    const float full = GetSkillCoolTime();
    // An entry that exists is kept, since try_emplace does not overwrite. A new one with time left
    // counts as already started, so the next tick goes on from there instead of beginning again.
    // With 60 seconds in full and 20 left, the bar resumes at (60 - 20) / 60, about 0.67.
    BattleUserSkill::instance->userSkillCoolTimeInfoList.try_emplace(_skillType, left > 0, left > 0, full, full);
    if (left > 0) CoolTime().limitTime = left;
}

float UserSkillButton::GetSkillCoolTime() const {
    // The base time passes through the stage team's UserSkillTime buffs on every call, so a
    // cooldown follows the buffs in force when it starts.
    return static_cast<float>(
        BuffUtils::instance
            ->GetTotalStatDetails(BuffTeamType::StageTeam, BaseCoolTime(_skillType), BuffType::UserSkillTime)
            .total);
}

void UserSkillButton::ShowCooling(bool isCooling) {
    userSkillButton->color = isCooling ? kCoolingTint : Color();
    overLay->SetActive(isCooling);
    remainTimeLabel->SetActive(isCooling);
}

void UserSkillButton::UpdateSlider(float elapsed) {
    if (_buttonType != UserSkillButtonType::Battle) return MyDebug::LogError("Err! UpdateSlider called");
    UserSkillCoolTimeInfo& cool = CoolTime();
    // Stands before the early return so that the tick after a cooldown's end unlocks the button.
    userSkillButton->SetInteractable(!cool.isRunSkill);
    if (!cool.isRunSkill) return;

    // The first tick after a press finds the flag false and sets the full time without taking off
    // the elapsed part. Later ticks, and cooldowns restored from storage, count down.
    if (std::exchange(cool.isRunSkillOnce, true)) {
        cool.limitTime -= elapsed;
    } else {
        cool.newDuration = cool.limitTime = GetSkillCoolTime();
    }
    if (cool.isVisible) {
        // Grows as time runs out: with 45 of 60 seconds left it shows 0.25.
        slider->SetValue((cool.newDuration - cool.limitTime) / cool.newDuration);
        remainTimeLabel->SetText(MyUtils::GetRemainAdTimeString(cool.limitTime));
    }
    if (cool.limitTime > 0) return;
    // Refills the time and clears both flags, so that the next press starts from a full cooldown.
    cool.newDuration = cool.limitTime = GetSkillCoolTime();
    cool.isRunSkill = cool.isRunSkillOnce = false;
    ShowCooling(false);
}

void UserSkillButton::OnSkillButtonClick() {
    BattleManager& battle = *BattleManager::instance;
    // The type is tested before CoolTime, which would throw for a button without an entry. The
    // running flag is tested here as well, because the button is locked only at the next tick.
    if (_buttonType != UserSkillButtonType::Battle || battle.IsBattleDone || CoolTime().isRunSkill) return;
    ShowCooling(true);
    CoolTime().isRunSkill = true;
    // Stores the end as a point in time rather than a length, so RestoreCoolTime can work out what
    // is left at any later moment.
    PPManager::SetUserSkillTime(_skillType, MyDeviceTime::DateTimeNow().AddSeconds(GetSkillCoolTime()));
    // Fear starts even while it is running; another spell does so only when it is not. The
    // cooldown has begun in both cases.
    if (_skillType == UserSkillType::Fear || !battle.Spells().IsRunning(_skillType))
        battle._StartUserSkillItem(_skillType);
}

void BattleUserSkill::UpdateUserSkill() {
    // Ends the earlier routine first; two of them would tick the same buttons and run the
    // cooldowns down too fast.
    _routine.Stop();
    _routine = Scheduler::Run(Run());
}

Routine BattleUserSkill::Run() {
    co_await Until([] { return BattleManager::instance && BattleManager::instance->isReady; });
    for (const auto& button : userSkillButtonArray) button->SetActive(false);

    std::vector<Ref<UserSkillButton>> inUse;
    for (const std::string& name : GameData::instance->userInfo.CurrentUserSkills) {
        const auto spell = ParseEnum<UserSkillType>(name);
        // None takes up no button, and spells beyond the number of buttons are dropped. With three
        // buttons, a fourth spell is passed over.
        if (spell == UserSkillType::None || inUse.size() == userSkillButtonArray.size()) continue;
        inUse.push_back(userSkillButtonArray[inUse.size()]);
        inUse.back()->SetActive(true);
        inUse.back()->Init(UserSkillButtonType::Battle, spell);
    }
    // The first pass uses 0, so restored cooldowns show at once without losing time. With no spell
    // in use the routine ends instead of ticking on.
    for (float elapsed = 0; !inUse.empty(); elapsed = co_await SlowTick()) {
        for (const auto& button : inUse) button->UpdateSlider(elapsed);
    }
}

}  // namespace velmora
