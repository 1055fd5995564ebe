#include "app/player/InterfaceLookup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// The canvases a graphic of this object is hit-tested under, from the topmost down: on each
// object from the top of its tree to it, the first enabled canvas.
std::vector<ui::Canvas*> CanvasesAbove(const engine::GameObject& object) {
    std::vector<ui::Canvas*> canvases;
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (int i = 0; i < o->componentCount(); ++i) {
            auto* canvas = engine::ComponentCast<ui::Canvas>(o->GetComponentAt(i));
            if (canvas != nullptr && canvas->enabled()) {
                canvases.push_back(canvas);
                break;
            }
        }
    }
    std::reverse(canvases.begin(), canvases.end());
    return canvases;
}

// Whether `later` comes after every object of `subtree`'s tree in a depth-first walk of their
// common tree (so its graphics are hit-tested above theirs within one canvas).
bool DrawnAfter(const engine::GameObject& later, const engine::GameObject& subtree) {
    std::vector<const engine::GameObject*> above;
    for (const engine::GameObject* o = &subtree; o != nullptr; o = o->parent()) above.push_back(o);
    const engine::GameObject* child = nullptr;
    for (const engine::GameObject* o = &later; o != nullptr; child = o, o = o->parent()) {
        const auto at = std::find(above.begin(), above.end(), o);
        if (at == above.end()) continue;
        // `o` is where the two paths meet: `later` inside the subtree, or above it, is not after.
        if (at == above.begin() || child == nullptr) return false;
        const engine::GameObject* towardsSubtree = *(at - 1);
        return child->siblingIndex() > towardsSubtree->siblingIndex();
    }
    return false;  // in different trees
}

// A serial for each set of areas a cover was made of.
std::uint64_t s_coverSerials = 0;

// A serial for each list of top-level objects any lookup has seen, so that what one lookup kept
// is never taken for another's.
std::uint64_t s_rootsSerials = 0;

}  // namespace

bool InterfaceLookup::Cover::Covers(const engine::Vector2& p) const {
    if (m_bandStart.empty()) return false;
    const int band = BandOf(p.y);
    const Area* const from = m_banded.data() + m_bandStart[static_cast<std::size_t>(band)];
    const Area* const to = m_banded.data() + m_bandStart[static_cast<std::size_t>(band) + 1];
    for (const Area* area = from; area != to; ++area) {
        if (p.x >= area->xMin && p.x <= area->xMax && p.y >= area->yMin && p.y <= area->yMax) {
            return true;
        }
    }
    return false;
}

int InterfaceLookup::Cover::BandOf(float y) const {
    // Every step below keeps the order of heights: a not-a-number height goes to band 0, where
    // it is tested and found in no area.
    const float at = (y - m_bottom) * m_bandsPerUnit;
    if (!(at >= 1.0f)) return 0;
    if (!(at < static_cast<float>(kBands))) return kBands - 1;
    return static_cast<int>(at);
}

