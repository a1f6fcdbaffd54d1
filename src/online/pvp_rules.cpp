#include "online/pvp_rules.h"

#include <cmath>

#include "core/list_helper.h"
#include "core/texts.h"
#include "engine/text/format.h"
#include "heroes/hero_records.h"
#include "online/my_auth_manager.h"
#include "online/my_server_db.h"
#include "online/profile_check.h"
#include "player/common_data.h"
#include "player/game_data.h"

namespace velmora {
namespace {

constexpr int kHighestPeerLevel = 9999;
constexpr std::size_t kLongestName = 40;

// Stats tell the two sides apart by id, and the profile's id is not always the one that is sent.
bool IsOwnId(const std::string& id) {
    return id == MyAuthManager::Instance()->Id() || id == GameData::instance->userInfo.UserId;
}

/// The form in the hero's id, which has been checked, stands over the flag: one that disagreed would make an
/// evolved hero evolve again wherever it is shown evolved.
void KeepWithinRules(PvPUserInfo& profile) {
    for (GD_Char& hero : profile.charList) {
        hero.IsEvolve = hero.CharId != hero.objectId;
        hero.Level = std::clamp(hero.Level, 1, kHighestPeerLevel);
        hero.Enhance = std::clamp(hero.Enhance, 0, kHighestPeerLevel);
        hero.Transcend = std::clamp(hero.Transcend, 0, RulesOf(hero).MaxTranscend());
    }
    for (auto* list : {&profile.labBattleBuffs, &profile.labLegendBuffs, &profile.labCampBuffs}) {
        for (LabUserBuffInfo& research : *list) research.BuffLv = std::clamp(research.BuffLv, 0, kHighestPeerLevel);
    }
}

}  // namespace

std::optional<PvPUserInfo> AcceptOpponent(const ServerUserInfo_DB& record) {
    if (!ProfileCheck().IsPlayable(record) || IsOwnId(record.platformUserId)) return std::nullopt;
    std::optional<PvPUserInfo> profile = MyServerDB::ConvertPvPUserInfoFromDB(record);
    if (profile) KeepWithinRules(*profile);
    return profile;
}

std::string DisplayName(std::string_view userName) {
    std::string shown;
    std::size_t letters = 0;
    for (const unsigned char byte : userName) {
        const bool beginsLetter = (byte & 0xC0) != 0x80;
        if (beginsLetter && ++letters > kLongestName) break;
        shown += byte < ' ' ? ' ' : static_cast<char>(byte);
    }
    return shown;
}

std::optional<PvPCapsuleInfo> DrawPvPCapsule(const PvPChannelInfo& channel, bool isStrongerTeam) {
    enum Kind { kGold, kGems };
    constexpr std::array kChests{RewardType::NormalCharChest, RewardType::RareCharChest, RewardType::EpicCharChest,
                                 RewardType::LegendCharChest};

    const int kind = CommonData::GetRandomGrade(channel.CapsuleRewardOpenRate, 0);
    if (kind == kGold) {
        const int gold = isStrongerTeam
                             ? Random::Range(channel.MinPowerHighCapsuleGetGlod, channel.MaxPowerHighCapsuleGetGlod)
                             : Random::Range(channel.MinPowerLowCapsuleGetGlod, channel.MaxPowerLowCapsuleGetGlod);
        return PvPCapsuleInfo{RewardType::Gold, gold, channel.CapsuleType};
    }
    if (kind == kGems) {
        const int gems = isStrongerTeam
                             ? Random::Range(channel.MinPowerHighCapsuleGetCash, channel.MaxPowerHighCapsuleGetCash)
                             : Random::Range(channel.MinPowerLowCapsuleGetCash, channel.MaxPowerLowCapsuleGetCash);
        return PvPCapsuleInfo{RewardType::Cash, gems, channel.CapsuleType};
    }
    const int grade = CommonData::GetRandomGrade(
        isStrongerTeam ? channel.PowerHighCapsuleGetChest : channel.PowerLowCapsuleGetChest, 0);
    if (grade >= std::ssize(kChests)) return std::nullopt;
    return PvPCapsuleInfo{kChests[grade], 1, channel.CapsuleType};
}

double FirstDetailValue(const LabUserBuffInfo& research) {
    const LabBuffDetailsInfo& detail = research.LabBuff.LabBuffDetailsInfoList.at(0);
    return detail.InitBuffValue + detail.IncBuffValue * (research.BuffLv - 1.0);
}

std::string CheckPvPValueType(BuffType type) {
    using enum BuffType;
    constexpr std::array kSeconds{Fear, Invincible, CampCoolTime, MeteoDecrease, InvincibleDecrease, FearDecrease};
    constexpr std::array kPlain{SplashDamage, CampAtk,   CampDamageRange, MpDecrease, PopulationUp,
                                MpMaxUp,      MpSpeedUp, BattleGoldUp,    CampHp};
    if (ListHelper::Contains(kSeconds, type)) return Tr("UILabBuff/LABBUFF_LBL_Seconds");
    return ListHelper::Contains(kPlain, type) ? "" : "%";
}

std::string ResearchValueText(const LabUserBuffInfo& research) {
    constexpr float kLeastFraction = 0.0001f;
    const LabBuffDetailsInfo& detail = research.LabBuff.LabBuffDetailsInfoList.at(0);
    const float value = static_cast<float>(detail.InitBuffValue) +
                        static_cast<float>(detail.IncBuffValue) * (static_cast<float>(research.BuffLv) - 1);
    return ToText(value, std::fmod(value, 1.0f) >= kLeastFraction ? "f2" : "") + CheckPvPValueType(detail.BuffType);
}

}  // namespace velmora
