/*
 * Connects a booster card to its runner: Install publishes index and runner for binding, and the
 * click handlers look the runner up again through the collection on each call. Selection is shared
 * state in the collection, while the overlay and the shop toggle come from the BindingManager.
 * Without these singletons the handlers skip the part that needs them.
 */
#include "economy/boosters/BoosterRunnerContext.h"

#include "core/binding/PropertyParameters.h"
#include "core/registries/BindingManager.h"
#include "economy/boosters/BoosterCollectionRunner.h"
#include "economy/boosters/BoosterRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Toggle.h"

namespace delve {

void BoosterRunnerContext::Install(const PropertyParameters* parameters) {
    if (parameters != nullptr) {
        if (auto index = parameters->Get<int>("BoosterIndex")) m_index = *index;
    }
    Add("BoosterIndex", PropertyObject::Value(m_index));
    // -1 stands for a card without a booster, so only the index is published.
    if (m_index == -1) return;
    if (BoosterRunner* runner = Runner()) Add("BoosterRunner", PropertyObject::Of(*runner));
}

BoosterRunner* BoosterRunnerContext::Runner() const {
    BoosterCollectionRunner* collection = BoosterCollectionRunner::Instance();
    return collection != nullptr ? collection->GetOrCreateBoosterRunner(m_index) : nullptr;
}

void BoosterRunnerContext::OnBuyBoosterClicked() {
    if (BoosterRunner* runner = Runner()) runner->BuyBooster();
    // Runs whether or not the purchase went through.
    OnDeselectBooster();
}

void BoosterRunnerContext::OnNotEnoughGemsToBuyBoosterClicked() {
    if (BoosterRunner* runner = Runner()) runner->NotEnoughGemsForBooster();
    BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr) return;
    if (engine::GameObject* overlay = registry->NotEnoughGemsOverlay.Get()) {
        overlay->SetActive(true);
        overlay->SetAsLastSibling();
    }
}

void BoosterRunnerContext::OnOpenShopPanel() {
    BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr) return;
    if (ui::Toggle* shop = registry->ShopButton.Get()) shop->SetIsOn(true);
}

void BoosterRunnerContext::OnSelectBooster() {
    if (BoosterCollectionRunner* collection = BoosterCollectionRunner::Instance())
        collection->SetActiveBooster(m_index);
}

void BoosterRunnerContext::OnDeselectBooster() {
    if (BoosterCollectionRunner* collection = BoosterCollectionRunner::Instance()) {
        // Clears the booster selection whichever card holds it; the coin pack selection is left
        // alone.
        collection->ActiveBooster.SetValueAndForceNotify(-1);
    }
}

}  // namespace delve
