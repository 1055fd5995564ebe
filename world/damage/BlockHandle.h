#pragma once
// A target held across frames: an IBlock together with a weak handle to the engine object that
// implements it, so a block destroyed in the meantime reads as gone and is never called.

#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Ref.h"
#include "world/blocks/IBlock.h"

namespace delve {

class BlockHandle {
public:
    BlockHandle() = default;
    BlockHandle(IBlock* block)  // NOLINT: a target converts implicitly
        : m_object(dynamic_cast<engine::Object*>(block)), m_block(block) {}

    // The block, or nullptr when none is held or its object is gone.
    [[nodiscard]] IBlock* Get() const { return m_object ? m_block : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        m_object.Reset();
        m_block = nullptr;
    }

private:
    engine::Ref<engine::Object> m_object;
    IBlock* m_block = nullptr;
};

}  // namespace delve
