#pragma once
// Levels the hero or companion whose upgrade buys the most damage per coin, among the rows of the
// hero list whose upgrade button can be pressed now (the player can afford it). The gain is read
// from the hero's own runners: the damage at the levels the button buys, less the damage now.

#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStep.h"

namespace delve::app::player {

class LevelHeroesStep final : public PlayStep {
public:
    static constexpr const char* kListPath = "Canvas/Heroes";

    LevelHeroesStep() : PlayStep(2) {}

    [[nodiscard]] std::string_view Name() const override { return "level heroes"; }

protected:
    bool Act(PlayContext& play) override;

private:
    static constexpr const char* kUpgrade = "Upgrade";
    InterfaceLookup::Path m_list{kListPath};
};

}  // namespace delve::app::player
