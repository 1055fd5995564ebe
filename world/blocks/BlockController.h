#pragma once
// One breakable cube of the corridor. It takes taps and damage, keeps its hit points, drains the
// chunk's health by every point it loses, and when it breaks raises a blast wave, pays its
// reward, splits into eight children of the next size down (registered before it tells the chunk
// hub, so a split never clears a chunk) and, for TNT, leaves a live cube behind. While the gold
// finger is active a tap turns an ordinary block into a gold one of the same shape.
//
// Everything outside the block goes through BlockHost (the chunk hub).

#include <cstdint>
#include <string>

#include "core/numbers/BigDouble.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/enums/BlockType.h"
#include "world/blocks/IBlock.h"
#include "world/input/Swipeable.h"

namespace delve::engine {
class Rigidbody;
}

namespace delve {

class BlockFeedback;

class BlockController : public Swipeable, public IBlock {
public:
    // Pooled blocks are made from their templates, never copied.
    static constexpr bool kCloneable = false;
    static constexpr const char* kGoldPathPrefix = "Blocks/GoldCube";

    BlockController() = default;
    BlockController(std::string upperChild, std::string lowerChild, float childOffset,
                    std::string destroyClip, std::string hitClip)
        : m_upperChildTemplate(std::move(upperChild)),
          m_lowerChildTemplate(std::move(lowerChild)),
          m_childOffset(childOffset),
          DestroyAudioClip(std::move(destroyClip)),
          HitAudioClip(std::move(hitClip)) {}

    void Init(BlockType type);
    void OnSwipe() override;
    void CauseDamage(const BigDouble& damage) override;
    void CauseDamageAndOverflowExcess(const BigDouble& damage, int ticksLeft);
    void DisolveBlock();
    [[nodiscard]] BigDouble GetFullHP() const { return GetFullHP(Type); }
    [[nodiscard]] static BigDouble GetFullHP(BlockType type);

    [[nodiscard]] engine::Vector3 Position() const override;
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] std::int32_t ApproximateSize() const override { return m_approximateSize; }
    [[nodiscard]] float TimeSinceLastSwipe() const override;
    [[nodiscard]] bool IsInited() const { return m_isInited; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BlockType Type = BlockType::Invalid;
    rx::ReactiveProperty<BigDouble> HitPoints{BigDouble(1.0)};
    BigDouble AllBlocksHitPoints;

private:
    void Break();
    void Split();
    // False (logged) when there is no gold template of this block's shape.
    bool ReplaceWithGold();
    // The shape part of the object's name: "_2x2_Top" of "StoneCube_2x2_Top".
    [[nodiscard]] std::string ShapeSuffix() const;

    std::string m_upperChildTemplate;
    std::string m_lowerChildTemplate;
    float m_childOffset = 0.0f;

public:
    std::string DestroyAudioClip;
    std::string HitAudioClip;

private:
    engine::Rigidbody* m_rigidbody = nullptr;
    // The visible answers to hits, when the template has them.
    BlockFeedback* m_feedback = nullptr;
    float m_timeLastSwipe = 0.0f;
    bool m_isInited = false;
    std::int32_t m_approximateSize = 1;
    int m_blockCount = 1;
    bool m_restarting = false;
    rx::Disposable m_hitPointsWatch;
};

}  // namespace delve
