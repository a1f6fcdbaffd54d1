// A list of every fielded unit of one hero, each with the button that forces its skill. No screen opens it.
#pragma once

#include "puzzle/unit_panels.h"

namespace velmora {

class Grid;
struct GD_Char;

class SameCharItem : public Component {
public:
    void Init(Ref<CharBase> fighter);
    void UseCharSkill() { _fighter.ForceSkill(); }
    const FieldedFighter& Fighter() const { return _fighter; }

private:
    void OnUpdate() override;

    Ref<Image> CharSprite, BgSprite;
    Ref<Label> NeedSPLabel;
    FieldedFighter _fighter;
};

class SameCharViewer : public SingleInstance<SameCharViewer> {
public:
    std::string CurrentViewSameChar;

    /// Stays hidden when the hero has no unit on the field.
    void InitSameCharViewer(const GD_Char& hero);

private:
    Routine KeepSorted();

    Ref<Grid> SameCharVIewrGrid;
};

}  // namespace velmora
