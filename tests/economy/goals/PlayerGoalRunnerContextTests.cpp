// A goal card's context: it publishes the goal runner its template was made with, insists on
// being given one, and claims that goal's next star from its button.
#include "economy/goals/PlayerGoalRunnerContext.h"

#include <gtest/gtest.h>

#include "core/binding/BindingError.h"
#include "core/binding/PropertyParameters.h"
#include "economy/goals/PlayerGoalRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

// Builds an economy with a single goal that is finished by hand and pays 7 gems for its only star,
// then drives a card's context through install, lookup and claim. The tables are filled before the
// runner is made, because the runner is built from a table row. The context gets that runner
// solely through the install parameters, so each test installs first and claims afterwards. The
// fixture keeps ownership of the runner, while the context pointer refers to a component that
// lives on the card's game object.
class PlayerGoalRunnerContextTest : public testing::EconomyTest {
protected:
    PlayerGoalRunnerContextTest() {
        FundRunner::Construct();
        Table("tutorial_goals",
              "ID\tAppleID\tGoogleID\tTask\tParameter\tHeroLevelReq\tStar1\tStar2\tStar3\tStar4\t"
              "Star5\nTutorial.Welcome\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n");
        Table("goal_rewards", "Stars\tGemReward\n1\t7\n");
        // Starting from zero lets a test read the balance directly as the sum paid by claims.
        Data().Gems.Value(0);
        runner = std::make_unique<PlayerGoalRunner>((*Economies::Instance().TutorialGoals())[0]);
        context = &engine::GameObject::Create("Card").AddComponent<PlayerGoalRunnerContext>();
    }

    std::unique_ptr<PlayerGoalRunner> runner;
    PlayerGoalRunnerContext* context = nullptr;
};

TEST_F(PlayerGoalRunnerContextTest, TheCardPublishesItsGoalAndClaimsFromIt) {
    const PropertyParameters parameters{{"PlayerGoalRunner", runner.get()}};
    context->PerformInstall(&parameters);
    EXPECT_EQ(context->GetProvider("PlayerGoalRunner").As<PlayerGoalRunner>(), runner.get());
    context->OnClaim();
    EXPECT_EQ(Data().Gems.Value(), 0) << "nothing to claim yet";
    // The goal's first threshold is 1 and the rest are negative, so one completion yields exactly
    // one star.
    runner->GoalAction->Complete();
    context->OnClaim();
    // The repeated press finds no star left, so the balance stays at 7 and does not become 14.
    context->OnClaim();
    EXPECT_EQ(Data().Gems.Value(), 7) << "one star, claimed once";
}

TEST_F(PlayerGoalRunnerContextTest, AMissingRunnerIsAnErrorAndOneOfAnotherTypeIsNone) {
    const PropertyParameters none;
    EXPECT_THROW(context->PerformInstall(&none), BindingError);
    EXPECT_THROW(context->PerformInstall(nullptr), BindingError);
    // The name is present but holds an int, so installing does not throw as it does for an absent
    // name; the runner simply stays null.
    const PropertyParameters wrong{{"PlayerGoalRunner", 3}};
    context->PerformInstall(&wrong);
    EXPECT_EQ(context->Runner(), nullptr);
    EXPECT_TRUE(context->GetProvider("PlayerGoalRunner").IsNull());
    context->OnClaim();  // no runner: nothing happens
    EXPECT_EQ(Data().Gems.Value(), 0);
}

}  // namespace
}  // namespace delve
