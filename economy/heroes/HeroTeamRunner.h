#pragma once
// The heroes of the scene by index: their runners, cost runners and damage runners, made on
// demand in index order (asking for hero 3 first makes heroes 0 to 3) and kept until the scene
// goes. An index outside the "heros" table names no hero and is refused (nullptr, logged), so
// an index from outside (a gift, a prize, a longer saved list) never grows the team.

#include <memory>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"

namespace delve {

class HeroRunner;
class HeroCostRunner;
class HeroDamageRunner;

class HeroTeamRunner : public Singleton<HeroTeamRunner> {
public:
    HeroTeamRunner();
    ~HeroTeamRunner() override;

    HeroRunner* GetOrCreateHeroRunner(int hero);
    HeroCostRunner* GetOrCreateHeroCostRunner(int hero);
    HeroDamageRunner* GetOrCreateHeroDamageRunner(int hero);

    // The runners of heroes 1 and up.
    std::vector<HeroRunner*> Companions();
    std::vector<HeroCostRunner*> Costs();
    // The damage of every hero from `start` on (zero from beyond the table).
    BigDouble GetTeamDamage(int start);

    // The number of rows of "heros".
    [[nodiscard]] static int NumHeroes();
    // Whether an index names a hero of the table (logged when not).
    [[nodiscard]] static bool IsHero(int hero);

private:
    std::vector<std::unique_ptr<HeroRunner>> m_heroRunners;
    std::vector<std::unique_ptr<HeroCostRunner>> m_heroCostRunners;
    std::vector<std::unique_ptr<HeroDamageRunner>> m_heroDamageRunners;
};

}  // namespace delve
