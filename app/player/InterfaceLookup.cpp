#include "app/player/InterfaceLookup.h"

#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Screen.h"

namespace delve::app::player {
namespace {

bool OnScreen(const engine::Vector2& at) {
    return at.x >= 0.0f && at.y >= 0.0f && at.x < static_cast<float>(ui::Screen::width()) &&
           at.y < static_cast<float>(ui::Screen::height());
}

void CollectNamed(engine::GameObject& object, const std::vector<std::string>& names,
                  std::vector<engine::Ref<engine::GameObject>>& out) {
    // By index: nothing here changes the children, and Children() would copy the list at every
    // object of the tree.
    for (int i = 0; i < object.childCount(); ++i) {
        engine::GameObject* child = object.GetChild(i);
        for (const std::string& name : names) {
            if (child->name() == name) {
                out.emplace_back(*child);
                break;
            }
        }
        CollectNamed(*child, names, out);
    }
}

// The object at a path of names below `from` (the first child of each name wins, as
// GameObject::Find has it), or nullptr; `reached` is the last object the path led to.
engine::GameObject* FindBelow(engine::GameObject& from, std::string_view path,
                              engine::GameObject*& reached) {
    engine::GameObject* at = &from;
    reached = at;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part.empty()) return nullptr;
        engine::GameObject* next = nullptr;
        for (int i = 0; i < at->childCount() && next == nullptr; ++i) {
            engine::GameObject* child = at->GetChild(i);
            if (child->name() == part) next = child;
        }
        if (next == nullptr) return nullptr;
        if (slash == std::string_view::npos) return next;
        at = next;
        reached = at;
        path.remove_prefix(slash + 1);
    }
}

// A serial for each list of top-level objects any lookup has seen, so that what one lookup kept
// is never taken for another's.
std::uint64_t s_rootsSerials = 0;

}  // namespace

bool InterfaceLookup::Cover::Covers(const engine::Vector2& p) const {
    for (const ui::Rect& area : m_areas) {
        if (p.x >= area.xMin() && p.x <= area.xMax() && p.y >= area.yMin() && p.y <= area.yMax()) {
            return true;
        }
    }
    return false;
}

const InterfaceLookup::CoverTree& InterfaceLookup::CoverTreeOf(engine::GameObject& root) const {
    for (const CoverTree& tree : m_coverTrees) {
        if (tree.root.Get() == &root && tree.version == root.subtreeVersion()) return tree;
    }
    CoverTree* tree = nullptr;
    for (CoverTree& old : m_coverTrees) {
        if (old.root.Get() == &root || !old.root) {
            tree = &old;
            break;
        }
    }
    if (tree == nullptr) tree = &m_coverTrees.emplace_back();
    tree->root = root;
    tree->version = root.subtreeVersion();
    tree->nodes.clear();
    tree->graphics.clear();
    // Depth first, as a touch's hit test walks the interface: an object with graphics, then its
    // children. Objects without graphics stay in the list as the heads of their subtrees, so
    // that a hidden one skips everything below it.
    struct Walk {
        CoverTree& tree;
        void Visit(const engine::GameObject& object) {
            const std::size_t at = tree.nodes.size();
            tree.nodes.push_back(
                {&object, object.GetComponent<ui::RectTransform>(), tree.graphics.size(), 0, 0});
            for (int i = 0; i < object.componentCount(); ++i) {
                if (const auto* graphic =
                        engine::ComponentCast<ui::Graphic>(object.GetComponentAt(i))) {
                    tree.graphics.push_back(graphic);
                }
            }
            tree.nodes[at].graphicsEnd = tree.graphics.size();
            for (int i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i));
            if (tree.nodes.size() == at + 1 &&
                tree.nodes[at].graphicsBegin == tree.graphics.size()) {
                tree.nodes.pop_back();  // nothing to hit here or below
                return;
            }
            tree.nodes[at].subtreeEnd = tree.nodes.size();
        }
    };
    Walk{*tree}.Visit(root);
    return *tree;
}

InterfaceLookup::Cover InterfaceLookup::TakeCover() const {
    Cover cover;
    TakeCover(cover);
    return cover;
}

