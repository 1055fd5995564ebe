/*
 * Sets the alpha to zero on each enable, starting from the graphic's current colour.
 */
#include "core/ui/components/Touchable.h"

namespace delve {

void Touchable::OnEnable() {
    SetColor(color().WithAlpha(0.0f));
}

}  // namespace delve
