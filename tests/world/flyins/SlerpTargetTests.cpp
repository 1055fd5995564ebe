// Reward fly-ins and floating texts: a launch takes a free particle of the target's pool, flies
// it for m_time plus up to m_randomOffsetTime seconds, fires the counter's trigger on arrival and
// hands the particle back; world points start where the main camera shows them; floating texts
// show "+" and the amount for two seconds, as many at once as are shown.
#include "world/flyins/SlerpTarget.h"

#include <gtest/gtest.h>

#include "core/helpers/SimplePoolManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/numbers/BigString.h"
#include "core/registries/BindingManager.h"
#include "core/ui/components/SlerpParticle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Text.h"
#include "world/flyins/FloatingText.h"
#include "world/flyins/InterfacePoint.h"
#include "world/flyins/TextSlerpHelper.h"

namespace delve {
namespace {

using engine::GameObject;
using engine::Vector3;

// Sets up what a launch needs: templates for the particle and the text, a main camera for world
// points and the binding registry with the text pools. The destructor's body runs before the
// members are destroyed, so the singletons and the registry are released while m_engine still
// exists.
class FlyInTest : public ::testing::Test {
protected:
    FlyInTest() {
        m_engine.Resources().RegisterTemplate(
            "particle", [](GameObject& root) { root.AddComponent<SlerpParticle>(); });
        m_engine.Resources().RegisterTemplate("text", [](GameObject& root) {
            root.AddComponent<FloatingText>().target = root.AddComponent<ui::Text>();
        });
        GameObject& camera = GameObject::Create("camera");
        camera.SetTag(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>();
        // The camera stands above and behind the origin and looks down at it, so the small world
        // coordinates used in the tests lie in front of it.
        camera.transform().SetPosition({0, 10, -10});
        camera.transform().LookAt({0, 0, 0});
        // The registry's object is in the scene under kObjectName before Construct, which is given
        // no object, is called.
        GameObject& registry = GameObject::Create(BindingManager::kObjectName);
        registry.AddComponent<BindingManager>();
        BindingManager::Construct();
    }
    ~FlyInTest() override {
        SingletonManager::ReleaseAll();
        BindingManager::Release();
    }

    // Builds an icon with an animator and a child pool of poolSize particles. With grow false, a
    // launch that finds no free particle shows nothing; with grow true the pool makes another. The
    // icon's position is where flights end, and its z of 3 is the depth they start at. The
    // animator is kept in the fixture so that a test can count its triggers.
    SlerpTarget& MakeTarget(int poolSize, bool grow) {
        GameObject& icon = GameObject::Create("icon");
        icon.transform().SetPosition({500, 1800, 3});
        animator = &icon.AddComponent<engine::Animator>();
        auto& pool = icon.AddChild("pool").AddComponent<SimplePoolManager>(
            m_engine.Resources().GetTemplate("particle"), poolSize, grow);
        return icon.AddComponent<SlerpTarget>(engine::Ref<SimplePoolManager>(&pool),
                                              engine::Ref<engine::Animator>(animator));
    }
    // One copy to begin with and leave to grow, so a second text shown at the same time shows up
    // as a second child.
    SimplePoolManager& TextPool(const char* name) {
        return GameObject::Create(name).AddComponent<SimplePoolManager>(
            m_engine.Resources().GetTemplate("text"), 1, true);
    }
    // Turns seconds into whole frames of a sixtieth. Adding 0.5 before the cast rounds to the
    // nearest frame, so a product that lands just under a whole number does not lose one: 1.9 s is
    // 114 frames and 0.2 s is 12.
    void Run(double seconds) {
        m_engine.StepFrames(static_cast<int>(seconds * 60.0 + 0.5), 1.0 / 60.0);
    }

    engine::Engine m_engine;
    engine::RandomScope m_random{7};
    engine::Animator* animator = nullptr;
};

TEST_F(FlyInTest, AParticleFliesInItsTimeFiresTheTriggerAndReturnsToThePool) {
    SlerpTarget& target = MakeTarget(2, false);
    m_engine.Step();  // the pool makes its copies in its first frame
    target.m_time = 1.0f;
    target.m_randomOffsetTime = 0.5f;
    target.SlerpFromHud({100, 200, 0});
    target.SlerpFromHud({100, 200, 0});
    target.SlerpFromHud({100, 200, 0});  // both particles are flying: nothing more to show
    // The launches from the HUD are not asked for their particles here, so the ones in flight are
    // picked out of the pool's children.
    std::vector<SlerpParticle*> flying;
    GameObject& pool = target.m_pool->gameObject();
    for (int i = 0; i < pool.childCount(); ++i) {
        auto* particle = pool.GetChild(i)->GetComponent<SlerpParticle>();
        if (particle != nullptr && particle->flying()) flying.push_back(particle);
    }
    ASSERT_EQ(flying.size(), 2u);
    for (SlerpParticle* p : flying) {
        EXPECT_EQ(p->moveTo(), Vector3(500, 1800, 3));
        EXPECT_EQ(p->moveFrom().z, 3.0f) << "a screen point at the target's depth";
    }
    // 57 frames, just short of the one second that the quickest flight takes.
    Run(0.95);
    EXPECT_EQ(animator->CountCalls(engine::AnimatorCall::Kind::SetTrigger, "Coinhit"), 0)
        << "no flight is shorter than m_time";
    // 36 more frames make 93, or 1.55 s, past the longest possible flight of 1.0 + 0.5 s.
    Run(0.6);
    EXPECT_EQ(animator->CountCalls(engine::AnimatorCall::Kind::SetTrigger, "Coinhit"), 2)
        << "every flight ends within m_time + m_randomOffsetTime";
    for (SlerpParticle* p : flying) EXPECT_FALSE(p->gameObject().activeSelf());
    target.SlerpFromHud({0, 0, 0});
    EXPECT_EQ(target.m_pool->gameObject().childCount(), 2) << "a returned particle is reused";
}

TEST_F(FlyInTest, AWorldPointStartsWhereTheMainCameraShowsIt) {
    SlerpTarget& target = MakeTarget(1, true);
    m_engine.Step();
    const Vector3 block(2, 1, 3);
    GameObject* particle = target.SlerpFromWorldAndReturnParticle(block);
    ASSERT_NE(particle, nullptr);
    // The expected point comes straight from the camera. Its x and y are used, while its z, the
    // distance from the camera, gives way to the icon's depth of 3.
    const Vector3 screen = engine::Camera::main()->WorldToScreenPoint(block);
    const Vector3 start = particle->GetComponent<SlerpParticle>()->moveFrom();
    // The particle starts within its random offset of the block's screen point.
    EXPECT_NEAR(start.x, screen.x, 0.31f);
    EXPECT_NEAR(start.y, screen.y, 0.31f);
    EXPECT_EQ(start.z, 3.0f);
    // The helper alone adds no random offset, so its result can be compared exactly.
    EXPECT_EQ(InterfacePoint::FromWorld(block, 3.0f), Vector3(screen.x, screen.y, 3.0f));
}

// The particle's own launches: a world start to an interface target goes through the viewport
// into the interface camera at the target's depth; two world points both land in the interface,
// at the depth of the interface camera.
TEST_F(FlyInTest, AParticleLaunchedFromTheWorldStartsWhereTheInterfaceCameraShowsIt) {
    GameObject& interface = GameObject::Create("interface camera");
    auto& ui = interface.AddComponent<engine::Camera>();
    interface.transform().SetPosition({100, 50, -20});
    GameObject& object = GameObject::Create("particle");
    auto& particle = object.AddComponent<SlerpParticle>();
    // Without the random offset the start can be compared exactly.
    particle.RandomOffsetRadius = 0.0f;
    const Vector3 block(2, 1, 3);
    const Vector3 viewport = engine::Camera::main()->WorldToViewportPoint(block);
    // The route the launch should take, done by hand: the main camera turns the block into a
    // viewport point, and the interface camera turns that into a point of its own space.
    const Vector3 seen = ui.ViewportToWorldPoint(viewport);

    // There is no animator and no pool in this launch. The start takes its x and y from the
    // interface camera and its z of 7 from the target.
    particle.SlerpParticlesToUI(block, {500, 1800, 7}, 1.0f, {}, "Coinhit", &ui, false, nullptr);
    EXPECT_EQ(particle.moveFrom(), Vector3(seen.x, seen.y, 7.0f));
    EXPECT_EQ(particle.moveTo(), Vector3(500, 1800, 7));

    const Vector3 other(-1, 0, 5);
    const Vector3 otherSeen = ui.ViewportToWorldPoint(engine::Camera::main()->WorldToViewportPoint(other));
    // The same particle is launched again without a frame in between, and the new flight replaces
    // both ends of the old one. Neither end is an interface point now, so both take the z of the
    // interface camera, -20.
    particle.SlerpParticlesToWorld(block, other, 1.0f, {}, "Coinhit", &ui, false, nullptr);
    EXPECT_EQ(particle.moveFrom(), Vector3(seen.x, seen.y, -20.0f));
    EXPECT_EQ(particle.moveTo(), Vector3(otherSeen.x, otherSeen.y, -20.0f));
    EXPECT_TRUE(particle.flying());
}

TEST_F(FlyInTest, FloatingTextsShowTheGainForTwoSecondsAsManyAtOnceAsAreShown) {
    BindingManager& r = *BindingManager::Instance();
    r.PlusTextsPool = &TextPool("plus");
    r.CritTextsPool = &TextPool("crit");
    r.UITextsPool = &TextPool("ui");
    // The pools need a frame to make their first copies before a text can be taken.
    m_engine.Step();
    FloatingText* first = TextSlerpHelper::SlerpTextBigText(BigDouble(1500.0), {0, 0, 0});
    FloatingText* second = TextSlerpHelper::SlerpTextBigText(BigDouble(2.0), {1, 0, 0});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "a text in use is not handed out again";
    EXPECT_EQ(first->target->text(), "+" + BigString::ToString(BigDouble(1500.0), 2));
    // The first text took the pool's only copy, so the second one made the pool grow to two.
    EXPECT_EQ(r.PlusTextsPool->gameObject().childCount(), 2);
    FloatingText* ui = TextSlerpHelper::SlerpUIText("x2", {40, 50, 0});
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->transform().position(), Vector3(40, 50, 0)) << "an interface point as it is";
    EXPECT_EQ(ui->gameObject().parent(), &r.UITextsPool->gameObject());
    ASSERT_NE(TextSlerpHelper::SlerpTextCrit("Crit!", {0, 0, 0}), nullptr);
    // The crit text came from its own pool, whose single copy was free, so nothing was added.
    EXPECT_EQ(r.CritTextsPool->gameObject().childCount(), 1);

    // 114 frames leave the texts up, and the 12 after them reach 2.1 s. The texts are hidden and
    // not destroyed, so the pointers can still be read afterwards.
    Run(1.9);
    EXPECT_TRUE(first->gameObject().activeSelf());
    Run(0.2);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(ui->gameObject().activeSelf());
    EXPECT_EQ(TextSlerpHelper::SlerpTextBigText(BigDouble(3.0), {0, 0, 0}), first)
        << "a hidden text is back in its pool";
}

}  // namespace
}  // namespace delve
