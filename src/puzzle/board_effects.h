// What a match looks like: each block bursts and sends a trail to the counter that it feeds, or out over the field, and
// a cascade shows its combo. All are copies from the pool "UI" that live below this node and return by themselves.
#pragma once

#include "engine/scene/component.h"
#include "puzzle/block_grid.h"

namespace velmora {

class Image;
class Label;
class Particles;

class BoardEffects : public Component {
public:
    /// The trails of a pumping block pop their counter's icon when they arrive.
    void ShowMatch(Vec3 position, PuzzlePointType kind, Cell cell, bool isPumping);
    void ShowCombo(int count);
    /// Stops and returns everything that still shows.
    void Clear();

private:
    void SpawnTrailRenderer(Vec3 position, PuzzlePointType kind, Cell cell, bool isPumping);
    Vec3 GetTrailTargetPos(PuzzlePointType kind) const;
    void Arrive(Ref<Node> trail, PuzzlePointType kind, bool isPumping);
    void Strike(Ref<Node> trail);
    void Extinguish(Ref<Node> trail, PuzzlePointType kind);

    Ref<Node> mpPointPivotTr, apPointPivotTr, spPointPivotTr, combosObj;
    /// Damage trails gather at the first, and then spread over the others in turn.
    Ref<Node> atkPivot;
    std::vector<Ref<Node>> atkPivots;
    size_t _atkPivotNum = 0;
};

/// The burst of a matched block.
class MatchEffect : public Component {
public:
    void UpdateSprite(PuzzlePointType type);

private:
    Ref<Image> EffectSprite;
    Ref<Particles> _shards;
};

/// The sparks where a trail ends.
class PuzzleTrailHit : public Component {
public:
    void Init(PuzzlePointType type);

private:
    Ref<Particles> _ps;
};

class ComboLabel : public Component {
public:
    void SetComboLabel(const std::string& text);

private:
    Ref<Label> currrComboLabel;
};

}  // namespace velmora
