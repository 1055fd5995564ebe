#pragma once
// What a person sees of the interface, and where a finger must go to press it: a button counts
// as pressable when it is shown, can be pressed (interactable) and is the topmost element at its
// centre, so that a press there reaches it and nothing else. Buttons are found by their path in
// the scene ("Canvas/Hud/ChestButton") or by their name anywhere under a top-level object, so
// that panels added later are found without knowing their layout.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/layout/Rect.h"

namespace delve::engine {
class Engine;
class GameObject;
}  // namespace delve::engine

namespace delve::ui {
class Canvas;
class Graphic;
class RectTransform;
class Selectable;
}  // namespace delve::ui

namespace delve::app::player {

class InterfaceLookup {
    struct Kept;

public:
    explicit InterfaceLookup(const engine::Engine& engine) : m_engine(engine) {}

    // A path from a top-level object ("Canvas/Hud/ChestButton") that keeps what it was last
    // found to be (an object or none), so that a caller asking every frame walks the scene only
    // after the tree it lies in changed. One path may be asked of several lookups.
    class Path {
    public:
        explicit Path(std::string path) : m_path(std::move(path)) {}
        [[nodiscard]] const std::string& text() const { return m_path; }

    private:
        friend class InterfaceLookup;
        std::string m_path;
        mutable std::unique_ptr<Kept> m_kept;
    };
    // Buttons of some names under the top-level path `root`, kept like a path; with `whenShown`,
    // only a button beside a shown sibling of that name counts.
    class Named {
    public:
        Named(std::string root, std::vector<std::string> names, std::string whenShown = {})
            : m_root(std::move(root)),
              m_names(std::move(names)),
              m_whenShown(std::move(whenShown)) {}

    private:
        friend class InterfaceLookup;
        Path m_root;
        std::vector<std::string> m_names;
        std::string m_whenShown;
        mutable std::unique_ptr<Kept> m_kept;
    };

    // The shown object at a path from a top-level object, or nullptr.
    [[nodiscard]] engine::GameObject* Shown(std::string_view path) const;
    [[nodiscard]] engine::GameObject* Shown(const Path& path) const;
    // Where to press the button at a path; nothing when it cannot be pressed now.
    [[nodiscard]] std::optional<engine::Vector2> Pressable(std::string_view path) const;
    [[nodiscard]] std::optional<engine::Vector2> Pressable(const Path& path) const;
    // Where to press the first pressable button with one of these names under the top-level
    // object `root` (depth first, in the order of the scene).
    // With `whenShown`, only a button beside a shown sibling of that name counts.
    [[nodiscard]] std::optional<engine::Vector2> PressableNamed(
        std::string_view root, const std::vector<std::string>& names,
        const std::string& whenShown = std::string()) const;
    [[nodiscard]] std::optional<engine::Vector2> PressableNamed(const Named& named) const;
    // Where to press this button; nothing when it cannot be pressed now.
    [[nodiscard]] static std::optional<engine::Vector2> PressPoint(
        const engine::GameObject& button);
    // PressPoint in two halves, for a caller that would rather ask the interface's hit test
    // about few buttons: where a press would go when the button is shown, can be pressed and
    // lies on the screen; then whether a press there reaches it (nothing covers it).
    [[nodiscard]] static std::optional<engine::Vector2> AimAt(const engine::GameObject& button);
    [[nodiscard]] static bool Reaches(const engine::GameObject& button, const engine::Vector2& at);
    // AimAt with the button's Selectable and RectTransform already found (nullptr: none).
    [[nodiscard]] static std::optional<engine::Vector2> AimAt(const engine::GameObject& button,
                                                              const ui::Selectable* selectable,
                                                              const ui::RectTransform* rect);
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
        // A number for what the cover holds: two covers with the same number cover the same
        // points (a cover taken again keeps its number while its areas stay the same).
        [[nodiscard]] std::uint64_t serial() const { return m_serial; }

