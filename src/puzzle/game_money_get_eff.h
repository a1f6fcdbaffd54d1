// The money that a battle earns. Each reward waits its turn, is thrown from where it was won as a handful of pieces,
// and reaches the profile piece by piece after they have landed. Once the battle is over, gold is credited at once.
#pragma once

#include <deque>

#include "engine/scene/instance.h"

namespace velmora {

struct SpawnedCoinInfo;

enum class GameMoneyEffType { BattleGold, BattleCash, QuestGold, BattleOrb };

struct GameMoneyEffParams {
    GameMoneyEffType type = GameMoneyEffType::BattleGold;
    Vec3 spawnPos{0};
    int coinCount = 0;
    double coinValue = 0;
};

class GameMoneyGetEff : public SingleInstance<GameMoneyGetEff> {
public:
    void ShowGold(Vec3 spawnPos, int coinCount, double coinValue);

    /// Nothing calls these three.
    void ShowCash(Vec3 spawnPos, int coinCount, double coinValue);
    void ShowOrb(Vec3 spawnPos, int coinCount, double coinValue);
    void ShowGoldForQuest(double coinValue);

private:
    void OnStart() override;
    Routine ServeQueue();
    void Serve(const GameMoneyEffParams& reward);
    void ThrowGold(const GameMoneyEffParams& reward);
    void ThrowCash(const GameMoneyEffParams& reward);
    Routine CollectGold(SpawnedCoinInfo coin);
    Routine CollectCash(SpawnedCoinInfo gem);

    std::deque<GameMoneyEffParams> _queue;
    float goldLobHeight = 10, goldLobTime = 0.7f;
    float cashLobHeight = 7, cashLobTime = 0.5f;
};

}  // namespace velmora
