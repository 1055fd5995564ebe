#pragma once
// The object trees of the two editor scenes. "AR" first shows its small world for placement
// (sized and turned with two sliders) and edits in the restricted model: snapshot undo, falling
// blocks. "LevelEditor" edits at once in the unrestricted model, and one finger also tilts its
// camera. Both hold a floor the size of a chunk's (ten by sixteen cells), the block container,
// the editor registry, the material, size, undo, clear, switch and exit controls, and the block
// count labels.
//
// A scene is built in two halves around its loader: the world and the registry first, then the
// loader, then the scene's installer (which binds the registry and makes the runners) and the
// editing controls (which register with the installer's screen binding). Objects wake in the
// order they were made once the scene is built.

namespace delve::engine {
class Scene;
}

namespace delve::scenes {

enum class EditorKind { AR, Simple };

void BuildEditorWorld(engine::Scene& scene, EditorKind kind);
void BuildEditorControls(EditorKind kind);

}  // namespace delve::scenes
