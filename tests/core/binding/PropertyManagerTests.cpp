// Screen binding: name lookup through providers and root contexts, the installation walk, and
// templates instantiated with a parameter dictionary.
#include "core/binding/PropertyManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/binding/AlwaysStartBehaviour.h"
#include "core/binding/BindingError.h"
#include "core/binding/ParameterRunner.h"
#include "core/binding/ParameterRunnerContext.h"
#include "core/binding/PropertyClassRegistry.h"
#include "core/ui/bound/UIPropertySetActive.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "tests/core/binding/BindingFixture.h"

namespace delve {
namespace {

using engine::GameObject;
using testing::HeroTestContext;
using testing::HeroTestRunner;
using testing::ShopTestRunner;

// Publishes a fixed object under a fixed name.
class FixedContext : public PropertyContext {
public:
    FixedContext(std::string name, PropertyObject object)
        : m_name(std::move(name)), m_object(std::move(object)) {}
    // A copy constructor written by hand default-constructs its base unless the base is named, so
    // PropertyContext(other) has to stay in the list.
    FixedContext(const FixedContext& other)
        : PropertyContext(other), m_name(other.m_name), m_object(other.m_object) {}

protected:
    // The members are passed as they are, not moved out, so a second installation publishes the
    // same name and object again.
    void Install(const PropertyParameters*) override { Add(m_name, m_object); }

private:
    std::string m_name;
    PropertyObject m_object;
};

// Counts its AlwaysStart calls and adds a child with a context the first time.
class Grower : public AlwaysStartBehaviour {
public:
    int starts = 0;
    void AlwaysStart() override {
        // The increment runs on each call but the child is added only while the old count is 0, so
        // a second walk raises starts to 2 and still finds a single "Grown".
        if (starts++ == 0) gameObject().AddChild("Grown").AddComponent<HeroTestContext>(2);
    }
};

class Thrower : public AlwaysStartBehaviour {
public:
    // AFailingNodeIsLoggedWithItsPathAndTheWalkGoesOn looks for this message in the log, so the
    // two texts must agree.
    void AlwaysStart() override { throw std::runtime_error("broken element"); }
};

// Each case starts with a newly constructed manager and five heroes, indices 0 to 4, whose Level
// is ten times the index; the texts "10", "30" and "40" expected below come from that.
class PropertyManagerTest : public testing::BindingTest {};

TEST_F(PropertyManagerTest, NearestProviderWinsAndTheFirstContextOfAnObject) {
    GameObject& parent = GameObject::Create("Panel");
    parent.AddComponent<HeroTestContext>(1);
    GameObject& child = parent.AddChild("Row");
    child.AddComponent<HeroTestContext>(3);
    // Both contexts of Row publish the same names, and the one added first, with index 3, wins
    // over index 4. The label has no context of its own, so its lookup climbs and meets Row before
    // Panel; asked from Panel itself, the same name gives hero 1.
    child.AddComponent<HeroTestContext>(4);
    GameObject& leaf = child.AddChild("Label");
    manager->InstallContexts(parent, nullptr);
    EXPECT_EQ(manager->GetContext("HeroTestRunner", leaf).As<HeroTestRunner>(),
              testing::TestHeroes()[3].get());
    EXPECT_EQ(manager->GetContext("HeroTestRunner", parent).As<HeroTestRunner>(),
              testing::TestHeroes()[1].get());
    EXPECT_EQ(*manager->GetContext("HeroIndex", leaf).As<int>(), 3);
}

TEST_F(PropertyManagerTest, RootContextsAreFoundByTheirExactClassOnly) {
    manager->AddRootContext(PlayerData::Instance());
    manager->AddRootContext(shop);
    GameObject& o = GameObject::Create("Label");
    EXPECT_EQ(manager->GetContext("PlayerData", o).As<PlayerData>(), &PlayerData::Instance());
    // The qualifier in front does not have to match the C++ namespace: the class is declared in
    // delve::testing and is still found under this name.
    EXPECT_EQ(manager->GetContext("delve::ShopTestRunner", o).As<ShopTestRunner>(), &shop);
    // BaseData is a class, but no root context is registered under exactly that class.
    EXPECT_TRUE(manager->GetContext("BaseData", o).IsNull());
    // A known class without a root: nothing.
    EXPECT_TRUE(manager->GetContext("HeroTestRunner", o).IsNull());
}

TEST_F(PropertyManagerTest, NamesThatAreNoClassAreErrors) {
    GameObject& o = GameObject::Create("Label");
    // An unknown name throws, where a known class without a root gives a null object. "HeroIndex"
    // is a name that HeroTestContext publishes, but no such context stands above this label, and
    // it is no class either.
    for (const char* name : {"CraftingResourceRunner", "TamedCreatureRunner", "HeroIndex", ""}) {
        EXPECT_THROW((void)manager->GetContext(name, o), BindingError) << name;
    }
}

TEST_F(PropertyManagerTest, SecondRootOfAClassAndSecondProviderOfANameAreRefused) {
    ShopTestRunner other;
    manager->AddRootContext(shop);
    // Capturing starts after the first, valid registration. The two errors counted at the end are
    // the refused second root and the refused second "Twice".
    io::LogCapture capture;
    manager->AddRootContext(other);
    GameObject& o = GameObject::Create("Label");
    EXPECT_EQ(manager->GetContext("ShopTestRunner", o).As<ShopTestRunner>(), &shop);
    auto& context = o.AddComponent<FixedContext>("Twice", PropertyObject::Value(1));
    manager->InstallContexts(o, nullptr);
    // The installation has already published "Twice" as 1, so this direct Add comes second: it is
    // logged and the value stays 1.
    context.Add("Twice", PropertyObject::Value(2));
    EXPECT_EQ(*manager->GetContext("Twice", o).As<int>(), 1);
    EXPECT_EQ(capture.Messages(io::LogLevel::Error).size(), 2u);
}

TEST_F(PropertyManagerTest, LookupThroughAContextNotYetInstalledFails) {
    GameObject& parent = GameObject::Create("Panel");
    parent.AddComponent<HeroTestContext>(1);
    GameObject& leaf = parent.AddChild("Label");
    // The context is attached but no walk has installed it. The lookup throws instead of passing
    // it by, which would have ended in a null object, since HeroTestRunner is a known class
    // without a root.
    EXPECT_THROW((void)manager->GetContext("HeroTestRunner", leaf), BindingError);
}

TEST_F(PropertyManagerTest, TemplateParametersChooseTheRunnerOfEveryElementBelow) {
    engine.Resources().RegisterTemplate("UI/HeroRow", [](GameObject& root) {
        root.AddComponent<HeroTestContext>(1);  // the index set in the editor
        GameObject& label = root.AddChild("Level");
        label.AddComponent<ui::Text>();
        label.AddComponent<UIPropertyIntText>("HeroTestRunner", "Level");
    });
    const auto prefab = engine.Resources().GetTemplate("UI/HeroRow");
    const PropertyParameters three{{"HeroIndex", 3}};
    // The three rows differ only in their parameters: 3 replaces the template's index and shows 3
    // * 10 = 30, null parameters leave index 1 and show 10, and -1 replaces the index with one
    // that has no hero.
    GameObject* row3 = manager->Instantiate(prefab, &three);
    GameObject* row1 = manager->Instantiate(prefab, nullptr);
    const PropertyParameters none{{"HeroIndex", -1}};
    GameObject* rowNone = manager->Instantiate(prefab, &none);
    // Begins after the rows are instantiated and still sees the error of the row without a hero,
    // because that binding is resolved during the Step below.
    io::LogCapture capture;
    engine.Step();
    EXPECT_EQ(row3->Find("Level")->GetComponent<ui::Text>()->text(), "30");
    EXPECT_EQ(row1->Find("Level")->GetComponent<ui::Text>()->text(), "10");
    // No hero: the name falls through to the root table, which has no HeroTestRunner.
    EXPECT_EQ(rowNone->Find("Level")->GetComponent<ui::Text>()->text(), "");
    ASSERT_EQ(capture.Messages(io::LogLevel::Error).size(), 1u);
    EXPECT_NE(capture.Messages(io::LogLevel::Error)[0].find("HeroRow/Level/"), std::string::npos);
}

TEST_F(PropertyManagerTest, SetParentInstantiationReachesContextsAboveTheParent) {
    GameObject& panel = GameObject::Create("Panel");
    panel.AddComponent<HeroTestContext>(4);
    // The panel's context must be installed before the badge looks up its runner, as a lookup
    // through an uninstalled context throws.
    manager->InstallContexts(panel, nullptr);
    engine.Resources().RegisterTemplate("UI/Badge", [](GameObject& root) {
        root.AddComponent<ui::Text>();
        root.AddComponent<UIPropertyIntText>("HeroTestRunner", "Level");
    });
    // The badge carries no context, so it can show "40" only if it hangs below the panel by the
    // time its binding is resolved.
    GameObject* badge = manager->InstantiateSetParent(engine.Resources().GetTemplate("UI/Badge"),
                                                      nullptr, panel.transform());
    engine.Step();
    EXPECT_EQ(badge->parent(), &panel);
    EXPECT_EQ(badge->GetComponent<ui::Text>()->text(), "40");
    GameObject& fromPath = manager->InstantiateFromResourcesSetParent("UI/Badge", {1, 2, 3}, {},
                                                                      nullptr, panel.transform());
    engine.Step();
    EXPECT_EQ(fromPath.GetComponent<ui::Text>()->text(), "40");
    EXPECT_THROW(manager->InstantiateFromResources("UI/Nothing", {}, {}, nullptr),
                 std::invalid_argument);
}

TEST_F(PropertyManagerTest, WalkReachesInactiveObjectsAndChildrenAddedOnTheWay) {
    GameObject& root = GameObject::Create("Screen");
    GameObject& hidden = root.AddChild("Hidden");
    hidden.SetActive(false);
    Grower& grower = hidden.AddComponent<Grower>();
    // The object is inactive and the component disabled, so neither state may keep the walk from
    // calling AlwaysStart.
    grower.SetEnabled(false);
    manager->InstallContexts(root, nullptr);
    EXPECT_EQ(grower.starts, 1);
    GameObject* grown = hidden.Find("Grown");
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->GetComponent<HeroTestContext>()->installs, 1);  // installed in the same walk
    // A repeated walk does not skip what was installed before: both counts go from 1 to 2, and the
    // child made during the first walk is now reached like any other.
    manager->InstallContexts(root, nullptr);
    EXPECT_EQ(grower.starts, 2);
    EXPECT_EQ(grown->GetComponent<HeroTestContext>()->installs, 2);
}

TEST_F(PropertyManagerTest, AFailingNodeIsLoggedWithItsPathAndTheWalkGoesOn) {
    GameObject& root = GameObject::Create("Screen");
    root.AddChild("Broken").AddComponent<Thrower>();
    // Added after "Broken" so that the walk still has a sibling ahead of it when the exception
    // comes.
    GameObject& after = root.AddChild("After");
    after.AddComponent<HeroTestContext>(2);
    io::LogCapture capture;
    manager->InstallContexts(root, nullptr);
    const auto errors = capture.Messages(io::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so the message has to
    // begin with exactly this text, spelling included.
    EXPECT_EQ(errors[0].rfind("Expetion for: Screen/Broken/", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("broken element"), std::string::npos);
    EXPECT_EQ(after.GetComponent<HeroTestContext>()->installs, 1);
}

TEST_F(PropertyManagerTest, InstallSceneWalksEveryTopLevelObject) {
    HeroTestContext& a = GameObject::Create("A").AddComponent<HeroTestContext>();
    HeroTestContext& b = GameObject::Create("B").AddComponent<HeroTestContext>();
    // Takes no root object: A and B share no parent, so both counts reach 1 only if the call finds
    // the top-level objects itself.
    manager->InstallScene();
    EXPECT_EQ(a.installs, 1);
    EXPECT_EQ(b.installs, 1);
}

TEST_F(PropertyManagerTest, ParameterTemplateShowsItsParametersAndDefaults) {
    engine.Resources().RegisterTemplate("UI/Generic", [](GameObject& root) {
        root.AddComponent<ParameterRunnerContext>();
        auto text = [&root](const char* name) {
            GameObject& o = root.AddChild(name);
            o.AddComponent<ui::Text>("editor");
            return &o;
        };
        text("Int")->AddComponent<UIPropertyIntText>("ParameterRunner", "IntValue");
        text("String")->AddComponent<UIPropertyText>("ParameterRunner", "StringValue");
        GameObject* flag = text("Bool");
        flag->AddComponent<UIPropertySetActive>("ParameterRunner", "BoolValue");
    });
    const PropertyParameters parameters{{"IntValue", 3}};
    GameObject* o = manager->Instantiate(engine.Resources().GetTemplate("UI/Generic"), &parameters);
    engine.Step();
    EXPECT_EQ(o->Find("Int")->GetComponent<ui::Text>()->text(), "3");
    // The text was created as "editor", so an empty string shows that the default of the parameter
    // left out was written over it.
    EXPECT_EQ(o->Find("String")->GetComponent<ui::Text>()->text(), "");
    EXPECT_FALSE(o->Find("Bool")->activeSelf());  // BoolValue is false
    // No element of the template is bound to BigDoubleValue, so its default is read from the
    // runner itself.
    const ParameterRunner& runner = *o->GetComponent<ParameterRunnerContext>()->runner();
    EXPECT_EQ(runner.BigDoubleValue.Value(), BigDouble::ZERO);
}

TEST_F(PropertyManagerTest, ParameterOfTheWrongTypeIsTheCallersMistake) {
    GameObject& o = GameObject::Create("Generic");
    o.AddComponent<ParameterRunnerContext>();
    // IntValue is given the text "3", which is not converted to a number: the walk logs one error
    // and returns normally.
    const PropertyParameters parameters{{"IntValue", std::string("3")}, {"StringValue", "text"}};
    io::LogCapture capture;
    manager->InstallContexts(o, &parameters);
    EXPECT_EQ(capture.Messages(io::LogLevel::Error).size(), 1u);
    const PropertyParameters good{
        {"StringValue", "text"}, {"BigDoubleValue", BigDouble(7.0)}, {"BoolValue", true}};
    // Installs the same context again, which shows that the failed installation does not keep it
    // from taking good parameters later.
    manager->InstallContexts(o, &good);
    const ParameterRunner& runner = *o.GetComponent<ParameterRunnerContext>()->runner();
    EXPECT_EQ(runner.StringValue.Value(), "text");
    EXPECT_EQ(runner.BigDoubleValue.Value(), BigDouble(7.0));
    EXPECT_TRUE(runner.BoolValue.Value());
}

TEST_F(PropertyManagerTest, RegistryKnowsThePlayerRecordWithItsBaseFields) {
    const PropertyClassInfo* cls = PropertyClassRegistry::Instance().Find("PlayerData");
    // Has to be an ASSERT: the checks below dereference the pointer, and an EXPECT would go on
    // with null.
    ASSERT_NE(cls, nullptr);
    for (const char* field :
         {"Coins", "Gems", "Keys", "MainChunk", "DisplayName", "FBId", "SessionNumber"}) {
        EXPECT_NE(cls->Field(field), nullptr) << field;
    }
    EXPECT_EQ(cls->Field("Coins")->kind, PropertyValueKind::BigDouble);
    EXPECT_EQ(cls->Field("TournamentRun"), nullptr);  // not a bindable kind
    // A dot works as separator as well as "::", and the comparison is by address: both spellings
    // lead to the one registered entry, not to an equal copy.
    EXPECT_EQ(PropertyClassRegistry::Instance().Find("delve.PlayerData"), cls);
}

}  // namespace
}  // namespace delve
