// Collectable rewards: none before the first gear, three at its arrival and one more every few
// minutes, on free spots of the interface only, at most seven counted until taps bring the count
// down; a tap pays one weighted reward.
#include "world/collectables/CollectableRewardRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/helpers/SimplePoolManager.h"
#include "core/registries/BindingManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/world/flyins/FlyInTesting.h"
#include "world/collectables/CollectableSpot.h"
#include "world/collectables/UIRewardCollector.h"
#include "world/collectables/CollectibleAnimation.h"
#include "world/flyins/FloatingText.h"

namespace delve {
namespace {

using engine::GameObject;

// An interface canvas with `spots` collectable spots (one of them on an inactive panel) and the
// reward template with its pop-in.
class CollectableTest : public testing::EconomyTest {
protected:
    CollectableTest() {
        // The BlockReward of 12 is one hundredth of the 1200 coins that the tap tests expect.
        Table("biomes",
              "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\t"
              "BossReward\n0\t0\t1\t12\t1\t1\t1\t1\n");
        engine.Resources().RegisterTemplate(
            CollectableRewardRunner::kRewardTemplate,
            [](GameObject& root) { root.AddComponent<CollectibleAnimation>(); });
        // Gears start at 0 so that a test can raise them to 1 itself and see what the first gear
        // sets off.
        Data().LifetimeGears.Value(0);
    }
    // The bindings point into this test's scene, so they are released with it and the next Layout
    // builds its own.
    ~CollectableTest() override { BindingManager::Release(); }

    // Every test calls this before Start. Spot 0 is the one on the inactive panel, so with
    // Layout(1) it is the only spot, and it still receives rewards.
    void Layout(int spotCount) {
        GameObject& canvas = GameObject::Create("Canvas");
        auto& ui = canvas.AddComponent<ui::Canvas>();
        GameObject& hidden = canvas.AddChild("Panel");
        hidden.SetActive(false);
        for (int i = 0; i < spotCount; ++i) {
            GameObject& parent = i == 0 ? hidden : canvas;
            spots.push_back(
                &parent.AddChild("Spot" + std::to_string(i)).AddComponent<CollectableSpot>());
        }
        GameObject& registry = GameObject::Create(BindingManager::kObjectName);
        registry.AddComponent<BindingManager>().UI = &ui;
        io::LogCapture quiet;  // no sound registry here
        BindingManager::Construct();
    }
    // The wallet side is built ahead of the runner, as a tap pays through it.
    CollectableRewardRunner& Start() {
        EconomyHelpers::Construct();
        FundRunner::Construct();
        return CollectableRewardRunner::Construct();
    }
    // Counts the objects that really sit under the spots, including any a test adds by hand.
    // SpawnedRewards is the runner's own count and can be higher, because an attempt that finds no
    // free spot raises it too.
    [[nodiscard]] int Placed() const {
        int placed = 0;
        for (const CollectableSpot* spot : spots) placed += spot->gameObject().childCount();
        return placed;
    }

