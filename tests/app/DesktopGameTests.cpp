// The game in the window backend, played through the window's own input as a person would.
#include "app/DesktopGame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/player/ScriptedPlayer.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/numbers/BigDouble.h"
#include "core/registries/BindingManager.h"
#include "economy/wallet/FundRunner.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PngFile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/main/MapScreens.h"
#include "scenes/world/BlockTemplates.h"
#include "state/record/PlayerData.h"
#include "tests/support/TempFolder.h"
#include "world/blocks/BlockController.h"
#include "economy/gamble/GamblingRunner.h"
#include "world/boss/BossBattleRunner.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraMoveRunner.h"
#include "world/chunks/ChunkRunner.h"
#include "world/progress/WorldRunner.h"

namespace delve::app {
namespace {

namespace fs = std::filesystem;

// The build's signed content, beside the test programs' folder.
fs::path Resources() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

std::string TextOf(const char* path) {
    engine::GameObject* o = engine::Engine::Current().FindObject(path);
    auto* text = o != nullptr ? o->GetComponent<ui::Text>() : nullptr;
    return text != nullptr ? text->text() : std::string("<none>");
}

// A left click queued at a screen point of the interface (y up), as the window system sends it.
void Click(desktop::Desktop& window, const engine::Vector2& at) {
    const engine::Vector2 p = window.window().FromScreen(at);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        e.button.windowID = SDL_GetWindowID(window.window().window());
        SDL_PushEvent(&e);
    }
}

TEST(DesktopGameTest, AClickOnHeroZerosUpgradeButtonLevelsItOnceItCanBePaid) {
    if (!fs::is_directory(Resources())) GTEST_SKIP() << "the content is not built";
    delve::testing::TempFolder data;
    Options options;
    options.dataFolder = data.Path().string();
    options.resourceFolder = Resources().string();
    options.screenshot = (data.Path() / "shot.png").string();
    options.frames = 1200;

    const char* kButton = "Canvas/Heroes/Hero0/Upgrade";
    const char* kLevel = "Canvas/Heroes/Hero0/Info/Stats/Level";
    const char* kTravel = "Canvas/Screens/MapPanel/CloseMap";
    long long clickedUnpaid = 0;
    long long paid = 0;
    long long clicked = 0;
    std::string levelBefore;
    std::string levelAfterUnpaid;
    std::string levelAfter;
    const FrameObserver player = [&](long long frame, desktop::Desktop& window) {
        engine::GameObject* button = engine::Engine::Current().FindObject(kButton);
        // Still starting up, or the list not bound yet.
        if (button == nullptr || TextOf(kLevel).empty()) return true;
        // A new game opens on the world map: the player travels on from it first.
        if (engine::GameObject* travel = engine::Engine::Current().FindObject(kTravel);
            travel != nullptr && travel->activeInHierarchy()) {
            Click(window, travel->GetComponent<ui::RectTransform>()->WorldRect().center());
            return true;
        }
        const engine::Vector2 centre =
            button->GetComponent<ui::RectTransform>()->WorldRect().center();
        if (clickedUnpaid == 0) {
            levelBefore = TextOf(kLevel);
            Click(window, centre);  // a new game cannot pay for it
            clickedUnpaid = frame;
        } else if (paid == 0 && frame > clickedUnpaid + 5) {
            levelAfterUnpaid = TextOf(kLevel);
            FundRunner::Instance()->AddCoins(BigDouble(1000.0));
            paid = frame;
        } else if (paid != 0 && clicked == 0 && frame > paid + 5) {
            Click(window, centre);
            clicked = frame;
        } else if (clicked != 0 && frame > clicked + 5) {
            levelAfter = TextOf(kLevel);
            return false;
        }
        return true;
    };
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunDesktop(options, out, err, player), 0) << err.str();
    ASSERT_NE(clicked, 0) << "the hero list never appeared: " << out.str() << err.str();
    EXPECT_EQ(levelBefore, "1");
    EXPECT_EQ(levelAfterUnpaid, "1") << "an upgrade without the coins is refused";
    EXPECT_EQ(levelAfter, "2");
}

}  // namespace
}  // namespace delve::app

