#pragma once
// How a creature picks the block it goes for: the current target if it still stands, or a new
// one.

namespace delve {

class IBlock;

class IBlockFinder {
public:
    virtual ~IBlockFinder() = default;
    // The current target, or nullptr when there is none (any longer).
    [[nodiscard]] virtual IBlock* Get() = 0;
    // The current target, or a newly found one, or nullptr.
    [[nodiscard]] virtual IBlock* GetOrFind() = 0;
    virtual void Clear() = 0;
};

}  // namespace delve
