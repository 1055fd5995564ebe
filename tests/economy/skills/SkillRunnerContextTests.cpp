// The skill card's buttons: the popup decisions they report, the runner they reach, and the
// "Skill_Used" event an activation sends with the use count of that moment.
#include "economy/skills/SkillRunnerContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/skills/SkillCollectionRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "services/analytics/GameAnalytics.h"
#include "tests/economy/skills/SkillTestSupport.h"

namespace delve {
namespace {

class SkillRunnerContextTest : public testing::SkillTest {
protected:
    SkillRunnerContextTest() {
        StartAnalytics();
        FundRunner::Construct();
        skills = &SkillCollectionRunner::Construct();
        GameAnalytics::Instance()
            .PopupDecisions
            .Subscribe(
                [this](const PopupDecision& d) { decisions.push_back(d.popup + ":" + d.decision); })
            .AddTo(subscriptions);
    }
    ~SkillRunnerContextTest() override { subscriptions.Dispose(); }

    SkillCollectionRunner* skills = nullptr;
    std::vector<std::string> decisions;
    rx::CompositeDisposable subscriptions;
};

TEST_F(SkillRunnerContextTest, TheButtonsReportTheirDecisionAndReachTheCardsSkill) {
    auto& card =
        engine::GameObject::Create("Card").AddComponent<SkillRunnerContext>(SkillsEnum::TapBoost);
    SkillRunner& tapBoost = skills->GetOrCreateSkillRunner(SkillsEnum::TapBoost);
    Data().Gems.Value(20);
    card.OnBuyMore();
    card.OnWatchAd();  // no ad runner in this scene: only the decision
    card.OnPopupClose();
    EXPECT_EQ(decisions,
              (std::vector<std::string>{"TapBoost:buy", "TapBoost:watchAd", "TapBoost:close"}));
    EXPECT_EQ(Data().Gems.Value(), 0);
    EXPECT_EQ(tapBoost.State().Amount.Value(), SkillState::kInitialAmount + 1);

    card.OnSkillActivated();
    card.OnSkillActivated();  // a double tap starts it once
    EXPECT_TRUE(tapBoost.Active.Value());
    EXPECT_EQ(tapBoost.LifetimeUsed.Value(), 1);
    const auto events = analytics.EventsNamed("Skill_Used");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Parameter("Skill"), "TapBoost");
    EXPECT_EQ(events[0].Parameter("Lifetime_Used"), "0");  // sent before the count rises
    EXPECT_FALSE(skills->GetOrCreateSkillRunner(SkillsEnum::AutoMine).Active.Value());
}

}  // namespace
}  // namespace delve
