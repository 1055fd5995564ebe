#pragma once
// Crafts and levels gear the way a person does it from the foot of the screen: when the gear
// button carries its mark (some gear can be paid for from the banked materials), it opens the
// gear panel, pays for the card of the lowest level whose upgrade can be paid (dragging the list
// first when that card lies outside it), collects the milestone chests the levels have earned,
// and closes the panel once nothing more can be bought.

#include <string_view>

#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStep.h"

namespace delve::app::player {

class GearStep final : public PlayStep {
public:
    static constexpr const char* kButton = "Canvas/GearButton";
    static constexpr const char* kMark = "Canvas/GearButton/UpgradeAvailable";
    static constexpr const char* kPanel = "Canvas/GearPanel";
    static constexpr const char* kList = "Canvas/GearPanel/List/Viewport";
    static constexpr const char* kCards = "Canvas/GearPanel/List/Viewport/Content";
    static constexpr const char* kCollectChests = "Canvas/GearPanel/Head/CollectChests";
    static constexpr const char* kClose = "Canvas/GearPanel/Head/Close";

    GearStep() : PlayStep(20) {}

    [[nodiscard]] std::string_view Name() const override { return "upgrade gear"; }

protected:
    bool Act(PlayContext& play) override;

private:
    InterfaceLookup::Path m_button{kButton};
    InterfaceLookup::Path m_mark{kMark};
    InterfaceLookup::Path m_panel{kPanel};
    InterfaceLookup::Path m_list{kList};
    InterfaceLookup::Path m_cards{kCards};
    InterfaceLookup::Path m_collectChests{kCollectChests};
    InterfaceLookup::Path m_close{kClose};
};

}  // namespace delve::app::player
