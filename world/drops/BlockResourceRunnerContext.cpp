/*
 * Settles on one runner at install time, from the gear registry or the install parameters, and
 * publishes it only when one was found.
 */
#include "world/drops/BlockResourceRunnerContext.h"

#include <any>

#include "core/binding/PropertyParameters.h"
#include "economy/gear/GearCollectionRunner.h"
#include "world/drops/BlockResourceRunner.h"

namespace delve {

void BlockResourceRunnerContext::Install(const PropertyParameters* parameters) {
    // Cleared first, so a repeated install that finds nothing leaves nullptr rather than the
    // runner of the install before.
    m_runner = nullptr;
    const int type = static_cast<int>(m_type);
    if (type >= 0 && type <= static_cast<int>(BlockType::Relics)) {
        if (GearCollectionRunner* gear = GearCollectionRunner::Instance())
            m_runner = &gear->GetOrCreateBlockResourceRunner(m_type);
    } else if (parameters != nullptr) {
        // Anything else under the key is no runner.
        if (const std::any* value = parameters->Find(kKey)) {
            if (BlockResourceRunner* const* runner = std::any_cast<BlockResourceRunner*>(value))
                m_runner = *runner;
        }
    }
    // The null check comes before the dereference; without a runner this call adds nothing under
    // the key.
    if (m_runner != nullptr) Add(kKey, PropertyObject::Of(*m_runner));
}

}  // namespace delve
