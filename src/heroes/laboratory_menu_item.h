// A card of the laboratory, for puzzle, battle, spell or camp research. A spell's stays locked until its stage.
#pragma once

#include "heroes/research_card.h"

namespace velmora {

class LaboratoryMenuItem : public ResearchCard {
public:
    void SetLaboratoryMenuItem(const LabBuffInfo& row);

private:
    void UpdateLevelUpValue() override;
    void SetBuffTribe(TargetType target);
    void ShowSpell();

    Ref<Image> iconSprite, spellEffSprite, tribeSprite, tribeBgSprite;
    Ref<Node> lockObj;
    Ref<Label> lockLabel;
};

}  // namespace velmora
