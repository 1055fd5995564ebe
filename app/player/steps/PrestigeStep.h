#pragma once
// Takes the prestige when it is worth it: the game offers it (its button can be pressed) and the
// run has stopped paying, that is the main chunk has not moved on for kStallSeconds of play
// outside boss fights. A fight has its own time limit and a lost one is fought again, so the
// seconds of a fight are not counted: a player gives up on a boss only after the retries between
// the fights have taken that long, never in the middle of a fight it may still win. Then it
// presses the prestige button and whatever confirms it on the screen that opens.

#include <cstdint>
#include <string>
#include <vector>

#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStep.h"

namespace delve::app::player {

class PrestigeStep final : public PlayStep {
public:
    static constexpr double kStallSeconds = 90.0;

    PrestigeStep();

    [[nodiscard]] std::string_view Name() const override { return "prestige"; }
    void Watch(PlayContext& play) override;

    // Buttons that start a prestige, and those that confirm it on the screen that follows.
    static const std::vector<std::string>& StartButtons();
    static const std::vector<std::string>& ConfirmButtons();

protected:
    bool Act(PlayContext& play) override;

private:
    std::vector<InterfaceLookup::Path> m_fightShownBy;
    InterfaceLookup::Named m_start;
    InterfaceLookup::Named m_confirm;
    int m_chunk = -1;
    // Frames on the current chunk outside boss fights.
    std::int64_t m_stalledFrames = 0;
};

}  // namespace delve::app::player