namespace delve::app {
namespace {

// A seeded game in the window at 1280 x 720 that leaves the camp for the corridor, watched
// frame by frame: the live blocks, where the main camera shows them, and what was drawn.
class DesktopCorridorTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_directory(Resources())) GTEST_SKIP() << "the content is not built";
        options.dataFolder = data.Path().string();
        options.resourceFolder = Resources().string();
        options.screenshot = (data.Path() / "shot.png").string();
        options.seed = 7;
        options.windowWidth = 1280;
        options.windowHeight = 720;
    }

    // Runs the game; `act` is called every frame once the corridor's first chunk stands. The
    // test leaves the camp itself, or with `scripted` the scripted player plays every frame.
    int Run(int frames, const std::function<bool(long long, desktop::Desktop&)>& act,
            bool scripted = false) {
        options.frames = frames;
        std::ostringstream out;
        long long firstSeen = 0;
        std::optional<player::ScriptedPlayer> player;
        const auto watch = [&](long long frame, desktop::Desktop& window) {
            if (scripted) {
                if (!player) player.emplace(engine::Engine::Current(), *options.seed);
                player->AfterFrame();
            }
            ChunkRunner* chunks = ChunkRunner::Instance();
            if (chunks == nullptr) return true;
            if (PlayerData::Instance().MainChunk.Value() == 0) {
                // The start button, once the scene has settled.
                if (firstSeen == 0) firstSeen = frame;
                // A new game opens on the world map, whose button sets off.
                if (!scripted && frame > firstSeen + 60 && chunks->Blocks().empty())
                    scenes::CloseMapPanel();
                return true;
            }
            return act(frame, window);
        };
        // The player lets go of the game's engine before the run ends.
        const FrameObserver observer = [&](long long frame, desktop::Desktop& window) {
            const bool goOn = watch(frame, window);
            if (!goOn || frame >= options.frames) player.reset();
            return goOn;
        };
        const int status = RunDesktop(options, out, err, observer);
        log = out.str() + err.str();
        return status;
    }

    // Where the main camera shows a block's middle, in interface points (y up); false when it is
    // off the screen.
    static bool OnScreen(const BlockController& block, engine::Vector2& at) {
        const engine::Camera* camera = engine::Camera::main();
        if (camera == nullptr) return false;
        const auto* collider = block.GetComponentInChildren<engine::Collider>();
        const engine::Vector3 centre =
            collider != nullptr ? collider->bounds().center : block.transform().position();
        const engine::Vector3 p = camera->WorldToScreenPoint(centre);
        const engine::PixelSize size = engine::Camera::screenSize();
        at = {p.x, p.y};
        return p.z > 0.0f && p.x > 0.0f && p.y > 0.0f && p.x < static_cast<float>(size.width) &&
               p.y < static_cast<float>(size.height);
    }

    delve::testing::TempFolder data;
    Options options;
    std::ostringstream err;
    std::string log;
};

// Whether `pixel` (0xRRGGBBAA) is `color` lit by some amount of light between `lo` and `hi`.
bool LitShadeOf(std::uint32_t pixel, const engine::Color& color, float lo, float hi) {
    const float rgb[3] = {static_cast<float>((pixel >> 24) & 0xFF) / 255.0f,
                          static_cast<float>((pixel >> 16) & 0xFF) / 255.0f,
                          static_cast<float>((pixel >> 8) & 0xFF) / 255.0f};
    const float base[3] = {color.r, color.g, color.b};
    for (float light = lo; light <= hi; light += 0.01f) {
        bool match = true;
        for (int c = 0; c < 3 && match; ++c) {
            match = std::fabs(std::min(1.0f, base[c] * light) - rgb[c]) <= 3.0f / 255.0f;
        }
        if (match) return true;
    }
    return false;
}

