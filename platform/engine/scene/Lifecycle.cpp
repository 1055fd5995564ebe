#include "platform/engine/scene/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/io/Log.h"

namespace delve::engine {
namespace {

// what: the error's message, or nullptr for an error that is not a std::exception.
void LogHookError(const char* hook, const GameObject* object, const char* what) {
    std::string message =
        std::string("Error in ") + hook + " of \"" + (object ? object->name() : "") + "\"";
    if (what != nullptr) message += std::string(": ") + what;
    io::Log::Error(message);
}

// Runs one hook; an error it throws is logged and does not stop the frame.
template <class Fn>
void Guarded(const char* hook, const GameObject* object, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogHookError(hook, object, e.what());
    } catch (...) {
        LogHookError(hook, object, nullptr);
    }
}

// How many times a destruction re-runs hooks for components its own hooks added meanwhile.
constexpr int kDestroyRounds = 8;

}  // namespace

void Lifecycle::StructureChanged(GameObject* at) {
    const std::uint64_t version = ++GameObject::s_structureVersion;
    for (GameObject* o = at; o != nullptr; o = o->m_parent) o->m_subtreeVersion = version;
}

void Lifecycle::ChildrenChanged(GameObject* parent) {
    if (parent != nullptr) ++parent->m_childrenVersion;
}

void Lifecycle::RootsChanged() {
    ++GameObject::s_rootsVersion;
}

void Lifecycle::ActivationChanged(GameObject* at) {
    const std::uint64_t version = ++GameObject::s_activationCount;
    for (GameObject* o = at; o != nullptr; o = o->m_parent) o->m_activationVersion = version;
}

Lifecycle::Lifecycle(Engine& engine) : m_engine(engine) {}

Lifecycle::~Lifecycle() = default;

GameObject& Lifecycle::CreateObject(std::string name, GameObject* parent,
                                    std::shared_ptr<detail::ObjectHandle> handle) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& object = *owned;
    if (handle) object.AdoptHandle(std::move(handle));
    if (parent != nullptr) {
        object.m_parent = parent;
        object.m_scene = parent->m_scene;
        object.m_activeInHierarchy = parent->m_activeInHierarchy;
        parent->m_children.push_back(std::move(owned));
        ChildrenChanged(parent);
    } else {
        Scene& scene = m_engine.Scenes().activeScene();
        object.m_scene = &scene;
        if (m_stagingDepth > 0) {
            object.m_staged = true;
            m_stagedRoots.emplace_back(object);
        }
        object.m_activeInHierarchy = !object.m_staged;
        scene.m_roots.push_back(std::move(owned));
        RootsChanged();
    }
    return object;
}

void Lifecycle::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_gameObject = &object;
    object.m_components.push_back(std::move(component));
    StructureChanged(&object);
    ChildrenChanged(object.m_parent);
    if (object.m_activeInHierarchy) ActivateComponent(c);
}

void Lifecycle::ActivateComponent(Component& c) {
    if (c.m_destroying) return;
    Ref<Component> guard(c);
    if (!c.m_awoken) {
        c.m_awoken = true;
        Guarded("Awake", c.m_gameObject, [&] { c.Awake(); });
        if (!guard) return;
    }
    if (!c.m_isBehaviour) return;
    auto& b = static_cast<Behaviour&>(c);
    if (b.m_enabled && !b.m_activeAndEnabled && !b.m_destroying &&
        b.m_gameObject->m_activeInHierarchy) {
        EnableBehaviour(b);
    }
}

void Lifecycle::EnableBehaviour(Behaviour& b) {
    b.m_activeAndEnabled = true;
    ActivationChanged(b.m_gameObject);
    Register(b);
    if (!b.m_started && !b.m_startQueued) {
        b.m_startQueued = true;
        m_startQueue.emplace_back(b);
    }
    Guarded("OnEnable", b.m_gameObject, [&] { b.OnEnable(); });
}

void Lifecycle::DisableBehaviour(Behaviour& b) {
    b.m_activeAndEnabled = false;
    ActivationChanged(b.m_gameObject);
    Unregister(b);
    Ref<Behaviour> guard(b);
    Guarded("OnDisable", b.m_gameObject, [&] { b.OnDisable(); });
    if (guard) m_engine.routines().StopAll(b);
}

