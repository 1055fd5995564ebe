/*
 * Binds a coin pack card to its runner and handles its clicks. Install publishes the index and,
 * when one can be had, the runner; later clicks fetch the runner anew from the collection, so no
 * pointer is stored here. A buy click ends in deselection whatever the outcome, and the gem
 * shortage click both reports through the runner and raises the overlay.
 */
#include "economy/boosters/GoldBoosterRunnerContext.h"

#include "core/binding/PropertyParameters.h"
#include "core/registries/BindingManager.h"
#include "economy/boosters/GoldBoosterCollectionRunner.h"
#include "economy/boosters/GoldBoosterRunner.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

void GoldBoosterRunnerContext::Install(const PropertyParameters* parameters) {
    if (parameters != nullptr) {
        // A parameter overwrites the index set on the card, and the handlers below use the new
        // one.
        if (auto index = parameters->Get<int>("GoldBoosterIndex")) m_index = *index;
    }
    Add("GoldBoosterIndex", PropertyObject::Value(m_index));
    if (m_index == -1) return;
    if (GoldBoosterRunner* runner = Runner()) Add("GoldBoosterRunner", PropertyObject::Of(*runner));
}

GoldBoosterRunner* GoldBoosterRunnerContext::Runner() const {
    GoldBoosterCollectionRunner* collection = GoldBoosterCollectionRunner::Instance();
    // Null without a collection or for an index that is no pack; the callers test for it.
    return collection != nullptr ? collection->GetOrCreateGoldBoosterRunner(m_index) : nullptr;
}

void GoldBoosterRunnerContext::OnBuyBoosterClicked() {
    if (GoldBoosterRunner* runner = Runner()) runner->BuyGoldBooster();
    OnDeselectBooster();
}

void GoldBoosterRunnerContext::OnNotEnoughGemsToBuyBoosterClicked() {
    if (GoldBoosterRunner* runner = Runner()) runner->NotEnoughGemsForBooster();
    BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr) return;
    if (engine::GameObject* overlay = registry->NotEnoughGemsOverlay.Get()) {
        overlay->SetActive(true);
        overlay->SetAsLastSibling();
    }
}

void GoldBoosterRunnerContext::OnSelectBooster() {
    if (GoldBoosterCollectionRunner* collection = GoldBoosterCollectionRunner::Instance())
        collection->SetActiveBooster(m_index);
}

void GoldBoosterRunnerContext::OnDeselectBooster() {
    if (GoldBoosterCollectionRunner* collection = GoldBoosterCollectionRunner::Instance()) {
        collection->ActiveBooster.SetValueAndForceNotify(-1);
    }
}

}  // namespace delve
