#include "platform/ui/events/EventSystem.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HierarchyPath.h"
#include "platform/ui/InputField.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Screen.h"

namespace delve::ui {

using engine::GameObject;
using engine::Vector2;

namespace {

std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> list;
    return list;
}

// The enabled components of an object that take events of kind H, as references (a handler may
// destroy another one while the event is handed out).
template <class H>
std::vector<engine::Ref<engine::Component>> HandlersOn(const GameObject& object) {
    std::vector<engine::Ref<engine::Component>> out;
    for (int i = 0; i < object.componentCount(); ++i) {
        engine::Component* c = object.GetComponentAt(i);
        if (engine::ComponentCast<H>(c) == nullptr) continue;
        if (auto* b = engine::ComponentCast<engine::Behaviour>(c);
            b != nullptr && !b->isActiveAndEnabled())
            continue;
        out.emplace_back(c);
    }
    return out;
}

// The nearest object at or above `object` with a handler of kind H.
template <class H>
GameObject* HandlerTarget(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->parent()) {
        if (!HandlersOn<H>(*o).empty()) return o;
    }
    return nullptr;
}

// Calls f on every handler of kind H of the object; a throwing handler is logged.
template <class H, class F>
bool Execute(GameObject* object, F&& f) {
    if (object == nullptr) return false;
    const engine::Ref<GameObject> keep(object);
    const auto handlers = HandlersOn<H>(*object);
    for (const auto& ref : handlers) {
        H* h = engine::ComponentCast<H>(ref.Get());
        if (h == nullptr) continue;
        try {
            f(*h);
        } catch (const std::exception& e) {
            io::Log::Error("An interface event handler on " +
                           (keep ? HierarchyPath(*keep) : std::string("a destroyed object")) +
                           " failed: " + e.what());
        } catch (...) {
            io::Log::Error("An interface event handler failed with an unknown error");
        }
    }
    return !handlers.empty();
}

template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& f) {
    GameObject* target = HandlerTarget<H>(object);
    if (target != nullptr) Execute<H>(target, std::forward<F>(f));
    return target;
}

// Every graphic under a canvas, in drawing order, with the canvases above it, kept per top-level
// object: a tree's part is kept while no object in it gains or loses a component, moves (also
// among its siblings) or is destroyed and no behaviour in it is enabled or disabled (its
// GameObject::subtreeVersion), no graphic it left out turns its raycastTarget on, and the loaded
// scenes' top-level objects stay the same. Which of them are shown, take touches and where their
// rects lie is read at each hit test. Walking the
// whole scene for every hit test would visit every object of the world as well, and so would
// walking it again whenever something changes in the world, far from the interface.
struct HitContext {
    // From the root canvas down to the nearest one.
    std::vector<engine::Ref<Canvas>> canvases;
};
// A graphic of a kept tree. A plain pointer: destroying it, or an object above it, changes its
// tree's number, so the part holding it is collected again before the next hit test reads it.
struct HitEntry {
    Graphic* graphic = nullptr;
    std::size_t context = 0;
};
// An object with graphics at or below it, in the walk's order: its own entries, then those of
// its subtree up to entriesEnd, whose objects are the nodes up to nodesEnd. An object not active
// in the hierarchy has no graphic that is active and enabled, so a hit test steps over its
// whole subtree without reading the graphics (most of the interface is hidden at any time).
//
// A node whose object holds the root canvas of the canvases below it names that context in
// rootContext. Every graphic of its subtree lies under that root canvas, and only a screen-space
// root lets screen points hit anything under it, so a hit test steps over the whole subtree of
// a root in the world (the bars and labels over the blocks) without reading its graphics.
struct HitNode {
    static constexpr std::size_t kNoRoot = ~std::size_t{0};
    GameObject* object = nullptr;
    std::size_t entriesBegin = 0;
    std::size_t ownEnd = 0;
    std::size_t entriesEnd = 0;
    std::size_t nodesEnd = 0;
    std::size_t rootContext = kNoRoot;
};
// A graphic whose raycastTarget is off when its tree is collected is left out of the entries (and
// an object with no other graphic at or below it out of the nodes): most labels and decorations
// take no touches. It is noted in leftOut, so the tree is collected again once one of them turns
// its raycastTarget on (Graphic::raycastTargetsRaised rises; `raised` is the number last seen).
// One that turns off while kept stays an entry, and the hit test skips it. Entries keep their
// order, so the depths of the graphics kept keep theirs as well.
struct HitTree {
    // Given when the tree is collected, never given again.
    std::uint64_t id = 0;
    engine::Ref<GameObject> root;
    std::uint64_t version = 0;
    std::uint64_t raised = 0;
    std::vector<HitContext> contexts;
    std::vector<HitEntry> entries;
    std::vector<HitNode> nodes;
    std::vector<const Graphic*> leftOut;
};
struct HitList {
    // Rises whenever the trees change: one collected again, gone or in another place. While it
    // stays, so do the entries, nodes and contexts of every tree and the trees' order.
    std::uint64_t generation = 0;
    const engine::Engine* engine = nullptr;
    std::uint64_t structure = ~std::uint64_t{0};
    std::uint64_t rootsVersion = ~std::uint64_t{0};
    std::uint64_t canvases = ~std::uint64_t{0};
    std::uint64_t raised = ~std::uint64_t{0};
    std::vector<GameObject*> roots;
    std::vector<HitTree> trees;
    std::size_t contextCount = 0;
};