void Lifecycle::SetEnabled(Behaviour& b, bool enabled) {
    if (b.m_enabled == enabled) return;
    b.m_enabled = enabled;
    StructureChanged(b.m_gameObject);
    if (b.m_gameObject == nullptr) return;
    if (enabled) {
        // A behaviour not yet awoken is enabled by its own activation, which is on its way.
        if (b.m_gameObject->m_activeInHierarchy && b.m_awoken && !b.m_activeAndEnabled &&
            !b.m_destroying) {
            EnableBehaviour(b);
        }
    } else if (b.m_activeAndEnabled) {
        DisableBehaviour(b);
    }
}

void Lifecycle::SetActive(GameObject& object, bool active) {
    if (object.m_activeSelf == active) return;
    object.m_activeSelf = active;
    ChildrenChanged(object.m_parent);
    RefreshActivation(object);
}

void Lifecycle::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (const auto& child : root.m_children) CollectSubtree(*child, out);
}

void Lifecycle::MarkSubtree(GameObject& object, bool active, std::vector<GameObject*>& changed) {
    object.m_activeInHierarchy = active;
    changed.push_back(&object);
    for (const auto& child : object.m_children) {
        const bool childActive =
            active && child->m_activeSelf && !child->m_staged && !child->m_destroying;
        if (childActive != child->m_activeInHierarchy) MarkSubtree(*child, childActive, changed);
    }
}

// Brings the cached active-in-hierarchy flags of object's subtree up to date and lists the objects
// whose flag changed; returns whether the subtree became active.
bool Lifecycle::MarkActivation(GameObject& object, std::vector<GameObject*>& changed) {
    const bool parentActive = object.m_parent ? object.m_parent->m_activeInHierarchy : true;
    const bool active =
        object.m_activeSelf && !object.m_staged && !object.m_destroying && parentActive;
    if (active != object.m_activeInHierarchy) {
        ActivationChanged(&object);
        MarkSubtree(object, active, changed);
    }
    return active;
}

// Runs the hooks of the components of objects whose state changed, parents before children,
// components in order. The flags are all set before any hook runs, so every hook sees the final
// state; each hook is skipped when an earlier one has already undone the change.
void Lifecycle::RunActivationHooks(const std::vector<GameObject*>& changed, bool active) {
    std::vector<Ref<Component>> components = m_componentLists.Take();
    for (GameObject* g : changed) {
        for (const auto& c : g->m_components) components.emplace_back(*c);
    }
    if (active) {
        for (const auto& ref : components) {
            Component* c = ref.Get();
            if (c != nullptr && c->m_gameObject->m_activeInHierarchy) ActivateComponent(*c);
        }
    } else {
        for (const auto& ref : components) {
            Component* c = ref.Get();
            if (c == nullptr || !c->m_isBehaviour) continue;
            auto& b = static_cast<Behaviour&>(*c);
            if (b.m_activeAndEnabled && !b.m_gameObject->m_activeInHierarchy) DisableBehaviour(b);
        }
    }
    m_componentLists.Give(std::move(components));
}

void Lifecycle::RefreshActivation(GameObject& object) {
    std::vector<GameObject*> changed = m_objectLists.Take();
    const bool active = MarkActivation(object, changed);
    if (!changed.empty()) RunActivationHooks(changed, active);
    m_objectLists.Give(std::move(changed));
}

std::vector<std::unique_ptr<GameObject>>& Lifecycle::SiblingsOf(GameObject& object) {
    return object.m_parent ? object.m_parent->m_children : object.m_scene->m_roots;
}

std::unique_ptr<GameObject> Lifecycle::Detach(GameObject& object) {
    auto& siblings = SiblingsOf(object);
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& p) { return p.get() == &object; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    if (object.m_parent == nullptr) RootsChanged();
    return owned;
}

void Lifecycle::SetSceneRecursive(GameObject& object, Scene& scene) {
    object.m_scene = &scene;
    for (const auto& child : object.m_children) SetSceneRecursive(*child, scene);
}

