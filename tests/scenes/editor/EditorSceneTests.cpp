// Both editor scenes built headless through the scene flow and driven as a player does: taps
// through the editor camera and presses of the editor's buttons.
#include "scenes/editor/EditorScene.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/registries/ARBindingManager.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "world/editor/ARInstaller.h"
#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "platform/sdk/system/NativeDialogsLocal.h"
#include "platform/ui/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/record/PlayerData.h"
#include "tests/core/config/TestProduct.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"
#include "tests/support/TempFolder.h"
#include "world/chunks/ChunkGenerator.h"
#include "world/editor/ARLevelFile.h"
#include "world/editor/ARService.h"
#include "world/editor/EditorSceneSwitch.h"
#include "world/editor/FakeFallForBlock.h"
#include "world/editor/LevelEditorControls.h"
#include "world/editor/PlaceARWorld.h"

namespace delve {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

// Enters an editor scene from the main game, projects points of the editor world onto the screen
// to make taps, and checks the blocks, the counters, the level file and the player's stored
// progress. A test that needs a starting level writes the file before entering, because the editor
// reads it as it opens. EditorSceneTest holds the set-up and the helpers, and EachEditorTest runs
// the shared behaviour in both scenes. The scenes differ in their model: in "AR" unsupported
// blocks fall and the level is written before a placement, while in "LevelEditor" blocks stay
// where they are put.
constexpr float kCell = 0.1f;

// A level of `count` 1-blocks of type, filling the floor row by row, layer by layer.
io::Json FloorLevel(int count, const char* type = "Dirt") {
    std::vector<ARLevelBlock> blocks;
    for (int i = 0; i < count; ++i) {
        // A layer holds 10 columns by 16 rows, 160 cells. Block 165 is in layer 1, cell 5, so its
        // centre is x -0.45 + 0.5 = 0.05, y 0.15 and z -0.65. A level of 500 fills three layers
        // and 20 cells of a fourth.
        const int layer = i / 160;
        const int cell = i % 160;
        blocks.push_back({type, 1, -0.45f + kCell * static_cast<float>(cell % 10),
                          0.05f + kCell * static_cast<float>(layer),
                          -0.65f + kCell * static_cast<float>(cell / 10)});
    }
    return ARLevelFile::ToJson(count, blocks);
}

// Gives a test a temporary data folder and a fresh editor state, and supplies the steps a player
// would take. Positions in the tests are local to the editor world unless they pass through Local
// or FaceOf.
class EditorSceneTest : public testing::SceneFlowTest {
protected:
    EditorSceneTest() {
        // Set before anything reads or writes a level, so that the level path leads into this
        // test's temporary folder.
        app::Application::Instance().SetPersistentDataPath(folder.Path().string());
        ARService::DestroyInstanceForTests();
        EditorSceneSwitch::ResetForTests();
        PlayerData& data = PlayerData::Instance();
        // The player data outlives a single test, so the values these tests depend on are put back
        // one by one.
        data.ARTutorialStep.Value(0);
        data.AREditorChosen.Value(false);
        data.LifetimeChunk.Value(0);
    }
    // Undoes what a test may leave behind when a failed assertion ends it early: a failure hook
    // still installed, or a finger still down.
    ~EditorSceneTest() override {
        app::Files::SetFailureHook(nullptr);
        Input::TouchCancel(0);
        Input::TouchCancel(1);
        ARService::DestroyInstanceForTests();
        EditorSceneSwitch::ResetForTests();
    }

    void StartInMain() {
        StartIn("Initialize");
        ASSERT_TRUE(FinishStartUp());
        engine.StepFrames(2);
    }

    // Into an editor from the main game; "AR" is then started with its build control.
    void Enter(const std::string& scene) {
        // Goes through the start-up and the main scene first, so the editor opens by the same
        // scene change as in play.
        StartInMain();
        if (scene == "AR") {
            // One long step gives the application the running time after which the placement world
            // shows, so that Begin can be pressed straight away.
            engine.Step(PlaceARWorld::kShowAfterSeconds);
            SceneLoadHelper::LoadARScene();
        } else {
            SceneLoadHelper::LoadSimpleEditorScene();
        }
        ASSERT_GT(StepUntil(scene.c_str()), 0);
        engine.StepFrames(2);
        ASSERT_NE(LevelEditorControls::Instance(), nullptr);
        // Until Begin is pressed the editor is in its placement phase and taps place nothing.
        if (scene == "AR") Press("Canvas/IntroUI/Begin");
    }

    void Press(const char* path) {
        GameObject* object = engine.FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        // The path has to name the object that carries the Button itself. Press has to report
        // true, so a button that turns the press down fails the test here.
        ASSERT_TRUE(object->GetComponent<ui::Button>()->Press()) << path;
        engine.Step();
    }

