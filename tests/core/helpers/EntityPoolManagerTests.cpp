// The object pools: inactive members are reused before new ones are made, pools never shrink,
// and templates and resource paths have pools of their own.
#include "core/helpers/EntityPoolManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/helpers/SimplePoolManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/engine/scene/Resources.h"

namespace delve {
namespace {

class Debris : public engine::Component {};

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        // The pool manager is a process-wide singleton; releasing it first keeps members of an
        // earlier test out of this one's counts.
        SingletonManager::ReleaseAll();
        engine.Resources().RegisterTemplate(
            "Fx/Debris", [](engine::GameObject& r) { r.AddComponent<Debris>(); });
        debris = engine.Resources().GetTemplate("Fx/Debris");
    }
    // The body runs before the members are destroyed, so the pools are released while the engine
    // still exists.
    ~PoolTest() override { SingletonManager::ReleaseAll(); }

    engine::Engine engine;
    engine::Prefab debris;
};

TEST_F(PoolTest, AnInactiveMemberIsReusedBeforeANewOneIsMade) {
    EntityPoolManager& pools = EntityPoolManager::Construct();
    engine::GameObject& first = pools.GetOrCreateObject(debris);
    engine::GameObject& second = pools.GetOrCreateObject(debris);
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_NE(first.GetComponent<Debris>(), nullptr);

    // Switched off in reverse order, so that getting `first` back shows that creation order
    // decides and not the order of release.
    second.SetActive(false);
    first.SetActive(false);
    // The first free member in creation order, returned active.
    engine::GameObject& again = pools.GetOrCreateObject(debris);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.activeSelf());
    // `first` is active again, so the search passes it and reaches `second`. The size stays 2, as
    // it counts members in use and free ones alike; with both in use, the next request makes the
    // third.
    EXPECT_EQ(&pools.GetOrCreateObject(debris), &second);
    EXPECT_EQ(pools.PoolSize(debris), 2u);
    pools.GetOrCreateObject(debris);
    EXPECT_EQ(pools.PoolSize(debris), 3u);
}

TEST_F(PoolTest, AMemberUnderAnInactiveParentIsStillInUse) {
    EntityPoolManager& pools = EntityPoolManager::Construct();
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    engine::GameObject& member = pools.GetOrCreateObject(debris);
    member.SetParent(&holder);
    // This leaves the member's activeSelf true although it is no longer active in the scene, so
    // the pool must make another object.
    holder.SetActive(false);
    // Free means the member's own flag is off, not its place in the hierarchy.
    EXPECT_NE(&pools.GetOrCreateObject(debris), &member);
}

TEST_F(PoolTest, ATemplateAndAPathHoldingItHaveSeparatePools) {
    EntityPoolManager& pools = EntityPoolManager::Construct();
    engine::GameObject& byTemplate = pools.GetOrCreateObject(debris);
    byTemplate.SetActive(false);
    // The free copy in the template's pool is not considered here: the path starts a pool of its
    // own, and each ends with one member.
    engine::GameObject& byPath = pools.GetOrCreateObject("Fx/Debris");
    EXPECT_NE(&byPath, &byTemplate);
    EXPECT_EQ(pools.PoolSize(debris), 1u);
    EXPECT_EQ(pools.PoolSize("Fx/Debris"), 1u);
    byPath.SetActive(false);
    EXPECT_EQ(&pools.GetOrCreateObject("Fx/Debris"), &byPath);
}

TEST_F(PoolTest, APathWithoutATemplateFailsAndAddsNothing) {
    EntityPoolManager& pools = EntityPoolManager::Construct();
    EXPECT_THROW(pools.GetOrCreateObject("Fx/Missing"), std::invalid_argument);
    // The failed request must not leave an entry behind that later requests would count or try to
    // hand out.
    EXPECT_EQ(pools.PoolSize("Fx/Missing"), 0u);
    EXPECT_THROW(pools.GetOrCreateObject(engine::Prefab()), std::invalid_argument);
}

TEST_F(PoolTest, AMemberDestroyedByMistakeIsSkippedNotReused) {
    EntityPoolManager& pools = EntityPoolManager::Construct();
    engine::GameObject& gone = pools.GetOrCreateObject(debris);
    engine::GameObject& kept = pools.GetOrCreateObject(debris);
    kept.SetActive(false);
    engine::Object::DestroyImmediate(gone);
    // The destroyed entry comes first in the pool and has to be passed over. It still counts: the
    // size of 2 is that entry plus `kept`.
    EXPECT_EQ(&pools.GetOrCreateObject(debris), &kept);
    EXPECT_EQ(pools.PoolSize(debris), 2u);
}

TEST_F(PoolTest, ThePoolIsASceneRunner) {
    EntityPoolManager& pools = EntityPoolManager::Construct();
    EXPECT_EQ(EntityPoolManager::Instance(), &pools);
    // Releasing the singletons also clears what Instance returns, so a caller must be ready for
    // null.
    SingletonManager::ReleaseAll();
    EXPECT_EQ(EntityPoolManager::Instance(), nullptr);
}

// ---- the pool of children ----------------------------------------------------------------------

TEST_F(PoolTest, ASimplePoolMakesItsCopiesInItsFirstFrameAndHandsThemOutInactive) {
    engine::GameObject& holder = engine::GameObject::Create("Texts");
    SimplePoolManager& pool = holder.AddComponent<SimplePoolManager>(debris, 8, true);
    EXPECT_EQ(holder.childCount(), 0);
    engine.Step();
    ASSERT_EQ(holder.childCount(), 8);
    for (auto* child : holder.Children()) EXPECT_FALSE(child->activeSelf());

    // Without activating the first result, the same copy comes again.
    engine::GameObject* first = pool.GetPooledObject();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf());
    // Handing out does not mark a copy as taken; only its active flag does, so the caller has to
    // activate it before asking again.
    EXPECT_EQ(pool.GetPooledObject(), first);
    EXPECT_NE(pool.GetPooledComponent<Debris>(), nullptr);

    // With all eight in use, a ninth is made and kept.
    for (auto* child : holder.Children()) child->SetActive(true);
    engine::GameObject* ninth = pool.GetPooledObject();
    ASSERT_NE(ninth, nullptr);
    EXPECT_EQ(holder.childCount(), 9);
    EXPECT_EQ(ninth->parent(), &holder);
    EXPECT_FALSE(ninth->activeSelf());
    ninth->SetActive(true);
    first->SetActive(false);
    // The ninth copy is in use and `first` is the only free one, so the pool returns it instead of
    // growing to ten.
    EXPECT_EQ(pool.GetPooledObject(), first);
    EXPECT_EQ(holder.childCount(), 9);
}

TEST_F(PoolTest, ASimplePoolWithoutGrowthHandsOutNothingWhenAllAreInUse) {
    engine::GameObject& holder = engine::GameObject::Create("Particles");
    SimplePoolManager& pool = holder.AddComponent<SimplePoolManager>(debris, 2, false);
    engine.Step();
    for (auto* child : holder.Children()) child->SetActive(true);
    // The last argument of AddComponent was false, so a pool with no free copy answers null, and
    // so does the request for a component.
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.GetPooledComponent<Debris>(), nullptr);
    EXPECT_EQ(holder.childCount(), 2);
}

}  // namespace
}  // namespace delve
