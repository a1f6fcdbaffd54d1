/*
 * Fills the detail screen of one hero and passes its buttons on. SetCharDetail stores the hero,
 * its table row, its stats and whether it is in the deck; the Show methods for stats and identity
 * read those members, so it must run first and again after a change. CharInfoManager tells whose
 * hero is in view, which decides how the stats are computed and whether the upgrade buttons
 * appear. Levelling, enhancing and deck changes go through CharSettingManager, and the effect
 * methods only play the celebration.
 */
#include "heroes/char_detail.h"

#include <algorithm>

#include "battle/units/stat_utils.h"
#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "core/utils/num_utils.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_item.h"
#include "heroes/char_setting_manager.h"
#include "heroes/hero_figure.h"
#include "heroes/neighbour_screens.h"
#include "player/game_data.h"
#include "puzzle/widget_effects.h"
#include "tables/char_texts.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

using Mode = PopupCharInfoType;

constexpr int kBossPowerDivisor = 8;
constexpr float kPulseTime = 0.12f, kPulseSize = 1.5f;

Mode ScreenMode() {
    return CharInfoManager::instance->Type();
}

// The first three grades share one word, so grade 4 gives the Grade2 text and grade 6 the Grade4
// text. A grade outside 1 to 6 gives an empty string.
std::string GradeWord(int grade) {
    constexpr const char* kKeys[] = {"UIUnit/UNIT_INFO_LBL_Grade1", "UIUnit/UNIT_INFO_LBL_Grade1",
                                     "UIUnit/UNIT_INFO_LBL_Grade1", "UIUnit/UNIT_INFO_LBL_Grade2",
                                     "UIUnit/UNIT_INFO_LBL_Grade3", "UIUnit/UNIT_INFO_LBL_Grade4"};
    return grade >= 1 && grade <= std::ssize(kKeys) ? Tr(kKeys[grade - 1]) : "";
}

// Bands run from 0 to 4, slowest first; a negative one gives an empty string.
std::string SpeedWord(int band) {
    constexpr const char* kKeys[] = {"UICommon/LBL_SpeedType_VerySlow", "UICommon/LBL_SpeedType_Slow",
                                     "UICommon/LBL_SpeedType_Normal", "UICommon/LBL_SpeedType_Fast",
                                     "UICommon/LBL_SpeedType_VeryFast"};
    return band < 0 ? "" : Tr(kKeys[band]);
}

std::string Percent(float value) {
    return NumUtils::NumToPercentString(value) + "%";
}

// The enum value's name is part of the text key, so renaming a value also changes which text is
// looked up.
template <class Kind>
std::string NameOfKind(Kind kind) {
    return Tr(Format("UICommon/LBL_{0}", EnumName(kind)));
}

}  // namespace

VELMORA_COMPONENT(CharDetail, charItem, figure, nameLabel, talkLabel, skillLabel, skilNameLabel, charTypeLabel,
                  powerLabel, maxLvLabel, maxEnhanceLabel, atkTextLabel, atkLabel, hpLabel, phyDefLabel, magDefLabel,
                  criIntervalLabel, criDamageLabel, evadeLabel, moveSpeedLabel, atkSpeedLabel, atkRangeLabel,
                  backdropSprite, atkTypeSprite, charTypeSprite, charTypeBgSprite, spSkillSprite, charSubInfoObj,
                  getInfoButtonObj, buttonGrid, levelUpBtnObj, levelMaxBtnObj, enhanceBtnObj, enhanceMaxBtnObj,
                  useBtnObj, enhancePointSprite, levelUpGoldLabel, countLabel, useBtnLabel, countSlider,
                  enhanceFaceSprite, enhanceFaceBgSprite, enhanceStoneSprite, levelEffPivot, enhanceEffPivot,
                  ascentEffPivot, enhanceSpriteAnimation, LevelUpChar, EnhanceChar, UseReleaseChar,
                  OnCharGetInfoButtonClick);

void CharDetail::SetCharDetail(const GD_Char& hero) {
    _row = RowOf(hero);
    _hero = hero;
    // StatsForMode reads `_row` and `_hero`, so both must be set by now.
    _stat = StatsForMode();
    _isInDeck = GameData::instance->IsCharInDeck(_hero.objectId);

    const CharInfoManager& screen = *CharInfoManager::instance;
    getInfoButtonObj->SetActive(!screen.IsEnemy() && ScreenMode() != Mode::PvPEnemyChar);
    charSubInfoObj->SetActive(!screen.IsEnemy());
    // Owning the hero is not enough: on a screen that is neither editable nor in NewChar mode it
    // is still shown without upgrade buttons.
    const bool canBeOwn = screen.IsEditable() || ScreenMode() == Mode::NewChar;
    if (canBeOwn && IsOwned(_hero)) {
        ShowOwned();
    } else {
        ShowNotOwned();
    }
    ShowStats();
    ShowIdentity();
}

