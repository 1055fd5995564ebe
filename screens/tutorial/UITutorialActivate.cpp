/*
 * Lets only the true values through to the element, so this subscription can show it but not hide
 * it.
 */
#include "screens/tutorial/UITutorialActivate.h"

#include "core/helpers/RXExt.h"

namespace delve {

rx::Disposable UITutorialActivate::Drive(const rx::Observable<bool>& shown) {
    return RXExt::SubscribeToActiveUntilNull(shown.Where([](const bool& on) { return on; }), gameObject());
}

}  // namespace delve
