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
        m_foundWatches.Clear();
        for (engine::GameObject* row : gameObject().Children()) {
            const HeroRunnerContext* context = row->GetComponent<HeroRunnerContext>();
            const int hero = context != nullptr ? context->m_heroIndex : -1;
            const HeroRunner* runner = hero >= 0 ? team->GetOrCreateHeroRunner(hero) : nullptr;
            m_rows.push_back({engine::Ref<engine::GameObject>(row), hero, runner});
            // Hearing the current value at once marks the list as well.
            if (runner != nullptr) {
                m_foundWatches.Add(
                    runner->Found.Subscribe([this](bool) { m_foundChanged = true; }));
            }
        }
        m_rowsVersion = gameObject().childrenVersion();
        m_team = team;
        m_foundChanged = true;
    }
    if (!m_foundChanged) return;
    // Cleared before any row is shown or hidden: a hero found meanwhile is seen next frame, as
    // are the rows this pass turns (they change the children, which reads the rows again).
    m_foundChanged = false;
    // Which rows may be shown: found heroes and the first one not found yet, in row order. All
    // are read before any row is shown or hidden (that runs the rows' own handlers).
    m_candidates.clear();
    bool nextFound = false;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const HeroRunner* hero = m_rows[i].runner;
        if (hero == nullptr) continue;
        const bool found = hero->Found.Value();
        if (found || !nextFound) {
            if (!found) nextFound = true;
            m_candidates.push_back(i);
        }
    }
    // The latest kMaxRows of them are shown, every other row is hidden.
    const std::size_t maxRows = kMaxRows;
    std::size_t next = m_candidates.size() > maxRows ? m_candidates.size() - maxRows : 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const bool show = next < m_candidates.size() && m_candidates[next] == i;
        if (show) ++next;
        engine::GameObject* row = m_rows[i].object.Get();
        if (row != nullptr && row->activeSelf() != show) row->SetActive(show);
    }
}

}  // namespace delve::scenes