void Lifecycle::SetParent(GameObject& object, GameObject* parent, bool worldPositionStays) {
    if (parent == object.m_parent) return;
    if (parent != nullptr && parent->IsChildOf(object)) {
        io::Log::Warning("\"" + object.m_name + "\" cannot be parented under itself or its child");
        return;
    }
    Transform& t = object.m_transform;
    const Vector3 worldPosition = t.position();
    const Quaternion worldRotation = t.rotation();
    const Vector3 worldScale = t.lossyScale();

    std::unique_ptr<GameObject> owned = Detach(object);
    if (!owned) return;
    StructureChanged(object.m_parent);
    ChildrenChanged(object.m_parent);
    ChildrenChanged(parent);
    if (parent != nullptr) {
        object.m_parent = parent;
        parent->m_children.push_back(std::move(owned));
        if (object.m_scene != parent->m_scene) SetSceneRecursive(object, *parent->m_scene);
    } else {
        object.m_parent = nullptr;
        object.m_scene->m_roots.push_back(std::move(owned));
        RootsChanged();
    }
    StructureChanged(&object);
    // The world pose now follows another chain of parents.
    t.Changed();
    if (worldPositionStays) {
        t.SetPosition(worldPosition);
        t.SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->m_transform.lossyScale() : Vector3::one();
        auto divide = [](float v, float by) { return by == 0.0f ? 0.0f : v / by; };
        t.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                         divide(worldScale.z, parentScale.z)});
    }
    RefreshActivation(object);
}

void Lifecycle::SetSiblingIndex(GameObject& object, int index) {
    auto& siblings = SiblingsOf(object);
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& p) { return p.get() == &object; });
    if (it == siblings.end()) return;
    const auto from = static_cast<std::size_t>(it - siblings.begin());
    const std::size_t last = siblings.size() - 1;
    const std::size_t to = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), last);
    if (from == to) return;
    std::unique_ptr<GameObject> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
    if (object.m_parent == nullptr) RootsChanged();
    // The drawing and hit-test order of the interface follows the order of siblings.
    StructureChanged(&object);
    ChildrenChanged(object.m_parent);
}

void Lifecycle::DontDestroyOnLoad(GameObject& object) {
    if (object.m_parent != nullptr) {
        io::Log::Warning("DontDestroyOnLoad keeps top-level objects only; \"" + object.m_name +
                         "\" has a parent");
        return;
    }
    Scene& keep = m_engine.Scenes().dontDestroyOnLoadScene();
    if (object.m_scene == &keep) return;
    std::unique_ptr<GameObject> owned = Detach(object);
    if (!owned) return;
    keep.m_roots.push_back(std::move(owned));
    RootsChanged();
    SetSceneRecursive(object, keep);
}

void Lifecycle::RequestDestroy(Object& object) {
    if (object.m_destroyRequested) return;
    object.m_destroyRequested = true;
    m_destroyQueue.emplace_back(object);
}

void Lifecycle::DestroyNow(Object& object) {
    if (auto* g = dynamic_cast<GameObject*>(&object)) {
        DestroyObject(*g);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*c);
    }
}

void Lifecycle::DestroyComponent(Component& c) {
    if (c.m_destroying || c.m_gameObject == nullptr) return;
    c.m_destroying = true;
    Ref<Component> guard(c);
    if (c.m_isBehaviour) {
        auto& b = static_cast<Behaviour&>(c);
        if (b.m_activeAndEnabled) DisableBehaviour(b);
        if (!guard) return;
    }
    if (c.m_awoken && !c.m_destroyNotified) {
        c.m_destroyNotified = true;
        Guarded("OnDestroy", c.m_gameObject, [&] { c.OnDestroy(); });
        if (!guard) return;
    }
    if (c.m_isBehaviour) m_engine.routines().StopAll(static_cast<Behaviour&>(c));
    GameObject& owner = *c.m_gameObject;
    const auto it = std::find_if(owner.m_components.begin(), owner.m_components.end(),
                                 [&](const auto& p) { return p.get() == &c; });
    if (it == owner.m_components.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    owner.m_components.erase(it);
    StructureChanged(&owner);
    ChildrenChanged(owner.m_parent);
    owned.reset();
}

// OnDisable of every enabled behaviour of the tree, then OnDestroy of every awoken component,
// parents before children; repeated for components those hooks added; then the tree goes.
void Lifecycle::DestroyObject(GameObject& object) {
    if (object.m_destroying) return;
    Ref<GameObject> guard(object);
    std::vector<GameObject*> tree;
    for (int round = 0; round < kDestroyRounds; ++round) {
        tree.clear();
        CollectSubtree(object, tree);
        std::vector<Ref<Component>> components;
        ActivationChanged(&object);
        for (GameObject* g : tree) {
            g->m_destroying = true;
            g->m_activeInHierarchy = false;
            for (const auto& c : g->m_components) components.emplace_back(*c);
        }
        bool ranHooks = false;
        for (const auto& ref : components) {
            Component* c = ref.Get();
            if (c == nullptr || !c->m_isBehaviour) continue;
            auto& b = static_cast<Behaviour&>(*c);
            if (!b.m_activeAndEnabled) continue;
            ranHooks = true;
            DisableBehaviour(b);
        }
        if (!guard) return;
        for (const auto& ref : components) {
            Component* c = ref.Get();
            if (c == nullptr) continue;
            c->m_destroying = true;
            if (!c->m_awoken || c->m_destroyNotified) continue;
            ranHooks = true;
            c->m_destroyNotified = true;
            Guarded("OnDestroy", c->m_gameObject, [&] { c->OnDestroy(); });
        }
        if (!guard) return;
        if (!ranHooks) break;
    }
    std::unique_ptr<GameObject> owned = Detach(object);
    StructureChanged(object.m_parent);
    ChildrenChanged(object.m_parent);
    owned.reset();
}

void Lifecycle::DestroySceneObjects(Scene& scene) {
    for (int round = 0; round < 16 && !scene.m_roots.empty(); ++round) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& r : scene.m_roots) roots.emplace_back(*r);
        for (const auto& ref : roots) {
            if (GameObject* g = ref.Get()) DestroyObject(*g);
        }
    }
    if (!scene.m_roots.empty()) {
        io::Log::Error("Objects kept being made while the scene \"" + scene.m_name +
                       "\" was destroyed; they were removed without their hooks");
        scene.m_roots.clear();
        RootsChanged();
    }
}

