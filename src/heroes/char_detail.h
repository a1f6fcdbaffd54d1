// The hero screen's details: the figure with its name and a line of talk, the stats as the screen's mode computes
// them, the skill, and for the player's own heroes the buttons that level, enhance and place them.
#pragma once

#include "battle/units/char_stat.h"
#include "engine/scene/instance.h"
#include "player/gd_char.h"
#include "tables/rows/char_info.h"

namespace velmora {

class CharItem;
class Grid;
class HeroFigure;
class Image;
class Label;
class ProgressBar;
class SpriteAnimation;

class CharDetail : public SingleInstance<CharDetail> {
public:
    void SetCharDetail(const GD_Char& hero);
    /// Ends the effects. The next hero shown draws its kind of talk anew.
    void CloseCharDetail();

    const GD_Char& GD_Char_r() const { return _hero; }
    const CharInfo& CharInfo_r() const { return _row; }
    const CharStat& CharStat_r() const { return _stat; }

    void LevelUpChar();
    void EnhanceChar();
    /// Takes a team member out, or lets the player choose a slot for any other hero.
    void UseReleaseChar();
    void OnCharGetInfoButtonClick();

    void ShowLevelEff();
    void ShowEnhanceEff();
    /// For evolving and transcending.
    void ShowAscentEff();

private:
    CharStat StatsForMode() const;
    void ShowOwned();
    void ShowNotOwned();
    void ShowIdentity();
    void ShowStats();
    int Power() const;

    Ref<CharItem> charItem;
    Ref<HeroFigure> figure;
    Ref<Label> nameLabel, talkLabel, skillLabel, skilNameLabel, charTypeLabel, powerLabel, maxLvLabel, maxEnhanceLabel;
    Ref<Label> atkTextLabel, atkLabel, hpLabel, phyDefLabel, magDefLabel, criIntervalLabel, criDamageLabel, evadeLabel,
        moveSpeedLabel, atkSpeedLabel, atkRangeLabel;
    Ref<Image> backdropSprite, atkTypeSprite, charTypeSprite, charTypeBgSprite, spSkillSprite;
    Ref<Node> charSubInfoObj, getInfoButtonObj;

    Ref<Grid> buttonGrid;
    Ref<Node> levelUpBtnObj, levelMaxBtnObj, enhanceBtnObj, enhanceMaxBtnObj, useBtnObj, enhancePointSprite;
    Ref<Label> levelUpGoldLabel, countLabel, useBtnLabel;
    Ref<ProgressBar> countSlider;
    Ref<Image> enhanceFaceSprite, enhanceFaceBgSprite, enhanceStoneSprite;
    Ref<Node> levelEffPivot, enhanceEffPivot, ascentEffPivot;
    Ref<SpriteAnimation> enhanceSpriteAnimation;

    GD_Char _hero;
    CharInfo _row;
    CharStat _stat;
    bool _isInDeck = false;
    bool _isTalk = false;
    int _talkNum = 0;
};

}  // namespace velmora
