#pragma once
// A material or size button of the editor: hands its block type, its size, or both, to the
// editor's controls.

#include "platform/engine/scene/Behaviour.h"
#include "state/enums/BlockType.h"

namespace delve {

class UIChangeBlock : public engine::Behaviour {
public:
    UIChangeBlock() = default;
    UIChangeBlock(BlockType type, int size) : m_blockType(type), m_blockSize(size) {}
    UIChangeBlock(const UIChangeBlock& other) = default;

    void OnChangeBlock();
    void OnChangeSize();
    void OnChangeBlockAndSize();

    BlockType m_blockType = BlockType::Grass;
    int m_blockSize = 1;
};

}  // namespace delve
