/*
 * Serves three kinds of runner from parallel lists that share one growth routine and one index
 * check. Cost and damage runners depend on hero runners, so asking for one of them first makes the
 * hero runners up to the same index, and destruction goes the other way. The listing and summing
 * methods go through the same getters, so they create whatever is still absent.
 */
#include "economy/heroes/HeroTeamRunner.h"

#include <string>

#include "economy/heroes/HeroCostRunner.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "platform/io/Log.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

template <class T>
T* GrowTo(std::vector<std::unique_ptr<T>>& list, int hero) {
    if (!HeroTeamRunner::IsHero(hero)) return nullptr;
    // The list's size is the next index, so each runner is built for the position it takes.
    // Earlier pointers stay valid, since growth moves only the unique_ptrs.
    while (list.size() <= static_cast<std::size_t>(hero)) {
        list.push_back(std::make_unique<T>(static_cast<int>(list.size())));
    }
    return list[static_cast<std::size_t>(hero)].get();
}

}  // namespace

HeroTeamRunner::HeroTeamRunner() = default;
HeroTeamRunner::~HeroTeamRunner() {
    // The damage and cost runners listen to the hero runners: they go first.
    m_heroDamageRunners.clear();
    m_heroCostRunners.clear();
    m_heroRunners.clear();
}

int HeroTeamRunner::NumHeroes() {
    const auto& rows = Economies::Instance().Heroes();
    // An absent table counts as 0 heroes, and so IsHero refuses every index.
    return rows ? static_cast<int>(rows->size()) : 0;
}

bool HeroTeamRunner::IsHero(int hero) {
    if (hero >= 0 && hero < NumHeroes()) return true;
    io::Log::Warning("No hero has the index " + std::to_string(hero) + ": refused");
    return false;
}

HeroRunner* HeroTeamRunner::GetOrCreateHeroRunner(int hero) {
    return GrowTo(m_heroRunners, hero);
}

HeroCostRunner* HeroTeamRunner::GetOrCreateHeroCostRunner(int hero) {
    if (!IsHero(hero)) return nullptr;
    GetOrCreateHeroRunner(hero);
    return GrowTo(m_heroCostRunners, hero);
}

HeroDamageRunner* HeroTeamRunner::GetOrCreateHeroDamageRunner(int hero) {
    if (!IsHero(hero)) return nullptr;
    GetOrCreateHeroRunner(hero);
    return GrowTo(m_heroDamageRunners, hero);
}

std::vector<HeroRunner*> HeroTeamRunner::Companions() {
    std::vector<HeroRunner*> out;
    for (int h = 1; h < NumHeroes(); ++h) out.push_back(GetOrCreateHeroRunner(h));
    return out;
}

std::vector<HeroCostRunner*> HeroTeamRunner::Costs() {
    std::vector<HeroCostRunner*> out;
    for (int h = 1; h < NumHeroes(); ++h) out.push_back(GetOrCreateHeroCostRunner(h));
    return out;
}

BigDouble HeroTeamRunner::GetTeamDamage(int start) {
    BigDouble sum = BigDouble::ZERO;
    const int count = NumHeroes();
    // Keeps start within 0 to count: with 6 heroes, -2 becomes 0 and 9 becomes 6, which runs no
    // pass and gives zero.
    for (int h = std::max(0, std::min(start, count)); h < count; ++h) {
        sum = sum + GetOrCreateHeroDamageRunner(h)->Damage.Value();
    }
    return sum;
}

}  // namespace delve
