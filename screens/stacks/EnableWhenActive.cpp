/*
 * Keeps one stack of active requests per view part and applies the value of the last one. Enabling
 * an element pushes its request and applies it; disabling removes it from wherever it stands and
 * applies what is left on top. Set does the switching and can also be called directly, which
 * leaves the stacks untouched.
 */
#include "screens/stacks/EnableWhenActive.h"

#include <algorithm>

#include "core/ui/components/EnableObjectsRunner.h"
#include "platform/engine/camera/Camera.h"
#include "screens/stacks/BlurRunner.h"

namespace delve {

EnableWhenActive::EnableWhenActive() {
    // Creates the stacks before this object is complete, so a request with static lifetime is
    // destroyed before them.
    RequestStacks();
}

EnableWhenActive::EnableWhenActive(EnableEnum feature, bool enable)
    : m_feature(feature), m_enable(enable) {
    RequestStacks();
}

EnableWhenActive::EnableWhenActive(const EnableWhenActive& other)
    : engine::Behaviour(other), m_feature(other.m_feature), m_enable(other.m_enable) {}

EnableWhenActive::Stacks& EnableWhenActive::RequestStacks() {
    static Stacks stacks;
    return stacks;
}

bool EnableWhenActive::Valid(EnableEnum feature) {
    // Values 0 to 5 pass; NumFeatures (6) is the count, not a part.
    const int value = static_cast<int>(feature);
    return value >= 0 && value < static_cast<int>(EnableEnum::NumFeatures);
}

const std::vector<const EnableWhenActive*>& EnableWhenActive::Requests(EnableEnum feature) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<const EnableWhenActive*> none;
    if (!Valid(feature)) return none;
    return RequestStacks()[static_cast<std::size_t>(feature)];
}

void EnableWhenActive::ResetProcessStateForTests() {
    for (auto& stack : RequestStacks()) stack.clear();
}

void EnableWhenActive::OnEnable() {
    if (!Valid(m_feature)) return;
    // The stack holds a plain pointer and OnDisable finds it through m_feature, so m_feature must
    // stay the same while the request is active.
    RequestStacks()[static_cast<std::size_t>(m_feature)].push_back(this);
    m_inStack = true;
    Set(m_feature, m_enable);
}

void EnableWhenActive::OnDisable() {
    // Without this check a disable with no matching enable would still switch the part.
    if (!m_inStack || !Valid(m_feature)) return;
    m_inStack = false;
    auto& stack = RequestStacks()[static_cast<std::size_t>(m_feature)];
    const auto found = std::find(stack.begin(), stack.end(), this);
    // The search can miss after ResetProcessStateForTests, which empties the stacks but leaves
    // m_inStack set.
    if (found != stack.end()) stack.erase(found);
    // With A (on) below B (off), disabling B applies A's on, and disabling A after that applies
    // off. Disabling A first just applies B's off again.
    if (!stack.empty()) {
        Set(m_feature, stack.back()->m_enable);
    } else {
        Set(m_feature, !m_enable);
    }
}

void EnableWhenActive::Set(EnableEnum feature, bool enable) {
    EnableObjectsRunner* flags = EnableObjectsRunner::Instance();
    switch (feature) {
        case EnableEnum::Blur:
            if (BlurRunner* blur = BlurRunner::Instance()) blur->SetBlur(enable);
            break;
        case EnableEnum::GameView:
            // The camera stays enabled; a far plane of 1 instead of 200 leaves only very near
            // things in view.
            if (engine::Camera* camera = engine::Camera::main())
                camera->farClipPlane = enable ? kFarClipShown : kFarClipHidden;
            if (flags != nullptr) flags->GameView.SetValue(enable);
            break;
        case EnableEnum::SmallCurrencyHeader:
            if (flags != nullptr) flags->SmallCurrencyHeader.SetValue(enable);
            break;
        case EnableEnum::Popup:
            if (flags != nullptr) flags->Popup.SetValue(enable);
            break;
        case EnableEnum::DelayedCurrencyHeader:
            if (flags != nullptr) flags->DelayedCurrencyHeader.SetValue(enable);
            break;
        case EnableEnum::MapCloseButton:
            if (flags != nullptr) flags->MapCloseButton.SetValue(enable);
            break;
        default:
            break;
    }
}

}  // namespace delve
