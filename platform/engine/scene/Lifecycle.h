#pragma once
// The engine's bookkeeping of object lifetimes: creation, activation in the hierarchy, enabling,
// the start queue, the update list, destruction (deferred and immediate), staging of trees being
// built, and the per-frame passes over behaviours. Every hook call goes through here, so the order
// of hooks is decided in one place. Internal to the engine; user code uses GameObject, Component,
// Behaviour and Object.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Ref.h"

namespace delve::engine {

class Behaviour;
class Component;
class Engine;
class GameObject;
class Object;
class Scene;

class Lifecycle {
public:
    explicit Lifecycle(Engine& engine);
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // handle: a handle reserved for the new object (when copying a tree), or nullptr.
    GameObject& CreateObject(std::string name, GameObject* parent,
                             std::shared_ptr<detail::ObjectHandle> handle = nullptr);
    void AttachComponent(GameObject& object, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool active);
    void SetParent(GameObject& object, GameObject* parent, bool worldPositionStays);
    void SetSiblingIndex(GameObject& object, int index);
    void SetEnabled(Behaviour& behaviour, bool enabled);
    void DontDestroyOnLoad(GameObject& object);
    // A scene's list of top-level objects changed (see GameObject::rootsVersion).
    static void RootsChanged();

    void RequestDestroy(Object& object);
    void DestroyNow(Object& object);
    // Destroys every top-level object of scene, including ones its hooks make meanwhile.
    void DestroySceneObjects(Scene& scene);

    // While staging, new top-level objects are held inactive; EndStaging releases the ones made
    // since the matching BeginStaging and runs their hooks. Stagings nest.
    [[nodiscard]] std::size_t BeginStaging();
    void EndStaging(std::size_t mark);

    void RunStartPass();
    void RunUpdatePass();
    void RunLateUpdatePass();
    void ProcessDestroyQueue();

    // Behaviours currently active and enabled.
    [[nodiscard]] std::size_t activeBehaviourCount() const { return m_behaviours.size() - m_gaps; }
    // Called by a Behaviour that is deleted while still listed.
    void Forget(Behaviour& behaviour);
    // Called by the base Update (late: LateUpdate) of a behaviour that does not override it: it
    // leaves that pass for good.
    void LeavePass(Behaviour& behaviour, bool late);

private:
    // A listed behaviour. The per-frame passes walk lists of their own, in the order of these
    // entries, so that behaviours without work in a pass are not even looked at. Leaving a list
    // leaves a gap there, closed when no pass is running.
    struct Entry {
        Behaviour* behaviour;
    };
    // Lists lent out for the length of one call and then kept, so that activations (which nest,
    // as hooks activate other objects) reuse their storage instead of allocating each time.
    template <class T>
    class ListPool {
    public:
        std::vector<T> Take() {
            if (m_spare.empty()) return {};
            std::vector<T> list = std::move(m_spare.back());
            m_spare.pop_back();
            return list;
        }
        void Give(std::vector<T>&& list) {
            list.clear();
            m_spare.push_back(std::move(list));
        }

    private:
        std::vector<std::vector<T>> m_spare;
    };

    void CloseGaps();
    void ClosePassListGaps();
    // Gaps left in the pass lists before they are closed, besides one for every 16 slots.
    static constexpr std::size_t kPassListGapsKept = 8;
    void RunPass(std::vector<Behaviour*>& list, bool late);
    template <bool kLate>
    static void RunHooks(const std::vector<Behaviour*>& list, std::size_t& i, std::size_t n,
                         const GameObject*& object);

    // Version bumps read by caches of hierarchy lookups (see GameObject::structureVersion).
    // `at`: the object that changed, whose tree numbers rise up to its top (nullptr: none).
    static void StructureChanged(GameObject* at);
    static void ChildrenChanged(GameObject* parent);
    // An object's activity in the hierarchy or a behaviour's being active and enabled changed at
    // `at`: a new activation number for it and every object above it.
    static void ActivationChanged(GameObject* at);
    static void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
    static void MarkSubtree(GameObject& object, bool active, std::vector<GameObject*>& changed);
    bool MarkActivation(GameObject& object, std::vector<GameObject*>& changed);
    void RunActivationHooks(const std::vector<GameObject*>& changed, bool active);
    void RefreshActivation(GameObject& object);
    void ActivateComponent(Component& component);
    void EnableBehaviour(Behaviour& behaviour);
    void DisableBehaviour(Behaviour& behaviour);
    void DestroyComponent(Component& component);
    void DestroyObject(GameObject& object);
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void Compact();
    void SetSceneRecursive(GameObject& object, Scene& scene);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& object);

    Engine& m_engine;
    std::vector<Entry> m_behaviours;
    std::size_t m_gaps = 0;
    // The behaviours of each pass in the order of m_behaviours; a behaviour that joins is added
    // at the end, one that leaves leaves a gap (nullptr), and the gaps are closed when a few
    // have come.
    std::vector<Behaviour*> m_updateList;
    std::vector<Behaviour*> m_lateUpdateList;
    std::size_t m_passListGaps = 0;
    int m_iterating = 0;
    std::vector<Ref<Behaviour>> m_startQueue;
    std::vector<Ref<Object>> m_destroyQueue;
    std::vector<Ref<GameObject>> m_stagedRoots;
    int m_stagingDepth = 0;
    ListPool<GameObject*> m_objectLists;
    ListPool<Ref<Component>> m_componentLists;
};

}  // namespace delve::engine
