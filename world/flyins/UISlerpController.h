#pragma once
// What the two screen elements that launch reward particles from themselves share: bound to an
// amount of a runner (a big number or an int), each launch sends as many particles as the amount
// (at least m_min, at most m_max) to a fly-to target of the main registry, from the element's own
// place, m_delay seconds after it was asked. A launch comes with OnSlerp and, with m_onEnable,
// every time the element is shown.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"
#include "core/registries/BindingManager.h"
#include "core/registries/SlerpTargetEnum.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Transform.h"
#include "world/flyins/SlerpTarget.h"

namespace delve {

template <class T>
class UISlerpController : public UIPropertyBase {
public:
    SlerpTargetEnum m_slerpTarget = SlerpTargetEnum::UICoins;
    std::int32_t m_min = 0;
    std::int32_t m_max = 10;
    bool m_onEnable = false;
    float m_delay = 0.0f;

    void OnSlerp() { StartRoutine(Launch()); }

    // How many particles an amount sends.
    [[nodiscard]] virtual std::int32_t Count(const T& amount) const = 0;

protected:
    UISlerpController(std::string cls, std::string field, bool onEnable)
        : UIPropertyBase(std::move(cls), std::move(field)), m_onEnable(onEnable) {}
    UISlerpController(const UISlerpController& other)
        : UIPropertyBase(other),
          m_slerpTarget(other.m_slerpTarget),
          m_min(other.m_min),
          m_max(other.m_max),
          m_onEnable(other.m_onEnable),
          m_delay(other.m_delay) {}

    void OnEnable() override {
        if (m_onEnable) OnSlerp();
    }

private:
    engine::Routine Launch() {
        co_await engine::WaitForSeconds(m_delay);
        if (!m_amount) BindGuarded([this] { m_amount = RequireProperty<T>(); });
        const T amount = m_amount ? m_amount->Value() : T{};
        const std::int32_t n = std::max(m_min, Count(amount));
        const BindingManager* registry = BindingManager::Instance();
        SlerpTarget* target = registry != nullptr ? registry->GetSlerpTarget(m_slerpTarget).Get()
                                                  : nullptr;
        if (target == nullptr) co_return;
        const engine::Vector3 from = transform().position();
        for (std::int32_t i = 0; i < n; ++i) target->SlerpFromHud(from);
    }

    std::optional<rx::ReadOnlyReactiveProperty<T>> m_amount;
};

}  // namespace delve
