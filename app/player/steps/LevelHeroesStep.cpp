/*
 * Scores the visible rows of the hero list by damage gained per coin in one pass and presses the
 * best button that a touch can reach. The cheap tests run first and the hit test last, and nothing
 * is kept from one call to the next.
 */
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
    for (int i = 0; i < list->childCount(); ++i) {
        const engine::GameObject* row = list->GetChild(i);
        if (!row->activeInHierarchy()) continue;
        const engine::GameObject* button = row->Find(kUpgrade);
        if (button == nullptr) continue;
        const std::optional<engine::Vector2> at = InterfaceLookup::AimAt(*button);
        if (!at) continue;
        const HeroRunnerContext* context = row->GetComponent<HeroRunnerContext>();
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
        // Whether a press reaches the button (the interface's hit test) matters only for a row
        // that would be the best so far.
        if (best && !(gain > bestGain)) continue;
        // A covered row leaves best as it was, so an earlier row that can be reached is still
        // pressed.
        if (!InterfaceLookup::Reaches(*button, *at)) continue;
        best = at;
        bestGain = gain;
    }
    if (!Press(play, best)) return false;
    ++play.stats.heroLevelsBought;
    return true;
}

}  // namespace delve::app::player
