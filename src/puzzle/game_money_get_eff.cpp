/*
 * Queues rewards, throws them as pooled pieces and credits each piece after it lands. The Show
 * methods only add to the queue, and ServeQueue takes one reward per slow tick once the battle and
 * its pool are ready. Serve picks the throw or a direct credit, and Lob's last tween starts the
 * routine that collects the piece. Each piece carries its own value, so the sum doesn't depend on
 * the order of landing.
 */
#include "puzzle/game_money_get_eff.h"

#include <algorithm>
#include <array>

#include "battle/flow/battle_manager.h"
#include "battle/flow/spawned_coin_info.h"
#include "battle/units/pool_battle.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "puzzle/game_money_info.h"
#include "puzzle/small_effects_unused.h"

namespace velmora {
namespace {

constexpr float kDeepestLanding = -2;
constexpr float kCoinSpread = 15;
constexpr float kCoinRoll = 2;
constexpr float kCoinRollSeconds = 1;
// One offset for each gem, so the size of this list also limits how many are thrown.
constexpr std::array kGemOffsets{-1.4f, 2.1f, -3.5f, 3.2f};
/// The tables drop up to ten coins at once. Beyond this many, fewer coins carry the same gold.
constexpr int kMostCoins = 30;
constexpr float kGemSpread = 0.5f;

/// Throws the piece up and lets it fall; it flies sideways while it rises. Gives the fall.
Tween Lob(Ref<Node> piece, float sideways, float height, float halfTime) {
    // The start is read before the tweens move the piece. With a height of 10 and a half time of
    // 0.35, it rises 10 in 0.35 seconds, then drops in another 0.35 to between 0 and 2 below its
    // start.
    const Vec3 from = piece->LocalPosition();
    Tween::MoveLocalX(piece, from.x + sideways, halfTime);
    Tween::MoveLocalY(piece, from.y + height, halfTime).With(Ease::OutQuad);
    const float landing = from.y + Random::Range(kDeepestLanding, 0.0f);
    return Tween::MoveLocalY(piece, landing, halfTime).After(halfTime).With(Ease::InCubic);
}

float HalfOf(float lobTime) {
    return BattleManager::instance->GetTimeWithBattleSpeedLimit2x(lobTime) / 2;
}

Seconds RestOnGround() {
    // Gives 0.8 to 1.1 seconds, so pieces that land together don't vanish together.
    return Seconds(0.9f + Random::Range(-0.1f, 0.2f));
}

void Return(Ref<Node> piece) {
    // Callers arrive here after a wait, during which the piece or the pool may have gone.
    if (!piece || !Pool_Battle::instance) return;
    // A coin collected right after the battle's end can still be rolling, so its tweens are
    // stopped before the pool gets it back.
    Tween::CancelOn(piece);
    Pool_Battle::Get().Despawn(piece);
}

}  // namespace

VELMORA_COMPONENT(GameMoneyGetEff, goldLobHeight, goldLobTime, cashLobHeight, cashLobTime);

void GameMoneyGetEff::ShowGold(Vec3 spawnPos, int coinCount, double coinValue) {
    _queue.push_back({GameMoneyEffType::BattleGold, spawnPos, coinCount, coinValue});
}

void GameMoneyGetEff::ShowCash(Vec3 spawnPos, int coinCount, double coinValue) {
    _queue.push_back({GameMoneyEffType::BattleCash, spawnPos, coinCount, coinValue});
}

void GameMoneyGetEff::ShowOrb(Vec3 spawnPos, int coinCount, double coinValue) {
    _queue.push_back({GameMoneyEffType::BattleOrb, spawnPos, coinCount, coinValue});
}

void GameMoneyGetEff::ShowGoldForQuest(double coinValue) {
    _queue.push_back({GameMoneyEffType::QuestGold, Vec3(0), 1, coinValue});
}

void GameMoneyGetEff::OnStart() {
    Scheduler::Run(ServeQueue());
}

Routine GameMoneyGetEff::ServeQueue() {
    co_await Until([] { return BattleManager::instance && BattleManager::instance->isReady && Pool_Battle::instance; });
    while (true) {
        co_await SlowTick();
        if (_queue.empty()) continue;
        // This is a copy, because pop_front destroys the entry in the queue.
        const GameMoneyEffParams reward = _queue.front();
        _queue.pop_front();
        Serve(reward);
    }
}

void GameMoneyGetEff::Serve(const GameMoneyEffParams& reward) {
    GameMoneyInfo& money = *GameMoneyInfo::instance;
    switch (reward.type) {
        case GameMoneyEffType::BattleGold:
            // The state counts at the time of serving, not of queueing. Gold that was still
            // waiting when the battle ended is therefore paid in one sum: 5 coins of 20 give 100.
            if (!BattleManager::instance->IsBattleDone) return ThrowGold(reward);
            return money.IncreaseGold(reward.coinValue * reward.coinCount);
        case GameMoneyEffType::BattleCash: return ThrowCash(reward);
        case GameMoneyEffType::QuestGold: return money.IncreaseGold(reward.coinValue);
        case GameMoneyEffType::BattleOrb: ThrowGold(reward); return money.IncreaseOrb(ToInt(reward.coinValue));
    }
}

void GameMoneyGetEff::ThrowGold(const GameMoneyEffParams& reward) {
    const bool isOrb = reward.type == GameMoneyEffType::BattleOrb;
    const float halfTime = HalfOf(goldLobTime);
    const int thrown = std::min(reward.coinCount, kMostCoins);
    // Fewer coins pay together the whole gold that all would have paid.
    const int64_t gold = int64_t{ToInt(reward.coinValue)} * reward.coinCount;
    // Forty coins worth 5 make 200 gold on 30 coins: 200 / 30 is 6 with 20 left over, so the first
    // 20 coins carry 7 and the other 10 carry 6. With no coins the loop below doesn't run, so
    // nothing is divided by zero.
    const auto valueOf = [&](int coin) {
        if (thrown == reward.coinCount) return reward.coinValue;
        return static_cast<double>(gold / thrown + (coin < gold % thrown ? 1 : 0));
    };
    for (int count = 0; count < thrown; ++count) {
        const Ref<Node> piece = Pool_Battle::Get().SpawnAt(isOrb ? "Orb" : "Coin", reward.spawnPos);
        const float sideways = Random::Range(-kCoinSpread, kCoinSpread);
        // The coin rolls 2 further the way it flew: thrown 6 to the right, it rests 8 from its
        // start. The position has to be read before Lob begins to move the piece.
        const float restX = piece->LocalPosition().x + sideways + (sideways > 0 ? kCoinRoll : -kCoinRoll);
        const SpawnedCoinInfo coin{piece, valueOf(count)};
        // Lob gives the fall, so this runs on landing. The component may be gone by then, hence
        // the check.
        Lob(piece, sideways, goldLobHeight, halfTime).OnComplete([self = Ref(this), coin] {
            if (self) Scheduler::Run(self->CollectGold(coin));
        });
        // The roll waits until Lob's sideways flight is over, so the two tweens don't pull at x
        // together.
        Tween::MoveLocalX(piece, restX, kCoinRollSeconds).After(halfTime);
        if (isOrb) piece->Get<OrbRotation>()->OrbRotate(/*isLeft=*/sideways <= 0);
    }
}

void GameMoneyGetEff::ThrowCash(const GameMoneyEffParams& reward) {
    // The size of the offset list bounds the loop and keeps the index below in range.
    for (int count = 0; count < std::min<int>(reward.coinCount, kGemOffsets.size()); ++count) {
        const SpawnedCoinInfo gem{Pool_Battle::Get().SpawnAt("Cash", reward.spawnPos), reward.coinValue};
        const float sideways = kGemOffsets[count] + Random::Range(-kGemSpread, kGemSpread);
        Lob(gem.spawnedTr, sideways, cashLobHeight, HalfOf(cashLobTime)).OnComplete([self = Ref(this), gem] {
            if (self) Scheduler::Run(self->CollectCash(gem));
        });
    }
}

Routine GameMoneyGetEff::CollectGold(SpawnedCoinInfo coin) {
    // Checked on landing, so coins still in the air when the battle ends are credited a frame
    // after they touch down, without the rest.
    if (BattleManager::instance->IsBattleDone) {
        co_await NextFrame();
    } else {
        co_await RestOnGround();
    }
    GameMoneyInfo::instance->IncreaseGold(coin.coinValue);
    Return(coin.spawnedTr);
}

Routine GameMoneyGetEff::CollectCash(SpawnedCoinInfo gem) {
    co_await RestOnGround();
    PlayReward();
    GameMoneyInfo::instance->IncreaseCash(ToInt(gem.coinValue));
    Return(gem.spawnedTr);
}

}  // namespace velmora