TEST_F(DesktopCorridorTest, AScriptedMinuteShowsTheCorridorsBlocksAndTheCoinCounterWhereTheyStand) {
    std::vector<engine::Vector2> blockPoints;
    std::vector<engine::Color> blockColors;
    engine::Vector2 coinIcon;
    engine::Vector2 coinValueMin;
    engine::Vector2 coinValueMax;
    std::string coinText;
    desktop::RgbaPicture picture;
    // A seeded minute of the scripted player, then the first frame with a chunk standing in
    // front of a camera at rest (the player breaks blocks fast: a frame free of their dust can
    // take a few minutes to come).
    const int status = Run(
        4 * 3600,
        [&](long long frame, desktop::Desktop& window) {
            if (frame < 3600) return true;
            // Not while the camera moves on to the next chunk, nor while the world map covers it.
            const CameraMoveRunner* camera = CameraMoveRunner::Instance();
            if (camera == nullptr || camera->IsCameraMoving.Value()) return true;
            if (const WorldRunner* world = WorldRunner::Instance();
                world == nullptr || world->MapSequence.Value())
                return true;
            // Nor while the dust of broken blocks hides their pieces, or a transition veils it.
            for (const engine::ParticleSystem* dust :
                 engine::Engine::Current().FindObjectsOfType<engine::ParticleSystem>()) {
                if (dust->gameObject().name().starts_with("BlockBreak")) return true;
            }
            if (const BindingManager* registry = BindingManager::Instance();
                registry == nullptr || registry->LocationTransition->activeInHierarchy())
                return true;
            // Nor in the frame a chunk is laid out ahead, before the camera sets off to it.
            const BindingManager* binding = BindingManager::Instance();
            const CameraController* rig = binding != nullptr ? binding->CameraCtrl.Get() : nullptr;
            if (rig == nullptr ||
                rig->transform().position().z != ChunkRunner::Instance()->ChunkOrigin().z)
                return true;
            blockPoints.clear();
            for (const BlockController* block : ChunkRunner::Instance()->Blocks()) {
                engine::Vector2 at;
                if (!OnScreen(*block, at)) continue;
                blockPoints.push_back(at);
            }
            if (blockPoints.size() < 5) return true;
            for (const engine::MeshRenderer* renderer : engine::MeshRenderer::allEnabled()) {
                if (renderer->GetComponent<BlockController>() == nullptr) continue;
                blockColors.push_back(
                    scenes::BlockColor(renderer->GetComponent<BlockController>()->Type));
            }
            engine::Engine& engine = engine::Engine::Current();
            coinIcon = engine.FindObject("Canvas/Hud/Coins/Icon")
                           ->GetComponent<ui::RectTransform>()
                           ->WorldRect()
                           .center();
            const auto rect = engine.FindObject("Canvas/Hud/Coins/Value")
                                  ->GetComponent<ui::RectTransform>()
                                  ->WorldRect();
            coinValueMin = rect.min();
            coinValueMax = rect.max();
            coinText = TextOf("Canvas/Hud/Coins/Value");
            window.Draw();
            picture = window.Capture();
            return false;
        },
        true);
    EXPECT_EQ(status, 0) << log;
    ASSERT_GT(picture.width, 0) << "the corridor never stood: " << log;

    // Blocks in the middle of the screen, drawn in their own colours.
    ASSERT_GE(blockPoints.size(), 5u) << "too few blocks on the screen";
    int shaded = 0;
    for (const engine::Vector2& at : blockPoints) {
        const std::uint32_t pixel =
            picture.Pixel(static_cast<int>(at.x), picture.height - 1 - static_cast<int>(at.y));
        for (const engine::Color& color : blockColors) {
            if (LitShadeOf(pixel, color, 0.5f, 1.3f)) {
                ++shaded;
            }
        }
    }
    EXPECT_GE(shaded * 10, static_cast<int>(blockPoints.size()) * 8)
        << shaded << " of " << blockPoints.size() << " block centres show a block's colour";
    engine::Vector2 middle{0, 0};
    for (const engine::Vector2& at : blockPoints) middle = middle + at;
    middle = middle * (1.0f / static_cast<float>(blockPoints.size()));
    EXPECT_NEAR(middle.x, 640.0f, 160.0f) << "the corridor stands in the middle of the screen";
    // Between the skill cards along the foot and the counters along the top (the blocks left
    // after a minute of mining are the far ones, higher up).
    for (const engine::Vector2& at : blockPoints) {
        EXPECT_GT(at.y, 100.0f);
        EXPECT_LT(at.y, 640.0f);
    }

    // The coin counter: its icon in the coin colour, its value written in the bar at the top.
    EXPECT_GT(coinIcon.y, 600.0f) << "the counters run along the top";
    EXPECT_EQ(picture.Pixel(static_cast<int>(coinIcon.x),
                            picture.height - 1 - static_cast<int>(coinIcon.y)) >>
                  8,
              0xF2C72Eu)
        << "the coin icon";
    EXPECT_NE(coinText, "0") << "the player's taps earned coins";
    int written = 0;
    for (int y = static_cast<int>(coinValueMin.y); y < static_cast<int>(coinValueMax.y); ++y) {
        for (int x = static_cast<int>(coinValueMin.x); x < static_cast<int>(coinValueMax.x); ++x) {
            if (picture.Pixel(x, picture.height - 1 - y) == 0xFFFFFFFFu) ++written;
        }
    }
    EXPECT_GT(written, 20) << "the coin count is written in white";
}