    static ARBindingManager& Registry() { return *ARBindingManager::Instance(); }
    static engine::Transform& World() { return Registry().World->transform(); }
    static GameObject& Container() { return *Registry().BlockContainer.Get(); }
    // Half the edge of a 1-block in world units; FaceOf uses it to get from a block's centre to
    // one of its faces.
    static float H() { return ARInstaller::Scale() / 2.0f; }

    // The world point of a local point of the editor world.
    static Vector3 Local(float x, float y, float z) {
        // Uses the world's current pose, so a cell is still hit after the world has been turned or
        // scaled.
        return World().TransformPoint(Vector3(x, y, z));
    }

    void TouchAt(int finger, const Vector3& world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        Input::TouchDown(finger, Vector2(s.x, s.y));
    }
    // A tap of one finger on a point of the world, then a few frames for the block to settle.
    void Tap(const Vector3& world, int settleFrames = 3) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        // Down and up go into separate frames, so that the input sees a press and then a release
        // at the same spot, which makes it a tap and not a drag.
        Input::TouchDown(0, Vector2(s.x, s.y));
        engine.Step();
        Input::TouchUp(0, Vector2(s.x, s.y));
        engine.Step();
        // Tests that watch a block fall pass 0 here, or its first frames would already be over.
        engine.StepFrames(settleFrames);
    }
    void TapCell(int column, int row) {
        // Aims at the middle of a cell: column 1, row 2 is (0.15, 0, 0.25). The floor runs from
        // column -5 to 4 and from row -7 to 8.
        Tap(Local((static_cast<float>(column) + 0.5f) * kCell, 0,
                  (static_cast<float>(row) + 0.5f) * kCell));
    }
    // The middle of a face of a placed block.
    static Vector3 FaceOf(const GameObject& block, const Vector3& direction) {
        // Right for 1-blocks, whose half edge is H().
        return block.transform().position() + direction * H();
    }

    // The shown blocks in child order, as the file writes them.
    static std::vector<ARLevelBlock> Shown() {
        // Passes the blocks through the same writer and reader as the file, so the result can be
        // compared directly with OnDisk().
        return ARLevelFile::ReadBlocks(ARInstaller::BlocksToJSON(Container()));
    }
    static std::vector<ARLevelBlock> OnDisk() {
        const ARLevelFile::ReadResult read = ARLevelFile::Read(ARLevelFile::Path());
        // A failed read is reported with its problem text, and the test goes on with whatever
        // level came back.
        EXPECT_EQ(read.status, ARLevelFile::Status::Read) << read.problem;
        return ARLevelFile::ReadBlocks(read.level);
    }
    // The editor's own counter, kept apart from the number of child objects: during a clear it is
    // already 0 while blocks are still there.
    static int Placed() { return LevelEditorControls::Instance()->BlocksPlaced.Value(); }
    std::string TextOf(const char* path) {
        GameObject* o = engine.FindObject(path);
        // A missing object gives a readable mismatch instead of a null access.
        return o != nullptr ? o->GetComponent<ui::Text>()->text() : "<none>";
    }

    static void ExpectNear(const Vector3& a, const Vector3& b) {
        // The tolerance is a thousandth of a cell, enough for rounding in the transforms but not
        // for a wrong cell.
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }

    testing::ScopedProduct product;
    // Created before the constructor body asks for its path and removed after the destructor body
    // has run.
    testing::TempFolder folder;
    io::LogCapture capture;  // the main scene of these tests runs without its tables
};

// The parameter is the scene name, handed straight to Enter.
class EachEditorTest : public EditorSceneTest, public ::testing::WithParamInterface<const char*> {};

