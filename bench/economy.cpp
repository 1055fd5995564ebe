// The economy's hot paths over the shipped tables: one level change of the main hero reaching
// every combined bonus (the perk streams of all kinds, then the 25 combinations), and a frame in
// which area damage breaks a thousand gold blocks (a thousand coin gains, one flush).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "core/lifetimes/SingletonManager.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroStateFactory.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/perks/PerkMilestoneRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/Engine.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"

namespace {

using namespace delve;

std::filesystem::path ConfigFolder() {
    if (const char* folder = std::getenv("DELVE_CONFIG_DIR")) return folder;
    return std::filesystem::path(DELVE_SOURCE_DIR) / "content" / "config";
}

// The shipped tables and a new game, once per process.
void ShippedEconomy() {
    static const bool loaded = [] {
        const ConfigTextSource files = ConfigTextSources::FromFolder(ConfigFolder());
        std::map<std::string, std::string> texts;
        for (const std::string& key : Economies::TableKeys()) {
            texts[key] = ConfigTextSources::Require(files, key);
        }
        Economies::Instance().LoadConfigs(ConfigTextSources::FromMap(std::move(texts)));
        NewGame::Fill(PlayerData::Instance(), 0);
        return true;
    }();
    benchmark::DoNotOptimize(loaded);
}

void BM_HeroLevelChangeReachesEveryCombinedBonus(benchmark::State& state) {
    engine::Engine engine;
    ShippedEconomy();
    HeroState& hero = HeroStateFactory::GetOrCreateHeroState(0);
    hero.Level.Value(0);
    PerkMilestoneRunner::Construct();
    CumulativeBonusRunner& bonuses = CumulativeBonusRunner::Construct();
    bonuses.PostInit();
    // Across the last perk level of the shipped table, so every iteration changes bonuses.
    const int levels[] = {1499, 1500};
    int i = 0;
    for (auto _ : state) {
        hero.Level.Value(levels[i ^= 1]);
        benchmark::DoNotOptimize(
            bonuses.BonusMult[static_cast<int>(BonusTypeEnum::TapDamage)].Value());
    }
    SingletonManager::ReleaseAll();
}
BENCHMARK(BM_HeroLevelChangeReachesEveryCombinedBonus)->Unit(benchmark::kMicrosecond);

void BM_ThousandCoinGainsInOneFrame(benchmark::State& state) {
    engine::Engine engine;
    ShippedEconomy();
    FundRunner& wallet = FundRunner::Construct();
    const BigDouble gain(1.5e12);
    for (auto _ : state) {
        for (int n = 0; n < 1000; ++n) wallet.AddCoins(gain);
        wallet.Flush();
    }
    benchmark::DoNotOptimize(PlayerData::Instance().Coins.Value());
    SingletonManager::ReleaseAll();
}
BENCHMARK(BM_ThousandCoinGainsInOneFrame)->Unit(benchmark::kMicrosecond);

// The main hero's level-up across its all-damage perk (level 1000 of the shipped table) changes
// the damage of the whole team: 36 heroes, 35 of them companions.
void BM_EveryHeroDamageAfterOneLevelUp(benchmark::State& state) {
    engine::Engine engine;
    ShippedEconomy();
    CumulativeBonusRunner& bonuses = CumulativeBonusRunner::Construct();
    HeroTeamRunner& team = HeroTeamRunner::Construct();
    PerkMilestoneRunner::Construct();
    bonuses.PostInit();
    const int heroes = HeroTeamRunner::NumHeroes();
    for (int h = 0; h < heroes; ++h) {
        HeroRunner* hero = team.GetOrCreateHeroRunner(h);
        hero->Tier.Value(1);
        hero->Level.Value(50);
        team.GetOrCreateHeroDamageRunner(h);
    }
    HeroRunner& main = *team.GetOrCreateHeroRunner(0);
    const int levels[] = {999, 1000};
    int i = 0;
    for (auto _ : state) {
        main.Level.Value(levels[i ^= 1]);
        benchmark::DoNotOptimize(team.GetOrCreateHeroDamageRunner(heroes - 1)->Damage.Value());
    }
    state.counters["heroes"] = heroes;
    SingletonManager::ReleaseAll();
}
BENCHMARK(BM_EveryHeroDamageAfterOneLevelUp)->Unit(benchmark::kMicrosecond);

}  // namespace
