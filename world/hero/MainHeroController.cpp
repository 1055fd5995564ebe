/*
 * Runs the main hero as a state machine: he enters, idles until the player taps, walks to the
 * tapped block and swings at it until the tapping stops. Init comes first: it makes the block
 * finder and, if there is a skeleton, the states and then the subscriptions. Update steps the
 * machine, and both the states' callbacks and the game's streams ask for the next state. The block
 * finder supplies the target, from which GetWantedPosition derives the spot to strike from.
 */
#include "world/hero/MainHeroController.h"

#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/skills/HammerTimeRunner.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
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
#include "world/creatures/CreatureCollectionRunner.h"
#include "world/hero/MainHeroBlockFinder.h"
#include "world/input/SwipeInput.h"
#include "world/input/WorldLayers.h"

namespace delve {

using S = CreatureStateEnum;

MainHeroController::MainHeroController() = default;

MainHeroController::~MainHeroController() {
    m_subscriptions.Dispose();
}

void MainHeroController::OnDestroy() {
    // The streams are cut off before the machine goes, so none of them calls into states being
    // torn down.
    m_subscriptions.Dispose();
    m_stateMachine.reset();
}

// NumStates stands for no state: there is no machine, or its current index is negative.
S MainHeroController::CurrentState() const {
    if (!m_stateMachine || m_stateMachine->CurrentState() < 0) return S::NumStates;
    return static_cast<S>(m_stateMachine->CurrentState());
}

void MainHeroController::SetNext(S state) {
    // Without a skeleton Init makes no machine, and the request is dropped.
    if (m_stateMachine) m_stateMachine->SetNextState(ToIndex(state));
}

void MainHeroController::SetMirrored(bool mirrored) {
    if (m_animation != nullptr) m_animation->skeleton().SetFlipX(mirrored);
}

void MainHeroController::PlaySound(const std::string& name, bool play) {
    if (name.empty()) return;
    // Stop carries the same name and object as Play, so it refers to the sound this hero started.
    AudioController::QueueEvent(
        AudioEvent(name, play ? AUDIOEVENTACTION::Play : AUDIOEVENTACTION::Stop, &gameObject()));
}

bool MainHeroController::CriticalTap() const {
    return m_damageRunner != nullptr && m_damageRunner->CriticalTap.Value();
}

S MainHeroController::Swing() const {
    return CriticalTap() ? S::CriticalAttack : S::Attack;
}

bool MainHeroController::AtWantedPosition() {
    // Both sides are squared, so MoveEpsilon is a squared distance. Without a target the wanted
    // position is the hero's own and the answer is true, so callers check for a block first.
    return (GetWantedPosition() - transform().position()).sqrMagnitude() < MoveEpsilon;
}

void MainHeroController::Init(int heroIndex, S defaultState) {
    InitBase(heroIndex);
    // Made before the early return below, so GetBlockFinder has an answer even for a hero without
    // a skeleton.
    m_blockFinder = std::make_unique<MainHeroBlockFinder>(*this);
    if (HeroTeamRunner* team = HeroTeamRunner::Instance())
        m_damageRunner = team->GetOrCreateHeroDamageRunner(0);
    // The layers have to be defined before a mask can be built from their name.
    WorldLayers::Define();
    m_raycastMask = engine::LayerMask::GetMask({WorldLayers::kBlocksName});
    if (m_animation == nullptr) {
        io::Log::Error("The main hero has no skeleton: it stands still");
        return;
    }
    m_stateMachine = std::make_unique<AnimationStateMachine>(ToIndex(S::NumStates), *m_animation);
    AddStates();
    m_stateMachine->SetNextState(ToIndex(defaultState));
    // Comes last because a subscription may deliver a value at once, and the callbacks use the
    // finder and the machine.
    Subscribe();
}

void MainHeroController::AddStates() {
    // Gives every state the same speed range; the callbacks are added state by state below.
    const auto state = [](S index, std::vector<std::string> names, bool looping) {
        AnimState s(ToIndex(index));
        s.AnimationNames = std::move(names);
        s.Looping = looping;
        s.Speed.Set(0.9f, 1.1f);
        return s;
    };
    const std::vector<std::string> idles = {"Idle1", "Idle2", "Idle3", "Idle4"};

    AnimState enter = state(S::Enter, {"Enter"}, false);
    enter.Enter = [this] {
        // Drops the block kept from before, so EntryComplete has to search anew.
        m_blockFinder->Clear();
        transform().SetPosition(GetEnterPosition());
        SetMirrored(false);
        PlaySound(m_audioEventEnter, true);
    };
    enter.AnimComplete = [this] { EntryComplete(); };
    m_stateMachine->Add(std::move(enter));

    AnimState idle = state(S::Idle, idles, true);
    idle.Enter = [this] { SetMirrored(false); };
    idle.Step = [this] { Seek(); };
    m_stateMachine->Add(std::move(idle));

    AnimState cheer = state(S::Cheer, {"Cheering"}, true);
    cheer.Enter = [this] {
        SetMirrored(false);
        PlaySound(m_audioEventCheer, true);
    };
    // Stops the sound on leaving, whichever state comes next.
    cheer.Exit = [this] { PlaySound(m_audioEventCheer, false); };
    m_stateMachine->Add(std::move(cheer));

    // Shares the idle animations but has no Step, so taps do not draw him out of it; the streams
    // in Subscribe do.
    AnimState wait = state(S::Wait, idles, true);
    wait.Enter = [this] { SetMirrored(false); };
    m_stateMachine->Add(std::move(wait));

    AnimState move = state(S::Move, {"Move"}, true);
    move.Enter = [this] {
        const engine::Vector3 d = GetWantedPosition() - transform().position();
        // Half the depth counts towards the facing: d.x = 1 with d.z = -4 gives -1, so he is
        // mirrored although the block lies at a greater x. Walk never takes the mirroring back.
        SetMirrored(d.x + 0.5f * d.z < 0.0f);
    };
    move.Step = [this] { Walk(); };
    m_stateMachine->Add(std::move(move));

    AnimState attack =
        state(S::Attack, {"Attack1", "Attack2", "Attack3", "Attack4", "Attack5"}, true);
    attack.Enter = [this] { SetMirrored(false); };
    attack.Step = [this] {
        // Checked on every step, so a critical tap is noticed before the normal swing has played
        // out.
        if (CriticalTap()) SetNext(S::CriticalAttack);
    };
    attack.AnimComplete = [this] { AttackComplete(); };
    attack.AnimEvent = [this](const std::string& name) { OnSwingEvent(name); };
    m_stateMachine->Add(std::move(attack));

    // Needs no Step of its own: AttackComplete picks the next swing when this one ends.
    AnimState critical = state(S::CriticalAttack, {"Attack6"}, true);
    critical.Enter = [this] { SetMirrored(false); };
    critical.AnimComplete = [this] { AttackComplete(); };
    critical.AnimEvent = [this](const std::string& name) { OnSwingEvent(name); };
    m_stateMachine->Add(std::move(critical));
}

void MainHeroController::Subscribe() {
    // The kept block is dropped when the main chunk changes, so he does not go on to strike it.
    PlayerData::Instance()
        .MainChunk.Subscribe([this](int) { m_blockFinder->Clear(); })
        .AddTo(m_subscriptions);
    if (CameraMoveRunner* camera = CameraMoveRunner::Instance()) {
        camera->IsCameraMoving.Pairwise()
            .Subscribe([this](const rx::Pair<bool>& p) {
                // Only the change from moving to still starts an entry; a first value alone makes
                // no pair and does nothing.
                if (p.Previous && !p.Current) SetNext(S::Enter);
            })
            .AddTo(m_subscriptions);
    }
    if (ChunkRunner* chunks = ChunkRunner::Instance()) {
        chunks->BlocksClearTriggered.Subscribe([this](bool) { SetNext(S::Wait); })
            .AddTo(m_subscriptions);
        chunks->ChapterCompleted.Subscribe([this](bool) { SetNext(S::Enter); })
            .AddTo(m_subscriptions);
    }
    if (CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance()) {
        // Only results that come after the hero was made.
        creatures->BossBattleResult
            .Subscribe([this](bool won) {
                if (won) SetNext(S::Cheer);
            })
            .AddTo(m_subscriptions);
    }
    if (HammerTimeRunner* hammer = HammerTimeRunner::Instance()) {
        hammer->Active.DelayFrame(1)
            .Subscribe([this](bool active) { ApplySkin(active); })
            .AddTo(m_subscriptions);
    } else {
        // No stream will choose a skin here, so the common one is set at once.
        ApplySkin(false);
    }
}

void MainHeroController::ApplySkin(bool gold) {
    if (m_animation == nullptr) return;
    m_animation->skeleton().SetSkin(gold ? "Gold" : "Common");
    // Back to the setup pose, so that the parts shown are taken from the new skin.
    m_animation->skeleton().SetToSetupPose();
}

void MainHeroController::Update() {
    if (m_stateMachine) m_stateMachine->Step();
}

void MainHeroController::EntryComplete() {
    if (m_damageRunner != nullptr) m_damageRunner->SceneEnterHappened();
    // A block is enough to set off, without asking whether the player is still swiping; Walk turns
    // to the swing on arrival, even if he already stands there.
    SetNext(m_blockFinder->GetOrFind() != nullptr ? S::Move : S::Idle);
}

void MainHeroController::Seek() {
    // GetOrFind also refreshes the kept block, which AtWantedPosition then reads through Get.
    if (m_blockFinder->GetOrFind() == nullptr || !SwipeInput::IsSwiping()) return;
    SetNext(AtWantedPosition() ? Swing() : S::Move);
}

void MainHeroController::Walk() {
    // Get does not search, so he walks on to the block he set out for while others are tapped, and
    // gives up once the last tap is more than 0.5 seconds old.
    if (m_blockFinder->Get() == nullptr) {
        m_stateMachine->QueueState = ToIndex(S::Idle);
        return;
    }
    const engine::Vector3 position = transform().position();
    const engine::Vector3 wanted = GetWantedPosition();
    const engine::Vector3 d = wanted - position;
    if (d.x < 0.0f) SetMirrored(true);
    const float step = engine::Time::deltaTime() * kWalkSpeed;
    // When the rest of the way fits into this frame's step he is put exactly on the spot, so he
    // cannot overshoot: 0.1 left with a step of 0.15 ends the walk. A distance of zero also lands
    // here and is not normalised.
    if (d.sqrMagnitude() <= step * step) {
        transform().SetPosition(wanted);
        SetNext(Swing());
    } else {
        transform().SetPosition(position + d.normalized() * step);
    }
}

void MainHeroController::AttackComplete() {
    // The same test as in Seek, made at the end of each swing: he strikes again, walks to a newly
    // found block or goes idle.
    if (m_blockFinder->GetOrFind() == nullptr || !SwipeInput::IsSwiping()) {
        SetNext(S::Idle);
        return;
    }
    SetNext(AtWantedPosition() ? Swing() : S::Move);
}

void MainHeroController::OnSwingEvent(const std::string& name) {
    // The animations name the moment of each sound; other event names are ignored.
    if (name == "Attack") {
        PlaySound(m_audioEventAttack, true);
    } else if (name == "StartAttack") {
        PlaySound(m_audioEventStartAttack, true);
    }
}

engine::Vector3 MainHeroController::GetWantedPosition() {
    const IBlock* target = m_blockFinder ? m_blockFinder->Get() : nullptr;
    // Standing still is the answer without a target, so callers need no null case. Get is used
    // here, so asking for the position does not change the target.
    if (target == nullptr) return transform().position();
    engine::Vector3 p = target->Position();
    // The block's own height is dropped; the ray below finds the height to stand at.
    p.y = 0.0f;
    const CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance();
    const bool villainFight = creatures != nullptr && creatures->ZeVerezBattle.Value() &&
                              creatures->BossBattleActive.Value();
    // The other offset needs both battle flags and a target of size 4; in the same fight a block
    // of another size still gets VisualOffset.
    p = p + (villainFight && target->ApproximateSize() == 4 ? ZeVerezVisualOffset : VisualOffset);
    engine::RaycastHit hit;
    // The ray starts 10 above p and is 10 long, so it ends at p: he stands on top of blocks in
    // between, and p itself is kept when nothing is hit.
    if (engine::Physics::Raycast(p + engine::Vector3(0.0f, 10.0f, 0.0f), engine::Vector3::down(),
                                 hit, 10.0f, m_raycastMask))
        p = hit.point;
    return p;
}

IBlockFinder* MainHeroController::GetBlockFinder() {
    // The hero keeps ownership, and the result is null until Init has run.
    return m_blockFinder.get();
}

}  // namespace delve