// One continuous session: each step builds on the blocks and the undo history of the steps before
// it.
TEST_P(EachEditorTest, TapsPlaceBlocksOnTheGridAndUndoAndRemovalTakeThemBack) {
    Enter(GetParam());
    const bool restricted = ARInstaller::Instance()->RestrictedMode;
    EXPECT_EQ(restricted, std::string(GetParam()) == "AR");
    LevelEditorControls& controls = *LevelEditorControls::Instance();
    controls.OnUndo();  // nothing to take back at the start
    EXPECT_EQ(Container().childCount(), 0);

    TapCell(1, 2);
    TapCell(3, 4);
    ASSERT_EQ(Container().childCount(), 2);
    Tap(FaceOf(*Container().GetChild(0), World().up()));  // on top of the first
    // Centres in placement order. The third was tapped onto the first, so it has the same x and z
    // and lies one cell higher.
    const std::vector<ARLevelBlock> three = {{"Grass", 1, 0.15f, 0.05f, 0.25f},
                                             {"Grass", 1, 0.35f, 0.05f, 0.45f},
                                             {"Grass", 1, 0.15f, 0.15f, 0.25f}};
    ASSERT_EQ(Shown().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ExpectNear({Shown()[i].X, Shown()[i].Y, Shown()[i].Z},
                   {three[i].X, three[i].Y, three[i].Z});
    }
    EXPECT_EQ(Placed(), 3);
    // The restricted model wrote the level before each placement.
    if (restricted) {
        // Two and not three: the write came before the third block was added.
        EXPECT_EQ(OnDisk().size(), 2u);
    }

    Press("Canvas/EditorUI/Undo");
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Placed(), 2);
    if (restricted) {
        // The undo leads back to the level in the file, which still holds the first two blocks.
        EXPECT_EQ(OnDisk().size(), 2u);
    }

    Press("Canvas/EditorUI/Remove");
    Tap(FaceOf(*Container().GetChild(1), World().up()));
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Placed(), 1);
    Press("Canvas/EditorUI/Undo");
    // A removal goes into the history like a placement, so this undo returns the removed block.
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Placed(), 2);

    // Undo past the start of the history does nothing.
    for (int i = 0; i < 5; ++i) Press("Canvas/EditorUI/Undo");
    // How many blocks are left is not fixed here, only that the counter agrees with what is shown
    // and that no undo adds blocks beyond the two.
    EXPECT_EQ(Placed(), static_cast<int>(Shown().size()));
    EXPECT_LE(Shown().size(), 2u);

    Press("Canvas/EditorUI/Size1");
    TapCell(-5, -7);  // the floor's near corner
    TapCell(4, 8);    // and its far one
    // Taken before Exit, which saves the level and starts the way back to the main scene.
    const std::vector<ARLevelBlock> before = Shown();
    Press("Canvas/EditorUI/Exit");
    EXPECT_EQ(OnDisk(), before);
    EXPECT_TRUE(ARService::Instance().ShowCustomLevel.Value());
    EXPECT_EQ(PlayerData::Instance().ARTutorialStep.Value(), 2);
    EXPECT_GT(StepUntil("Main", 120), 0);
}

TEST_P(EachEditorTest, TheBackKeyLeavesTheEditorForTheMine) {
    Enter(GetParam());
    ui::EventSystem::current()->ReleaseBackKey();
    EXPECT_GT(StepUntil("Main", 120), 0);
}

// Does not use Enter, because that presses Begin and so ends the phase this test is about.
TEST_F(EditorSceneTest, TheBackKeyLeavesTheCameraEditorWhileItsWorldIsPlaced) {
    StartInMain();
    engine.Step(PlaceARWorld::kShowAfterSeconds);
    SceneLoadHelper::LoadARScene();
    ASSERT_GT(StepUntil("AR"), 0);
    engine.StepFrames(2);
    ASSERT_NE(engine.FindObject("Canvas/IntroUI/Leave"), nullptr) << "the placement shows";
    ui::EventSystem::current()->ReleaseBackKey();
    EXPECT_GT(StepUntil("Main", 120), 0);
}

INSTANTIATE_TEST_SUITE_P(Editors, EachEditorTest, ::testing::Values("AR", "LevelEditor"));

TEST_F(EditorSceneTest, FloorTapsSnapToTheGridBySize) {
    Enter("LevelEditor");
    struct Case {
        const char* size;
        Vector3 tap;     // local
        Vector3 centre;  // local
    };
    // A block covers whole cells and rests on the floor, so its centre height is half its edge.
    // The first tap falls in the cell from 0.1 to 0.2, centre 0.15. The 2-block spans x -0.2 to 0
    // and z -0.4 to -0.2. The 4-block spans 0.1 to 0.5 and 0.5 to 0.9, flush with the floor's far
    // corner.
    const Case cases[] = {
        {"Size1", {0.149f, 0, 0.251f}, {0.15f, 0.05f, 0.25f}},
        {"Size2", {-0.151f, 0, -0.449f}, {-0.1f, 0.1f, -0.3f}},
        {"Size4", {0.12f, 0, 0.52f}, {0.3f, 0.2f, 0.7f}},
    };
    for (const Case& c : cases) {
        Press((std::string("Canvas/EditorUI/") + c.size).c_str());
        const int before = Container().childCount();
        // The three spots do not overlap, so each case adds exactly one block to those already
        // there.
        Tap(Local(c.tap.x, c.tap.y, c.tap.z));
        ASSERT_EQ(Container().childCount(), before + 1) << c.size;
        ExpectNear(Container().GetChild(before)->transform().localPosition(), c.centre);
    }
    // An occupied spot or a spot off the floor takes nothing.
    Press("Canvas/EditorUI/Size4");
    Tap(Local(0.12f, 0, 0.52f));
    // Within the floor, but only one cell from both far edges, where a block four cells wide does
    // not fit.
    Tap(Local(0.45f, 0, 0.85f));
    EXPECT_EQ(Container().childCount(), 3);
}

