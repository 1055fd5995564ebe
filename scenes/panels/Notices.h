#pragma once
// The main scene's notice container and the templates of its notices: a goal's new star, a
// hero's mini milestone, a perk reached again and a generic text. A notice shows for a few
// seconds, then hides; the container keeps only its latest few.

namespace delve {
class BindingManager;
}

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

inline constexpr float kNoticeSeconds = 3.0f;

// Registers the templates and puts the container on the canvas, filling the registry's anchor.
void BuildNotices(BindingManager& registry, engine::GameObject& canvas);

}  // namespace delve::scenes
