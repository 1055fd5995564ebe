#include "app/player/steps/LevelHeroesStep.h"

#include <optional>

#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStats.h"
#include "core/numbers/BigDouble.h"
#include "economy/heroes/HeroCostRunner.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroRunnerContext.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::app::player {

bool LevelHeroesStep::Act(PlayContext& play) {
    const engine::GameObject* list = play.screen.Shown(m_list);
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (list == nullptr || team == nullptr) return false;
    std::optional<engine::Vector2> best;
    BigDouble bestGain;
    for (const InterfaceLookup::Row& row : InterfaceLookup::PressableRows(*list, "Upgrade")) {
        const HeroRunnerContext* context = row.row->GetComponent<HeroRunnerContext>();
        if (context == nullptr) continue;
        const int hero = context->m_heroIndex;
        HeroRunner* runner = team->GetOrCreateHeroRunner(hero);
        HeroCostRunner* cost = team->GetOrCreateHeroCostRunner(hero);
        HeroDamageRunner* damage = team->GetOrCreateHeroDamageRunner(hero);
        if (runner == nullptr || cost == nullptr || damage == nullptr) continue;
        const int levels = cost->LevelsToUpgrade.Value() > 0 ? cost->LevelsToUpgrade.Value() : 1;
        const BigDouble price = cost->Cost.Value();
        const BigDouble added =
            damage->GetDamage(runner->Level.Value() + levels) - damage->Damage.Value();
        // A free upgrade is always worth taking; otherwise damage per coin.
        const BigDouble gain = price > BigDouble::ZERO ? added / price : added + BigDouble(1.0);
        if (!best || gain > bestGain) {
            best = row.press;
            bestGain = gain;
        }
    }
    if (!Press(play, best)) return false;
    ++play.stats.heroLevelsBought;
    return true;
}

}  // namespace delve::app::player