TEST_F(EditorSceneTest, RestrictedBlocksWithoutSupportFallAndRest) {
    Enter("AR");
    const float h = H();
    // A stack of three in one cell, and a block against the side of the top one.
    TapCell(2, 0);
    // The longer wait lets the block come to rest before the next tap is aimed at its top.
    Tap(FaceOf(*Container().GetChild(0), World().up()), 6);
    Tap(FaceOf(*Container().GetChild(1), World().up()), 6);
    ASSERT_EQ(Container().childCount(), 3);
    GameObject* top = Container().GetChild(2);
    EXPECT_NEAR(top->transform().localPosition().y, 0.25f, 1e-4f);

    // Placed against the front of the top block with no block beneath it. No settling frames are
    // run, so its height can be read before it falls.
    Tap(FaceOf(*top, World().forward() * -1.0f), 0);
    ASSERT_EQ(Container().childCount(), 4);
    GameObject& side = *Container().GetChild(3);
    float y = side.transform().position().y;
    EXPECT_NEAR(side.transform().localPosition().y, 0.25f, 1e-4f);
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
        const float now = side.transform().position().y;
        // A block may sink at most a quarter of its edge per frame. The fall from 0.25 to 0.05 is
        // two edges, so it takes at least eight of the 30 frames.
        EXPECT_LE(y - now, h / 2.0f + 1e-5f);
        EXPECT_GE(y - now, 0.0f);
        y = now;
    }
    ExpectNear(side.transform().localPosition(), {0.25f, 0.05f, -0.05f});

    // The bottom block of the stack goes: the two above fall one after the other.
    Press("Canvas/EditorUI/Remove");
    // Tapped from the left, because the bottom block's top is covered and the fallen side block
    // now stands in front of it.
    Tap(FaceOf(*Container().GetChild(0), World().right() * -1.0f), 0);
    ASSERT_EQ(Container().childCount(), 3);
    // The removal shifts the child order, so indices 0 and 1 are now the former middle and top
    // blocks.
    GameObject& middle = *Container().GetChild(0);
    GameObject& upper = *Container().GetChild(1);
    engine.StepFrames(2);
    EXPECT_TRUE(middle.GetComponent<FakeFallForBlock>()->Falling());
    engine.StepFrames(40);
    EXPECT_FALSE(middle.GetComponent<FakeFallForBlock>()->Falling());
    EXPECT_FALSE(upper.GetComponent<FakeFallForBlock>()->Falling());
    EXPECT_NEAR(middle.transform().localPosition().y, 0.05f, 1e-4f);
    EXPECT_NEAR(upper.transform().localPosition().y, 0.15f, 1e-4f);
    // Four were placed and one removed; falling does not change the count.
    EXPECT_EQ(Placed(), 3);
}

TEST_F(EditorSceneTest, ABlockWithNothingBelowIsGivenUpFarUnderTheFloor) {
    Enter("AR");
    LevelEditorControls& controls = *LevelEditorControls::Instance();
    // Spawns directly from a centre and a half size, without a tap; the block starts out at rest
    // on the floor.
    controls.CheckAndSpawn(Local(0.05f, 0.05f, 0.05f), H());
    engine.StepFrames(2);
    ASSERT_EQ(Placed(), 1);
    Registry().World->Find("Floor")->SetActive(false);  // nothing left to stand on
    // Makes the block look for support again after the floor was switched off underneath it.
    Container().GetChild(0)->GetComponent<FakeFallForBlock>()->CheckThenFall();
    engine.StepFrames(100);
    // The block is destroyed after falling far enough, and the counter has to follow or the limits
    // would count a block that is gone.
    EXPECT_EQ(Container().childCount(), 0);
    EXPECT_EQ(Placed(), 0);
}

TEST_F(EditorSceneTest, TheUnrestrictedModelLeavesBlocksWhereTheyArePlaced) {
    Enter("LevelEditor");
    TapCell(0, 0);
    Tap(FaceOf(*Container().GetChild(0), World().up()));
    // The 30 frames are as long as the restricted test watches its falling block, so a fall would
    // show here too.
    Tap(FaceOf(*Container().GetChild(1), World().forward() * -1.0f), 30);
    ASSERT_EQ(Container().childCount(), 3);
    ExpectNear(Container().GetChild(2)->transform().localPosition(), {0.05f, 0.15f, -0.05f});
}

