#pragma once
// The editor's cube templates "Blocks/AR/<Type>Cube_<n>x<n>" for every kind and size of the block
// catalogue: 0.1 x n per edge at unit scale (placed blocks take the editor world's scale), a box
// collider on the "Blocks" layer, a box mesh in the block's colour, vertex shading, and the fall
// of the restricted edit model.

namespace delve::engine {
class Resources;
}

namespace delve::scenes {

// The edge of a size-1 editor block at unit scale.
inline constexpr float kEditorCell = 0.1f;

// Registers them all; returns how many.
int RegisterEditorBlockTemplates(engine::Resources& resources);

}  // namespace delve::scenes
