// Touching a hero on the field opens a panel with its skill, and a button that spends action points to use it at once.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class CharBase;
class Image;
class Label;

/// A fighter, for as long as it is on the field. Its object is pooled, and may come back as somebody else.
class FieldedFighter {
public:
    static constexpr int kNeedAp = 50;

    FieldedFighter() = default;
    explicit FieldedFighter(Ref<CharBase> fighter);

    /// Empty once it has left.
    Ref<CharBase> Get() const;
    bool CanForceSkill() const;
    /// The action points are spent only if the fighter obeys.
    void ForceSkill() const;

private:
    Ref<CharBase> _fighter;
    int _stageUniqueNum = -1;
};

class CharSkillInfoViewer : public SingleInstance<CharSkillInfoViewer> {
public:
    bool isShow() const { return GetNode().ActiveSelf(); }
    /// Shows the panel for that fighter.
    void SetCharSkillInfoViewer(Ref<CharBase> charBase);
    void Hide();
    void UseCharSkill();

private:
    void OnUpdate() override;

    Ref<Image> faceSprite, faceBgSprite, gradeSprite, skillBtnBgSprite;
    Ref<Label> charNameLabel, skillDescLabel, atkValueLabel, hpValueLabel, needAPLabel;
    FieldedFighter _fighter;
};

/// Turns touches on the field into the opening and closing of the panels.
class UnitPanels : public Component {
public:
    void RayCastSelectBattleChar();
    void Hide();

private:
    Ref<Node> _sameCharViewerObj;
    /// The latest touch came down on the field, not on a control.
    bool _isTouchOnField = false;
};

}  // namespace velmora
