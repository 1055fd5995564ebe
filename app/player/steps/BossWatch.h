#pragma once
// Follows the bosses the player fights, as the screen and the record show them: a fight is on
// while a boss element of the interface is shown; it is won when the main chunk moves on past
// it, and lost when the game marks the boss as failed (or sends the player back a chunk). It
// never touches the screen: the fight itself is mining, and "fight again" is a button step.

#include <cstdint>
#include <string>
#include <vector>

#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStep.h"

namespace delve::app::player {

class BossWatch final : public PlayStep {
public:
    BossWatch() : PlayStep(0), m_fightShownBy(FightShownByPaths()) {}

    [[nodiscard]] std::string_view Name() const override { return "boss watch"; }
    void Watch(PlayContext& play) override;

    // The interface elements that show a boss fight is on.
    static const std::vector<std::string>& FightShownBy();
    // Those paths, each kept to be looked at every frame.
    [[nodiscard]] static std::vector<InterfaceLookup::Path> FightShownByPaths();
    // Whether one of them is shown now.
    [[nodiscard]] static bool FightShown(const InterfaceLookup& screen,
                                         const std::vector<InterfaceLookup::Path>& paths);

protected:
    bool Act(PlayContext&) override { return false; }

private:
    std::vector<InterfaceLookup::Path> m_fightShownBy;
    bool m_fighting = false;
    int m_fightChunk = 0;
    bool m_failed = false;
    // A lost fight whose screen is still up: the next fight starts once it has closed.
    bool m_waitForClose = false;
    std::int64_t m_fightsAgain = 0;
    // The chunk of a boss just killed, until the run leaves it: its panel is not a new fight.
    int m_wonChunk = -1;
};

}  // namespace delve::app::player
