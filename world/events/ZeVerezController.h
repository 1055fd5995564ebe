#pragma once
// The villain's figure inside the boss block of his fight: a skeleton-animated character that
// enters, idles, shoots when the mini game attacks, flinches when the boss loses hit points and
// leaves when the fight ends. A tap on him is a tap on his boss block.
//
// States, each one animation at a speed drawn between 0.9 and 1.1: 0 entry (then idle), 1 idle
// (looping), 2 exit, 3 shooting (then idle), 4 the hit effect, played over the others.

#include <optional>

#include "core/numbers/BigDouble.h"
#include "platform/rx/CompositeDisposable.h"
#include "world/input/Swipeable.h"

namespace delve::engine {
class SkeletonAnimation;
}

namespace delve {

class BossBlockController;

class ZeVerezController : public Swipeable {
public:
    static constexpr const char* kAnimations[] = {"ZeVerez_Entry", "ZeVerez_Idle", "ZeVerez_Exit",
                                                  "_Shooting", "HitEffect"};
    static constexpr int kStateCount = 5;
    static constexpr int kHitState = 4;
    // The overlay track of the hit effect.
    static constexpr int kOverlayTrack = 1;
    static constexpr double kHitSampleSeconds = 0.2;

    void Shoot() { SetState(3); }
    void GetHit() { SetState(kHitState); }
    void OnSwipe() override;

    // -1 before the figure has started.
    [[nodiscard]] int State() const { return m_state; }

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetState(int state);
    void Subscribe();

    engine::SkeletonAnimation* m_animation = nullptr;
    BossBlockController* bbc = nullptr;
    bool initedOnce = false;
    int m_state = -1;
    std::optional<BigDouble> m_lastHitSample;
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