void InterfaceLookup::Cover::Index() {
    // The interface seldom changes between two looks: the same areas keep their bands.
    if (m_indexed && m_areas.size() == m_indexedAreas.size() &&
        (m_areas.empty() ||
         std::memcmp(m_areas.data(), m_indexedAreas.data(), m_areas.size() * sizeof(Area)) == 0)) {
        return;
    }
    m_indexed = true;
    m_indexedAreas = m_areas;
    m_serial = ++s_coverSerials;
    m_bandStart.clear();
    m_banded.clear();
    if (m_areas.empty()) return;
    float bottom = m_areas.front().yMin;
    float top = m_areas.front().yMax;
    for (const Area& area : m_areas) {
        bottom = std::min(bottom, area.yMin);
        top = std::max(top, area.yMax);
    }
    m_bottom = bottom;
    // A span of no height or beyond floats' reach puts everything in one band.
    const float span = top - bottom;
    m_bandsPerUnit = span > 0.0f && std::isfinite(span) ? static_cast<float>(kBands) / span : 0.0f;
    m_bandStart.assign(kBands + 1, 0);
    for (const Area& area : m_areas) {
        for (int b = BandOf(area.yMin), last = BandOf(area.yMax); b <= last; ++b) {
            ++m_bandStart[static_cast<std::size_t>(b) + 1];
        }
    }
    for (int b = 0; b < kBands; ++b) {
        m_bandStart[static_cast<std::size_t>(b) + 1] += m_bandStart[static_cast<std::size_t>(b)];
    }
    m_banded.resize(m_bandStart.back());
    std::vector<std::uint32_t> next(m_bandStart.begin(), m_bandStart.end() - 1);
    for (const Area& area : m_areas) {
        for (int b = BandOf(area.yMin), last = BandOf(area.yMax); b <= last; ++b) {
            m_banded[next[static_cast<std::size_t>(b)]++] = area;
        }
    }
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
    if (m_canvasRootsStructure != engine::GameObject::structureVersion()) {
        // A canvas added or removed, or a top-level object destroyed (a scene unloaded with it),
        // changes the structure's number; a top-level object made without components holds no
        // canvas until one is added. Which of them comes first does not change the cover.
        m_canvasRootsStructure = engine::GameObject::structureVersion();
        m_rootsNow.clear();
        m_engine.AppendLoadedRoots(m_rootsNow);
        m_canvasRoots.clear();
        for (engine::GameObject* root : m_rootsNow) {
            if (const auto* canvas = root->GetComponent<ui::Canvas>()) {
                m_canvasRoots.push_back({root, canvas});
            }
        }
    }
    for (const CanvasRoot& at : m_canvasRoots) {
        const ui::Canvas* canvas = at.canvas;
        if (!canvas->isActiveAndEnabled() ||
            canvas->renderMode() != ui::Canvas::RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        const CoverTree& tree = CoverTreeOf(*at.root);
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
                    cover.Add(node.rect->WorldRect());
                    break;
                }
            }
        }
    }
    cover.Index();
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
    // Asked many times a frame: the list is read again only after the structure changed.
    if (m_rootsStructure != engine::GameObject::structureVersion() || m_rootsSerial == 0) {
        RefreshRoots();
    }
    if (!path.m_kept) path.m_kept = std::make_unique<Kept>();
    Kept& kept = *path.m_kept;
    const std::uint64_t structure = engine::GameObject::structureVersion();
    const bool confirmed =
        kept.valid && kept.confirmed == structure && kept.rootsSerial == m_rootsSerial;
    if (confirmed && kept.found) return kept;
    if (confirmed || StillValid(kept)) {
        kept.confirmed = structure;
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
    kept.confirmed = structure;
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
    return KeptPressPoint(*button);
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
        for (const engine::Ref<engine::GameObject>& button : kept.named) {
            const engine::GameObject& object = *button.Get();
            kept.parts.push_back(
                {object.GetComponent<ui::Selectable>(), object.GetComponent<ui::RectTransform>()});
        }
        kept.valid = at.valid;
        kept.root = at.root;
        kept.rootVersion = at.rootVersion;
        kept.rootsSerial = at.rootsSerial;
    }
    if (!top->activeInHierarchy()) return std::nullopt;
    for (std::size_t i = 0; i < kept.named.size(); ++i) {
        const engine::GameObject* object = kept.named[i].Get();
        if (object == nullptr) continue;
        if (!named.m_whenShown.empty()) {
            const engine::GameObject* parent = object->parent();
            const engine::GameObject* badge =
                parent != nullptr ? parent->Find(named.m_whenShown) : nullptr;
            if (badge == nullptr || !badge->activeInHierarchy()) continue;
        }
        const Kept::Parts& parts = kept.parts[i];
        if (auto press = KeptPressPoint(*object, AimAt(*object, parts.selectable, parts.rect))) {
            return press;
        }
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
    return AimAt(button, selectable, button.GetComponent<ui::RectTransform>());
}

