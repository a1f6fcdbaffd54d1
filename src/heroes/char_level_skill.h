// The hero screen's third tab: the active skill, and then the buffs that the hero gains at fixed levels.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class CharItem;
class Image;
class Label;
class PooledList;
struct GD_Char;

class CharActSkillItem : public Component {
public:
    void SetCharActSkillItem(const GD_Char& hero);

private:
    Ref<Label> actSkillLabel;
    Ref<CharItem> charA;
};

class CharLevelSkillItem : public Component {
public:
    /// The first level skill is number 1.
    void SetCharLevelSkillItem(int number, const GD_Char& hero);

private:
    Ref<Label> nameLabel, levelSkillLabel, needLabel;
    Ref<Image> levelSkillSprite, checkSprite;
};

class CharLevelSkill : public SingleInstance<CharLevelSkill> {
public:
    void ShowCharLevelSkill(const GD_Char& hero);
    void DestroyCharLevelSkill();

private:
    Ref<PooledList> rows;
    Ref<Node> emblemObj;
    Ref<Image> emblemSprite;
    Ref<Label> emblemLabel;
};

}  // namespace velmora
