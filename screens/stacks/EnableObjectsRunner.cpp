/*
 * Lists the flags as bindable properties and registers their object as a root context on
 * construction; without a PropertyManager at that moment the constructor registers nothing.
 */
#include "screens/stacks/EnableObjectsRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"

namespace delve {

DELVE_PROPERTY_CLASS(EnableObjectsRunner, SmallCurrencyHeader, DelayedCurrencyHeader, Popup,
                     MapCloseButton, GameView);

EnableObjectsRunner::EnableObjectsRunner() {
    if (PropertyManager* binding = PropertyManager::Instance()) binding->AddRootContext(*this);
}

}  // namespace delve
