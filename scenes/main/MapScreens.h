#pragma once
// What the main scene shows around the world map until the map's own screens exist: the map
// panel with the run's chunk and one button that closes it (it travels back to the mine after a
// node, and leaves the intro for the first chunk at a first start), the transitions that hide
// themselves, the chunk progress notice and the biome intro's place.

namespace delve {
class BindingManager;
}

namespace delve::scenes {

// Seconds the transitions and the progress notice stay before they hide themselves.
inline constexpr float kTransitionSeconds = 1.0f;
inline constexpr float kChunkNoticeSeconds = 2.0f;

// Fills the registry's map panel, transitions and notices (built by the registry's layout).
void BuildMapScreens(BindingManager& registry);
// The close button's press: the map's travel back after a node, or the intro's close.
void CloseMapPanel();

}  // namespace delve::scenes
