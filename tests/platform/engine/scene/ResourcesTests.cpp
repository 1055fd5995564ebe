// Templates by resource path, instantiation with parameters, copies of object trees, text assets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "tests/platform/engine/Probe.h"

namespace delve::engine {
namespace {

using testing::Log;
using testing::Probe;

// Reads its parameters in Awake and Start, as the screens' contexts do.
class ParameterReader : public Behaviour {
public:
    // Stays -1 both before Awake and when "Index" is absent, while startName is empty until Start
    // has run and "none" once it ran without a "Name".
    int awakeIndex = -1;
    std::string startName;

protected:
    void Awake() override { awakeIndex = GetParameters().GetInt("Index", -1); }
    void Start() override { startName = GetParameters().GetString("Name", "none"); }
};

// Points at other parts of its own tree, to see references follow a copy.
class Linker : public Behaviour {
public:
    // References to parts of a copied tree move to the matching parts of the copy; `outside` is
    // for an object beyond that tree, which the copy goes on sharing.
    Ref<GameObject> target;
    Ref<Linker> peer;
    Ref<GameObject> outside;
    int value = 0;
};

// Cannot be copied: it owns something unique.
class Unique : public Component {
public:
    // The unique_ptr member deletes the implicit copy constructor, so the type itself rules a copy
    // out.
    std::unique_ptr<int> value = std::make_unique<int>(1);
};

// Copy constructible by its type, but declared not to be copied.
class Pinned : public Component {
public:
    // Nothing in the type stops a copy, so the refusal has to come from this flag.
    static constexpr bool kCloneable = false;
};

// Registers one template whose root and child each carry a probe and a parameter reader. Members
// are destroyed in reverse order of declaration, so `log` must stay above `engine`: the probes
// hold a pointer to it and may still write while the engine goes down. `resources` is bound from
// `engine` and has to come after it.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() : resources(engine.Resources()) {
        resources.RegisterTemplate("Blocks/StoneCube_2x2", [this](GameObject& root) {
            root.transform().SetLocalPosition({1, 2, 3});
            root.AddComponent<Probe>(&log, "cube");
            root.AddComponent<ParameterReader>();
            GameObject& crack = root.AddChild("Crack");
            crack.AddComponent<Probe>(&log, "crack");
            crack.AddComponent<ParameterReader>();
        });
    }
    // Empties the log as it returns it, so an expectation sees just the hooks since the last Take.
    Log Take() { return std::exchange(log, {}); }

    Log log;
    Engine engine;
    Resources& resources;
};

TEST_F(ResourcesTest, InstantiateBuildsTheTemplateThenWakesTheWholeTree) {
    GameObject* cube = resources.Instantiate("Blocks/StoneCube_2x2");
    ASSERT_NE(cube, nullptr);
    // The root is named after the last segment of the path.
    EXPECT_EQ(cube->name(), "StoneCube_2x2");
    EXPECT_EQ(cube->transform().position(), (Vector3{1, 2, 3}));
    ASSERT_NE(cube->Find("Crack"), nullptr);
    // Parent before child, and OnEnable right after each object's own Awake. No Start shows up,
    // because no frame has been stepped.
    EXPECT_EQ(Take(), (Log{"cube.Awake", "cube.OnEnable", "crack.Awake", "crack.OnEnable"}));
    EXPECT_EQ(resources.Instantiate("Blocks/Missing"), nullptr);
    EXPECT_FALSE(resources.Instantiate(Prefab()));
    // Every lookup of a path gives the same template, so it can key a pool.
    EXPECT_EQ(resources.GetTemplate("Blocks/StoneCube_2x2"),
              resources.GetTemplate("Blocks/StoneCube_2x2"));
    // Equal handles must hash alike too, or an unordered map keyed by them would miss its entry.
    EXPECT_EQ(std::hash<Prefab>()(resources.GetTemplate("Blocks/StoneCube_2x2")),
              std::hash<Prefab>()(resources.GetTemplate("Blocks/StoneCube_2x2")));
    EXPECT_FALSE(resources.GetTemplate("Blocks/Missing").valid());
}

TEST_F(ResourcesTest, ParametersAreReadableByTheWholeNewTreeFromAwakeOn) {
    GameObject* cube =
        resources.Instantiate("Blocks/StoneCube_2x2", nullptr, {{"Index", 7}, {"Name", "gold"}});
    ASSERT_NE(cube, nullptr);
    // The search includes the object it starts from, so the two readers are the root's and
    // Crack's.
    const auto readers = cube->GetComponentsInChildren<ParameterReader>();
    ASSERT_EQ(readers.size(), 2u);
    // awakeIndex is filled during Instantiate, but startName needs a frame, since Start runs in
    // Step.
    engine.Step();
    for (const ParameterReader* r : readers) {
        EXPECT_EQ(r->awakeIndex, 7);
        EXPECT_EQ(r->startName, "gold");
    }
    // A second instance with no dictionary reads nothing, not the first one's.
    GameObject* plain = resources.Instantiate("Blocks/StoneCube_2x2", cube);
    engine.Step();
    // `plain` hangs under `cube`, which was given Index 7, and still reads the fallback:
    // parameters are not inherited from the parent an instance is placed under.
    EXPECT_EQ(plain->GetComponent<ParameterReader>()->awakeIndex, -1);
    EXPECT_EQ(plain->GetComponent<ParameterReader>()->startName, "none");
}

