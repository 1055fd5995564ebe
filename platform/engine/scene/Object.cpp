/*
 * Gives each engine object a number and a shared cell that references read, and passes destruction
 * on to the current engine's lifecycle. Clearing the cell is what makes outstanding references
 * read as gone. While a tree is cloned, a copy takes the cell reserved for it instead of a fresh
 * one.
 */
#include "platform/engine/scene/Object.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/CloneContext.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Lifecycle.h"

namespace delve::engine {
namespace {

std::int64_t NextInstanceId() {
    static std::int64_t next = 0;
    return ++next;
}

}  // namespace

Object::Object()
    : m_handle(std::make_shared<detail::ObjectHandle>()), m_instanceId(NextInstanceId()) {
    m_handle->object = this;
}

Object::Object(const Object& other) : m_instanceId(NextInstanceId()) {
    if (const auto* context = detail::CloneContext::Active()) {
        m_handle = context->Find(other.m_handle.get());
    }
    // An occupied cell belongs to a living object, so a second copy of the same source gets a cell
    // of its own.
    if (!m_handle || m_handle->object != nullptr)
        m_handle = std::make_shared<detail::ObjectHandle>();
    m_handle->object = this;
}

Object::~Object() {
    if (m_handle && m_handle->object == this) m_handle->object = nullptr;
}

void Object::AdoptHandle(std::shared_ptr<detail::ObjectHandle> handle) {
    if (!handle || handle->object != nullptr) return;
    // References made through the old cell read as gone from here on; only the adopted cell
    // reaches this object.
    m_handle->object = nullptr;
    m_handle = std::move(handle);
    m_handle->object = this;
}

void Object::Destroy(Object& object) {
    Engine::Current().lifecycle().RequestDestroy(object);
}

void Object::Destroy(Object* object) {
    if (object != nullptr) Destroy(*object);
}

void Object::DestroyImmediate(Object& object) {
    Engine::Current().lifecycle().DestroyNow(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr) DestroyImmediate(*object);
}

void Object::DontDestroyOnLoad(Object& object) {
    GameObject* target = dynamic_cast<GameObject*>(&object);
    // A component that is not attached leaves target null, and the call does nothing.
    if (target == nullptr) {
        if (auto* component = dynamic_cast<Component*>(&object);
            component && component->attached()) {
            target = &component->gameObject();
        }
    }
    if (target != nullptr) Engine::Current().lifecycle().DontDestroyOnLoad(*target);
}

}  // namespace delve::engine
