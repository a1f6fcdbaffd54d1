// The minimap's contents: an icon for each fighter, the flash where a blow landed, and both sides' populations.
#pragma once

#include <map>

#include "battle/flow/view_rules.h"
#include "engine/scene/instance.h"

namespace velmora {

class CharBase;
class Label;
class Widget;

class MiniMapManager : public SingleInstance<MiniMapManager> {
public:
    /// The number for the next fighter that joins a side. Icons are kept by it.
    int currStageUniqueNum = 1;
    /// A finger is down on the strip.
    bool IsMiniMapMove = false;
    Ref<Node> clashEnemyEffObj;

    /// Also shows the camera's marker.
    void InitMiniMap();
    /// Hides the flash and the camera's marker.
    void ResetForBattle();
    void CalcMiniMapFactor();
    const MiniMapScale& Scale() const { return _scale; }

    void AddCharToMiniMap(Ref<CharBase> charBase);
    void RemoveCharToMiniMap(Ref<CharBase> charBase);
    void DestroyAllMiniMapChar();
    /// Does nothing while the flash still shows.
    void ShowClashEnemyEff(Ref<CharBase> charBase);

    /// The player's cap, which is only shown.
    int TotalPopulation() const;
    /// Writes "population/cap".
    void ShowUserPopulation(int population);

private:
    void OnStart() override;
    Routine Refresh();
    void MoveIcon(Ref<CharBase> fighter);

    Ref<Label> UserUnitCnt, EnemyUnitCnt, EnemyUnitMaxCnt;
    Ref<Node> miniMapCharGrid, miniCamObj;
    Ref<Widget> miniMapBgSprite;
    std::map<int, Ref<Node>> _icons;
    MiniMapScale _scale;
    bool _isStartShowMiniMap = false;
};

}  // namespace velmora