TEST_F(ResourcesTest, InstancesArePlacedUnderTheirParentKeepingTheirLocalPose) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject* under = resources.Instantiate("Blocks/StoneCube_2x2", &parent);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->parent(), &parent);
    EXPECT_EQ(under->transform().localPosition(), (Vector3{1, 2, 3}));
    // The parent's scale applies to the local position before its own position is added: 10 + 2*1
    // = 12, 2*2 = 4, 2*3 = 6.
    EXPECT_EQ(under->transform().position(), (Vector3{12, 4, 6}));

    // This overload takes a world pose, which replaces the template's own (1,2,3). The parent at x
    // = 10 with scale 2 must not shift it, so the local position has to come out as (-5, 2.5, 0).
    GameObject* placed = resources.Instantiate("Blocks/StoneCube_2x2", Vector3{0, 5, 0},
                                               Quaternion::Euler(0, 90, 0), &parent);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(placed->transform().position(), {0, 5, 0}));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(placed->transform().forward(), {1, 0, 0}));

    // Under an inactive parent the tree is built but does not wake.
    parent.SetActive(false);
    // Drops the hooks logged so far, so that the empty log below speaks for the hidden instance
    // alone.
    Take();
    GameObject* hidden = resources.Instantiate("Blocks/StoneCube_2x2", &parent);
    EXPECT_FALSE(hidden->activeInHierarchy());
    EXPECT_EQ(Take(), Log{});
}

TEST_F(ResourcesTest, TemplatesInstantiatedByABuilderWakeWithTheOuterTree) {
    resources.RegisterTemplate("Walls/Wall", [this](GameObject& root) {
        root.AddComponent<Probe>(&log, "wall");
        // A nested Instantiate must not wake its tree by itself. If it did, cube.Awake would be
        // logged before wall.Awake, because the wall is still being built at this point.
        resources.Instantiate("Blocks/StoneCube_2x2", &root);
        root.AddChild("Late").AddComponent<Probe>(&log, "late");
    });
    resources.Instantiate("Walls/Wall");
    EXPECT_EQ(Take(), (Log{"wall.Awake", "wall.OnEnable", "cube.Awake", "cube.OnEnable",
                           "crack.Awake", "crack.OnEnable", "late.Awake", "late.OnEnable"}));
}

TEST_F(ResourcesTest, ABuilderThatThrowsGivesNothingAndLeavesNothing) {
    io::LogCapture capture;
    resources.RegisterTemplate("Broken", [](GameObject& root) {
        // The child is added before the throw, so a half-built tree exists and has to be taken
        // away again; the unchanged root count below checks that.
        root.AddChild("half");
        throw std::runtime_error("missing part");
    });
    const int before = engine.Scenes().activeScene().rootCount();
    EXPECT_EQ(resources.Instantiate("Broken"), nullptr);
    EXPECT_EQ(engine.Scenes().activeScene().rootCount(), before);
    EXPECT_TRUE(capture.Contains("\"Broken\" could not be built: missing part"));
}

TEST_F(ResourcesTest, CopiesOfATreeRedirectReferencesIntoTheCopy) {
    GameObject& outside = GameObject::Create("outside");
    GameObject& original = GameObject::Create("original");
    original.SetLayer(8);
    original.SetTag("Enemy");
    original.transform().SetPosition({4, 0, 0});
    GameObject& part = original.AddChild("part");
    part.SetActive(false);
    Linker& a = original.AddComponent<Linker>();
    Linker& b = part.AddComponent<Linker>();
    // `a` points down at parts that come later in the tree and `b` points back up at `a`, so
    // redirecting has to work in both directions and cope with a cycle.
    a.target = part;
    a.peer = b;
    a.outside = outside;
    a.value = 5;
    b.peer = a;
    b.SetEnabled(false);

    GameObject* copy = resources.Instantiate(original, nullptr, {{"Index", 3}});
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    EXPECT_EQ(copy->name(), "original");
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->transform().position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(copy->GetParameters().GetInt("Index", 0), 3);
    GameObject* copiedPart = copy->Find("part");
    ASSERT_NE(copiedPart, nullptr);
    // The part's own inactive flag is copied, as is the disabled state of its Linker checked
    // further down.
    EXPECT_FALSE(copiedPart->activeSelf());

    const Linker* ca = copy->GetComponent<Linker>();
    const Linker* cb = copiedPart->GetComponent<Linker>();
    ASSERT_NE(ca, nullptr);
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(ca->value, 5);
    EXPECT_EQ(ca->target.Get(), copiedPart);
    EXPECT_EQ(ca->peer.Get(), cb);
    EXPECT_EQ(cb->peer.Get(), ca);
    EXPECT_EQ(ca->outside.Get(), &outside);  // outside the copied tree: unchanged
    EXPECT_FALSE(cb->enabled());
    EXPECT_TRUE(ca->isActiveAndEnabled());
    // The original is untouched.
    EXPECT_EQ(a.target.Get(), &part);
    // Redirecting may write to the copy's references only; the original's still lead to its own
    // parts.
    EXPECT_EQ(b.peer.Get(), &a);
}

