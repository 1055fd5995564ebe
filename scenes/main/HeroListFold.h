#pragma once
// Keeps the hero list of the heads-up display short enough to leave the playfield in view: it
// shows the rows of the heroes found so far and of the next one to find, at most kMaxRows of
// them (the latest found), and hides the others. A list of every hero of the table runs down
// the whole screen, and its rows would take the touches meant for the blocks behind them.

#include <cstdint>
#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/CompositeDisposable.h"

namespace delve {
class HeroRunner;
class HeroTeamRunner;
}  // namespace delve

namespace delve::scenes {

class HeroListFold final : public engine::Behaviour {
public:
    static constexpr int kMaxRows = 6;

    HeroListFold() = default;
    // A copy reads its own rows.
    HeroListFold(const HeroListFold& other) : engine::Behaviour(other) {}

    void Update() override;

private:
    struct Row {
        engine::Ref<engine::GameObject> object;
        int hero = -1;
        const HeroRunner* runner = nullptr;
    };
    // The rows and their heroes' runners, read again when the list's children change (a row is
    // shown, hidden, added or removed) or another team is current (a team's runners live as long
    // as the team).
    std::vector<Row> m_rows;
    std::uint64_t m_rowsVersion = 0;
    const HeroTeamRunner* m_team = nullptr;
    // Indices of the rows that may be shown this frame (kept to reuse its storage).
    std::vector<std::size_t> m_candidates;
    // Whether the rows must be shown again: set when they are read again and by a watch on each
    // row's hero's Found. Until then showing them again would change nothing.
    bool m_foundChanged = true;
    rx::CompositeDisposable m_foundWatches;
};

}  // namespace delve::scenes
