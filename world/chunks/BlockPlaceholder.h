#pragma once
// Marks where a block of a hand-made chunk goes: the child objects of a chunk template carry one
// each, at the centre of the block they stand for.

#include "platform/engine/scene/Component.h"
#include "state/enums/BlockType.h"
#include "world/chunks/BlockSize.h"

namespace delve {

class BlockPlaceholder : public engine::Component {
public:
    BlockPlaceholder() = default;
    BlockPlaceholder(BlockSize size, BlockType type, BlockAlignment alignment)
        : m_size(size), m_type(type), m_alignment(alignment) {}

    [[nodiscard]] int Width() const { return BlockEdge(m_size); }
    [[nodiscard]] int Height() const { return BlockEdge(m_size); }
    [[nodiscard]] BlockSize Size() const { return m_size; }
    [[nodiscard]] BlockType Type() const { return m_type; }
    [[nodiscard]] BlockAlignment Alignment() const { return m_alignment; }

    BlockSize m_size = BlockSize::Invalid;
    BlockType m_type = BlockType::Grass;
    BlockAlignment m_alignment = BlockAlignment::Automatic;
    // Authoring aids of the layout editor; the game does not read them.
    bool m_snap = true;
    bool m_error = false;
};

}  // namespace delve
