/*
 * Passes both true and false on, so the element follows the gate both ways.
 */
#include "screens/tutorial/UITutorialSetActive.h"

#include "core/helpers/RXExt.h"

namespace delve {

rx::Disposable UITutorialSetActive::Drive(const rx::Observable<bool>& shown) {
    return RXExt::SubscribeToActiveUntilNull(shown, gameObject());
}

}  // namespace delve
