#pragma once
// The creatures of the playfield, one per hero index: hero 0 the main hero, the others the
// companions. A creature is made from its template "Creatures/Creature<i>" the first time it is
// asked for, every missing lower index first; a prestige throws them all away and makes the
// main hero again. An index beyond the heroes table never makes a creature.
//
// It also holds the state of the world the creatures react to that comes from runners built
// after it (the boss fight, the villain, the map, the tap ring): the main scene feeds those in
// through Bind, and every creature reads them here.

#include <functional>
#include <optional>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace delve {

class AbstractCreatureController;
class IBlock;

class CreatureCollectionRunner : public Singleton<CreatureCollectionRunner> {
public:
    static constexpr const char* kResourcePrefix = "Creatures/Creature";

    // A stream left out never publishes; a function left out falls back to the chunk's blocks.
    struct Inputs {
        rx::Observable<bool> BossBattleActive;
        // true for a won fight, false for a lost one; a replayed current value counts.
        rx::Observable<bool> BossBattleResult;
        rx::Observable<bool> ZeVerezBattle;
        rx::Observable<bool> MapSequence;
        // Real seconds since the player last tapped a block or the boss.
        std::function<float()> TimeSinceLastSwipe;
        // The block of the tap ring to follow from pos: the previous one while it was tapped
        // within the last `within` seconds, else the closest recently tapped one.
        std::function<IBlock*(const engine::Vector3& pos, IBlock* previous, float within)>
            ClosestTappedBlock;
        // A tap on a pseudo-block (the jelly): counted, with its drops, into the tap ring.
        std::function<void(IBlock& block)> BlockSwipe;
    };

    CreatureCollectionRunner() = default;
    ~CreatureCollectionRunner() override;

    void Bind(const Inputs& inputs);
    void PostInit();

    // nullptr for an index outside the heroes table.
    AbstractCreatureController* GetOrCreateCreature(int heroIndex);
    AbstractCreatureController* CreateCreature(int heroIndex);
    void ResetCreatures();
    // Whether the spot is within a unit of where a creature other than heroIndex wants to be,
    // among the found heroes before the first one not found.
    [[nodiscard]] bool CollidesAnyAliveExcept(const engine::Vector3& position, int heroIndex);

    // The same question for several spots in a row, asking each creature where it wants to be
    // only the first time it is reached. Valid while nothing moves, no target changes and no
    // hero is found or lost: within one search, not across frames.
    class OtherSpots {
    public:
        OtherSpots(CreatureCollectionRunner& creatures, int heroIndex)
            : m_creatures(creatures), m_heroIndex(heroIndex) {}
        [[nodiscard]] bool Taken(const engine::Vector3& position);

    private:
        CreatureCollectionRunner& m_creatures;
        int m_heroIndex;
        // The wanted spots of the heroes below m_next, in index order (a missing creature has
        // none); the heroes are reached in the order, and with the calls, of a single check.
        std::vector<engine::Vector3> m_spots;
        int m_next = 0;
        // A hero that is not found was reached: no one at or after it counts.
        bool m_ended = false;
    };
    // The creatures made so far.
    [[nodiscard]] int Count() const { return static_cast<int>(m_controllers.size()); }

    // What the creatures see of the world (fed by Bind).
    rx::ReactiveProperty<bool> BossBattleActive{false};
    rx::ReactiveProperty<bool> ZeVerezBattle{false};
    rx::ReactiveProperty<bool> MapSequence{false};
    rx::Subject<bool> BossBattleResult;
    [[nodiscard]] const std::optional<bool>& LastBossBattleResult() const {
        return m_lastBossBattleResult;
    }
    // A companion freed from the jelly publishes its index, also a repeat.
    rx::Subject<int> UnfrozenCompanionIndex;

    [[nodiscard]] float TimeSinceLastSwipe() const;
    void BlockSwipe(IBlock& block) const {
        if (m_inputs.BlockSwipe) m_inputs.BlockSwipe(block);
    }
    [[nodiscard]] IBlock* ClosestTappedBlock(const engine::Vector3& pos, IBlock* previous,
                                             float within) const;

private:
    std::vector<engine::Ref<AbstractCreatureController>> m_controllers;
    std::optional<bool> m_lastBossBattleResult;
    Inputs m_inputs;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
