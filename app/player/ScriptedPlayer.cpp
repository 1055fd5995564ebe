#include "app/player/ScriptedPlayer.h"

#include <string>
#include <utility>

#include "app/player/steps/BossWatch.h"
#include "app/player/steps/ButtonStep.h"
#include "app/player/steps/GearStep.h"
#include "app/player/steps/LevelHeroesStep.h"
#include "app/player/steps/MapWatch.h"
#include "app/player/steps/MineBlocksStep.h"
#include "app/player/steps/PrestigeStep.h"
#include "core/sceneflow/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/ui/events/EventSystem.h"

namespace delve::app::player {
namespace {

// The player's draws are its own: a seed apart from the game's, so that they never shift the
// game's sequence.
constexpr std::uint64_t kPlayerSeedSalt = 0x706c61796572ULL;
// Outside "Main" (a scene the game went to), the back key every so many frames.
constexpr std::int64_t kBackKeyEvery = 120;

using Names = std::vector<std::string>;

// A button step: its name, the paths it presses, else the names it presses under a root, the
// count a press adds to, and the frames it rests after a press.
std::unique_ptr<PlayStep> Buttons(std::string name, Names paths, std::string root, Names names,
                                  std::int64_t PlayStats::*counter, int restFrames,
                                  std::string whenShown = std::string()) {
    return std::make_unique<ButtonStep>(
        ButtonStep::Buttons{std::move(name), std::move(paths), std::move(root), std::move(names),
                            counter, restFrames, std::move(whenShown)});
}

// What the player does, in the order it looks: first whatever covers the screen or waits for
// it (popups, panels with a reward, a lost boss), then what spends and earns (skills, ads,
// chests, gear, prestige, heroes), and last the mining, which always has something to do.
std::vector<std::unique_ptr<PlayStep>> Steps() {
    constexpr std::int64_t PlayStats::*none = nullptr;
    std::vector<std::unique_ptr<PlayStep>> steps;
    steps.push_back(std::make_unique<BossWatch>());
    steps.push_back(Buttons("close popups", {}, "Canvas/Screens", {"Close"}, none, 10));
    // The world map covers the mine until the player travels on from it (the watch counts the
    // maps closed: the button may be pressed again while the map clears away).
    steps.push_back(std::make_unique<MapWatch>());
    steps.push_back(
        Buttons("close the map", {"Canvas/Screens/MapPanel/CloseMap"}, "", {}, none, 30));
    // An opened chest's cards stay over the popups until they are collected.
    steps.push_back(Buttons("collect the chest's cards",
                            {"Canvas/Screens/ChestOpeningParent/Reveal/Collect"}, "", {}, none,
                            30));
    steps.push_back(Buttons("double the welcome back", {"Canvas/WelcomeBack/Double"}, "", {},
                            &PlayStats::adsStarted, 60));
    steps.push_back(
        Buttons("collect the welcome back", {"Canvas/WelcomeBack/Collect"}, "", {}, none, 30));
    steps.push_back(Buttons("collect the drill", {"Canvas/Drill/Collect"}, "", {}, none, 30));
    steps.push_back(
        Buttons("watch the drill ad", {"Canvas/Drill/Ad"}, "", {}, &PlayStats::adsStarted, 120));
    steps.push_back(Buttons("collect the boss reward", {}, "Canvas/BossSuccess",
                            {"Collect", "AddToTeam"}, none, 30));
    steps.push_back(Buttons("fight the boss again", {}, "Canvas",
                            {"FightAgain", "TryAgain", "TryBossAgain"}, &PlayStats::fightsAgain,
                            60));
    steps.push_back(Buttons("claim goals", {}, "Canvas", {"Claim", "ClaimGoal", "ClaimReward"},
                            &PlayStats::goalsClaimed, 30));
    steps.push_back(Buttons("follow the tutorial", {}, "Canvas",
                            {"TutorialNext", "Next", "Continue"}, none, 30));
    steps.push_back(Buttons("start the adventure", {}, "Canvas", {"StartAdventure"}, none, 60));
    steps.push_back(Buttons("activate skills", {}, "Canvas/Skills", {"Activate"},
                            &PlayStats::skillsActivated, 20));
    // A skill's ad is worth watching while the skill cools down.
    steps.push_back(Buttons("watch skill ads", {}, "Canvas/Skills", {"WatchAd"},
                            &PlayStats::adsStarted, 120, "Cooldown"));
    steps.push_back(Buttons("open chests", {"Canvas/Hud/ChestButton"}, "Canvas", {"OpenChest"},
                            &PlayStats::chestsOpened, 30));
    steps.push_back(Buttons("evolve heroes", {}, "Canvas/Heroes", {"Evolve"}, none, 20));
    steps.push_back(std::make_unique<GearStep>());
    steps.push_back(std::make_unique<PrestigeStep>());
    steps.push_back(std::make_unique<LevelHeroesStep>());
    steps.push_back(std::make_unique<MineBlocksStep>());
    return steps;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(engine::Engine& engine, std::uint64_t seed)
    : m_engine(engine),
      m_finger(engine),
      m_screen(engine),
      m_random(seed ^ kPlayerSeedSalt),
      m_steps(Steps()),
      m_acts(m_steps.size(), 0) {}

// The run is over when the player goes: the finger leaves the glass without another event.
ScriptedPlayer::~ScriptedPlayer() = default;

void ScriptedPlayer::AfterFrame() {
    ++m_frame;
    PlayContext play{m_engine, m_screen, m_finger, m_random, m_stats, m_frame};
    const std::string& scene = m_engine.Scenes().activeSceneName();
    if (scene != SceneNames::kMain) {
        // The start-up plays itself. Another scene the game went to has its own buttons, which
        // are not the player's business: the back key brings a person home.
        const bool startUp = scene == SceneNames::kInitialize || scene == SceneNames::kEmpty;
        if (!startUp && m_frame % kBackKeyEvery == 0) {
            if (ui::EventSystem* events = ui::EventSystem::current()) events->ReleaseBackKey();
        }
        return;
    }
    if (m_covered && m_covered()) return;
    for (const auto& step : m_steps) step->Watch(play);
    if (m_finger.Busy()) return;
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        if (m_steps[i]->TryAct(play)) {
            ++m_acts[i];
            return;
        }
    }
}

std::vector<std::pair<std::string, std::int64_t>> ScriptedPlayer::StepCounts() const {
    std::vector<std::pair<std::string, std::int64_t>> counts;
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        counts.emplace_back(std::string(m_steps[i]->Name()), m_acts[i]);
    }
    return counts;
}

}  // namespace delve::app::player