// The block the main camera shows first at a screen point, or nullptr.
const BlockController* BlockAt(const engine::Vector2& at) {
    const engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    if (camera == nullptr || !engine::Physics::Raycast(camera->ScreenPointToRay(at), hit)) {
        return nullptr;
    }
    return hit.collider != nullptr ? hit.collider->GetComponentInParent<BlockController>()
                                   : nullptr;
}

TEST_F(DesktopCorridorTest, AClickAtABlocksPlaceOnTheScreenDamagesThatBlock) {
    // A block in front of the others that no hero is hitting: its hit points stay put for a
    // second before the click.
    engine::Ref<BlockController> target;
    BigDouble before;
    long long watchFrom = 0;
    long long clickedAt = 0;
    bool damaged = false;
    bool untouchedBefore = false;
    const int status = Run(3000, [&](long long frame, desktop::Desktop& window) {
        if (!target) {
            clickedAt = 0;
            for (BlockController* block : ChunkRunner::Instance()->Blocks()) {
                engine::Vector2 at;
                if (OnScreen(*block, at) && BlockAt(at) == block) {
                    target = engine::Ref<BlockController>(block);
                    before = block->HitPoints.Value();
                    watchFrom = frame;
                    break;
                }
            }
            return true;
        }
        if (clickedAt == 0) {
            if (!(target->HitPoints.Value() == before)) {
                target = {};  // a hero is on it; take another
                return true;
            }
            if (frame < watchFrom + 60) return true;
            untouchedBefore = true;
            engine::Vector2 at;
            if (!OnScreen(*target, at)) return false;
            Click(window, at);
            clickedAt = frame;
            return true;
        }
        if (frame < clickedAt + 3) return true;
        damaged = !target || target->HitPoints.Value() < before;
        return false;
    });
    EXPECT_EQ(status, 0) << log;
    ASSERT_TRUE(untouchedBefore) << "no block stood still on the screen: " << log;
    EXPECT_TRUE(damaged) << "the click left the block at its hit points";
}

}  // namespace
}  // namespace delve::app

