#pragma once
// The player's avatar in the corridor. It deals no damage of its own (every tap already damages
// the tapped block): it walks to the block the player is tapping, swings at it while the taps go
// on, swings critically after a critical tap, waits when the chunk is cleared, cheers after a
// won boss fight, re-enters when the camera arrives at a new chunk or a chapter ends, and wears
// the golden skin while the golden hammer is active.

#include <memory>
#include <string>

#include "platform/rx/CompositeDisposable.h"
#include "world/creatures/AbstractCreatureController.h"

namespace delve {

class AnimationStateMachine;
class HeroDamageRunner;
class MainHeroBlockFinder;

class MainHeroController : public AbstractCreatureController {
public:
    static constexpr float MoveEpsilon = 0.1f;
    static constexpr float kWalkSpeed = 30.0f;

    MainHeroController();
    ~MainHeroController() override;

    void Init(int heroIndex, CreatureStateEnum defaultState) override;
    [[nodiscard]] engine::Vector3 GetWantedPosition() override;
    [[nodiscard]] IBlockFinder* GetBlockFinder() override;
    // The main hero is never frozen.
    void Freeze() override {}
    void UnFreeze() override {}

    [[nodiscard]] CreatureStateEnum CurrentState() const;
    [[nodiscard]] AnimationStateMachine* StateMachine() const { return m_stateMachine.get(); }

    engine::Vector3 VisualOffset{-0.8f, 0.0f, -1.4f};
    engine::Vector3 ZeVerezVisualOffset{-0.8f, 0.0f, -7.0f};
    std::string m_audioEventEnter;
    std::string m_audioEventStartAttack;
    std::string m_audioEventAttack;
    std::string m_audioEventCheer;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void AddStates();
    void Subscribe();
    void SetNext(CreatureStateEnum state);
    void SetMirrored(bool mirrored);
    void PlaySound(const std::string& name, bool play);
    [[nodiscard]] bool CriticalTap() const;
    [[nodiscard]] CreatureStateEnum Swing() const;
    [[nodiscard]] bool AtWantedPosition();
    void EntryComplete();
    void Seek();
    void Walk();
    void AttackComplete();
    void OnSwingEvent(const std::string& name);
    void ApplySkin(bool gold);

    std::unique_ptr<AnimationStateMachine> m_stateMachine;
    std::unique_ptr<MainHeroBlockFinder> m_blockFinder;
    HeroDamageRunner* m_damageRunner = nullptr;
    int m_raycastMask = 0;
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