TEST_F(EditorSceneTest, CountsHoldTheLimitsOfThirtyAndFiveHundred) {
    // One block short of the minimum, so a single tap crosses the limit and a single removal
    // crosses back.
    ARLevelFile::Write(ARLevelFile::Path(), FloorLevel(29));
    Enter("LevelEditor");
    EXPECT_EQ(Placed(), 29);
    EXPECT_TRUE(Registry().StateMinBlocks->activeSelf());
    EXPECT_EQ(TextOf("Canvas/EditorUI/StateMinBlocks/BlockMinText/Label"), "1");
    EXPECT_EQ(PlayerData::Instance().ARTutorialStep.Value(), 0);

    Tap(FaceOf(*Container().GetChild(0), World().up()));
    EXPECT_EQ(Placed(), 30);
    EXPECT_FALSE(Registry().StateMinBlocks->activeSelf());
    EXPECT_TRUE(Registry().StateMaxBlocks->activeSelf());
    // The label shows how many blocks still fit: 500 - 30.
    EXPECT_EQ(TextOf("Canvas/EditorUI/StateMaxBlocks/BlockMaxText/Label"), "470");
    EXPECT_EQ(PlayerData::Instance().ARTutorialStep.Value(), 1);
    Press("Canvas/EditorUI/Remove");
    // Child 29 is the block just placed, as new blocks go to the end of the child order.
    Tap(FaceOf(*Container().GetChild(29), World().up()));
    EXPECT_EQ(Placed(), 29);
    // Reaching the minimum is not final: dropping below it takes the step back from 1 to 0.
    EXPECT_EQ(PlayerData::Instance().ARTutorialStep.Value(), 0);
}

TEST_F(EditorSceneTest, ACompletedTutorialStaysCompleteWhateverTheCount) {
    // Step 2 is what leaving through Exit sets; from there neither opening a level below the
    // minimum, nor passing it, nor clearing it may change the step.
    PlayerData::Instance().ARTutorialStep.Value(2);
    ARLevelFile::Write(ARLevelFile::Path(), FloorLevel(29));
    Enter("LevelEditor");
    Tap(FaceOf(*Container().GetChild(0), World().up()));
    ASSERT_EQ(Placed(), 30);
    Press("Canvas/EditorUI/Clear");
    EXPECT_EQ(PlayerData::Instance().ARTutorialStep.Value(), 2);
}

TEST_F(EditorSceneTest, AFullLevelTakesNoMoreBlocksButStillGivesThemUp) {
    ARLevelFile::Write(ARLevelFile::Path(), FloorLevel(500));
    Enter("LevelEditor");
    LevelEditorControls& controls = *LevelEditorControls::Instance();
    EXPECT_EQ(Placed(), 500);
    EXPECT_TRUE(controls.MaxBlocksReached.Value());
    EXPECT_EQ(TextOf("Canvas/EditorUI/StateMaxBlocks/BlockMaxText/Label"), "0");
    // The last block lies in the topmost layer with free space above it, so what refuses this tap
    // is the limit and not an occupied cell.
    Tap(FaceOf(*Container().GetChild(499), World().up()));
    EXPECT_EQ(Container().childCount(), 500);

    Press("Canvas/EditorUI/Remove");
    Tap(FaceOf(*Container().GetChild(499), World().up()));
    EXPECT_EQ(Placed(), 499);
    // The flag is taken back as soon as there is room again.
    EXPECT_FALSE(controls.MaxBlocksReached.Value());
}

TEST_F(EditorSceneTest, ClearTakesOneBlockAFrameAndTheRestrictedUndoBringsThemBack) {
    ARLevelFile::Write(ARLevelFile::Path(), FloorLevel(40));
    Enter("AR");
    ASSERT_EQ(Placed(), 40);
    ASSERT_EQ(PlayerData::Instance().ARTutorialStep.Value(), 1);
    Press("Canvas/EditorUI/Clear");
    // The counter and the tutorial step change at once, while the objects go one per frame so that
    // the work is spread out.
    EXPECT_EQ(Placed(), 0);
    EXPECT_EQ(PlayerData::Instance().ARTutorialStep.Value(), 0);
    EXPECT_TRUE(LevelEditorControls::Instance()->IsDeletingBlocks());
    // Read after the press, which has already run a frame, so the check starts from what is left
    // and not from 40.
    const int left = Container().childCount();
    EXPECT_GT(left, 30);
    engine.Step();
    EXPECT_EQ(Container().childCount(), left - 1);
    Press("Canvas/EditorUI/Undo");  // held while the clear runs
    // More frames than there are blocks. Ending with no children shows that the undo pressed
    // during the clear brought nothing back.
    engine.StepFrames(45);
    EXPECT_FALSE(LevelEditorControls::Instance()->IsDeletingBlocks());
    EXPECT_EQ(Container().childCount(), 0);

    Press("Canvas/EditorUI/Undo");
    // The undo restores the level as it was before the clear, and the file holds those 40 blocks
    // as well.
    EXPECT_EQ(Placed(), 40);
    EXPECT_EQ(OnDisk().size(), 40u);
}

TEST_F(EditorSceneTest, AnUnreadableLevelOpensEmptyAndIsKeptAside) {
    app::Files::WriteAtomic(ARLevelFile::Path(), "not a level at all");
    Enter("LevelEditor");
    EXPECT_EQ(Placed(), 0);
    EXPECT_FALSE(capture.Messages(io::LogLevel::Warning).empty());
    // The original bytes are kept under a second name, so nothing the player had is lost when the
    // editor saves again.
    EXPECT_EQ(app::Files::Read(ARLevelFile::SetAsidePath()), "not a level at all");
    TapCell(0, 0);
    Press("Canvas/EditorUI/Exit");
    // Saving goes to the usual path and has to leave the file set aside untouched, as the next
    // check shows.
    EXPECT_EQ(OnDisk().size(), 1u);
    EXPECT_EQ(app::Files::Read(ARLevelFile::SetAsidePath()), "not a level at all");
}

