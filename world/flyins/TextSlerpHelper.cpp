/*
 * The public Slerp methods all end in Show, which picks a pool of the main registry, takes a text
 * from it, places it and starts its display. World points are converted on the way, interface
 * points are used as given. Amounts are first turned into text by PlusText.
 */
#include "world/flyins/TextSlerpHelper.h"

#include <string>

#include "core/helpers/SimplePoolManager.h"
#include "core/numbers/BigString.h"
#include "core/registries/BindingManager.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/flyins/FloatingText.h"
#include "world/flyins/InterfacePoint.h"

namespace delve {

namespace {

// Names the registry pool Show draws from; there, whatever is neither Plus nor Crit falls to the
// interface pool.
enum class Pool { Plus, Crit, UI };

// A missing registry, a missing pool or no free text each end in null with nothing shown, so a
// caller must check the result before using it.
FloatingText* Show(Pool which, std::string_view text, const engine::Vector3& position,
                   bool fromWorld) {
    const BindingManager* binding = BindingManager::Instance();
    if (binding == nullptr) return nullptr;
    SimplePoolManager* pool = which == Pool::Plus   ? binding->PlusTextsPool.Get()
                              : which == Pool::Crit ? binding->CritTextsPool.Get()
                                                    : binding->UITextsPool.Get();
    if (pool == nullptr) return nullptr;
    FloatingText* floating = pool->GetPooledComponent<FloatingText>();
    if (floating == nullptr) return nullptr;
    engine::Transform& t = floating->transform();
    // A world point is converted at the depth the pooled text already has, while an interface
    // point replaces the whole position, z included. This comes before FloatText switches the
    // object on, so the text does not appear at the place of its last use.
    t.SetPosition(fromWorld ? InterfacePoint::FromWorld(position, t.position().z) : position);
    floating->FloatText(text);
    return floating;
}

}  // namespace

std::string TextSlerpHelper::PlusText(const BigDouble& amount) {
    return "+" + BigString::ToString(amount, 2);
}

FloatingText* TextSlerpHelper::SlerpText(std::string_view text, const engine::Vector3& worldPos) {
    return Show(Pool::Plus, text, worldPos, true);
}

FloatingText* TextSlerpHelper::SlerpTextCrit(std::string_view text,
                                             const engine::Vector3& worldPos) {
    return Show(Pool::Crit, text, worldPos, true);
}

FloatingText* TextSlerpHelper::SlerpTextBigText(const BigDouble& amount,
                                                const engine::Vector3& worldPos) {
    return SlerpText(PlusText(amount), worldPos);
}

FloatingText* TextSlerpHelper::SlerpUIText(std::string_view text, const engine::Vector3& position) {
    return Show(Pool::UI, text, position, false);
}

FloatingText* TextSlerpHelper::SlerpUITextBigText(const BigDouble& amount,
                                                  const engine::Vector3& position) {
    return SlerpUIText(PlusText(amount), position);
}

}  // namespace delve