std::size_t Lifecycle::BeginStaging() {
    ++m_stagingDepth;
    return m_stagedRoots.size();
}

// Only the outermost staging releases: a template instantiated inside a builder wakes with the
// tree it was built into.
void Lifecycle::EndStaging(std::size_t mark) {
    if (m_stagingDepth > 0) --m_stagingDepth;
    if (m_stagingDepth > 0) return;
    mark = std::min(mark, m_stagedRoots.size());
    std::vector<Ref<GameObject>> roots(m_stagedRoots.begin() + static_cast<std::ptrdiff_t>(mark),
                                       m_stagedRoots.end());
    m_stagedRoots.resize(mark);
    // Every released tree is active before the first Awake, as in a scene that has just loaded.
    for (const auto& ref : roots) {
        if (GameObject* g = ref.Get()) g->m_staged = false;
    }
    std::vector<GameObject*> changed;
    for (const auto& ref : roots) {
        if (GameObject* g = ref.Get()) MarkActivation(*g, changed);
    }
    if (!changed.empty()) RunActivationHooks(changed, true);
}

void Lifecycle::RunStartPass() {
    // Behaviours enabled by a Start join this pass, so they too start before their first Update.
    for (std::size_t i = 0; i < m_startQueue.size(); ++i) {
        const Ref<Behaviour> ref = m_startQueue[i];
        Behaviour* b = ref.Get();
        if (b == nullptr) continue;
        b->m_startQueued = false;
        if (b->m_activeAndEnabled && !b->m_started) {
            b->m_started = true;
            Guarded("Start", b->m_gameObject, [b] { b->Start(); });
        }
    }
    m_startQueue.clear();
}

void Lifecycle::RunUpdatePass() {
    RunPass(m_updateList, false);
}

void Lifecycle::RunLateUpdatePass() {
    RunPass(m_lateUpdateList, true);
}

// Calls the hook of every started behaviour of list from index i to n. An error a hook throws
// leaves with i at its behaviour and object set to that behaviour's object as it was before the
// call.
template <bool kLate>
void Lifecycle::RunHooks(const std::vector<Behaviour*>& list, std::size_t& i, std::size_t n,
                         const GameObject*& object) {
    for (; i < n; ++i) {
        // The list may grow (and move) under a hook, so it is indexed afresh each time.
        Behaviour* b = list[i];
        if (b == nullptr || !b->m_started) continue;
        object = b->m_gameObject;
        if constexpr (kLate) {
            b->LateUpdate();
        } else {
            if (b->m_updatePaused) continue;
            b->Update();
        }
    }
}