// A file far larger than a level is refused unread by the main game and by the editor, which
// opens empty and moves the file aside as it is (renamed, not copied).
TEST_F(EditorSceneTest, AFileLargerThanALevelCanBeIsRefusedUnreadAndMovedAside) {
    constexpr std::uintmax_t kSize = std::uintmax_t{256} * 1024u * 1024u;
    app::Files::WriteAtomic(ARLevelFile::Path(), "");
    // Gives the file its length without the test having to produce 256 MiB of data.
    std::filesystem::resize_file(ARLevelFile::Path(), kSize);
    struct stat before {};
    ASSERT_EQ(::stat(ARLevelFile::Path().c_str(), &before), 0);
    Enter("LevelEditor");
    EXPECT_EQ(Placed(), 0);
    EXPECT_TRUE(capture.Contains("more than a level can have"));
    struct stat aside {};
    ASSERT_EQ(::stat(ARLevelFile::SetAsidePath().c_str(), &aside), 0);
    // The same inode means the very same file under a new name; a copy would have one of its own.
    EXPECT_EQ(aside.st_ino, before.st_ino);
    EXPECT_EQ(static_cast<std::uintmax_t>(aside.st_size), kSize);
}

TEST_F(EditorSceneTest, AFullDiskShowsItsDialogAndTheEditorGoesOnWithTheOldFileWhole) {
    ARLevelFile::Write(ARLevelFile::Path(), FloorLevel(3));
    sdk::NativeDialogsLocal dialogs;
    // The earlier dialogs are kept to be put back below, because this object ends with the test.
    sdk::NativeDialogs* previous = sdk::NativeDialogs::SetCurrent(&dialogs);
    Enter("AR");
    // Fails just the writing step, and just for paths with "ARLevel" in them; 0 lets all other
    // file work go through.
    app::Files::SetFailureHook([](app::Files::WriteStep step, const std::string& path) {
        return step == app::Files::WriteStep::Write && path.find("ARLevel") != std::string::npos
                   ? ENOSPC
                   : 0;
    });
    TapCell(0, 0);  // the restricted model writes the level before placing
    TapCell(1, 0);
    // The hook goes before the results are read, so that nothing after the two taps is affected by
    // it.
    app::Files::SetFailureHook(nullptr);
    sdk::NativeDialogs::SetCurrent(previous);
    EXPECT_EQ(Placed(), 5);
    // One dialog for each tap, as each placement tries to save first. The blocks are placed all
    // the same, 3 + 2 = 5, and the file keeps its old three.
    EXPECT_EQ(dialogs.Dialogs().size(), 2u);
    EXPECT_EQ(OnDisk().size(), 3u);
}

