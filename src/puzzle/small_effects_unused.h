// Small effects that no screen of the game reaches.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "puzzle/block_grid.h"

namespace velmora {

class Drawable;
class Label;

/// Turns an orb once, the way it rolls.
class OrbRotation : public Component {
public:
    void OrbRotate(bool isLeft);
    Routine DirectionCheck(bool isLeft);
};

class LvUpEff : public Component {
public:
    void ShowEff();
};

/// Gives a drawable its place in the drawing order when it starts.
class ChangeSortingOrder : public Component {
public:
    Ref<Drawable> renderer;
    int sortingOrder = 0;

private:
    void OnStart() override;
};

/// The same, but only in the frame in which its scene loads; then it retires.
class LV0_RQChanger : public Component {
    void OnLoad() override { _loadedAt = Time::Now(); }
    void OnUpdate() override;

    Ref<Drawable> _meshRender;
    int _renderQueue = 0;
    double _loadedAt = 0;
};

/// A pooled text that rises and returns to the pool "UI".
class GoldGetEff : public Component {
public:
    void SetText(const std::string& text);

protected:
    Ref<Label> _titleLabel;
    float moveYOffset = 0;
    float duration = 1;

private:
    void OnEnable() override { GetNode().SetLocalPosition(Vec3(0)); }
};

/// A rising number in the colour of a block kind.
class PointGetEff : public GoldGetEff {
public:
    PointGetEff() { duration = 0.6f; }
    void SetText(PuzzlePointType type, int value);
};

/// A stack of numbers that rise and fade. One that follows another of its sign closely is added to it.
class MoneyPopupTextList : public Component {
public:
    void Add(double value, Color color, float stay);

private:
    struct Entry {
        Ref<Label> label;
        double value = 0;
        double createdAt = 0;
        float stay = 0;
    };

    void OnUpdate() override;
    Ref<Label> TakeLabel();

    float mergeTime = 1;
    float lineSpaceRate = 1;
    float fontSize = 20;
    std::vector<Entry> _entries;
};

/// For previewing effects: fires the current one while a finger is down. Typing X or Z steps through the list.
class SkillNext : public Component {
    void OnUpdate() override;

    std::vector<Template> effects;
    Ref<Node> firePoint;
    int _current = 0;
    double _nextShotAt = 0;
};

/// A previewed projectile. It flies to the right until it reaches its target.
class SkillSetting : public Component {
public:
    /// Shots a second.
    float fireRate = 1;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Leave(const Template& effect) const;

    float speed = 0;
    Template muzzlePrefab, hitPrefab;
    std::string targetTag;
};

}  // namespace velmora
