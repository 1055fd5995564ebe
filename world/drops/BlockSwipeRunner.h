#pragma once
// The bookkeeping of every tap that reaches a block: it counts the tap, rolls the rare drops of a
// key or a berry (once the tutorial has come far enough) and, while the tap boost runs, of a
// dynamite stick, and keeps a ring of the last eight tapped blocks from which the main hero picks
// its target. A boss tap only rolls the dynamite and enters the ring.
//
// A dynamite drop has the tap boost light a stick beside the block and publishes where it fell.

#include <cstdint>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "world/blocks/CircularBuffer.h"

namespace delve::engine {
class Object;
}

namespace delve {

class IBlock;

class BlockSwipeRunner : public Singleton<BlockSwipeRunner> {
public:
    static constexpr int kRingSize = 8;

    BlockSwipeRunner();

    // Pushed true (even when already true) at every key and every berry a tap drops.
    rx::ReactiveProperty<bool> SwipeFoundKey{false};
    rx::ReactiveProperty<bool> SwipeFoundBerry{false};
    // The tapped block's position at every dynamite drop.
    rx::Subject<engine::Vector3> DynamiteDropped;

    void BlockSwipe(IBlock& block);
    void BossSwipe(IBlock& block);
    // Real seconds since the latest block or boss tap.
    [[nodiscard]] float TimeSinceLastSwipe() const;
    // The previous target while it qualifies, else the nearest block of the ring tapped within
    // timeSinceSwipe seconds; nullptr when none.
    IBlock* GetClosestBlockInBufferPreferPrev(const engine::Vector3& position,
                                              float timeSinceSwipe);
    void ClearBuffer();

    // The positions in the tutorial goals from which keys and berries may drop (-1: always).
    [[nodiscard]] int KeyTutorialIndex() const { return keyTutorialIndex; }
    [[nodiscard]] int BerryTutorialIndex() const { return berryTutorialIndex; }

private:
    // A ring entry: the block, valid while its scene object lives.
    struct Entry {
        IBlock* block = nullptr;
        engine::Ref<engine::Object> owner;
        [[nodiscard]] IBlock* Get() const { return owner ? block : nullptr; }
        bool operator==(const Entry& other) const { return Get() == other.Get(); }
    };
    static Entry EntryOf(IBlock& block);

    void KeyRoll(const engine::Vector3& position);
    void BerryRoll(const engine::Vector3& position);
    void DynamiteRoll(const engine::Vector3& position);

    int keyTutorialIndex = -1;
    int berryTutorialIndex = -1;
    float m_timeLastSwipe = 0.0f;
    CircularBuffer<Entry> m_blockBuffer{kRingSize};
    Entry m_prevBlock;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