TEST_F(EditorSceneTest, TurnsAndPinchesMoveTheWorldAndPlaceNothing) {
    Enter("LevelEditor");
    const Vector3 centre = Local(0.05f, 0, 0.05f);
    // The angle to the unturned pose, which has no sign, so the turns below all go the same way
    // and add up.
    const auto yaw = [] {
        return engine::Quaternion::Angle(World().rotation(), engine::Quaternion::identity());
    };
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(centre);
    Vector2 at(s.x, s.y);
    Input::TouchDown(0, at);
    engine.Step();
    at.x += 80;  // short of the turn
    Input::TouchMove(0, at);
    engine.Step();
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
    at.x += 30;  // past it: this frame's movement turns
    Input::TouchMove(0, at);
    engine.Step();
    // Only the 30 pixels of this frame count, at 0.2 degrees each. The first 80 are not made up
    // for once the drag is recognised as a turn.
    EXPECT_NEAR(yaw(), 6.0f, 1e-2f);
    Input::TouchUp(0, at);
    engine.StepFrames(2);
    // The release after a drag is not a tap, although the finger ends on the screen like one.
    EXPECT_EQ(Container().childCount(), 0);

    // One drag of 120 pixels turns at once.
    Input::TouchDown(0, at);
    engine.Step();
    at.x += 120;
    Input::TouchMove(0, at);
    engine.Step();
    // The whole movement counts when one frame passes the threshold: 120 * 0.2 = 24 degrees, on
    // top of the 6 from before.
    EXPECT_NEAR(yaw(), 30.0f, 1e-2f);
    Input::TouchUp(0, at);
    engine.StepFrames(2);

    // An upward drag tilts the simple editor's camera down, within its range.
    engine::Transform& pivot = Registry().Camera->transform();
    const float pitch = pivot.localEulerAngles().x;
    Input::TouchDown(0, at);
    engine.Step();
    at.y += 60;
    Input::TouchMove(0, at);
    engine.Step();
    // The same rate as for turning, 60 * 0.2 = 12 degrees.
    EXPECT_NEAR(pivot.localEulerAngles().x, pitch - 12.0f, 1e-2f);
    // Another 300 pixels ask for 60 degrees more; the tilt has to stay above 0 and below 75
    // throughout.
    for (int i = 0; i < 5; ++i) {
        at.y += 60;
        Input::TouchMove(0, at);
        engine.Step();
    }
    EXPECT_GT(pivot.localEulerAngles().x, 0.0f);
    EXPECT_LT(pivot.localEulerAngles().x, 75.0f);
    Input::TouchUp(0, at);
    engine.StepFrames(2);

    // Two fingers spread: the world grows, up to the simple editor's largest scale.
    const float before = World().localScale().x;
    Input::TouchDown(0, {500, 900});
    Input::TouchDown(1, {580, 900});
    engine.Step();
    Input::TouchMove(0, {460, 900});
    Input::TouchMove(1, {620, 900});
    engine.Step();
    const float grown = World().localScale().x;
    // The fingers go from 80 to 160 pixels apart, and those 80 pixels enlarge the world by 80 *
    // 0.0035, a factor of 1.28.
    EXPECT_FLOAT_EQ(grown, before + before * 80.0f * 0.0035f);
    for (int i = 1; i <= 10; ++i) {
        Input::TouchMove(0, {460.0f - 40.0f * static_cast<float>(i), 900});
        Input::TouchMove(1, {620.0f + 40.0f * static_cast<float>(i), 900});
        engine.Step();
    }
    // Each of the ten moves spreads the fingers by another 80 pixels, and the scale stops at 5
    // instead of growing on.
    EXPECT_FLOAT_EQ(World().localScale().x, 5.0f);
    Input::TouchUp(0, {0, 900});
    Input::TouchUp(1, {1080, 900});
    engine.StepFrames(2);
    EXPECT_EQ(Container().childCount(), 0);
}

TEST_F(EditorSceneTest, ThePlacementPhaseSizesAndTurnsTheWorldAndHoldsTaps) {
    StartInMain();
    engine.Step(PlaceARWorld::kShowAfterSeconds);
    SceneLoadHelper::LoadARScene();
    ASSERT_GT(StepUntil("AR"), 0);
    // The application has run long enough: the world shows in the scene's first frame.
    engine.Step();
    EXPECT_TRUE(Registry().World->activeSelf());
    EXPECT_TRUE(Registry().IntroUI->activeSelf());
    EXPECT_FALSE(Registry().PreIntroUI->activeSelf());
    engine.Step();

    Registry().ScaleSlider->SetValue(0.5f);
    // The slider value is taken directly as the world's scale.
    EXPECT_FLOAT_EQ(World().localScale().x, 0.5f);
    Registry().RotationSlider->SetValue(0.25f);
    // A quarter of the slider is a quarter turn. Comparing rotations by the angle between them
    // avoids depending on how Euler angles are written.
    EXPECT_LT(engine::Quaternion::Angle(World().rotation(),
                                        engine::Quaternion::AngleAxis(90.0f, Vector3::up())),
              1e-2f);
    TapCell(0, 0);
    EXPECT_EQ(Container().childCount(), 0);  // not editing yet

    Press("Canvas/IntroUI/Begin");
    EXPECT_TRUE(Registry().EditorUI->activeSelf());
    EXPECT_FALSE(Registry().WorldSelection->activeSelf());
    // The world is now half size and turned, so this tap also shows that placing works in the
    // world's own space.
    TapCell(0, 0);
    EXPECT_EQ(Container().childCount(), 1);
    Press("Canvas/EditorUI/WorldEdit/Readjust");
    EXPECT_FALSE(PlaceARWorld::Instance()->Begin);
    TapCell(2, 2);
    // Readjust goes back to the placement phase: the placed block stays, but taps are held again.
    EXPECT_EQ(Container().childCount(), 1);
}

TEST_F(EditorSceneTest, RestartReloadsTheARSceneAtOnceWithItsSavedLevel) {
    Enter("AR");
    TapCell(0, 0);
    TapCell(1, 1);  // the file now holds the level before this placement: one block
    Press("Canvas/EditorUI/WorldEdit/Restart");
    // Already active after the single frame that Press runs, with no transition to wait for.
    EXPECT_EQ(Active(), "AR");
    engine.StepFrames(2);
    ASSERT_NE(LevelEditorControls::Instance(), nullptr);
    // The second block was never written, so the reloaded scene shows the first one alone.
    EXPECT_EQ(Placed(), 1);
    EXPECT_EQ(Container().childCount(), 1);
}

