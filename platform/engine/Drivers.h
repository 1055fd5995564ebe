#pragma once
// The engine's built-in drivers, made with each Engine and hooked into its frame: the input
// devices (Input phase), the physics world (Physics phase) and the animation driver (Animation
// phase). Internal to the engine.

namespace delve::engine {

class Engine;

namespace detail {

// Makes the drivers and adds their frame hooks; they run before hooks added later in a phase.
void StartDrivers(Engine& engine);
// Ends them; called once every object of the engine is gone.
void StopDrivers();

}  // namespace detail
}  // namespace delve::engine
