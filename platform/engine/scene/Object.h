#pragma once
// The base of everything that lives in a scene: game objects and their components. The engine
// owns every Object; user code holds other objects through Ref<T>, which reads as gone once the
// object is destroyed. Destroy() takes effect at the end of the frame, DestroyImmediate() at once.

#include <cstdint>
#include <memory>

namespace delve::engine {

class Object;

namespace detail {
// The shared cell a Ref<T> reads: points at the object until it is destroyed, then at nothing.
struct ObjectHandle {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // A number unique to this object for the life of the process.
    [[nodiscard]] std::int64_t instanceId() const { return m_instanceId; }
    // Destroy() was called and the end of the frame has not come yet.
    [[nodiscard]] bool destroyRequested() const { return m_destroyRequested; }

    // Destroys the object at the end of the current frame: a game object with its whole subtree,
    // a component alone. A second call has no effect; nullptr is ignored.
    static void Destroy(Object& object);
    static void Destroy(Object* object);
    // Destroys the object now, running its OnDisable and OnDestroy before returning.
    static void DestroyImmediate(Object& object);
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or the root object of a component) across scene loads.
    static void DontDestroyOnLoad(Object& object);

    [[nodiscard]] const std::shared_ptr<detail::ObjectHandle>& handle() const { return m_handle; }

protected:
    Object();
    // A copy is a new object with an identity of its own (used when an object tree is cloned).
    Object(const Object& other);

private:
    friend class Lifecycle;
    friend class Resources;
    // Takes over a handle made in advance, so references into a cloned tree can point at it.
    void AdoptHandle(std::shared_ptr<detail::ObjectHandle> handle);

    std::shared_ptr<detail::ObjectHandle> m_handle;
    std::int64_t m_instanceId;
    bool m_destroyRequested = false;
};

}  // namespace delve::engine
