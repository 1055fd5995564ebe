#pragma once
// The screen context of one node of a chapter: it publishes, under "MapNodeRunner", the runner of
// node offset + 4 x chapter, the chapter being the one of the nearest chapter context above it.
// The offset comes from the template's "NodeOffset" parameter when there is one.

#include "core/binding/PropertyContext.h"

namespace delve {

class MapNodeRunner;

class MapNodeRunnerContext : public PropertyContext {
public:
    MapNodeRunnerContext() = default;
    explicit MapNodeRunnerContext(int nodeOffset) : m_nodeOffset(nodeOffset) {}
    MapNodeRunnerContext(const MapNodeRunnerContext& other)
        : PropertyContext(other), m_nodeOffset(other.m_nodeOffset) {}

    [[nodiscard]] MapNodeRunner* NodeRunner() const { return m_nodeRunner; }

protected:
    void Install(const PropertyParameters* parameters) override;

private:
    int m_nodeOffset = 0;
    MapNodeRunner* m_nodeRunner = nullptr;
};

}  // namespace delve
