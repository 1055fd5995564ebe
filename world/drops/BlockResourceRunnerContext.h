#pragma once
// Hands a material's BlockResourceRunner to a screen element under "BlockResourceRunner": the
// gear registry's runner of m_type when that is a material, otherwise the runner passed in the
// install parameter of that name (a material card made for any material).

#include "core/binding/PropertyContext.h"
#include "state/enums/BlockType.h"

namespace delve {

class BlockResourceRunner;

class BlockResourceRunnerContext : public PropertyContext {
public:
    static constexpr const char* kKey = "BlockResourceRunner";

    BlockResourceRunnerContext() = default;
    explicit BlockResourceRunnerContext(BlockType type) : m_type(type) {}
    BlockResourceRunnerContext(const BlockResourceRunnerContext& other)
        : PropertyContext(other), m_type(other.m_type) {}

    BlockType m_type = BlockType::Invalid;
    // The runner published by the last install, or nullptr.
    BlockResourceRunner* m_runner = nullptr;

protected:
    void Install(const PropertyParameters* parameters) override;
};

}  // namespace delve