void InterfaceLookup::TakeCover(Cover& cover) const {
    cover.m_areas.clear();
    // The interface's canvases are top-level objects; only screen-space ones take touches.
    for (engine::GameObject* root : m_engine.LoadedRoots()) {
        const auto* canvas = root->GetComponent<ui::Canvas>();
        if (canvas == nullptr || !canvas->isActiveAndEnabled() ||
            canvas->renderMode() != ui::Canvas::RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        const CoverTree& tree = CoverTreeOf(*root);
        for (std::size_t n = 0; n < tree.nodes.size();) {
            const CoverNode& node = tree.nodes[n];
            if (!node.object->activeInHierarchy()) {
                n = node.subtreeEnd;
                continue;
            }
            ++n;
            if (node.rect == nullptr) continue;
            for (std::size_t g = node.graphicsBegin; g < node.graphicsEnd; ++g) {
                const ui::Graphic* graphic = tree.graphics[g];
                if (graphic->isActiveAndEnabled() && graphic->raycastTarget()) {
                    cover.m_areas.push_back(node.rect->WorldRect());
                    break;
                }
            }
        }
    }
}

void InterfaceLookup::RefreshRoots() const {
    if (m_rootsStructure == engine::GameObject::structureVersion() && m_rootsSerial != 0) return;
    m_rootsStructure = engine::GameObject::structureVersion();
    const std::vector<engine::GameObject*> roots = m_engine.LoadedRoots();
    // Held as references: a new object made where a destroyed one lay is not taken for it.
    bool same = m_rootsSerial != 0 && roots.size() == m_roots.size();
    for (std::size_t i = 0; same && i < roots.size(); ++i) same = m_roots[i].Get() == roots[i];
    if (same) return;
    m_roots.assign(roots.begin(), roots.end());
    m_rootsSerial = ++s_rootsSerials;
}

bool InterfaceLookup::StillValid(const Kept& kept) const {
    if (!kept.valid || kept.rootsSerial != m_rootsSerial) return false;
    const engine::GameObject* root = kept.root.Get();
    if (root == nullptr) return kept.rootVersion == 0;  // no top-level object of that name then
    return root->subtreeVersion() == kept.rootVersion;
}

const InterfaceLookup::Kept& InterfaceLookup::Resolve(const Path& path) const {
    RefreshRoots();
    if (!path.m_kept) path.m_kept = std::make_unique<Kept>();
    Kept& kept = *path.m_kept;
    if (StillValid(kept)) {
        if (kept.found && kept.object) return kept;
        // A path that led nowhere stays so while the object it broke off at gains no child (a
        // new object without components leaves the tree's number alone).
        const engine::GameObject* reached = kept.reached.Get();
        if (!kept.found &&
            (reached == nullptr ? kept.root.Get() == nullptr
                                : reached->childrenVersion() == kept.reachedChildren)) {
            return kept;
        }
    }
    kept = Kept();
    kept.rootsSerial = m_rootsSerial;
    const std::string_view whole = path.m_path;
    const std::size_t slash = whole.find('/');
    const std::string_view top = whole.substr(0, slash);
    int named = 0;
    for (const engine::Ref<engine::GameObject>& ref : m_roots) {
        engine::GameObject* root = ref.Get();
        if (root == nullptr || root->name() != top) continue;
        ++named;
        engine::GameObject* reached = root;
        engine::GameObject* found = slash == std::string_view::npos
                                        ? root
                                        : FindBelow(*root, whole.substr(slash + 1), reached);
        if (named == 1) {
            kept.root = *root;
            kept.rootVersion = root->subtreeVersion();
            kept.reached = *reached;
            kept.reachedChildren = reached->childrenVersion();
        }
        if (found != nullptr) {
            kept.object = *found;
            kept.found = true;
            // With another top-level object of that name before it, a change there could
            // make that one the answer: such an answer is looked up again each time.
            kept.valid = named == 1;
            return kept;
        }
    }
    // Nowhere: kept while no top-level object of that name changes (with two of them, looked
    // up again each time).
    kept.valid = named <= 1;
    return kept;
}

engine::GameObject* InterfaceLookup::AtPath(const Path& path) const {
    return Resolve(path).object.Get();
}

const InterfaceLookup::Path& InterfaceLookup::PathFor(std::string_view path) const {
    auto at = m_paths.find(path);
    if (at == m_paths.end()) at = m_paths.emplace(std::string(path), Path(std::string(path))).first;
    return at->second;
}

engine::GameObject* InterfaceLookup::Shown(const Path& path) const {
    engine::GameObject* object = AtPath(path);
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

engine::GameObject* InterfaceLookup::Shown(std::string_view path) const {
    return Shown(PathFor(path));
}

std::optional<engine::Vector2> InterfaceLookup::Pressable(const Path& path) const {
    const engine::GameObject* button = Shown(path);
    if (button == nullptr) return std::nullopt;
    return PressPoint(*button);
}

std::optional<engine::Vector2> InterfaceLookup::Pressable(std::string_view path) const {
    return Pressable(PathFor(path));
}

std::vector<InterfaceLookup::Row> InterfaceLookup::PressableRows(const engine::GameObject& list,
                                                                 std::string_view button) {
    std::vector<Row> rows;
    for (const engine::GameObject* row : list.Children()) {
        if (!row->activeInHierarchy()) continue;
        const engine::GameObject* found = row->Find(button);
        if (found == nullptr) continue;
        if (const std::optional<engine::Vector2> at = PressPoint(*found))
            rows.push_back({row, *at});
    }
    return rows;
}

std::optional<engine::Vector2> InterfaceLookup::PressableNamed(
    std::string_view root, const std::vector<std::string>& names,
    const std::string& whenShown) const {
    std::string key = std::string(root) + '|' + whenShown + '|';
    for (const std::string& name : names) key += name + ',';
    auto at = m_named.find(key);
    if (at == m_named.end()) {
        at = m_named.emplace(std::move(key), Named(std::string(root), names, whenShown)).first;
    }
    return PressableNamed(at->second);
}

std::optional<engine::Vector2> InterfaceLookup::PressableNamed(const Named& named) const {
    const Kept& at = Resolve(named.m_root);
    engine::GameObject* top = at.object.Get();
    if (top == nullptr) return std::nullopt;
    if (!named.m_kept) named.m_kept = std::make_unique<Kept>();
    Kept& kept = *named.m_kept;
    // The buttons are those under the root's answer, kept as long as that answer is.
    if (!at.valid || !kept.valid || kept.object.Get() != top ||
        kept.rootsSerial != at.rootsSerial || kept.root != at.root ||
        kept.rootVersion != at.rootVersion) {
        kept = Kept();
        kept.object = *top;
        CollectNamed(*top, named.m_names, kept.named);
        kept.valid = at.valid;
        kept.root = at.root;
        kept.rootVersion = at.rootVersion;
        kept.rootsSerial = at.rootsSerial;
    }
    if (!top->activeInHierarchy()) return std::nullopt;
    for (const engine::Ref<engine::GameObject>& button : kept.named) {
        const engine::GameObject* object = button.Get();
        if (object == nullptr) continue;
        if (!named.m_whenShown.empty()) {
            const engine::GameObject* parent = object->parent();
            const engine::GameObject* badge =
                parent != nullptr ? parent->Find(named.m_whenShown) : nullptr;
            if (badge == nullptr || !badge->activeInHierarchy()) continue;
        }
        if (auto press = PressPoint(*object)) return press;
    }
    return std::nullopt;
}

std::optional<engine::Vector2> InterfaceLookup::PressPoint(const engine::GameObject& button) {
    const std::optional<engine::Vector2> at = AimAt(button);
    if (!at || !Reaches(button, *at)) return std::nullopt;
    return at;
}

std::optional<engine::Vector2> InterfaceLookup::AimAt(const engine::GameObject& button) {
    if (!button.activeInHierarchy()) return std::nullopt;
    const ui::Selectable* selectable = button.GetComponent<ui::Selectable>();
    if (selectable == nullptr || !selectable->IsInteractable()) return std::nullopt;
    const ui::RectTransform* rect = button.GetComponent<ui::RectTransform>();
    if (rect == nullptr) return std::nullopt;
    const ui::Rect area = rect->WorldRect();
    const engine::Vector2 at{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    if (!OnScreen(at)) return std::nullopt;
    return at;
}

bool InterfaceLookup::Reaches(const engine::GameObject& button, const engine::Vector2& at) {
    const ui::EventSystem* events = ui::EventSystem::current();
    if (events == nullptr) return false;
    const engine::GameObject* top = events->Topmost(at);
    // Covered by another element (a popup, a panel): a press would go to that one.
    return top != nullptr && top->IsChildOf(button);
}

bool InterfaceLookup::OnInterface(const engine::Vector2& screenPoint) {
    return ui::EventSystem::IsPointOverInterface(screenPoint);
}

}  // namespace delve::app::player