Canvas* EnabledCanvasOn(const GameObject& object) {
    for (int i = 0; i < object.componentCount(); ++i) {
        auto* c = engine::ComponentCast<Canvas>(object.GetComponentAt(i));
        if (c != nullptr && c->enabled()) return c;
    }
    return nullptr;
}

void Collect(GameObject& object, std::ptrdiff_t context, HitTree& tree) {
    std::size_t rootContext = HitNode::kNoRoot;
    if (Canvas* canvas = EnabledCanvasOn(object)) {
        if (context < 0) rootContext = tree.contexts.size();
        HitContext next;
        if (context >= 0) next.canvases = tree.contexts[static_cast<std::size_t>(context)].canvases;
        next.canvases.emplace_back(canvas);
        tree.contexts.push_back(std::move(next));
        context = static_cast<std::ptrdiff_t>(tree.contexts.size() - 1);
    }
    const std::size_t node = tree.nodes.size();
    tree.nodes.push_back({&object, tree.entries.size(), 0, 0, 0, rootContext});
    if (context >= 0) {
        for (int i = 0; i < object.componentCount(); ++i) {
            if (auto* g = engine::ComponentCast<Graphic>(object.GetComponentAt(i))) {
                if (g->raycastTarget()) {
                    tree.entries.push_back({g, static_cast<std::size_t>(context)});
                } else {
                    tree.leftOut.push_back(g);
                }
            }
        }
    }
    tree.nodes[node].ownEnd = tree.entries.size();
    for (int i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i), context, tree);
    if (tree.entries.size() == tree.nodes[node].entriesBegin) {
        tree.nodes.resize(node);  // no graphic here or below: nothing to step over
        return;
    }
    tree.nodes[node].entriesEnd = tree.entries.size();
    tree.nodes[node].nodesEnd = tree.nodes.size();
}

// The top-level objects with an enabled canvas at or below them. Only their trees can hold a
// graphic that is hit: a graphic that is shown has every object above it active, so each canvas
// above it whose own flag is on is enabled as well. The world's trees, with many objects and no
// canvas, are not walked at all.
std::vector<const GameObject*> RootsWithCanvases() {
    std::vector<const GameObject*> out;
    for (const Canvas* canvas : Canvas::AllEnabled()) {
        const GameObject* top = &canvas->gameObject();
        while (top->parent() != nullptr) top = top->parent();
        if (std::find(out.begin(), out.end(), top) == out.end()) out.push_back(top);
    }
    return out;
}

