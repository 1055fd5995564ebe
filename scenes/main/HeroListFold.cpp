#include "scenes/main/HeroListFold.h"

#include <vector>

#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroRunnerContext.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::scenes {

void HeroListFold::Update() {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (team == nullptr) return;
    const std::vector<engine::GameObject*> rows = gameObject().Children();
    // Which rows to show: found heroes and the first one not found yet, the latest kMaxRows.
    std::vector<bool> show(rows.size(), false);
    int shown = 0;
    bool nextShown = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HeroRunnerContext* context = rows[i]->GetComponent<HeroRunnerContext>();
        const HeroRunner* hero =
            context != nullptr ? team->GetOrCreateHeroRunner(context->m_heroIndex) : nullptr;
        if (hero == nullptr) continue;
        if (hero->Found.Value() || !nextShown) {
            if (!hero->Found.Value()) nextShown = true;
            show[i] = true;
            ++shown;
        }
    }
    for (std::size_t i = 0; i < rows.size() && shown > kMaxRows; ++i) {
        if (show[i]) {
            show[i] = false;
            --shown;
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->activeSelf() != show[i]) rows[i]->SetActive(show[i]);
    }
}

}  // namespace delve::scenes
