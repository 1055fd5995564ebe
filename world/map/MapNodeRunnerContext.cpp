/*
 * Works out which map node this object stands for, from its own offset and the chapter found among
 * its parents, then fetches that node's runner from MapRunner and publishes it.
 */
#include "world/map/MapNodeRunnerContext.h"

#include "core/binding/PropertyParameters.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/scene/GameObject.h"
#include "world/map/MapNodeRunner.h"
#include "world/map/MapRunner.h"
#include "world/map/MapRunnerContext.h"

namespace delve {

void MapNodeRunnerContext::Install(const PropertyParameters* parameters) {
    if (parameters != nullptr) {
        if (auto offset = parameters->Get<int>("NodeOffset")) m_nodeOffset = *offset;
    }
    int chapter = 0;
    // The search starts at this object itself; with no chapter context on the way up, the chapter
    // stays 0.
    for (const engine::GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        if (const auto* context = o->GetComponent<MapRunnerContext>()) {
            chapter = context->Chapter();
            break;
        }
    }
    m_nodeRunner = nullptr;
    MapRunner* map = MapRunner::Instance();
    if (map == nullptr) return;
    const std::int64_t node = static_cast<std::int64_t>(m_nodeOffset) +
                              static_cast<std::int64_t>(chapter) * MapRunner::NodesPerChapter;
    // Offset 2 in chapter 3 is node 14. A negative sum yields no runner, and then nothing is
    // published.
    m_nodeRunner = map->GetOrCreateMapNodeRunner(engine::SaturatingCast<int>(node));
    if (m_nodeRunner != nullptr) Add("MapNodeRunner", PropertyObject::Of(*m_nodeRunner));
}

}  // namespace delve