// Whether every graphic the tree left out still has its raycastTarget off; notes the number
// read when so. Only asked while the tree's number still matches, so none of them is destroyed.
bool AllStillLeftOut(HitTree& tree) {
    const std::uint64_t raised = Graphic::raycastTargetsRaised();
    if (tree.raised == raised) return true;
    for (const Graphic* g : tree.leftOut) {
        if (g->raycastTarget()) return false;
    }
    tree.raised = raised;
    return true;
}

const HitList& Hits(const engine::Engine& engine) {
    static HitList list;
    static std::vector<GameObject*> roots;
    const bool sameVersions =
        list.engine == &engine && list.structure == GameObject::structureVersion() &&
        list.canvases == Canvas::enabledVersion() && list.raised == Graphic::raycastTargetsRaised();
    if (sameVersions && list.rootsVersion == GameObject::rootsVersion()) return list;
    roots.clear();
    engine.AppendLoadedRoots(roots);
    list.rootsVersion = GameObject::rootsVersion();
    if (sameVersions && list.roots == roots) return list;
    const std::vector<const GameObject*> withCanvases = RootsWithCanvases();
    static std::vector<std::uint64_t> idsBefore;
    idsBefore.clear();
    for (const HitTree& tree : list.trees) idsBefore.push_back(tree.id);
    std::vector<HitTree> kept =
        list.engine == &engine ? std::move(list.trees) : std::vector<HitTree>();
    list.engine = &engine;
    list.structure = GameObject::structureVersion();
    list.canvases = Canvas::enabledVersion();
    list.raised = Graphic::raycastTargetsRaised();
    list.roots = roots;
    list.trees.clear();
    list.contextCount = 0;
    std::size_t next = 0;  // trees mostly stay in order: look there first
    for (GameObject* root : list.roots) {
        if (std::find(withCanvases.begin(), withCanvases.end(), root) == withCanvases.end()) {
            // Nothing to hit here: no tree is kept, so it is walked once a canvas is enabled in it
            // (which collects the list again).
            continue;
        }
        HitTree* reuse = nullptr;
        for (std::size_t n = 0; n < kept.size() && reuse == nullptr; ++n) {
            HitTree& candidate = kept[(next + n) % kept.size()];
            if (candidate.root.Get() == root && candidate.version == root->subtreeVersion() &&
                AllStillLeftOut(candidate)) {
                reuse = &candidate;
                next = (next + n + 1) % kept.size();
            }
        }
        if (reuse != nullptr) {
            list.trees.push_back(std::move(*reuse));
            reuse->root = engine::Ref<GameObject>();
        } else {
            static std::uint64_t lastId = 0;
            HitTree tree;
            tree.id = ++lastId;
            tree.root = engine::Ref<GameObject>(*root);
            tree.version = root->subtreeVersion();
            tree.raised = list.raised;
            Collect(*root, -1, tree);
            list.trees.push_back(std::move(tree));
        }
        list.contextCount += list.trees.back().contexts.size();
    }
    const bool same = idsBefore.size() == list.trees.size() &&
                      std::equal(idsBefore.begin(), idsBefore.end(), list.trees.begin(),
                                 [](std::uint64_t id, const HitTree& t) { return id == t.id; });
    if (!same) ++list.generation;
    return list;
}

// Whether screen points hit a context at all (its root canvas is a screen-space one), and the
// sorting order its graphics are tested in.
struct ContextState {
    bool hittable = false;
    int sortingOrder = 0;
    friend bool operator==(const ContextState&, const ContextState&) = default;
};

ContextState StateOf(const HitContext& context) {
    ContextState state;
    const Canvas* root = context.canvases.front().Get();
    if (root != nullptr) {
        state.hittable = root->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
        state.sortingOrder = root->sortingOrder();
    }
    for (std::size_t c = 1; c < context.canvases.size(); ++c) {
        if (context.canvases[c] && context.canvases[c]->overrideSorting()) {
            state.sortingOrder = context.canvases[c]->sortingOrder();
        }
    }
    return state;
}