    // In the order Layout made them; the scene's objects own the components.
    std::vector<CollectableSpot*> spots;
};

TEST_F(CollectableTest, TheFirstGearBringsThreeAndMoreFollowEveryFewMinutes) {
    // A fixed seed makes the choice of spots and the waiting times repeat from run to run.
    engine::RandomScope random(3);
    Layout(8);
    CollectableRewardRunner& runner = Start();
    engine.StepFrames(10);
    EXPECT_EQ(Placed(), 0) << "no gear, no collectables";
    Data().LifetimeGears.Value(1);
    // No frame is stepped between the gear and this check, so the three must appear as the value
    // changes.
    EXPECT_EQ(Placed(), 3);
    EXPECT_EQ(runner.SpawnedRewards(), 3);
    for (const CollectableSpot* spot : spots) EXPECT_LE(spot->gameObject().childCount(), 1);
    engine.Step(60.0);  // a minute: none is due before two
    EXPECT_EQ(Placed(), 3);
    // Ten minutes have now passed since the gear, enough for at least one more reward.
    for (int minute = 0; minute < 9; ++minute) engine.Step(60.0);
    EXPECT_GE(Placed(), 4);
    Data().LifetimeGears.Value(2);
    // With 4 placed, another three would make 7, which this bound rules out.
    EXPECT_LT(Placed(), 7) << "only the first gear spawns three";
}

TEST_F(CollectableTest, AtMostSevenAreCountedAndFullSpotsStillCount) {
    engine::RandomScope random(5);
    Layout(8);
    CollectableRewardRunner& runner = Start();
    // Eight spots for ten attempts leave one spot free after the seventh reward, so it is the cap
    // that stops the rest and not a lack of room.
    for (int i = 0; i < 10; ++i) runner.SpawnCollectableReward();
    EXPECT_EQ(runner.SpawnedRewards(), 7);
    EXPECT_EQ(Placed(), 7) << "the eighth attempt onward spawns nothing";
}

TEST_F(CollectableTest, AnAttemptWithEverySpotTakenCountsAndOnlyARandomRewardTapLowersIt) {
    engine::RandomScope random(9);
    Layout(2);
    CollectableRewardRunner& runner = Start();
    // The third attempt finds both spots taken: it places nothing, yet the count goes to 3.
    for (int i = 0; i < 3; ++i) runner.SpawnCollectableReward();
    EXPECT_EQ(Placed(), 2);
    EXPECT_EQ(runner.SpawnedRewards(), 3);
    const int chests = Data().NormalChests.Value();
    // A chest reward pays one chest and leaves the count at 3, while a random reward takes it to 2
    // whichever reward is drawn.
    runner.CollectChestReward(spots[1]->transform());
    EXPECT_EQ(runner.SpawnedRewards(), 3);
    EXPECT_EQ(Data().NormalChests.Value(), chests + 1);
    runner.CollectRandomReward(spots[1]->transform());
    EXPECT_EQ(runner.SpawnedRewards(), 2);
}

// The collector on a reward object: a random reward is paid once and its object goes at once, a
// second tap of the same frame paying nothing; a chest reward leaves its object where it is.
TEST_F(CollectableTest, TheCollectorPaysARandomRewardOnceAndKeepsAChestRewardsObject) {
    engine::RandomScope random(9);
    Layout(2);
    CollectableRewardRunner& runner = Start();
    runner.SpawnCollectableReward();
    runner.SpawnCollectableReward();
    ASSERT_EQ(runner.SpawnedRewards(), 2);
    // Added by hand because the fixture's template carries only the animation and no collector.
    GameObject& reward = spots[1]->gameObject().AddChild("Reward");
    auto& collector = reward.AddComponent<UIRewardCollector>();
    collector.OnCollectRandomReward();
    // The object is switched off at once but destroyed only by the next step, and the second tap
    // below falls in between.
    EXPECT_FALSE(reward.activeSelf());
    collector.OnCollectRandomReward();
    // The count went from 2 to 1; a second payment would have made it 0.
    EXPECT_EQ(runner.SpawnedRewards(), 1) << "paid once";
    engine.Step();
    EXPECT_EQ(spots[1]->gameObject().Find("Reward"), nullptr) << "the object is gone";

    GameObject& chest = spots[1]->gameObject().AddChild("Chest");
    const int chests = Data().NormalChests.Value();
    chest.AddComponent<UIRewardCollector>().OnCollectChestReward();
    EXPECT_EQ(Data().NormalChests.Value(), chests + 1);
    EXPECT_TRUE(chest.activeSelf());
    // The chest tap leaves the count as the random tap left it.
    EXPECT_EQ(runner.SpawnedRewards(), 1);
}

// No counter targets are bound in this test, so no flight draws numbers and the single float drawn
// is the one that picks the reward.
TEST_F(CollectableTest, ATapPaysTheRewardItsWeightDraws) {
    Layout(1);
    CollectableRewardRunner& runner = Start();
    struct Case {
        float position;  // in [0, 160]
        CollectableRewardRunner::Reward reward;
    };
    // A position on a boundary belongs to the earlier reward: 50 still pays coins and 50.5 pays a
    // key.
    const Case cases[] = {{0.0f, CollectableRewardRunner::Reward::Coins},
                          {50.0f, CollectableRewardRunner::Reward::Coins},
                          {50.5f, CollectableRewardRunner::Reward::Key},
                          {120.0f, CollectableRewardRunner::Reward::Gem},
                          {159.0f, CollectableRewardRunner::Reward::NormalChest}};
    for (const Case& c : cases) {
        // A new script for each case keeps the recorded ranges to that one tap.
        engine::RandomScripted scripted;
        scripted.PushFloat(c.position);
        engine::RandomScope scope(scripted);
        const BigDouble coins = Data().Coins.Value();
        const int keys = Data().Keys.Value();
        const int gems = Data().Gems.Value();
        const int chests = Data().NormalChests.Value();
        EXPECT_EQ(runner.CollectRandomReward(spots[0]->transform()), c.reward) << c.position;
        // Flushed before the balance is read, so that coins FundRunner may still hold are counted.
        FundRunner::Instance()->Flush();
        const bool paidCoins = c.reward == CollectableRewardRunner::Reward::Coins;
        EXPECT_EQ(Data().Coins.Value(), paidCoins ? coins + BigDouble(1200.0) : coins);
        // The comparison adds 1 when this is the reward drawn and 0 otherwise, so each case also
        // checks that the other balances stay put.
        EXPECT_EQ(Data().Keys.Value(), keys + (c.reward == CollectableRewardRunner::Reward::Key));
        EXPECT_EQ(Data().Gems.Value(), gems + (c.reward == CollectableRewardRunner::Reward::Gem));
        EXPECT_EQ(Data().NormalChests.Value(),
                  chests + (c.reward == CollectableRewardRunner::Reward::NormalChest));
        ASSERT_EQ(scripted.FloatRanges().size(), 1u);
        // The upper end of the draw is the sum of the weights, so a changed weight shows up here
        // and the positions above need another look.
        EXPECT_EQ(scripted.FloatRanges()[0].max, 160.0f);
    }
}

TEST_F(CollectableTest, EachRewardFliesToItsCounterAndAllButAChestFloatTheirAmount) {
    Layout(1);
    CollectableRewardRunner& runner = Start();
    BindingManager& r = *BindingManager::Instance();
    testing::FlyInCounter coins(engine.Resources(), "UICoinsTarget");
    testing::FlyInCounter keys(engine.Resources(), "UIKeysTarget");
    testing::FlyInCounter gems(engine.Resources(), "UIGemsTarget");
    testing::FlyInCounter chests(engine.Resources(), "UIChestsTarget");
    // The targets must be bound before the first tap, because a reward flies to the counter found
    // here.
    r.UICoinsTarget = coins.target;
    r.UIKeysTarget = keys.target;
    r.UIGemsTarget = gems.target;
    r.UIChestsTarget = chests.target;
    engine.Resources().RegisterTemplate("FloatingText", [](GameObject& root) {
        root.AddComponent<FloatingText>().target = root.AddComponent<ui::Text>();
    });
    r.UITextsPool = GameObject::Create("UITextsPool").AddComponent<SimplePoolManager>(
        engine.Resources().GetTemplate("FloatingText"), 1, true);
    // Reads only the active children, since the pool keeps its idle texts under the same object.
    const auto floated = [&r] {
        std::vector<std::string> texts;
        for (GameObject* child : r.UITextsPool->gameObject().Children())
            if (child->activeSelf()) texts.push_back(child->GetComponent<ui::Text>()->text());
        return texts;
    };
    struct Case {
        float position;
        const testing::FlyInCounter* counter;
        const char* text;  // nullptr: none
    };
    // The coin text is the 1200 coins in short form, and a chest flies to its counter without any
    // text.
    const Case cases[] = {{10.0f, &coins, "+1.20K"},
                          {60.0f, &keys, "+1"},
                          {120.0f, &gems, "+1"},
                          {159.0f, &chests, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        engine::RandomScripted scripted;
        // The script is used up in order, so the float that picks the reward goes in ahead of
        // those for the flight.
        scripted.PushFloat(c.position);
        // The particle's flight: its extra time, its start offset and its path.
        for (int i = 0; i < 3; ++i) scripted.PushFloat(0.0f);
        scripted.PushInt(0);
        engine::RandomScope scope(scripted);
        // No frame is stepped between cases, so texts of earlier taps are still showing and a new
        // one is told by the number growing by one.
        const std::size_t before = floated().size();
        runner.CollectRandomReward(spots[0]->transform());
        // A tap draws exactly four floats and one int, for a chest as well. An added draw in the
        // flight needs its value pushed above.
        EXPECT_TRUE(scripted.Exhausted());
        EXPECT_EQ(c.counter->Flying(), 1);
        const std::vector<std::string> texts = floated();
        if (c.text == nullptr) {
            EXPECT_EQ(texts.size(), before);
        } else {
            ASSERT_EQ(texts.size(), before + 1);
            EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end());
        }
    }
    runner.CollectChestReward(spots[0]->transform());
    // The chest from the 159 case is still in flight, so this one makes two.
    EXPECT_EQ(chests.Flying(), 2);
}

TEST_F(CollectableTest, ASpawnedRewardPopsInAndSettlesAtItsSize) {
    engine::RandomScope random(11);
    Layout(1);
    CollectableRewardRunner& runner = Start();
    runner.SpawnCollectableReward();
    ASSERT_EQ(Placed(), 1);
    GameObject* reward = spots[0]->gameObject().GetChild(0);
    ASSERT_NE(reward, nullptr);
    // The reward has its full size before the first frame; the pop grows it from there and then
    // brings it back.
    EXPECT_EQ(reward->transform().localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    engine.StepFrames(12);  // 0.2 s
    EXPECT_NEAR(reward->transform().localScale().x, CollectibleAnimation::kPopScale, 0.05f);
    engine.StepFrames(30);  // past the hop and the shrink
    EXPECT_EQ(reward->transform().localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    // The hop ends at the height it began, while the sideways shift stays, anywhere from 0 to
    // kMaxSideways.
    EXPECT_EQ(reward->transform().localPosition().y, 0.0f);
    EXPECT_GE(reward->transform().localPosition().x, 0.0f);
    EXPECT_LE(reward->transform().localPosition().x, CollectibleAnimation::kMaxSideways);
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

TEST_F(CollectableTest, ARewardTakenAwayInItsPopInStopsItsTweensQuietly) {
    engine::RandomScope random(11);
    Layout(1);
    CollectableRewardRunner& runner = Start();
    runner.SpawnCollectableReward();
    GameObject* reward = spots[0]->gameObject().GetChild(0);
    ASSERT_NE(reward, nullptr);
    // Three frames are 0.05 s, well before the pop reaches its peak at 0.2 s, so the reward is
    // destroyed while its tweens are under way.
    engine.StepFrames(3);
    // Without a running tween the checks below would pass and prove nothing.
    ASSERT_GT(engine::Tweens::ActiveCount(), 0) << "the pop-in runs";
    // Capturing starts before the destruction, so a message from a tween that lost its target in
    // any later frame is caught.
    io::LogCapture log;
    engine::Object::Destroy(*reward);
    engine.StepFrames(30);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    EXPECT_FALSE(log.Contains("is gone")) << "no tween outlived its reward";
}

}  // namespace
}  // namespace delve
