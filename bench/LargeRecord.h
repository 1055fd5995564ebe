/*
 * Fills a record the caller owns with fixed, index-derived content, so that runs of different
 * benchmarks measure the same data. The base fill and the new-game setup come first, and the large
 * values are then set or appended on top of them.
 */
#pragma once
// The large player record the save benchmarks write and read.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/io/Json.h"
#include "state/record/PlayerData.h"
#include "state/record/PlayerDataLoader.h"

namespace delve::bench {

// A constant instead of the clock, so the times in the record are the same in every run.
inline constexpr std::int64_t kNow = 638'000'000'000'000'000;

// A player deep into the game: many heroes, gears, goals, ads and bundles, a display name that
// needs escaping and a tournament run.
inline void FillLarge(PlayerData& data) {
    PlayerDataLoader::Instance().FillBaseData(io::Json::Object(), data);
    data.SetupNewData(kNow);
    data.DisplayName.SetValue("Miner \"Max\" of the deep");
    data.Coins.SetValue(BigDouble::create(1.2345678901234, 187));
    data.LifetimeCoins.SetValue(BigDouble::create(9.87654321, 190));
    // The first entry is at kNow and each later one lies 1'000'000'000 further back; placements
    // cycle through 1 to 10.
    for (int i = 0; i < 300; ++i) {
        data.AdsWatched.Add(
            AdHistory(kNow - i * 1'000'000'000LL, static_cast<AdPlacement>(1 + i % 10)));
    }
    for (int i = 0; i < 40; ++i)
        data.PurchasedIAPBundleIDs.Add("com.example.bundle." + std::to_string(i));
    for (int i = 0; i < 5; ++i) {
        auto skill = std::make_shared<SkillState>();
        skill->LifetimeUsed.SetValue(1000 + i);
        data.SkillStates.push_back(skill);
    }
    for (int i = 0; i < 200; ++i) {
        auto hero = std::make_shared<HeroState>();
        hero->Level.SetValue(1000 + i);
        hero->LifetimeLevel.SetValue(5000 + i);
        hero->Berries.SetValue(i * 3);
        data.HeroStates.push_back(hero);
    }
    for (int i = 0; i < 120; ++i) {
        auto gear = std::make_shared<GearState>();
        gear->Level.SetValue(i % 50);
        data.GearStates.push_back(gear);
    }
    // The two star counts cycle at different lengths: goal 4 holds 4 completed and 0 claimed, and
    // the pairs repeat from goal 20.
    for (int i = 0; i < 400; ++i) {
        auto goal = std::make_shared<PlayerGoalState>("goal_" + std::to_string(i));
        goal->CompletedStars.SetValue(i % 5);
        goal->ClaimedStars.SetValue(i % 4);
        data.PlayerGoalStates.push_back(goal);
        data.PlayerGoalsSeen.Add("goal_" + std::to_string(i));
    }
    // `run` is a copy, so the edits reach the record only through SetValue. Index 3 holds 111; the
    // product fits 16 bits up to index 885.
    auto run = data.TournamentRun.Value();
    for (std::size_t i = 0; i < run.size(); ++i) run[i] = static_cast<std::int16_t>(i * 37);
    data.TournamentRun.SetValue(run);
}

}  // namespace delve::bench