// A graphic a full hit test tested: shown, taking touches, under a screen-space root canvas.
// Outside its bounds its own test cannot hit (unbounded when its rect gives none).
struct LiveGraphic {
    float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
    Graphic* graphic = nullptr;
    const engine::Transform* transform = nullptr;
    std::uint64_t poseStamp = 0;
    int sortingOrder = 0;
    int depth = 0;
};

// The graphics the last full hit test tested, topmost first, and what decided which graphics
// those are and where they lie: the collected trees (and so the hierarchy within them), every
// rect, the screen, the raycastTargets, what is active and enabled in each tree, the order and
// kind of each canvas, and each of those graphics' pose. While all of it stays the same, the
// topmost graphic under a point is the first of these whose bounds hold the point and whose own
// test hits it: a hit test then tests a few graphics instead of walking every tree (the finger's
// press, its frames held down and the player's aim all ask about points while most of the world
// moves, but the interface does not).
struct LiveList {
    bool kept = false;
    const engine::Engine* engine = nullptr;
    std::uint64_t generation = 0;
    std::uint64_t rects = 0;
    std::uint64_t screen = 0;
    std::uint64_t raycastTargets = 0;
    std::vector<std::uint64_t> activation;  // per tree
    std::vector<ContextState> contexts;     // per context, trees in order
    std::vector<LiveGraphic> graphics;
};

LiveList& Live() {
    static LiveList live;
    return live;
}

bool StillLive(const LiveList& live, const HitList& list, const engine::Engine& engine) {
    if (!live.kept || live.engine != &engine || live.generation != list.generation ||
        live.rects != RectTransform::rectVersion() || live.screen != Screen::version() ||
        live.raycastTargets != Graphic::raycastTargetsChanged()) {
        return false;
    }
    std::size_t context = 0;
    for (std::size_t t = 0; t < list.trees.size(); ++t) {
        const HitTree& tree = list.trees[t];
        const GameObject* root = tree.root.Get();
        if (root == nullptr || root->activationVersion() != live.activation[t]) return false;
        for (const HitContext& c : tree.contexts) {
            if (!(StateOf(c) == live.contexts[context++])) return false;
        }
    }
    for (const LiveGraphic& g : live.graphics) {
        if (g.transform->poseStamp() != g.poseStamp) return false;
    }
    return true;
}

// Keeps the graphics a full hit test just tested, with what decided them.
void KeepLive(LiveList& live, const HitList& list, const engine::Engine& engine,
              std::vector<LiveGraphic>&& graphics) {
    live.kept = false;
    live.graphics = std::move(graphics);
    {
        const RectTransform::SyncedPass pass;
        for (LiveGraphic& g : live.graphics) {
            const RectTransform* rt = g.graphic->rectTransform();
            if (rt == nullptr) {
                g.graphic = nullptr;  // hit by no point
                continue;
            }
            if (const auto bounds = rt->WorldHitBounds()) {
                g.xMin = bounds->xMin;
                g.xMax = bounds->xMax;
                g.yMin = bounds->yMin;
                g.yMax = bounds->yMax;
            } else {
                constexpr float kInf = std::numeric_limits<float>::infinity();
                g.xMin = -kInf;
                g.xMax = kInf;
                g.yMin = -kInf;
                g.yMax = kInf;
            }
            g.transform = &rt->gameObject().transform();
            g.poseStamp = g.transform->poseStamp();
        }
    }
    std::erase_if(live.graphics, [](const LiveGraphic& g) { return g.graphic == nullptr; });
    // Bounds are worked out for the pose read with them: should bringing one element in line
    // have moved another one already read, nothing is kept.
    for (const LiveGraphic& g : live.graphics) {
        if (g.transform->poseStamp() != g.poseStamp) return;
    }
    std::sort(live.graphics.begin(), live.graphics.end(),
              [](const LiveGraphic& a, const LiveGraphic& b) {
                  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                  return a.depth > b.depth;
              });
    live.activation.clear();
    live.contexts.clear();
    for (const HitTree& tree : list.trees) {
        const GameObject* root = tree.root.Get();
        if (root == nullptr) return;  // not kept
        live.activation.push_back(root->activationVersion());
        for (const HitContext& c : tree.contexts) live.contexts.push_back(StateOf(c));
    }
    live.engine = &engine;
    live.generation = list.generation;
    live.rects = RectTransform::rectVersion();
    live.screen = Screen::version();
    live.raycastTargets = Graphic::raycastTargetsChanged();
    live.kept = true;
}

}  // namespace

