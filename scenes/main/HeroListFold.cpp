#include "scenes/main/HeroListFold.h"

#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroRunnerContext.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::scenes {

void HeroListFold::Update() {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (team == nullptr) return;
    if (m_rowsVersion != gameObject().childrenVersion() || m_team != team || m_rows.empty()) {
        m_rows.clear();
        for (engine::GameObject* row : gameObject().Children()) {
            const HeroRunnerContext* context = row->GetComponent<HeroRunnerContext>();
            const int hero = context != nullptr ? context->m_heroIndex : -1;
            m_rows.push_back({engine::Ref<engine::GameObject>(row), hero,
                              hero >= 0 ? team->GetOrCreateHeroRunner(hero) : nullptr});
        }
        m_rowsVersion = gameObject().childrenVersion();
        m_team = team;
    }
    // Which rows to show: found heroes and the first one not found yet, the latest kMaxRows.
    m_show.assign(m_rows.size(), false);
    int shown = 0;
    bool nextShown = false;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const HeroRunner* hero = m_rows[i].runner;
        if (hero == nullptr) continue;
        const bool found = hero->Found.Value();
        if (found || !nextShown) {
            if (!found) nextShown = true;
            m_show[i] = true;
            ++shown;
        }
    }
    for (std::size_t i = 0; i < m_rows.size() && shown > kMaxRows; ++i) {
        if (m_show[i]) {
            m_show[i] = false;
            --shown;
        }
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        engine::GameObject* row = m_rows[i].object.Get();
        if (row != nullptr && row->activeSelf() != m_show[i]) row->SetActive(m_show[i]);
    }
}

}  // namespace delve::scenes
