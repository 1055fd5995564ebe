/*
 * Registers the flags as bindable properties and adds each new runner to the property manager as a
 * root context.
 */
#include "core/ui/components/EnableObjectsRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"

namespace delve {

DELVE_PROPERTY_CLASS(EnableObjectsRunner, SmallCurrencyHeader, DelayedCurrencyHeader, Popup,
                     MapCloseButton, GameView);

EnableObjectsRunner::EnableObjectsRunner() {
    // Without a property manager the runner still holds its flags; it is just not added as a
    // context.
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

bool EnableObjectsRunner::GameViewShown() {
    const EnableObjectsRunner* flags = Instance();
    return flags == nullptr || flags->GameView.Value();
}

}  // namespace delve
