// What a free player picks up in the lobby between battles. It watches no video and pays no money.
#pragma once

namespace velmora::campaign {

/// The daily reward, and the daily shop's free offer and its gold offers for the front deck's heroes.
void CollectDailies();
/// The gift, the missions, the achievements and the star rewards.
void CollectRewards();
/// Every chest that is held, and as many as the gems buy beyond `gemsToKeep`.
void OpenChests(int gemsToKeep);

}  // namespace velmora::campaign