TEST_F(ResourcesTest, TreesWithComponentsThatCannotBeCopiedAreRefused) {
    // One pass for each way of being uncopyable: by the type and by the flag. The capture is made
    // anew in each pass, so the first pass's message cannot satisfy the second.
    for (const bool pinned : {false, true}) {
        io::LogCapture capture;
        GameObject& original = GameObject::Create("original");
        // The offending component sits on a child, so the whole tree must be searched, and the
        // message names the child rather than the root being copied.
        GameObject& holder = original.AddChild("holder");
        if (pinned) {
            holder.AddComponent<Pinned>();
        } else {
            holder.AddComponent<Unique>();
        }
        const int before = engine.Scenes().activeScene().rootCount();
        EXPECT_EQ(resources.Instantiate(original), nullptr);
        EXPECT_EQ(engine.Scenes().activeScene().rootCount(), before);
        EXPECT_TRUE(capture.Contains("a component of \"holder\" cannot be copied"));
        Object::DestroyImmediate(original);
    }
}

// Gives each test its own folder of text files on disk and removes it afterwards. The process id
// and the test's name in the path keep test processes that run side by side apart.
class TextAssetTest : public ResourcesTest {
protected:
    TextAssetTest() {
        root = std::filesystem::temp_directory_path() /
               ("delve-resources-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "Config");
        // Binary mode keeps the newlines as written, so the exact comparison holds on every
        // platform.
        std::ofstream(root / "Config" / "biomes.txt", std::ios::binary) << "a\tb\nc\td\n";
        std::ofstream(root / "outside.txt", std::ios::binary) << "secret";
        // A directory that carries the file extension, so "Config/folder" leads to something that
        // exists but is not a file.
        std::filesystem::create_directories(root / "Config" / "folder.txt");
    }
    ~TextAssetTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(TextAssetTest, TextsComeFromMemoryFirstThenFromFilesUnderTheRoot) {
    resources.SetRoot(root);
    // The caller leaves out the extension: "Config/biomes" is read from Config/biomes.txt under
    // the root.
    EXPECT_EQ(resources.LoadText("Config/biomes"), std::optional<std::string>("a\tb\nc\td\n"));
    resources.RegisterText("Config/biomes", "registered");
    EXPECT_EQ(resources.LoadText("Config/biomes"), std::optional<std::string>("registered"));
    EXPECT_EQ(resources.LoadText("Config/missing"), std::nullopt);
    EXPECT_EQ(resources.LoadText("Config/folder"), std::nullopt);  // a folder is no text
    // Clearing the root ends the file lookups: outside.txt lies directly under the former root and
    // is no longer found, while the registered text still answers.
    resources.SetRoot({});
    EXPECT_EQ(resources.LoadText("outside"), std::nullopt);
    EXPECT_EQ(resources.LoadText("Config/biomes"), std::optional<std::string>("registered"));
}

TEST_F(TextAssetTest, PathsThatCouldLeaveTheRootAreRefused) {
    // With the root one level down, "../outside" names a file that really exists, so a nullopt for
    // it cannot be put down to a missing file.
    resources.SetRoot(root / "Config");
    // The length is given because a plain literal would end at the NUL and leave "biomes", which
    // is an accepted path.
    const std::string withNul("biomes\0x", 8);
    struct Case {
        std::string path;
        bool safe;
    };
    // Two dots count only as a whole segment, so "a..b" passes. A backslash is refused wherever it
    // stands, even in "Sub\\biomes", which climbs nowhere.
    const std::vector<Case> cases = {
        {"biomes", true},
        {"Sub/biomes", true},
        {"a..b", true},
        {"../outside", false},
        {"Sub/../../outside", false},
        {"..", false},
        {"/etc/passwd", false},
        {"..\\outside", false},
        {"Sub\\biomes", false},
        {withNul, false},
        {"", false},
    };
    for (const auto& c : cases) {
        // The check is static and looks at the path text alone, so "Sub/biomes" passes although no
        // such file exists.
        EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
    }
    io::LogCapture capture;
    EXPECT_EQ(resources.LoadText("../outside"), std::nullopt);
    EXPECT_EQ(resources.LoadText(withNul), std::nullopt);
    EXPECT_TRUE(capture.Contains("was refused"));
    EXPECT_EQ(resources.LoadText("biomes"), std::optional<std::string>("a\tb\nc\td\n"));
}

}  // namespace
}  // namespace delve::engine
