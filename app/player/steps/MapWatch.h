#pragma once
// Follows the world map as the screen shows it: each time the map panel, once shown, goes away
// (the player travelled on from it) is one map closed. It never touches the screen: the close
// button is a button step, which may press again while the map clears away.

#include <string_view>

#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStep.h"

namespace delve::app::player {

class MapWatch final : public PlayStep {
public:
    static constexpr std::string_view kMapPanel = "Canvas/Screens/MapPanel";

    MapWatch() : PlayStep(0), m_panel(std::string(kMapPanel)) {}

    [[nodiscard]] std::string_view Name() const override { return "map watch"; }
    void Watch(PlayContext& play) override;

protected:
    bool Act(PlayContext&) override { return false; }

private:
    InterfaceLookup::Path m_panel;
    bool m_shown = false;
};

}  // namespace delve::app::player
