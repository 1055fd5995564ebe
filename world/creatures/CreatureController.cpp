/*
 * Drives one creature through its life on the playfield: it enters, looks for a block, walks to
 * it, attacks it and starts over when the block is gone. Update steps the state machine, whose
 * callbacks move the creature and choose what follows, while subscriptions to the camera, the
 * chunks, the boss fight and the map interrupt that cycle by requesting another state. The block
 * finder holds the target that walking, attacking and the wanted position share. Init must run
 * first, since it creates both the finder and the machine.
 */
#include "world/creatures/CreatureController.h"

#include <algorithm>
#include <stdexcept>

#include "core/helpers/EntityPoolManager.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "sound/events/AudioEventAction.h"
#include "state/record/PlayerData.h"
#include "world/blocks/IBlock.h"
#include "world/camera/CameraMoveRunner.h"
#include "world/chunks/ChunkRunner.h"
#include "world/creatures/AnimationStateMachine.h"
#include "world/creatures/CreatureBlockFinder.h"
#include "world/creatures/CreatureCollectionRunner.h"
#include "world/creatures/ProjectileController.h"
#include "world/damage/DamageRunner.h"

namespace delve {

using S = CreatureStateEnum;

CreatureController::CreatureController() = default;

CreatureController::~CreatureController() {
    m_subscriptions.Dispose();
}

void CreatureController::OnDestroy() {
    // The subscriptions go first because the tier handler uses m_stateMachine without a test. Once
    // the machine is gone, Update, SetNext and Queue do nothing.
    m_subscriptions.Dispose();
    m_stateMachine.reset();
}

S CreatureController::CurrentState() const {
    // NumStates stands for "no state yet": there is no machine, or it has not made its first Step.
    if (!m_stateMachine || m_stateMachine->CurrentState() < 0) return S::NumStates;
    return static_cast<S>(m_stateMachine->CurrentState());
}

// Takes effect at the next Step and drops a queued state, whereas Queue lets the running animation
// loop finish first.
void CreatureController::SetNext(S state) {
    if (m_stateMachine) m_stateMachine->SetNextState(ToIndex(state));
}

void CreatureController::Queue(S state) {
    if (m_stateMachine) m_stateMachine->QueueState = ToIndex(state);
}

void CreatureController::SetMirrored(bool mirrored) {
    if (m_animation != nullptr) m_animation->skeleton().SetFlipX(mirrored);
}

void CreatureController::PlaySound(const std::string& name, bool play) {
    if (name.empty()) return;
    AudioController::QueueEvent(
        AudioEvent(name, play ? AUDIOEVENTACTION::Play : AUDIOEVENTACTION::Stop, &gameObject()));
}

void CreatureController::Init(int heroIndex, S defaultState) {
    InitBase(heroIndex);
    // Made before the skeleton is tested, so GetWantedPosition and GetBlockFinder also work for a
    // creature that has no skeleton.
    m_blockFinder = std::make_unique<CreatureBlockFinder>(*this);
    if (m_animation == nullptr) {
        io::Log::Error("The creature of hero " + std::to_string(heroIndex) +
                       " has no skeleton: it stands still");
        return;
    }
    m_stateMachine = std::make_unique<AnimationStateMachine>(ToIndex(S::NumStates), *m_animation);
    AddStates();
    // The states must be added and the default requested before Subscribe: it may replace the
    // default with Cheer, and its handlers use the machine and the finder.
    m_stateMachine->SetNextState(ToIndex(defaultState));
    Subscribe();
}

void CreatureController::AddStates() {
    AnimState enter(ToIndex(S::Enter));
    enter.AnimationNames = {"Enter"};
    enter.Speed.Set(0.9f, 1.1f);
    enter.Enter = [this] {
        // Entering starts without a target; EntryDone picks a new one when the animation has
        // finished.
        m_blockFinder->Clear();
        transform().SetPosition(GetEnterPosition());
        SetMirrored(false);
        PlaySound(m_audioEventEnter, true);
    };
    enter.AnimComplete = [this] { EntryDone(); };
    m_stateMachine->Add(std::move(enter));

    AnimState idle(ToIndex(S::Idle));
    idle.AnimationNames = {"Idle"};
    idle.Looping = true;
    idle.Speed.Set(0.9f, 1.1f);
    idle.Enter = [this] { SetMirrored(false); };
    // Searches again every frame until a block turns up.
    idle.Step = [this] {
        if (m_blockFinder->GetOrFind() != nullptr) SetNext(S::Move);
    };
    m_stateMachine->Add(std::move(idle));

    AnimState cheer(ToIndex(S::Cheer));
    cheer.AnimationNames = {"Cheering"};
    cheer.Looping = true;
    cheer.Speed.Set(0.9f, 1.1f);
    cheer.Enter = [this] {
        SetMirrored(false);
        PlaySound(m_audioEventCheer, true);
    };
    cheer.Exit = [this] { PlaySound(m_audioEventCheer, false); };
    m_stateMachine->Add(std::move(cheer));

    // Looks like Idle but has no Step, so the creature does not search for blocks and stays until
    // something outside requests another state.
    AnimState wait(ToIndex(S::Wait));
    wait.AnimationNames = {"Idle"};
    wait.Looping = true;
    wait.Speed.Set(0.9f, 1.1f);
    wait.Enter = [this] { SetMirrored(false); };
    m_stateMachine->Add(std::move(wait));

    AnimState move(ToIndex(S::Move));
    move.AnimationNames = {"Move"};
    move.Looping = true;
    move.Speed.Set(1.53f, 1.87f);
    move.Enter = [this] {
        const engine::Vector3 d = GetWantedPosition() - transform().position();
        // Depth counts half in the direction faced: a way of (1, 0, -4) gives 1 - 2 = -1 and is
        // mirrored although it leads slightly to the right.
        SetMirrored(d.x + 0.5f * d.z < 0.0f);
    };
    move.Step = [this] { WalkingStep(); };
    m_stateMachine->Add(std::move(move));

    AnimState attack(ToIndex(S::Attack));
    attack.AnimationNames = {"Attack"};
    attack.Looping = true;
    attack.Speed.Set(1.62f, 1.98f);
    attack.Enter = [this] {
        SetMirrored(false);
        PlaySound(m_audioEventAttack, true);
    };
    // The end of a loop decides whether to go on, while the hit itself falls at the named event
    // within the loop.
    attack.AnimComplete = [this] { AttackLoopDone(); };
    attack.AnimEvent = [this](const std::string& name) { OnAttackEvent(name); };
    m_stateMachine->Add(std::move(attack));

    AnimState captured(ToIndex(S::Captured));
    captured.AnimationNames = {"Captured"};
    captured.Looping = true;
    captured.Enter = [this] {
        SetMirrored(true);
        PlaySound(m_audioEventCaptured, true);
    };
    captured.Exit = [this] { PlaySound(m_audioEventCaptured, false); };
    m_stateMachine->Add(std::move(captured));

    // Shown as an overlay by the tier subscription, which picks the name by its place in the list,
    // so the order here matters. Looping keeps the look in place while the main states change.
    AnimState scale(ToIndex(S::SetScale));
    scale.AnimationNames = {"Level0", "Level1", "Level2", "Level3"};
    scale.Looping = true;
    m_stateMachine->Add(std::move(scale));
}

void CreatureController::Subscribe() {
    PlayerData& data = PlayerData::Instance();
    // The held target belongs to the chunk being left, so it is forgotten.
    data.MainChunk.Subscribe([this](int) { m_blockFinder->Clear(); }).AddTo(m_subscriptions);
    if (CameraMoveRunner* camera = CameraMoveRunner::Instance()) {
        camera->IsCameraMoving.Pairwise()
            .Subscribe([this](const rx::Pair<bool>& p) {
                // Pairs of values reveal the change from moving to standing: the entry is played
                // when the camera stops, not when it starts, and a captured creature stays
                // captured.
                if (p.Previous && !p.Current && CurrentState() != S::Captured) SetNext(S::Enter);
            })
            .AddTo(m_subscriptions);
    }
    if (ChunkRunner* chunks = ChunkRunner::Instance()) {
        // In Wait the creature does not look for new blocks; the end of a camera move or a
        // completed chapter brings it back through Enter.
        chunks->BlocksClearTriggered.Subscribe([this](bool) { SetNext(S::Wait); })
            .AddTo(m_subscriptions);
        chunks->ChapterCompleted
            .Subscribe([this](bool) {
                if (CurrentState() != S::Captured) SetNext(S::Enter);
            })
            .AddTo(m_subscriptions);
    }
    if (CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance()) {
        // For a creature made after the fight was won. The subscription below brings only results
        // published from now on.
        if (creatures->LastBossBattleResult().value_or(false)) SetNext(S::Cheer);
        creatures->BossBattleResult
            .Subscribe([this](bool won) {
                if (won) SetNext(S::Cheer);
            })
            .AddTo(m_subscriptions);
        // Reacts to the end of the map sequence, one frame later.
        creatures->MapSequence.Pairwise()
            .Where([](const rx::Pair<bool>& p) { return p.Previous && !p.Current; })
            .DelayFrame(1)
            .Subscribe([this](const rx::Pair<bool>&) { SetNext(S::Enter); })
            .AddTo(m_subscriptions);
    }
    if (HeroTeamRunner* team = HeroTeamRunner::Instance()) {
        if (HeroRunner* hero = team->GetOrCreateHeroRunner(m_heroIndex)) {
            hero->Tier
                .Subscribe([this](int tier) {
                    // Both clamps keep the tier within 1 to 4: tier 3 plays "Level2" and sets
                    // speed 50, tier 0 counts as tier 1 and tier 6 as tier 4.
                    m_stateMachine->PlayOverrideAnimOrdered(ToIndex(S::SetScale),
                                                            std::clamp(tier - 1, 0, 3));
                    static constexpr float kSpeeds[] = {15.0f, 30.0f, 50.0f, 80.0f};
                    Speed = kSpeeds[std::clamp(tier, 1, 4) - 1];
                })
                .AddTo(m_subscriptions);
        }
    }
}

engine::Vector3 CreatureController::GetWantedPosition() {
    const CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance();
    // In a boss fight every creature keeps its place in the formation, whatever its target.
    if (creatures != nullptr && creatures->BossBattleActive.Value()) return GetBossPosition();
    // Uses Get and not GetOrFind: a search asks the other creatures for their wanted positions, so
    // searching from here could make them call each other in circles.
    if (const IBlock* target = m_blockFinder ? m_blockFinder->Get() : nullptr) {
        // Ranged creatures shoot from their entry spot and do not walk up to the block.
        if (IsRanged()) return GetEnterPosition();
        engine::Vector3 t = target->Position();
        if (Config.Category == HeroCategory::GroundMelee) t.y = 0.0f;
        return t + VisualOffset;
    }
    // Without a target it wants to stay where it is, and other creatures avoid that spot too.
    return transform().position();
}

IBlockFinder* CreatureController::GetBlockFinder() {
    return m_blockFinder.get();
}

void CreatureController::Freeze() {
    // A creature without the cube cannot be captured: neither its state nor anything else changes.
    if (!m_trappedCube) return;
    SetNext(S::Captured);
    m_trappedCube->SetActive(true);
}

void CreatureController::UnFreeze() {
    if (!m_trappedCube) return;
    // Idle searches for a block in its Step, so a freed creature goes back to work by itself.
    SetNext(S::Idle);
    if (CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance())
        creatures->UnfrozenCompanionIndex.OnNext(m_heroIndex);
    m_trappedCube->SetActive(false);
}

void CreatureController::Update() {
    if (m_stateMachine) m_stateMachine->Step();
}

void CreatureController::EntryDone() {
    // The damage runner is told of the arrival before the creature picks its first target.
    if (HeroTeamRunner* team = HeroTeamRunner::Instance())
        if (HeroDamageRunner* damage = team->GetOrCreateHeroDamageRunner(m_heroIndex))
            damage->SceneEnterHappened();
    SetNext(m_blockFinder->GetOrFind() != nullptr ? S::Move : S::Idle);
}

void CreatureController::WalkingStep() {
    if (m_blockFinder->Get() == nullptr) {
        // The creature stands still while the Move loop plays out, then turns idle.
        Queue(S::Idle);
        return;
    }
    const engine::Vector3 position = transform().position();
    const engine::Vector3 wanted = GetWantedPosition();
    const engine::Vector3 d = wanted - position;
    // Only ever turns the creature to mirrored; facing forward again is left to the Enter of a
    // following state.
    if (d.x < 0.0f) SetMirrored(true);
    const float step = Speed * engine::Time::deltaTime();
    // Within one frame's reach it lands exactly on the spot instead of overshooting. At speed 30
    // and 0.02 s the step is 0.6: a distance of 0.5 is closed at once, one of 2 shrinks to 1.4.
    if (d.sqrMagnitude() <= step * step) {
        transform().SetPosition(wanted);
        // Queued, so the Move loop ends first. Until then this runs every frame and keeps the
        // creature on the wanted spot.
        Queue(S::Attack);
    } else {
        transform().SetPosition(position + d.normalized() * step);
    }
}

void CreatureController::AttackLoopDone() {
    // While the target is active nothing is requested, and the machine replays the looping attack.
    if (m_blockFinder->Get() != nullptr) return;
    SetNext(m_blockFinder->GetOrFind() != nullptr ? S::Move : S::Idle);
}

void CreatureController::OnAttackEvent(const std::string& name) {
    if (name != "Attack") return;
    IBlock* target = m_blockFinder->Get();
    if (IsRanged()) {
        // A ranged attack whose target is gone by the time of the event sends nothing.
        if (target != nullptr) SendProjectile(*target);
        return;
    }
    // For melee the target can be null here and is passed on as it is.
    if (DamageRunner* damage = DamageRunner::Instance()) damage->HeroHit(m_heroIndex, target);
}

void CreatureController::SendProjectile(IBlock& target) {
    EntityPoolManager* pools = EntityPoolManager::Instance();
    // The shot starts at a bone of the skeleton, so without one there is nowhere to send it from.
    if (pools == nullptr || m_animation == nullptr) return;
    engine::GameObject* projectile = nullptr;
    try {
        projectile = &pools->GetOrCreateObject(kProjectilePath);
    } catch (const std::invalid_argument&) {
        // An unknown template is logged and this shot is dropped; the attack goes on.
        io::Log::Error(std::string("No projectile template \"") + kProjectilePath + "\"");
        return;
    }
    // Placed before Init, so the projectile is already at the bone when it gets its hero and
    // target.
    projectile->transform().SetPosition(m_animation->BoneWorldPosition(m_projectileBone));
    if (auto* controller = projectile->GetComponentInChildren<ProjectileController>(true))
        controller->Init(m_heroIndex, &target, static_cast<float>(target.ApproximateSize()));
}

}  // namespace delve
