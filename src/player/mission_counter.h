// Where the profile counts each kind of daily mission.
#pragma once

#include "player/gd_user_info.h"
#include "tables/rows/daily_info.h"

namespace velmora {

/// The counter of a mission whose reward was taken today.
inline constexpr int kMissionCollected = -1;

/// Null for a type that has no counter.
constexpr int CurrentDailyMission::* MissionCounter(MissionType type) {
    switch (type) {
        case MissionType::AllClear: return &CurrentDailyMission::AllClear;
        case MissionType::StageClear: return &CurrentDailyMission::StageClear;
        case MissionType::CharLvUp: return &CurrentDailyMission::CharLvUp;
        case MissionType::CharEnhance: return &CurrentDailyMission::CharEnhance;
        case MissionType::ChestOpen: return &CurrentDailyMission::ChestOpen;
        case MissionType::MasteryLvUp: return &CurrentDailyMission::MasteryLvUp;
        case MissionType::CampUpgrade: return &CurrentDailyMission::CampUpgrade;
        case MissionType::LabBuffUpgrade: return &CurrentDailyMission::LabBuffUpgrade;
        default: return nullptr;
    }
}

}  // namespace velmora