template <class L, class F>
void EventSystem::VisitHits(const Vector2& screenPoint, L&& onLive, F&& onHit) const {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return;
    const HitList& list = Hits(*engine);
    const RectTransform::SyncedPass pass;
    // Per context: whether screen points hit it at all (a screen-space root), and its order.
    struct Seen {
        bool known = false;
        bool hittable = false;
        int sortingOrder = 0;
    };
    // Kept between tests (the handlers given here only take note of hits, they test nothing).
    static std::vector<Seen> seen;
    seen.assign(list.contextCount, Seen{});
    std::size_t firstEntry = 0;
    std::size_t firstContext = 0;
    for (const HitTree& tree : list.trees) {
        // Read through plain pointers: the calls below could change any vector as far as the
        // compiler knows, so indexing would load each vector's storage again for every entry.
        // Nothing called here collects the trees again or resizes `seen`.
        const HitNode* const nodes = tree.nodes.data();
        const std::size_t nodeCount = tree.nodes.size();
        const HitEntry* const entries = tree.entries.data();
        const HitContext* const contexts = tree.contexts.data();
        Seen* const seenHere = seen.data() + firstContext;
        for (std::size_t n = 0; n < nodeCount;) {
            const HitNode& node = nodes[n];
            if (!node.object->activeInHierarchy()) {
                n = node.nodesEnd;
                continue;
            }
            if (node.rootContext != HitNode::kNoRoot) {
                // Not refreshed here: for a root in the world RefreshRootPose only notes the
                // screen's version, and the canvas's own LateUpdate does that as well.
                const Canvas* root = contexts[node.rootContext].canvases.front().Get();
                if (root == nullptr ||
                    root->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay) {
                    n = node.nodesEnd;
                    continue;
                }
            }
            ++n;
            for (std::size_t e = node.entriesBegin; e < node.ownEnd; ++e) {
                const HitEntry& entry = entries[e];
                Seen& context = seenHere[entry.context];
                if (context.known && !context.hittable) continue;
                Graphic* g = entry.graphic;
                if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
                const auto& canvases = contexts[entry.context].canvases;
                if (!context.known) {
                    context.known = true;
                    if (Canvas* root = canvases.front().Get()) root->RefreshRootPose();
                    const ContextState state = StateOf(contexts[entry.context]);
                    context.hittable = state.hittable;
                    context.sortingOrder = state.sortingOrder;
                }
                if (!context.hittable) continue;
                const int depth = static_cast<int>(firstEntry + e);
                onLive(*g, context.sortingOrder, depth);
                if (!g->Raycast(screenPoint)) continue;
                onHit(*g, canvases.back().Get(), context.sortingOrder, depth);
            }
        }
        firstEntry += tree.entries.size();
        firstContext += tree.contexts.size();
    }
}

EventSystem* EventSystem::current() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