TEST_F(EditorSceneTest, MaterialsAreOfferedOnceBrokenInTheMainGame) {
    PlayerData& data = PlayerData::Instance();
    // The list can be shorter than the number of materials, and the indexing below needs an entry
    // for each.
    if (data.LifetimeBlocksDestroyed.size() < PlayerData::kMaterialCount)
        data.LifetimeBlocksDestroyed.resize(PlayerData::kMaterialCount);
    for (auto& cell : data.LifetimeBlocksDestroyed) cell.Value(0);
    data.LifetimeBlocksDestroyed[static_cast<int>(BlockType::Dirt)].Value(3);
    // A single broken block is enough for a material to be offered.
    data.LifetimeBlocksDestroyed[static_cast<int>(BlockType::Stone)].Value(1);
    // The counts are set before entering, so the editor finds them when it sets up its buttons.
    Enter("LevelEditor");
    for (const auto& [name, offered] :
         {std::pair{"Grass", false}, std::pair{"Dirt", true}, std::pair{"Wood", false},
          std::pair{"Stone", true}, std::pair{"Metal", false}}) {
        GameObject* button = Registry().EditorUI->Find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->activeSelf(), offered) << name;
    }
    Press("Canvas/EditorUI/Stone");
    Press("Canvas/EditorUI/Size2");
    TapCell(0, 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].Type, "Stone");
    EXPECT_EQ(Shown()[0].Size, 2);
    // The fixture does not reset these counts, so the test clears them for those that follow.
    for (auto& cell : data.LifetimeBlocksDestroyed) cell.Value(0);
}

TEST_F(EditorSceneTest, FromMainIntoTheEditorAndBackTheLevelBecomesAChunk) {
    // 39 blocks, so that the one added in the editor tells the new level from the one the main
    // game read first.
    ARLevelFile::Write(ARLevelFile::Path(), FloorLevel(39, "Wood"));
    StartInMain();
    ARService::Instance().InitializeCustomLevels();
    ASSERT_NE(ARService::Instance().ARLevel(), nullptr);
    GameObject* entry = engine.FindObject("Canvas")->Find("LevelEditorButton");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->activeSelf());
    // The unlock popup shows when the editor opens during play.
    static int shown = 0;
    // The counter is static because the prefab's builder captures nothing; setting it here lets
    // the test be repeated in one process.
    shown = 0;
    BindingManager::Instance()->LevelEditorUnlockedParent->m_popupTemplate =
        engine::Prefab("Unlocked", [](GameObject&) { ++shown; });
    // The entry opens at 75: one below leaves it shut, and the change to 75 shows the popup and
    // the button at once.
    PlayerData::Instance().LifetimeChunk.Value(74);
    EXPECT_EQ(shown, 0);
    PlayerData::Instance().LifetimeChunk.Value(75);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(entry->activeSelf());

    ASSERT_TRUE(entry->GetComponent<ui::Button>()->Press());
    ASSERT_GT(StepUntil("LevelEditor", 120), 0);
    engine.StepFrames(2);
    ASSERT_EQ(Placed(), 39);
    Tap(FaceOf(*Container().GetChild(0), World().up()));
    const std::vector<ARLevelBlock> level = Shown();
    ASSERT_EQ(level.size(), 40u);
    int exits = 0;
    // Counts the "Exited" event alone. The lambda refers to a local variable, so the subscription
    // is disposed of within the test.
    auto subscription = ARService::Instance().LevelEditorEvent.Subscribe(
        [&exits](const std::string& event) { exits += event == "Exited" ? 1 : 0; });
    Press("Canvas/EditorUI/Exit");
    ASSERT_GT(StepUntil("Main", 120), 0);
    subscription.Dispose();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(shown, 1);  // already unlocked when Main started again

    // The main game read the level again when the editor handed it over.
    const io::Json* chunk = ARService::Instance().ARLevelObject();
    ASSERT_NE(chunk, nullptr);
    // The list was taken before Exit, so equality covers the whole way: saved by the editor, read
    // by the service, in the same order.
    EXPECT_EQ(ARLevelFile::ReadBlocks(*chunk), level);
    GameObject& container = GameObject::Create("CustomChunk");
    ChunkLayout counts;
    const Vector3 origin(0, 0, 60);
    ASSERT_TRUE(ChunkGenerator::GenerateFromCustomLevel(*chunk, origin, &container, counts));
    ASSERT_EQ(container.childCount(), 40);
    EXPECT_EQ(counts.BlocksInChunk, 40);
    for (int i = 0; i < 40; ++i) {
        const ARLevelBlock& b = level[static_cast<std::size_t>(i)];
        // A cell of 0.1 in the editor becomes one unit in the mine. The first block at (-0.45,
        // 0.05, -0.65) ends up at (-4.5, 0.5, 53.5) with this origin.
        ExpectNear(container.GetChild(i)->transform().position(),
                   origin + Vector3(b.X, b.Y, b.Z) * 10.0f);
    }
}

}  // namespace
}  // namespace delve