    private:
        friend class InterfaceLookup;
        // The areas' edges, each area in every horizontal band of the screen it reaches into, so
        // that a point is tested against the areas of its own band only. An area that holds no
        // point (an edge not a number, a negative size) is left out.
        struct Area {
            float xMin;
            float xMax;
            float yMin;
            float yMax;
        };
        static constexpr int kBands = 32;
        void Add(const ui::Rect& rect) {
            const Area area{rect.xMin(), rect.xMax(), rect.yMin(), rect.yMax()};
            if (area.xMin <= area.xMax && area.yMin <= area.yMax) m_areas.push_back(area);
        }
        // Sorts the areas added into their bands.
        void Index();
        // The band a height falls in: never fewer for a greater height, so an area's bands from
        // its lower edge's to its upper edge's hold every point of it.
        [[nodiscard]] int BandOf(float y) const;
        std::vector<Area> m_areas;
        // The areas the bands were last made of.
        std::vector<Area> m_indexedAreas;
        bool m_indexed = false;
        std::uint64_t m_serial = 0;
        float m_bottom = 0.0f;
        float m_bandsPerUnit = 0.0f;
        // m_banded[m_bandStart[b] .. m_bandStart[b + 1]) are the areas of band b.
        std::vector<std::uint32_t> m_bandStart;
        std::vector<Area> m_banded;
    };
    [[nodiscard]] Cover TakeCover() const;
    // The same, into a cover kept by the caller (its areas' storage is reused).
    void TakeCover(Cover& cover) const;

private:
    // What a path or a set of names was found to be, kept while the top-level objects and the
    // tree it was looked up in stay the same; what is shown is read each time. A tree's number
    // (GameObject::subtreeVersion) tells whether it changed; changes elsewhere in the scene leave
    // these alone. An object's name is read only when its tree is looked up again.
    struct Kept {
        // The object found, or none (`found` false: the path leads nowhere).
        engine::Ref<engine::GameObject> object;
        bool found = false;
        std::vector<engine::Ref<engine::GameObject>> named;
        // Their Selectable and RectTransform (or nullptr), found with them: a component added or
        // removed changes the number of the tree they were found in, which finds them again.
        struct Parts {
            const ui::Selectable* selectable;
            const ui::RectTransform* rect;
        };
        std::vector<Parts> parts;
        // The top-level object the path was looked up under (none: no top-level object has the
        // path's first name), its number then, and the top-level objects' list then.
        engine::Ref<engine::GameObject> root;
        std::uint64_t rootVersion = 0;
        std::uint64_t rootsSerial = 0;
        // Where a path that leads nowhere broke off, and that object's children's number then.
        engine::Ref<engine::GameObject> reached;
        std::uint64_t reachedChildren = 0;
        // The structure's number when the answer was last found to hold: while it stays, nothing
        // was destroyed, moved or given components, so only a path that led nowhere needs a look.
        std::uint64_t confirmed = ~std::uint64_t{0};
        bool valid = false;
    };
    // The top-level objects' list as it stands, read again only when the scene's structure
    // changed; its serial rises whenever it differs.
    void RefreshRoots() const;
    [[nodiscard]] bool StillValid(const Kept& kept) const;
    [[nodiscard]] const Kept& Resolve(const Path& path) const;
    [[nodiscard]] engine::GameObject* AtPath(const Path& path) const;
    [[nodiscard]] const Path& PathFor(std::string_view path) const;

    // The objects with graphics under one screen-space canvas, in the walk's order, kept while
    // its tree keeps its number: a cover reads only these instead of every object and component.
    struct CoverNode {
        const engine::GameObject* object = nullptr;
        const ui::RectTransform* rect = nullptr;
        std::size_t graphicsBegin = 0;
        std::size_t graphicsEnd = 0;
        // The first node after this object's subtree.
        std::size_t subtreeEnd = 0;
    };
    struct CoverTree {
        engine::Ref<engine::GameObject> root;
        std::uint64_t version = 0;
        std::vector<CoverNode> nodes;
        std::vector<const ui::Graphic*> graphics;
    };
    [[nodiscard]] const CoverTree& CoverTreeOf(engine::GameObject& root) const;

    // PressPoint, asking the interface's hit test again about a button found covered only when
    // the cover may have gone. A press at a point reaches the topmost graphic there; a graphic
    // that takes the press instead of a button keeps it from every graphic of the button while
    // it still takes touches at that point and lies above all of them: drawn later in the same
    // canvas (hit order within a canvas follows the hierarchy, which cannot change without the
    // number of the tree they share changing) with no canvas of the button's own to order it
    // otherwise. Changes in other trees (the world's) leave what was found alone.
    [[nodiscard]] std::optional<engine::Vector2> KeptPressPoint(
        const engine::GameObject& button) const;
    [[nodiscard]] std::optional<engine::Vector2> KeptPressPoint(
        const engine::GameObject& button, const std::optional<engine::Vector2>& aim) const;
    [[nodiscard]] bool KeptReaches(const engine::GameObject& button,
                                   const engine::Vector2& at) const;
    struct Blocked {
        engine::Ref<const engine::GameObject> button;
        // The graphic that took the press, and the root canvas it is hit-tested under.
        engine::Ref<ui::Graphic> cover;
        engine::Ref<ui::Canvas> root;
        // The top of the tree the two lie in and its number, and the numbers the interface's
        // hit order is built from, when it was found.
        engine::Ref<const engine::GameObject> tree;
        std::uint64_t treeVersion = 0;
        std::uint64_t canvases = 0;
        std::uint64_t raised = 0;
    };
    // Whether a graphic of `top` (the topmost object at `at`, outside the button) keeps every
    // press at `at` from the button as said above; fills `blocked` when so.
    static bool FindBlocker(const engine::GameObject& button, const engine::GameObject& top,
                            const engine::Vector2& at, Blocked& blocked);
    [[nodiscard]] static bool StillBlocks(const Blocked& blocked, const engine::Vector2& at);

    const engine::Engine& m_engine;
    mutable std::map<std::string, Path, std::less<>> m_paths;
    mutable std::map<std::string, Named, std::less<>> m_named;
    mutable std::vector<engine::Ref<engine::GameObject>> m_roots;
    mutable std::uint64_t m_rootsStructure = ~std::uint64_t{0};
    mutable std::uint64_t m_rootsSerial = 0;
    mutable std::vector<CoverTree> m_coverTrees;
    // The top-level objects with a canvas, and the structure's number they were found at (raw
    // pointers: destroying either changes that number).
    struct CanvasRoot {
        engine::GameObject* root;
        const ui::Canvas* canvas;
    };
    mutable std::vector<CanvasRoot> m_canvasRoots;
    mutable std::vector<engine::GameObject*> m_rootsNow;
    mutable std::uint64_t m_canvasRootsStructure = ~std::uint64_t{0};
    mutable std::vector<Blocked> m_blocked;
};

}  // namespace delve::app::player