bool EventSystem::IsPointOverInterface(const Vector2& screenPoint) {
    EventSystem* es = current();
    return es != nullptr && es->Topmost(screenPoint) != nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    std::vector<RaycastResult> hits;
    VisitHits(
        screenPoint, [](Graphic&, int, int) {},
        [&](Graphic& g, Canvas* canvas, int sortingOrder, int depth) {
            RaycastResult r;
            r.gameObject = g.gameObject();
            r.graphic = &g;
            r.canvas = canvas;
            r.sortingOrder = sortingOrder;
            r.depth = depth;
            hits.push_back(std::move(r));
        });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

GameObject* EventSystem::Topmost(const Vector2& screenPoint) const {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    LiveList& live = Live();
    const HitList& list = Hits(*engine);
    if (StillLive(live, list, *engine)) {
        const RectTransform::SyncedPass pass;
        for (const LiveGraphic& g : live.graphics) {
            // The bounds compared as the graphic's own test compares them.
            if (screenPoint.x < g.xMin || screenPoint.x > g.xMax || screenPoint.y < g.yMin ||
                screenPoint.y > g.yMax) {
                continue;
            }
            if (g.graphic->Raycast(screenPoint)) return &g.graphic->gameObject();
        }
        return nullptr;
    }
    // The first of RaycastAll's order: the highest sorting order, then the greatest depth (no
    // two hits share a depth).
    Graphic* top = nullptr;
    int topOrder = 0;
    int topDepth = 0;
    std::vector<LiveGraphic> tested;
    const std::uint64_t generation = list.generation;
    VisitHits(
        screenPoint,
        [&](Graphic& g, int sortingOrder, int depth) {
            LiveGraphic l;
            l.graphic = &g;
            l.sortingOrder = sortingOrder;
            l.depth = depth;
            tested.push_back(l);
        },
        [&](Graphic& g, Canvas*, int sortingOrder, int depth) {
            if (top == nullptr || sortingOrder > topOrder ||
                (sortingOrder == topOrder && depth > topDepth)) {
                top = &g;
                topOrder = sortingOrder;
                topDepth = depth;
            }
        });
    if (Hits(*engine).generation == generation) {
        KeepLive(live, list, *engine, std::move(tested));
    } else {
        live.kept = false;  // the trees tested are gone
    }
    return top != nullptr ? &top->gameObject() : nullptr;
}

engine::Ref<GameObject> EventSystem::TopmostHit(const Vector2& position) const {
    GameObject* top = Topmost(position);
    return top != nullptr ? engine::Ref<GameObject>(*top) : engine::Ref<GameObject>();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && Topmost(it->second.position) != nullptr;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    const auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

PointerEventData& EventSystem::Data(int pointerId) {
    PointerEventData& d = m_pointers[pointerId];
    d.pointerId = pointerId;
    return d;
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newTarget) {
    GameObject* old = data.pointerEnter.Get();
    if (old == newTarget) return;
    // Both chains are taken before any handler runs: a handler may destroy what it is on.
    std::vector<engine::Ref<GameObject>> leaving;
    GameObject* common = nullptr;
    for (GameObject* o = old; o != nullptr; o = o->parent()) {
        if (newTarget != nullptr && newTarget->IsChildOf(*o)) {
            common = o;
            break;
        }
        leaving.emplace_back(o);
    }
    std::vector<engine::Ref<GameObject>> entering;
    for (GameObject* o = newTarget; o != nullptr && o != common; o = o->parent())
        entering.emplace_back(o);
    data.pointerEnter = newTarget;
    for (const auto& o : leaving) {
        Execute<IPointerExitHandler>(o.Get(),
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    for (const auto& o : entering) {
        Execute<IPointerEnterHandler>(o.Get(),
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::PointerDown(const Vector2& position, int pointerId) {
    PointerEventData& d = Data(pointerId);
    d.delta = position - d.position;
    d.position = position;
    d.pressPosition = position;
    d.pressed = true;
    d.dragging = false;
    d.eligibleForClick = true;
    const engine::Ref<GameObject> hit = TopmostHit(position);
    d.pointerCurrentRaycast = hit;
    HandleEnterExit(d, hit.Get());

    // The press moves the selection to what it lands on (or clears it).
    GameObject* selectable = HandlerTarget<ISelectHandler>(hit.Get());
    if (selectable != m_selected.Get()) SetSelectedGameObject(selectable);

    const engine::Ref<GameObject> press(ExecuteHierarchy<IPointerDownHandler>(
        hit.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); }));
    d.pointerPress =
        press ? press : engine::Ref<GameObject>(HandlerTarget<IPointerClickHandler>(hit.Get()));
    d.rawPointerPress = hit;
    d.pointerDrag = HandlerTarget<IDragHandler>(hit.Get());
}

void EventSystem::PointerMove(const Vector2& position, int pointerId) {
    PointerEventData& d = Data(pointerId);
    d.delta = position - d.position;
    d.position = position;
    const engine::Ref<GameObject> hit = TopmostHit(position);
    d.pointerCurrentRaycast = hit;
    HandleEnterExit(d, hit.Get());
    if (!d.pressed || !d.pointerDrag) return;
    if (!d.dragging && Vector2::Distance(position, d.pressPosition) >= dragThreshold) {
        Execute<IBeginDragHandler>(d.pointerDrag.Get(),
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        if (d.pointerPress.Get() != d.pointerDrag.Get()) {
            // The drag takes over: the press ends without a click.
            Execute<IPointerUpHandler>(d.pointerPress.Get(),
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    if (d.dragging)
        Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::PointerUp(const Vector2& position, int pointerId) {
    PointerEventData& d = Data(pointerId);
    d.delta = position - d.position;
    d.position = position;
    const engine::Ref<GameObject> hit = TopmostHit(position);
    d.pointerCurrentRaycast = hit;

    const engine::Ref<GameObject> press = d.pointerPress;
    Execute<IPointerUpHandler>(press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickTarget = HandlerTarget<IPointerClickHandler>(hit.Get());
    if (press && press.Get() == clickTarget && d.eligibleForClick) {
        Execute<IPointerClickHandler>(press.Get(),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    // A lifted finger hovers nothing; the mouse goes on hovering what it is over.
    HandleEnterExit(d, pointerId >= 0 ? nullptr : hit.Get());
}

void EventSystem::Click(const Vector2& position, int pointerId) {
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
}

void EventSystem::Scroll(const Vector2& position, const Vector2& delta) {
    PointerEventData& d = Data(PointerEventData::kMousePointer);
    d.position = position;
    d.scrollDelta = delta;
    ExecuteHierarchy<IScrollHandler>(TopmostHit(position).Get(),
                                     [&](IScrollHandler& h) { h.OnScroll(d); });
    d.scrollDelta = {};
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = m_selected.Get();
    if (old == object) return;
    m_selected = object;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::ReleaseBackKey() {
    // Outside a frame (a test or a driver between steps) the release belongs to the next frame.
    const engine::Engine* engine = engine::Engine::TryCurrent();
    const bool inFrame = engine != nullptr && engine->inFrame();
    m_backKeyFrame = engine::Time::frameCount() + (inFrame ? 0 : 1);
}

bool EventSystem::BackKeyReleasedThisFrame() const {
    return m_backKeyFrame >= 0 && m_backKeyFrame == engine::Time::frameCount();
}

void EventSystem::TypeText(std::string_view text) {
    if (GameObject* o = m_selected.Get()) {
        if (auto* field = o->GetComponent<InputField>()) field->ProcessTyped(text);
    }
}

void EventSystem::Backspace() {
    if (GameObject* o = m_selected.Get()) {
        if (auto* field = o->GetComponent<InputField>()) field->Backspace();
    }
}

void EventSystem::Submit() {
    if (GameObject* o = m_selected.Get()) {
        if (auto* field = o->GetComponent<InputField>()) field->DeactivateInputField();
    }
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // Entries are reset, not erased: a handler that disabled the system may still hold one.
    for (auto& [id, data] : m_pointers) {
        data = PointerEventData();
        data.pointerId = id;
    }
    m_selected = nullptr;
}

}  // namespace delve::ui