std::optional<engine::Vector2> InterfaceLookup::AimAt(const engine::GameObject& button,
                                                      const ui::Selectable* selectable,
                                                      const ui::RectTransform* rect) {
    if (!button.activeInHierarchy()) return std::nullopt;
    if (selectable == nullptr || !selectable->IsInteractable()) return std::nullopt;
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

std::optional<engine::Vector2> InterfaceLookup::KeptPressPoint(
    const engine::GameObject& button) const {
    return KeptPressPoint(button, AimAt(button));
}

std::optional<engine::Vector2> InterfaceLookup::KeptPressPoint(
    const engine::GameObject& button, const std::optional<engine::Vector2>& aim) const {
    if (!aim || !KeptReaches(button, *aim)) return std::nullopt;
    return aim;
}

bool InterfaceLookup::KeptReaches(const engine::GameObject& button,
                                  const engine::Vector2& at) const {
    const ui::EventSystem* events = ui::EventSystem::current();
    if (events == nullptr) return false;
    Blocked* kept = nullptr;
    for (Blocked& blocked : m_blocked) {
        if (blocked.button.Get() == &button) {
            kept = &blocked;
            break;
        }
    }
    // The cover found keeps the press from the button wherever it still takes it, so the point
    // need not be the one it was found at.
    const engine::GameObject* tree = kept != nullptr ? kept->tree.Get() : nullptr;
    if (tree != nullptr && tree->subtreeVersion() == kept->treeVersion &&
        kept->canvases == ui::Canvas::enabledVersion() &&
        kept->raised == ui::Graphic::raycastTargetsRaised() && StillBlocks(*kept, at)) {
        return false;
    }
    const engine::GameObject* top = events->Topmost(at);
    if (top != nullptr && top->IsChildOf(button)) {
        if (kept != nullptr) kept->button = nullptr;
        return true;
    }
    Blocked found;
    if (top != nullptr && FindBlocker(button, *top, at, found)) {
        if (kept == nullptr) {
            // Buttons that went away leave their places to new ones.
            for (Blocked& blocked : m_blocked) {
                if (!blocked.button) {
                    kept = &blocked;
                    break;
                }
            }
        }
        if (kept == nullptr) kept = &m_blocked.emplace_back();
        *kept = std::move(found);
    } else if (kept != nullptr) {
        kept->button = nullptr;
    }
    return false;
}

bool InterfaceLookup::FindBlocker(const engine::GameObject& button, const engine::GameObject& top,
                                  const engine::Vector2& at, Blocked& blocked) {
    // A canvas on the button or below it could put its graphics in an order of their own.
    if (!button.GetComponentsInChildren<ui::Canvas>(true).empty()) return false;
    const std::vector<ui::Canvas*> canvases = CanvasesAbove(button);
    if (canvases.empty() || CanvasesAbove(top) != canvases) return false;
    if (!DrawnAfter(top, button)) return false;
    for (int i = 0; i < top.componentCount(); ++i) {
        auto* graphic = engine::ComponentCast<ui::Graphic>(top.GetComponentAt(i));
        if (graphic == nullptr || !graphic->isActiveAndEnabled() || !graphic->raycastTarget() ||
            !graphic->Raycast(at)) {
            continue;
        }
        blocked.button = button;
        blocked.cover = *graphic;
        blocked.root = canvases.front();
        const engine::GameObject* tree = &button;
        while (tree->parent() != nullptr) tree = tree->parent();
        blocked.tree = tree;
        blocked.treeVersion = tree->subtreeVersion();
        blocked.canvases = ui::Canvas::enabledVersion();
        blocked.raised = ui::Graphic::raycastTargetsRaised();
        return true;
    }
    return false;
}

bool InterfaceLookup::StillBlocks(const Blocked& blocked, const engine::Vector2& at) {
    ui::Graphic* cover = blocked.cover.Get();
    ui::Canvas* root = blocked.root.Get();
    if (cover == nullptr || root == nullptr) return false;
    if (!cover->isActiveAndEnabled() || !cover->raycastTarget()) return false;
    // As the hit test does before it tests a canvas's graphics.
    root->RefreshRootPose();
    if (root->renderMode() != ui::Canvas::RenderMode::ScreenSpaceOverlay) return false;
    return cover->Raycast(at);
}

bool InterfaceLookup::OnInterface(const engine::Vector2& screenPoint) {
    return ui::EventSystem::IsPointOverInterface(screenPoint);
}

}  // namespace delve::app::player
