#pragma once
// The colour switch of a flying berry: the children of its object are the berry's colour
// variants, one per colour, and exactly one of them shows.

#include <cstdint>

#include "platform/engine/scene/Component.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class BerryColor : public engine::Component {
public:
    static constexpr int kColors = 5;

    // Shows child colorIndex and hides every other child.
    void SetBerryColor(std::int32_t colorIndex);
    // The berry of hero shows colour hero mod kColors, through the BerryColor on the particle or
    // one of its children; nothing when there is none.
    static void ShowHero(engine::GameObject& particle, int hero);
};

}  // namespace delve