namespace delve::app {
namespace {

// What a part of the picture holds: a region of one colour where a caption must be, or a white
// box, is something a person cannot read.
struct RegionLook {
    int pixels = 0;
    int colours = 0;
    int white = 0;  // near white
    // The share of the region taken by its most common colour.
    float dominant = 0.0f;
    std::uint32_t dominantColour = 0;
};

// The region of an element's rect (interface points, y up) in the picture.
RegionLook LookAt(const desktop::RgbaPicture& picture, const ui::Rect& rect) {
    RegionLook look;
    std::map<std::uint32_t, int> counts;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.yMax()); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.xMax()); ++x) {
            const std::uint32_t px = picture.Pixel(x, picture.height - 1 - y) >> 8;
            ++counts[px];
            ++look.pixels;
            const int r = static_cast<int>(px >> 16);
            const int g = static_cast<int>((px >> 8) & 0xFF);
            const int b = static_cast<int>(px & 0xFF);
            if (r > 235 && g > 235 && b > 235) ++look.white;
        }
    }
    look.colours = static_cast<int>(counts.size());
    for (const auto& [colour, n] : counts) {
        const float share = look.pixels > 0 ? static_cast<float>(n) / look.pixels : 0.0f;
        if (share > look.dominant) {
            look.dominant = share;
            look.dominantColour = colour;
        }
    }
    return look;
}

// Whether the element's region reads as a caption on a picture: more than one colour, a little
// white of the letters, and not mostly white.
::testing::AssertionResult Readable(const desktop::RgbaPicture& picture, const char* path) {
    engine::GameObject* object = engine::Engine::Current().FindObject(path);
    if (object == nullptr) return ::testing::AssertionFailure() << path << " is not shown";
    const RegionLook look = LookAt(picture, object->GetComponent<ui::RectTransform>()->WorldRect());
    if (look.pixels == 0) return ::testing::AssertionFailure() << path << " has no pixels";
    if (look.dominant > 0.97f)
        return ::testing::AssertionFailure() << path << " is one colour " << std::hex
                                             << look.dominantColour;
    if (look.white * 2 > look.pixels)
        return ::testing::AssertionFailure() << path << " is a white box";
    if (look.white < 10) return ::testing::AssertionFailure() << path << " holds no letters";
    return ::testing::AssertionSuccess();
}

// A scene in the window at 1280 x 720, seeded, until `ready`, then drawn and captured.
class DesktopSceneShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_directory(Resources())) GTEST_SKIP() << "the content is not built";
        options.dataFolder = data.Path().string();
        options.resourceFolder = Resources().string();
        options.screenshot = (data.Path() / "shot.png").string();
        options.seed = 3;
        options.windowWidth = 1280;
        options.windowHeight = 720;
    }

    // Runs until `ready` has said for half a second that the scene is as it should be
    // photographed (its texts written, its layout settled); the picture then.
    desktop::RgbaPicture Shoot(const std::string& scene, int frames,
                               const std::function<bool()>& ready, bool scripted = false) {
        options.scene = scene;
        options.frames = frames;
        desktop::RgbaPicture picture;
        std::optional<player::ScriptedPlayer> player;
        std::ostringstream out;
        std::ostringstream err;
        int readyFrames = 0;
        const FrameObserver observer = [&](long long frame, desktop::Desktop& window) {
            if (scripted) {
                if (!player) player.emplace(engine::Engine::Current(), *options.seed);
                player->AfterFrame();
            }
            const bool there = engine::Engine::Current().Scenes().activeSceneName() == scene;
            readyFrames = there && ready() ? readyFrames + 1 : 0;
            if (readyFrames < 30) {
                if (frame >= options.frames) player.reset();
                return frame < options.frames;
            }
            window.Draw();
            picture = window.Capture();
            for (const auto& [path, look] : Checks(picture)) checks.emplace_back(path, look);
            player.reset();
            return false;
        };
        EXPECT_EQ(RunDesktop(options, out, err, observer), 0) << err.str();
        log = out.str() + err.str();
        return picture;
    }

    // The buttons shown, each with whether it reads.
    std::vector<std::pair<std::string, ::testing::AssertionResult>> Checks(
        const desktop::RgbaPicture& picture) {
        std::vector<std::pair<std::string, ::testing::AssertionResult>> out;
        for (const std::string& path : paths) out.emplace_back(path, Readable(picture, path.c_str()));
        return out;
    }

    delve::testing::TempFolder data;
    Options options;
    std::vector<std::string> paths;
    std::vector<std::pair<std::string, ::testing::AssertionResult>> checks;
    std::string log;
};

