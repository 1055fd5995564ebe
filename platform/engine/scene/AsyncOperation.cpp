/*
 * Reads and writes the loading state that all copies of a handle share; without one, the getters
 * give 0, false or an empty name and the setters do nothing.
 */
#include "platform/engine/scene/AsyncOperation.h"

namespace delve::engine {

float AsyncOperation::progress() const {
    return m_state ? m_state->progress : 0.0f;
}

bool AsyncOperation::isDone() const {
    return m_state && m_state->done;
}

const std::string& AsyncOperation::sceneName() const {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    return m_state ? m_state->scene : none;
}

bool AsyncOperation::allowSceneActivation() const {
    return m_state && m_state->allowActivation;
}

void AsyncOperation::SetAllowSceneActivation(bool allow) {
    if (m_state) m_state->allowActivation = allow;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!m_state || !callback) return;
    if (m_state->done) {
        callback();
        return;
    }
    m_state->callbacks.push_back(std::move(callback));
}

}  // namespace delve::engine