// Behaviours that join during a pass wait for the next one; those that leave are skipped. An
// error thrown by one behaviour's hook is logged and the pass goes on with the next one.
void Lifecycle::RunPass(std::vector<Behaviour*>& list, bool late) {
    // A gap costs a skip in every pass until it is closed, and closing the gaps costs a walk over
    // both lists: they are closed once a few have come.
    if (m_iterating == 0 &&
        m_passListGaps > kPassListGapsKept + (m_updateList.size() + m_lateUpdateList.size()) / 16) {
        ClosePassListGaps();
    }
    ++m_iterating;
    const std::size_t n = list.size();
    const char* const hook = late ? "LateUpdate" : "Update";
    std::size_t i = 0;
    const GameObject* object = nullptr;
    // One guard for the whole walk rather than one per call: after an error the walk resumes
    // behind the behaviour that threw, as if each call were guarded on its own.
    while (i < n) {
        try {
            if (late) {
                RunHooks<true>(list, i, n, object);
            } else {
                RunHooks<false>(list, i, n, object);
            }
        } catch (const std::exception& e) {
            LogHookError(hook, object, e.what());
            ++i;
        } catch (...) {
            LogHookError(hook, object, nullptr);
            ++i;
        }
    }
    --m_iterating;
    Compact();
}

void Lifecycle::ProcessDestroyQueue() {
    for (int round = 0; round < 64 && !m_destroyQueue.empty(); ++round) {
        std::vector<Ref<Object>> queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (const auto& ref : queue) {
            if (Object* o = ref.Get()) DestroyNow(*o);
        }
    }
}

void Lifecycle::Forget(Behaviour& b) {
    Unregister(b);
}

void Lifecycle::LeavePass(Behaviour& b, bool late) {
    bool& has = late ? b.m_hasLateUpdate : b.m_hasUpdate;
    has = false;
    if (b.m_updateIndex < 0) return;
    long& slot = late ? b.m_lateUpdateSlot : b.m_updateSlot;
    if (slot >= 0) {
        (late ? m_lateUpdateList : m_updateList)[static_cast<std::size_t>(slot)] = nullptr;
        ++m_passListGaps;
    }
    slot = -1;
}

void Lifecycle::Register(Behaviour& b) {
    if (b.m_updateIndex >= 0) return;
    b.m_updateIndex = static_cast<long>(m_behaviours.size());
    m_behaviours.push_back(Entry{&b});
    // Last in m_behaviours, so last in the passes too; a pass under way ends before it.
    b.m_updateSlot = b.m_hasUpdate ? static_cast<long>(m_updateList.size()) : -1;
    if (b.m_hasUpdate) m_updateList.push_back(&b);
    b.m_lateUpdateSlot = b.m_hasLateUpdate ? static_cast<long>(m_lateUpdateList.size()) : -1;
    if (b.m_hasLateUpdate) m_lateUpdateList.push_back(&b);
}

void Lifecycle::Unregister(Behaviour& b) {
    if (b.m_updateIndex < 0) return;
    m_behaviours[static_cast<std::size_t>(b.m_updateIndex)] = Entry{nullptr};
    b.m_updateIndex = -1;
    ++m_gaps;
    if (b.m_updateSlot >= 0) {
        m_updateList[static_cast<std::size_t>(b.m_updateSlot)] = nullptr;
        ++m_passListGaps;
    }
    if (b.m_lateUpdateSlot >= 0) {
        m_lateUpdateList[static_cast<std::size_t>(b.m_lateUpdateSlot)] = nullptr;
        ++m_passListGaps;
    }
    b.m_updateSlot = b.m_lateUpdateSlot = -1;
    // Between passes, a list that is mostly gaps is closed at once, so that behaviours made and
    // ended between frames do not make it grow.
    if (m_iterating == 0 && m_gaps * 2 > m_behaviours.size()) CloseGaps();
}

void Lifecycle::Compact() {
    // Gaps cost a skip each; closing them costs a walk over every behaviour, so wait for many.
    if (m_iterating == 0 && m_gaps * 2 > m_behaviours.size()) CloseGaps();
}

void Lifecycle::CloseGaps() {
    if (m_gaps == 0) return;
    std::size_t w = 0;
    for (const Entry& e : m_behaviours) {
        if (e.behaviour == nullptr) continue;
        e.behaviour->m_updateIndex = static_cast<long>(w);
        m_behaviours[w++] = e;
    }
    m_behaviours.resize(w);
    m_gaps = 0;
}

// Each list keeps its order; only the behaviours' slots move.
void Lifecycle::ClosePassListGaps() {
    const auto close = [](std::vector<Behaviour*>& list, long Behaviour::*slot) {
        std::size_t w = 0;
        for (Behaviour* b : list) {
            if (b == nullptr) continue;
            b->*slot = static_cast<long>(w);
            list[w++] = b;
        }
        list.resize(w);
    };
    close(m_updateList, &Behaviour::m_updateSlot);
    close(m_lateUpdateList, &Behaviour::m_lateUpdateSlot);
    m_passListGaps = 0;
}

}  // namespace delve::engine