CharStat CharDetail::StatsForMode() const {
    if (!CharInfoManager::instance->IsEnemy()) return DetailStats(_hero, CharInfoManager::instance->Owner());
    const StageInfo& stage = StageInView();
    const bool isBoss = ScreenMode() == Mode::BossEnemyChar;
    CharStat stat = StatUtils::GetBattleCharStat(StatUseType::CharDetails, MyStrings::None, _row, _hero);
    // The buffs are percentages on top of the battle stats: an Atk of 200 with a buff of 50
    // becomes 300. Only Atk and Hp are raised; the defences and the rest stay as computed.
    stat.Atk += stat.Atk * (isBoss ? stage.Boss_AtkAddBuff : stage.E_AtkAddBuff) * 0.01;
    stat.Hp += stat.Hp * (isBoss ? stage.Boss_HpAddBuff : stage.E_HpAddBuff) * 0.01;
    return stat;
}

// Only the displayed power is divided; a boss's Atk and Hp labels show the full values. The
// fraction is dropped, so 1001 becomes 125.
int CharDetail::Power() const {
    return PowerOf(_stat) / (ScreenMode() == Mode::BossEnemyChar ? kBossPowerDivisor : 1);
}

void CharDetail::ShowOwned() {
    const GradeRules rules = RulesOf(_hero);
    charItem->SetHaveCharItem(_hero);

    // One flag drives both objects, so exactly one of them shows. The gold label is filled either
    // way, which means LevelUpGold must also accept the highest level.
    const bool canLevel = _hero.Level < rules.MaxLevel(_hero);
    levelUpBtnObj->SetActive(canLevel);
    levelMaxBtnObj->SetActive(!canLevel);
    levelUpGoldLabel->SetText(ToText(rules.LevelUpGold(_hero.Level)));

    const bool canEnhance = _hero.Enhance < rules.MaxEnhance();
    const UpgradeOffer enhance = rules.Enhance(_hero);
    enhanceBtnObj->SetActive(canEnhance);
    enhanceMaxBtnObj->SetActive(!canEnhance);
    enhancePointSprite->SetActive(enhance.IsAllowed());
    countLabel->SetText(Format("{0}/{1}", _hero.Count, enhance.cost));
    // The casts keep the fraction: 3 of 10 gives 0.3, where whole numbers would give 0. This runs
    // at the highest enhancement too, so the offer needs a cost other than 0 even there.
    countSlider->SetValue(static_cast<float>(_hero.Count) / static_cast<float>(enhance.cost));
    enhanceFaceSprite->SetSprite(PortraitSpriteName(_row));
    enhanceFaceBgSprite->SetSprite(Format("img_frame_bg_0{0}", _row.Grade));
    enhanceStoneSprite->SetSprite(Format("ico_piece_0{0}", _row.Grade));

    useBtnObj->SetActive(ScreenMode() != Mode::BattleChar);
    useBtnLabel->SetTextKey(_isInDeck ? "UIUnit/UNIT_INFO_BTN_Release" : "UIUnit/UNIT_INFO_BTN_Mount");
    // Comes after the SetActive calls, so that the grid is laid out with the final set of buttons.
    buttonGrid->Reposition();
}

void CharDetail::ShowNotOwned() {
    charItem->SetNotHaveCharItem(_hero, false, ScreenMode() == Mode::PvPEnemyChar);
    charItem->notHaveSprite->SetActive(false);
    if (CharInfoManager::instance->IsEnemy()) {
        charItem->lvLabel->SetActive(false);
        charItem->enhanceLabel->SetActive(false);
        // Passing Power() keeps the card in step with `powerLabel`, including the boss divisor.
        charItem->ShowPower(Power());
    }
    for (const Ref<Node>& button : {levelUpBtnObj, levelMaxBtnObj, enhanceBtnObj, enhanceMaxBtnObj, useBtnObj}) {
        button->SetActive(false);
    }
}

void CharDetail::ShowStats() {
    const CommonTable& constants = *CommonTable::instance;
    ReplaceSprite(atkTypeSprite, AtkTypeSpriteName(_row.AtkType));
    atkTextLabel->SetText(Format("{0} {1}", Tr("Stat/Atk"), NameOfKind(_row.BulletRangeType)));
    atkLabel->SetText(NumUtils::NumToString(_stat.Atk));
    hpLabel->SetText(NumUtils::NumToString(_stat.Hp));
    phyDefLabel->SetText(NumUtils::NumToString(_stat.PhyDef));
    magDefLabel->SetText(NumUtils::NumToString(_stat.MagDef));
    criIntervalLabel->SetText(Percent(_stat.CriPercent));
    criDamageLabel->SetText(Percent(_stat.CriDamage));
    evadeLabel->SetText(Percent(_stat.Evade));
    moveSpeedLabel->SetText(
        SpeedWord(SpeedBand(_stat.MoveSpeed, constants.MoveSpeedTypeMin, constants.MoveSpeedTypeMax)));
    // This reads the table row and not `_stat`, so unlike the movement word it does not follow
    // what StatsForMode works out.
    atkSpeedLabel->SetText(SpeedWord(SpeedBand(_row.AtkSpeed, constants.AtkSpeedTypeMin, constants.AtkSpeedTypeMax)));
    atkRangeLabel->SetText(NumUtils::NumToString(_stat.AtkRange));
    powerLabel->SetText(ToText(Power()));

    const GradeRules rules = RulesOf(_hero);
    maxLvLabel->SetText(ToText(rules.MaxLevel(_hero)));
    maxEnhanceLabel->SetText(Format("+{0}", rules.MaxEnhance()));
}

