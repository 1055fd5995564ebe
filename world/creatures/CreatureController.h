#pragma once
// A companion: walks to a block, attacks it on its own (melee hits from the "Attack" events of
// its attack animation, ranged ones through projectiles), re-enters at its formation spot after
// every camera move, chapter and map sequence, waits when the chunk is cleared, cheers after a
// won boss fight and can be captured in jelly. Its behaviour is a state machine on its skeleton.

#include <memory>
#include <string>

#include "platform/engine/scene/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "world/creatures/AbstractCreatureController.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class AnimationStateMachine;
class CreatureBlockFinder;
class IBlock;

class CreatureController : public AbstractCreatureController {
public:
    static constexpr engine::Vector3 VisualOffset{-0.8f, 0.0f, -1.4f};
    static constexpr const char* kProjectilePath = "Projectiles/Projectile0";

    CreatureController();
    ~CreatureController() override;

    void Init(int heroIndex, CreatureStateEnum defaultState) override;
    [[nodiscard]] engine::Vector3 GetWantedPosition() override;
    [[nodiscard]] IBlockFinder* GetBlockFinder() override;
    void Freeze() override;
    void UnFreeze() override;

    // The state being played; NumStates before the first step.
    [[nodiscard]] CreatureStateEnum CurrentState() const;
    [[nodiscard]] AnimationStateMachine* StateMachine() const { return m_stateMachine.get(); }
    [[nodiscard]] engine::Vector3 CameraRig() const { return CameraRigPosition(); }
    [[nodiscard]] bool Ground() const { return IsGround(); }
    [[nodiscard]] bool Ranged() const { return IsRanged(); }

    float Speed = 10.0f;
    std::string m_audioEventEnter;
    std::string m_audioEventAttack;
    std::string m_audioEventCheer;
    std::string m_audioEventCaptured;
    engine::Ref<engine::GameObject> m_trappedCube;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void AddStates();
    void Subscribe();
    void SetNext(CreatureStateEnum state);
    void Queue(CreatureStateEnum state);
    void SetMirrored(bool mirrored);
    void PlaySound(const std::string& name, bool play);
    void EntryDone();
    void WalkingStep();
    void AttackLoopDone();
    void OnAttackEvent(const std::string& name);
    void SendProjectile(IBlock& target);

    std::unique_ptr<AnimationStateMachine> m_stateMachine;
    std::unique_ptr<CreatureBlockFinder> m_blockFinder;
    // The skeleton's bone where projectiles leave.
    std::string m_projectileBone = "root";
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
