#pragma once
// A step that presses the first pressable one of a list of buttons: by path first, then by name
// anywhere under a top-level object. Most of what a player does on the interface is this
// (collect a reward, claim a goal, open a chest, start the adventure, watch an offered ad).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStats.h"
#include "app/player/PlayStep.h"

namespace delve::app::player {

class ButtonStep final : public PlayStep {
public:
    struct Buttons {
        std::string name;
        // Exact paths from a top-level object, tried in order.
        std::vector<std::string> paths;
        // Else a button of one of these names under `root`.
        std::string root = "Canvas";
        std::vector<std::string> names;
        // The count a press adds to (none: only the presses).
        std::int64_t PlayStats::*counter = nullptr;
        int restFrames = 30;
        // Presses a named button only while a sibling of this name is shown (a badge that says
        // the button is worth it); empty: always.
        std::string whenShown;
    };

    explicit ButtonStep(Buttons buttons);

    [[nodiscard]] std::string_view Name() const override { return m_buttons.name; }

protected:
    bool Act(PlayContext& play) override;

private:
    Buttons m_buttons;
    // The paths and names above, kept to be looked up again only when the interface changed.
    std::vector<InterfaceLookup::Path> m_paths;
    InterfaceLookup::Named m_named;
};

}  // namespace delve::app::player
