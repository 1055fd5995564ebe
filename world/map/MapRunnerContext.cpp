/*
 * Reads the parameter before publishing, so the context shows the final number; without one, the
 * constructor's chapter stands.
 */
#include "world/map/MapRunnerContext.h"

#include "core/binding/PropertyParameters.h"

namespace delve {

void MapRunnerContext::Install(const PropertyParameters* parameters) {
    if (parameters != nullptr) {
        if (auto chapter = parameters->Get<int>("Chapter")) m_chapter = *chapter;
    }
    Add("Chapter", PropertyObject::Value(m_chapter));
}

}  // namespace delve
