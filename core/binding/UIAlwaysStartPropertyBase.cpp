/*
 * Switches an element's object by a stream, dropping the previous binding so two never compete.
 */
#include "core/binding/UIAlwaysStartPropertyBase.h"

#include "core/helpers/RXExt.h"

namespace delve {

void UIAlwaysStartPropertyBase::BindActive(const rx::Observable<bool>& active) {
    m_binding.Dispose();
    m_binding = RXExt::SubscribeToActiveUntilNull(active, gameObject()).AddTo(Disposables());
}

}  // namespace delve
