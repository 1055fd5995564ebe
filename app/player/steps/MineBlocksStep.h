#pragma once
// Mines the chunk through the main camera as a person does with a finger: mostly taps on a block,
// now and then a swipe across several blocks or a finger held on one. A block is aimed at where
// the camera shows it (its centre, else the middle of its top face), and only where that point is
// on the screen and not under the interface, so every touch reaches the world.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStep.h"
#include "app/player/SceneComponents.h"
#include "app/player/steps/BlockAim.h"

namespace delve {
class JellyTrapController;
}

namespace delve::app::player {

class MineBlocksStep final : public PlayStep {
public:
    // Frames between gestures: about eight taps a second.
    static constexpr int kTapRestFrames = 6;
    // Every this many gestures a swipe, and a hold.
    static constexpr int kSwipeEvery = 9;
    static constexpr int kHoldEvery = 23;
    static constexpr int kHoldFrames = 45;
    // Screen pixels a swipe moves per frame.
    static constexpr float kSwipeStep = 40.0f;

    MineBlocksStep() : PlayStep(0) {}

    [[nodiscard]] std::string_view Name() const override { return "mine blocks"; }

    // A gesture aims at one of the first this many targets (a swipe goes through them).
    static constexpr std::size_t kMostTargets = 4;

    // The screen points a touch would reach blocks at now (not under the interface's cover), in
    // the order of the chunk's blocks; the first `most` of them.
    [[nodiscard]] std::vector<engine::Vector2> Targets(
        const InterfaceLookup::Cover& cover,
        std::size_t most = std::numeric_limits<std::size_t>::max());
    // The same into `targets` (its storage reused).
    void Targets(const InterfaceLookup::Cover& cover, std::size_t most,
                 std::vector<engine::Vector2>& targets);

protected:
    bool Act(PlayContext& play) override;

private:
    // The interface's cover, looked at again every kCoverFrames frames or when the scene's
    // structure changes: a person does not read the whole screen before every tap.
    static constexpr std::int64_t kCoverFrames = 15;
    const InterfaceLookup::Cover& Cover(PlayContext& play);

    // The villain's jelly, looked for in the whole scene only after its structure changed.
    SceneComponents<JellyTrapController> m_jellies;
    // Where each block was aimed at, kept while the camera, the cover and the block stay put.
    BlockAim m_aim;
    std::int64_t m_gestures = 0;
    InterfaceLookup::Cover m_cover;
    std::vector<engine::Vector2> m_targets;
    std::int64_t m_coverFrame = -kCoverFrames;
    std::uint64_t m_coverStructure = 0;
};

}  // namespace delve::app::player
