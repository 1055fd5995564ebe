/*
 * Keeps a per-thread chain of copy contexts, linked through m_previous, so that a nested copy
 * hides the outer one until it ends. An original must be reserved before a reference to it is
 * remapped, and Remap looks only in the innermost context.
 */
#include "platform/engine/scene/CloneContext.h"

namespace delve::engine::detail {
namespace {

thread_local CloneContext* t_active = nullptr;

}  // namespace

CloneContext::CloneContext() : m_previous(t_active) {
    t_active = this;
}

CloneContext::~CloneContext() {
    t_active = m_previous;
}

void CloneContext::Reserve(const Object& original) {
    m_map.emplace(original.handle().get(), std::make_shared<ObjectHandle>());
}

std::shared_ptr<ObjectHandle> CloneContext::Find(const ObjectHandle* handle) const {
    const auto it = m_map.find(handle);
    return it == m_map.end() ? nullptr : it->second;
}

CloneContext* CloneContext::Active() {
    return t_active;
}

std::shared_ptr<ObjectHandle> CloneContext::Remap(const std::shared_ptr<ObjectHandle>& handle) {
    if (t_active == nullptr || !handle) return handle;
    if (auto mapped = t_active->Find(handle.get())) return mapped;
    // Not reserved, so the reference keeps pointing at the original.
    return handle;
}

}  // namespace delve::engine::detail
