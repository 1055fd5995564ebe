#pragma once
// A request that one shared part of the view be on or off while its element is active. The
// requests of a part stack in activation order, shared by the whole process: the most recent
// one is in force; when one goes, the new last one is applied again, and when the last one goes
// the part returns to the opposite of that last request.

#include <array>
#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "screens/stacks/EnableEnum.h"

namespace delve {

class EnableWhenActive : public engine::Behaviour {
public:
    static constexpr float kFarClipShown = 200.0f;
    static constexpr float kFarClipHidden = 1.0f;

    EnableWhenActive();
    EnableWhenActive(EnableEnum feature, bool enable);
    // A copy is a request of the same part and value, not yet in any stack.
    EnableWhenActive(const EnableWhenActive& other);

    EnableEnum m_feature = EnableEnum::Blur;
    bool m_enable = true;

    // Applies one value to one part: the blur through BlurRunner, the game view on the main
    // camera's far clip plane and its flag, the other parts on their flags of
    // EnableObjectsRunner (when the scene has one). A value outside the parts does nothing.
    static void Set(EnableEnum feature, bool enable);
    static void Set(int feature, bool enable) { Set(static_cast<EnableEnum>(feature), enable); }

    // The active requests of one part in activation order (empty for a value outside them).
    [[nodiscard]] static const std::vector<const EnableWhenActive*>& Requests(EnableEnum feature);
    // Forgets every request: for tests that start from a fresh process.
    static void ResetProcessStateForTests();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Stacks = std::array<std::vector<const EnableWhenActive*>,
                              static_cast<std::size_t>(EnableEnum::NumFeatures)>;
    static Stacks& RequestStacks();
    static bool Valid(EnableEnum feature);
    // Whether this request stands in its stack (enabled and not yet disabled).
    bool m_inStack = false;
};

}  // namespace delve
