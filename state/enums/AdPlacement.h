#pragma once
// The places in the game where a rewarded ad is offered. The last five carry the names of the
// skills, which match them by name.

#include "core/config/EnumNames.h"

namespace delve {

enum class AdPlacement : int {
    None = 0,
    DailyDouble = 1,
    HammerTime = 2,
    KeyChest = 3,
    Drill = 4,
    LevelSkip = 5,
    AutoMine = 6,
    TeamBoost = 7,
    TapBoost = 8,
    Goldfinger = 9,
    TNT = 10,
};

template <>
struct EnumNames<AdPlacement> {
    static constexpr EnumMember<AdPlacement> kMembers[] = {
        {AdPlacement::None, "None"},
        {AdPlacement::DailyDouble, "DailyDouble"},
        {AdPlacement::HammerTime, "HammerTime"},
        {AdPlacement::KeyChest, "KeyChest"},
        {AdPlacement::Drill, "Drill"},
        {AdPlacement::LevelSkip, "LevelSkip"},
        {AdPlacement::AutoMine, "AutoMine"},
        {AdPlacement::TeamBoost, "TeamBoost"},
        {AdPlacement::TapBoost, "TapBoost"},
        {AdPlacement::Goldfinger, "Goldfinger"},
        {AdPlacement::TNT, "TNT"},
    };
};

}  // namespace delve
