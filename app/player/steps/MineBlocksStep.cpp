/*
 * Turns the blocks in view into screen points and makes one gesture at them per act. Act gets the
 * interface's cover, which Cover keeps for some frames, then has Targets fill m_targets through
 * m_aim, and picks a tap, swipe or hold from the running count m_gestures. The same cover is used
 * for aiming and for checking a swipe, so both judge the screen alike.
 */
#include "app/player/steps/MineBlocksStep.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "app/player/CameraView.h"
#include "app/player/Finger.h"
#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStats.h"
#include "app/player/steps/BlockAim.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/blocks/BlockController.h"
#include "world/chunks/ChunkRunner.h"
#include "world/creatures/JellyTrapController.h"
#include "world/events/ZeVerezRunner.h"

namespace delve::app::player {
namespace {

// Joins the points with straight runs whose steps are at most kSwipeStep long. A distance of 100
// pixels gives ceil(100 / 40) = 3 steps of about 33.3. The list must not be empty, because front()
// is read at once.
std::deque<engine::Vector2> SwipePath(const std::vector<engine::Vector2>& through) {
    std::deque<engine::Vector2> path;
    path.push_back(through.front());
    for (std::size_t i = 1; i < through.size(); ++i) {
        const engine::Vector2 from = through[i - 1];
        const engine::Vector2 to = through[i];
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        // At least one step, so two equal points repeat the point and t never divides by zero.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy) /
                                                                 MineBlocksStep::kSwipeStep)));
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            path.push_back({from.x + dx * t, from.y + dy * t});
        }
    }
    return path;
}

}  // namespace

std::vector<engine::Vector2> MineBlocksStep::Targets(const InterfaceLookup::Cover& cover,
                                                     std::size_t most) {
    std::vector<engine::Vector2> targets;
    Targets(cover, most, targets);
    return targets;
}

void MineBlocksStep::Targets(const InterfaceLookup::Cover& cover, std::size_t most,
                             std::vector<engine::Vector2>& targets) {
    // Cleared before the early returns, so a caller never sees points from an earlier call.
    targets.clear();
    const ChunkRunner* chunks = ChunkRunner::Instance();
    const engine::Camera* camera = engine::Camera::main();
    if (chunks == nullptr || camera == nullptr || most == 0) return;
    m_aim.Look(CameraView(*camera), cover);
    std::size_t place = 0;
    // Adds the block's target, if it has one in view; false once there are enough.
    const auto aimAt = [&](const engine::Component* block) {
        // A block that is missing, inactive or without a collider returns true to go on with the
        // next one, and takes no place number.
        if (block == nullptr || !block->gameObject().activeInHierarchy()) return true;
        const engine::Collider* collider = block->GetComponentInChildren<engine::Collider>();
        if (collider == nullptr) return true;
        if (const std::optional<engine::Vector2> at = m_aim.At(place++, collider->bounds())) {
            targets.push_back(*at);
        }
        return targets.size() < most;
    };
    // The jelly the villain froze companions in first (they hit nothing until it breaks), then
    // the blocks, and the boss of an arena, whose blocks stand in front of it.
    if (const ZeVerezRunner* villain = ZeVerezRunner::Instance();
        villain != nullptr && villain->ZeVerezBattle.Value()) {
        for (const engine::Ref<JellyTrapController>& jelly :
             m_jellies.All(engine::Engine::Current())) {
            if (!aimAt(jelly.Get())) return;
        }
    }
    for (const BlockController* block : chunks->Blocks()) {
        if (!aimAt(block)) return;
    }
    aimAt(dynamic_cast<const engine::Component*>(chunks->BossBlock.Value()));
}

const InterfaceLookup::Cover& MineBlocksStep::Cover(PlayContext& play) {
    const std::uint64_t structure = engine::GameObject::structureVersion();
    // m_coverFrame starts at -15, so a first call at frame 0 already takes a cover (0 + 15 >= 15).
    if (play.frame - m_coverFrame >= kCoverFrames || structure != m_coverStructure) {
        play.screen.TakeCover(m_cover);
        m_coverFrame = play.frame;
        m_coverStructure = structure;
    }
    return m_cover;
}

bool MineBlocksStep::Act(PlayContext& play) {
    const InterfaceLookup::Cover& cover = Cover(play);
    Targets(cover, kMostTargets, m_targets);
    const std::vector<engine::Vector2>& targets = m_targets;
    if (targets.empty()) return false;
    // Only calls that found a target count, so the swipe and hold rhythm does not run on while
    // nothing can be hit.
    ++m_gestures;
    const int pick =
        play.random.Range(0, static_cast<int>(std::min<std::size_t>(targets.size(), kMostTargets)));
    const engine::Vector2 at = targets[static_cast<std::size_t>(pick)];
    // The swipe is tried first: gesture 207 is a multiple of both 9 and 23 and becomes a hold only
    // if the swipe fails its tests. With one target or a covered path, gesture 9 ends as a tap.
    if (m_gestures % kSwipeEvery == 0 && targets.size() >= 2) {
        const std::size_t count = std::min<std::size_t>(targets.size(), kMostTargets);
        std::vector<engine::Vector2> through(targets.begin(),
                                             targets.begin() + static_cast<std::ptrdiff_t>(count));
        std::deque<engine::Vector2> path = SwipePath(through);
        // A path that crosses the interface would stop the world's input for those frames.
        const bool clear =
            std::none_of(path.begin(), path.end(),
                         [&cover](const engine::Vector2& p) { return cover.Covers(p); });
        if (clear) {
            play.finger.Swipe(path, kTapRestFrames);
            ++play.stats.swipes;
            return true;
        }
    }
    if (m_gestures % kHoldEvery == 0) {
        play.finger.Hold(at, kHoldFrames, kTapRestFrames);
        ++play.stats.holds;
        return true;
    }
    play.finger.Tap(at, kTapRestFrames);
    ++play.stats.taps;
    return true;
}

}  // namespace delve::app::player