void CharDetail::ShowIdentity() {
    // The placeholders are numbered, so the grade word comes first although it is the second
    // argument. A grade without a word leaves empty brackets.
    nameLabel->SetText(Format("[{1}] {0}", CharDisplayName(_row), GradeWord(_row.Grade)));
    charTypeLabel->SetText(NameOfKind(_row.CharType));
    charTypeSprite->SetSprite(HeroCard::GetCharTypeSpriteName(_row.CharType));
    charTypeBgSprite->SetSprite(Format("img_class_bg_{0}", EnumName(_row.CharType)));
    spSkillSprite->SetSprite(SkillSpriteName(_row));
    skilNameLabel->SetText(SkillTitle(_row));
    skillLabel->SetText(SkillDescription(_row));

    // The exchange sets the flag and returns its old value, so a new talk is drawn on the first
    // call after CloseCharDetail. Later calls, such as a refresh while the screen stays open, keep
    // the same one. 0 means the skill talk and any other number the general talk.
    if (!std::exchange(_isTalk, true)) _talkNum = Random::Range(0, 2);
    talkLabel->SetText(
        Tr((_talkNum == 0 ? "CharSkillTalk/" : "CharGeneralTalk/") + MyStrings::GetAnimCharId(_hero.CharId)));
    backdropSprite->SetSprite(Format("img_frame_bg_0{0}", _row.Grade));
    figure->Show(_row);
}

void CharDetail::CloseCharDetail() {
    _isTalk = false;
    // An effect left active would still be there when the detail is next shown.
    for (const Ref<Node>& effect : {levelEffPivot, enhanceEffPivot, ascentEffPivot}) effect->SetActive(false);
}

// No hero is passed on, so CharSettingManager has to know by itself which one is meant.
void CharDetail::LevelUpChar() {
    CharSettingManager::instance->LevelUpChar();
}

void CharDetail::EnhanceChar() {
    CharSettingManager::instance->EnhanceChar();
}

void CharDetail::UseReleaseChar() {
    CharSettingManager& roster = *CharSettingManager::instance;
    // A hero outside the deck is not placed here: this screen closes and the roster is switched to
    // its use mode. `_isInDeck` dates from the last SetCharDetail.
    if (!_isInDeck) {
        PlayClick();
        CharInfoManager::instance->DestroyMe();
        return roster.SetUseMode(true);
    }
    // A free slot may hold either an empty string or MyStrings::Blank, and neither counts as a
    // member.
    const auto isMember = [](const std::string& slot) { return !slot.empty() && slot != MyStrings::Blank; };
    // The last member cannot be released: with one filled slot the player gets a message and the
    // screen stays open, with two the release goes ahead.
    if (std::ranges::count_if(GameData::instance->userInfo.Team1, isMember) <= 1) {
        PlayRefusal();
        return PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, Tr("UIUnit/UNIT_INFO_DESC_TeamCount"));
    }
    // The id comes from `_hero`, so the release is done before the screen is closed.
    roster.ReleaseChar(_hero.objectId);
    CharInfoManager::instance->DestroyMe();
}

void CharDetail::OnCharGetInfoButtonClick() {
    PlayClick();
    PopupManager::instance->ShowPopupCharGetInfo(_row);
}

// Changes no numbers: the new level shows once SetCharDetail has run again.
void CharDetail::ShowLevelEff() {
    ReplayEffect(*levelEffPivot);
    MyUtils::ButtonScale(charItem->lvLabel->NodeRef(), kPulseTime, kPulseSize);
    figure->Cheer();
}

void CharDetail::ShowEnhanceEff() {
    ReplayEffect(*enhanceEffPivot);
    enhanceSpriteAnimation->Restart();
    MyUtils::ButtonScale(charItem->enhanceLabel->NodeRef(), kPulseTime, kPulseSize);
    figure->Cheer();
}

void CharDetail::ShowAscentEff() {
    ReplayEffect(*ascentEffPivot);
    figure->Cheer();
}

}  // namespace velmora
