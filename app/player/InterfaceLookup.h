#pragma once
// What a person sees of the interface, and where a finger must go to press it: a button counts
// as pressable when it is shown, can be pressed (interactable) and is the topmost element at its
// centre, so that a press there reaches it and nothing else. Buttons are found by their path in
// the scene ("Canvas/Hud/ChestButton") or by their name anywhere under a top-level object, so
// that panels added later are found without knowing their layout.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/layout/Rect.h"

namespace delve::engine {
class Engine;
class GameObject;
}  // namespace delve::engine

namespace delve::app::player {

class InterfaceLookup {
public:
    explicit InterfaceLookup(const engine::Engine& engine) : m_engine(engine) {}

    // The shown object at a path from a top-level object, or nullptr.
    [[nodiscard]] engine::GameObject* Shown(std::string_view path) const;
    // Where to press the button at a path; nothing when it cannot be pressed now.
    [[nodiscard]] std::optional<engine::Vector2> Pressable(std::string_view path) const;
    // Where to press the first pressable button with one of these names under the top-level
    // object `root` (depth first, in the order of the scene).
    // With `whenShown`, only a button beside a shown sibling of that name counts.
    [[nodiscard]] std::optional<engine::Vector2> PressableNamed(
        std::string_view root, const std::vector<std::string>& names,
        const std::string& whenShown = std::string()) const;
    // Where to press this button; nothing when it cannot be pressed now.
    [[nodiscard]] static std::optional<engine::Vector2> PressPoint(
        const engine::GameObject& button);
    // The rows of a list (its children shown now) whose button of this name can be pressed now,
    // in the list's order, each with where to press it.
    struct Row {
        const engine::GameObject* row = nullptr;
        engine::Vector2 press;
    };
    [[nodiscard]] static std::vector<Row> PressableRows(const engine::GameObject& list,
                                                        std::string_view button);
    // Whether a screen point lies on the interface (a touch there does not reach the world).
    [[nodiscard]] static bool OnInterface(const engine::Vector2& screenPoint);

    // The areas of the screen the interface takes now (the bounds of every element a touch
    // would hit), to tell many points apart at the cost of one look at the interface.
    class Cover {
    public:
        [[nodiscard]] bool Covers(const engine::Vector2& screenPoint) const;

    private:
        friend class InterfaceLookup;
        std::vector<ui::Rect> m_areas;
    };
    [[nodiscard]] Cover TakeCover() const;

private:
    // The objects at a path and the buttons of some names under a root, kept while the top-level
    // objects and the tree they were found in stay the same (they are looked up every frame; what
    // is shown is read each time). A tree's number (GameObject::subtreeVersion) tells whether it
    // changed; changes elsewhere in the scene leave these alone.
    struct Kept {
        engine::Ref<engine::GameObject> object;
        std::vector<engine::Ref<engine::GameObject>> named;
        // The top-level object the answer was found under, its number then, and the top-level
        // objects' list then.
        engine::Ref<engine::GameObject> root;
        std::uint64_t rootVersion = 0;
        std::uint64_t rootsSerial = 0;
        bool valid = false;
    };
    [[nodiscard]] Kept& Lookup(const std::string& key) const;
    [[nodiscard]] engine::GameObject* AtPath(std::string_view path) const;

    const engine::Engine& m_engine;
    mutable std::map<std::string, Kept, std::less<>> m_kept;
    // The top-level objects as last seen, read again when the scene's structure changed, and a
    // number that rises when they differ.
    mutable std::vector<engine::GameObject*> m_roots;
    mutable std::uint64_t m_rootsStructure = ~std::uint64_t{0};
    mutable std::uint64_t m_rootsSerial = 0;
};

}  // namespace delve::app::player
