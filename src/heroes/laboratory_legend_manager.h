// The roster screen's second tab: one research for each legend hero, which only that hero's owner can raise.
#pragma once

#include "heroes/research_card.h"

namespace velmora {

class CharMiniItem;
class PooledList;

class LaboratoryLegendMenuItem : public ResearchCard {
public:
    void SetLaboratoryLegendMenuItem(const LabBuffInfo& row);
    /// Whether the player owns the legend hero.
    bool IsGetAll() const { return _isGetAll; }

    void LabBuffLevelUp() override;
    void SetUpgradeButton() override;

private:
    void UpdateLevelUpValue() override;
    const char* DisabledButtonSprite() const override { return _isGetAll ? "btn_05_d" : "btn_04_d"; }
    void ShowCollection();
    void ShowLook();

    Ref<CharMiniItem> legendCharItem;
    Ref<Label> legendNameLabel;
    Ref<Image> bgSprite, decoSprite, levelBgSprite, valueBgSprite, coverSprite;
    /// The heroes of the row's LegendGetList. The strip is filled but not shown.
    std::vector<Ref<CharMiniItem>> collectionItems;
    std::vector<Ref<Node>> collectionCovers;
    bool _isGetAll = false;
};

class LaboratoryLegendManager : public Component {
public:
    /// The research of owned heroes comes first.
    void InitLaboratoryLegend();
    void RemoveLaboratoryLengend();

private:
    Ref<PooledList> rows;
};

}  // namespace velmora
