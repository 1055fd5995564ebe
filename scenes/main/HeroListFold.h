#pragma once
// Keeps the hero list of the heads-up display short enough to leave the playfield in view: it
// shows the rows of the heroes found so far and of the next one to find, at most kMaxRows of
// them (the latest found), and hides the others. A list of every hero of the table runs down
// the whole screen, and its rows would take the touches meant for the blocks behind them.

#include "platform/engine/scene/Behaviour.h"

namespace delve::scenes {

class HeroListFold final : public engine::Behaviour {
public:
    static constexpr int kMaxRows = 6;

    HeroListFold() = default;
    HeroListFold(const HeroListFold&) = default;

    void Update() override;
};

}  // namespace delve::scenes
