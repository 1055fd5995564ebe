#pragma once
// While an object tree is being copied, maps the handles of the original objects to the handles
// of their copies, so that a Ref<T> copied with a component points into the copy when it pointed
// into the original. Internal to the engine.

#include <memory>
#include <unordered_map>

#include "platform/engine/scene/Object.h"

namespace delve::engine::detail {

class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    // Prepares the handle that the copy of original will take.
    void Reserve(const Object& original);
    // The handle reserved for the copy of the object behind handle, or nullptr.
    [[nodiscard]] std::shared_ptr<ObjectHandle> Find(const ObjectHandle* handle) const;

    // The context of the copy in progress on this thread, or nullptr.
    static CloneContext* Active();
    // The handle a copied reference should hold: the copy's when the original is being copied.
    static std::shared_ptr<ObjectHandle> Remap(const std::shared_ptr<ObjectHandle>& handle);

private:
    std::unordered_map<const ObjectHandle*, std::shared_ptr<ObjectHandle>> m_map;
    CloneContext* m_previous;
};

}  // namespace delve::engine::detail