TEST_F(DesktopSceneShotTest, TheFortunePodsCapsulesAndButtonsAreDrawnReadable) {
    paths = {"Canvas/Screen/Actions/Claim", "Canvas/Screen/Actions/GiveUp",
             "Canvas/Screen/Actions/Leave", "Canvas/Screen/CardButtons/Capsule0",
             "Canvas/Screen/CardButtons/Capsule3", "Canvas/Screen/Title", "Canvas/Screen/Level"};
    const auto picture = Shoot("TimeMachine", 1200, [] {
        return GamblingRunner::Instance() != nullptr &&
               engine::Engine::Current().FindObject("Canvas/Screen/CardButtons") != nullptr;
    });
    ASSERT_GT(picture.width, 0) << "the pod never showed its capsules: " << log;
    ASSERT_EQ(checks.size(), paths.size());
    for (const auto& [path, readable] : checks) EXPECT_TRUE(readable) << path;
}

TEST_F(DesktopSceneShotTest, ABossFightsBarShowsItsCaptionSecondsAndHitPointsReadable) {
    paths = {"Canvas/BossTimer/Caption", "Canvas/BossTimer/SecondsLeft", "Canvas/BossTimer/BossHP",
             "Canvas/BossTimer/GiveUp"};
    // The scripted player plays up to the first boss (chunk 4), whose bar then shows.
    const auto picture = Shoot(
        "Main", 60 * 60 * 3,
        [] {
            const BossBattleRunner* boss = BossBattleRunner::Instance();
            return boss != nullptr && boss->BossBattleActive.Value();
        },
        true);
    ASSERT_GT(picture.width, 0) << "no boss fight in three minutes: " << log;
    ASSERT_EQ(checks.size(), paths.size());
    for (const auto& [path, readable] : checks) EXPECT_TRUE(readable) << path;
}

class DesktopSceneButtonsTest : public DesktopSceneShotTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(DesktopSceneButtonsTest, EveryButtonShownInTheSceneIsDrawnWithItsCaption) {
    const std::string scene = GetParam();
    const auto picture = Shoot(scene, 1200, [&] {
        if (SceneLoader::Instance() == nullptr) return false;
        // The world map of the first start covers the rest until a person travels on from it.
        if (engine::GameObject* travel =
                engine::Engine::Current().FindObject("Canvas/Screens/MapPanel/CloseMap");
            travel != nullptr && travel->activeInHierarchy()) {
            travel->GetComponent<ui::Button>()->Press();
            return false;
        }
        // The buttons with a caption that a person sees.
        paths.clear();
        for (ui::Button* button : engine::Engine::Current().FindObjectsOfType<ui::Button>()) {
            engine::GameObject& object = button->gameObject();
            if (object.GetComponentInChildren<ui::Text>() == nullptr) continue;
            std::string path = SceneObjectExtensions::GetPath(object);
            path.pop_back();  // without its trailing slash
            paths.push_back(path);
        }
        return !paths.empty();
    });
    ASSERT_GT(picture.width, 0) << scene << " never showed a button: " << log;
    ASSERT_FALSE(checks.empty());
    for (const auto& [path, readable] : checks) EXPECT_TRUE(readable) << path;
}

INSTANTIATE_TEST_SUITE_P(Scenes, DesktopSceneButtonsTest,
                         ::testing::Values("Main", "TimeMachine", "LevelEditor", "AR"));

}  // namespace
}  // namespace delve::app
