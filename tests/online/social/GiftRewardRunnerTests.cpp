// The gift rewards: the weighted draw (seeded, against a bound), one draw per successful open,
// the grant of a batch once the open counter has fallen to 0 (seen one frame-loop advance late,
// so the last open's reward is in), the display copy taken before the grant, each reward granted
// once, and the draws that add nothing.
#include "online/social/GiftRewardRunner.h"

#include <gtest/gtest.h>

#include <string>

#include "core/binding/PropertyManager.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "economy/wallet/FakeFundRunner.h"
#include "economy/wallet/FundRunner.h"
#include "online/backend/PlayFabService.h"
#include "online/social/FacebookAPIService.h"
#include "online/social/FacebookRunner.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/io/Log.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/online/social/SocialHarness.h"

namespace delve {
namespace {

constexpr const char* kGemsAndKeys = "Reward\tWeight\nAddToGemsX5\t1\nAddToKeysX2\t3\n";

class GiftRewardRunnerTest : public testing::EconomyTest {
protected:
    GiftRewardRunnerTest() {
        engine::GameObject& registry = engine::GameObject::Create(BindingManager::kObjectName);
        BindingManager& anchors = registry.AddComponent<BindingManager>();
        UIPopupManager& holder =
            engine::GameObject::Create("GiftRewardParent").AddComponent<UIPopupManager>();
        int* counter = &shows;
        holder.m_popupTemplate = engine::Prefab("GiftReward", [counter](engine::GameObject& root) {
            root.AddComponent<testing::ShowCounter>().shows = counter;
        });
        anchors.GiftRewardParent = &holder;
        {
            io::LogCapture quiet;  // no sound registry here
            BindingManager::Construct();
        }
        PropertyManager::Construct();
        Table("gifts", kGemsAndKeys);
        FundRunner::Construct();
        FakeFundRunner::Construct();
        social = &FacebookRunner::Construct();
        rewards = &GiftRewardRunner::Construct();
    }
    ~GiftRewardRunnerTest() override {
        SingletonManager::ReleaseAll();
        BindingManager::Release();
        FacebookAPIService::DestroyInstanceForTests();
        PlayFabService::DestroyInstanceForTests();
    }
    // An open of one sender's gifts that succeeds or fails (the runner's counter follows).
    void Start(const std::string& from) { social->GiftConsuming.OnNext(FacebookGift(from, "1_1")); }
    void Succeed(const std::string& from) {
        social->GiftConsumeSuccess.OnNext(FacebookGift(from, "1_1"));
    }
    void Fail(const std::string& from) {
        social->GiftConsumeFailed.OnNext(FacebookGift(from, "1_1"));
    }
    void Frame() { engine.Step(1.0 / 60.0); }

    FacebookRunner* social = nullptr;
    GiftRewardRunner* rewards = nullptr;
    int shows = 0;
};

TEST_F(GiftRewardRunnerTest, TheDrawFollowsTheWeightsOfTheTable) {
    engine::RandomScope seeded(20240101);
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) rewards->GiveRandomReward("201");
    ASSERT_EQ(rewards->RewardActions.size(), static_cast<std::size_t>(kDraws));
    int gems = 0;
    for (const auto& action : rewards->RewardActions) {
        if (action->Reward.Type == RewardEnum::AddToGems) ++gems;
        EXPECT_EQ(action->Rarity, RarityEnum::Common);
        EXPECT_EQ(action->FriendId, std::optional<std::string>("201"));
    }
    // Weights 1 and 3: a quarter, 1,000 of 4,000; four standard deviations (27.4) either side.
    EXPECT_GT(gems, 890);
    EXPECT_LT(gems, 1110);
}

TEST_F(GiftRewardRunnerTest, TwoSendersOpenedTogetherGiveOneGrantOfBothAndOnePopup) {
    const std::int32_t gems = Data().Gems.Value();
    const std::int32_t keys = Data().Keys.Value();
    Start("201");
    Start("202");
    Frame();
    Succeed("202");
    EXPECT_EQ(rewards->RewardActions.size(), 1u);
    Frame();
    Frame();
    EXPECT_EQ(shows, 0);
    Succeed("201");
    // Within the answer nothing is granted yet: the last reward is drawn after the counter fell.
    EXPECT_EQ(rewards->RewardActions.size(), 2u);
    EXPECT_EQ(Data().Gems.Value(), gems);
    EXPECT_EQ(Data().Keys.Value(), keys);
    Frame();
    EXPECT_EQ(shows, 1);
    std::int32_t paidGems = 0;
    std::int32_t paidKeys = 0;
    for (const auto& action : rewards->RewardActions) {
        (action->Reward.Type == RewardEnum::AddToGems ? paidGems : paidKeys) +=
            static_cast<std::int32_t>(action->Reward.Amount.ToDouble());
    }
    EXPECT_EQ(Data().Gems.Value(), gems + paidGems);
    EXPECT_EQ(Data().Keys.Value(), keys + paidKeys);
    // The reveal counts up from the values before the grant.
    EXPECT_EQ(FakeFundRunner::Instance()->Gems.Value(), gems);
    EXPECT_EQ(FakeFundRunner::Instance()->Keys.Value(), keys);
    Frame();
    Frame();
    EXPECT_EQ(shows, 1);
    rewards->CompleteRewardSequence();
    EXPECT_TRUE(rewards->RewardActions.empty());
}

TEST_F(GiftRewardRunnerTest, ABatchOfFailedOpensGrantsNothingButStillEnds) {
    const std::int32_t gems = Data().Gems.Value();
    Start("201");
    Start("202");
    Fail("201");
    Fail("202");
    Frame();
    EXPECT_TRUE(rewards->RewardActions.empty());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(Data().Gems.Value(), gems);
    EXPECT_EQ(social->GiftOpenInProgress.Value(), 0);
}

TEST_F(GiftRewardRunnerTest, ABatchEndingBeforeTheRevealEmptiedTheListGrantsOnlyItsNewRewards) {
    Table("gifts", "Reward\tWeight\nAddToGemsX5\t1\n");
    const std::int32_t gems = Data().Gems.Value();
    Start("201");
    Succeed("201");
    Frame();
    EXPECT_EQ(Data().Gems.Value(), gems + 5);
    // No reveal ran (the list is still full) when the next batch ends.
    Start("202");
    Succeed("202");
    Frame();
    EXPECT_EQ(rewards->RewardActions.size(), 2u);
    EXPECT_EQ(Data().Gems.Value(), gems + 10);
    EXPECT_EQ(shows, 2);
}

TEST_F(GiftRewardRunnerTest, DrawsThatGrantNoActionAddNothing) {
    struct Case {
        const char* name;
        const char* table;
    };
    const std::vector<Case> cases = {
        {"a kind without an action", "Reward\tWeight\nAddBoosterDamageMultiplierX1\t1\n"},
        {"an empty table", "Reward\tWeight\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table("gifts", c.table);
        io::LogCapture quiet;
        rewards->GiveRandomReward("201");
        EXPECT_TRUE(rewards->RewardActions.empty());
    }
}

}  // namespace
}  // namespace delve
