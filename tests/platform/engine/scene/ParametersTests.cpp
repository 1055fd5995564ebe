// The parameter dictionary of instantiation: typed reads that never guess.
#include "platform/engine/scene/Parameters.h"

#include <gtest/gtest.h>

namespace delve::engine {
namespace {

TEST(ParametersTest, ReadsGiveTheValueOnlyForItsOwnKind) {
    Parameters p{{"Index", 3}, {"Scale", 1.5f}, {"Locked", true}, {"Name", "gold"}};
    p.Set("Index", 4).Set("Title", std::string("Chest"));
    EXPECT_EQ(p.size(), 5u);
    EXPECT_EQ(p.GetInt("Index"), 4);
    EXPECT_EQ(p.GetFloat("Index"), 4.0f);  // an int also reads as a float
    EXPECT_EQ(p.GetFloat("Scale"), 1.5f);
    EXPECT_EQ(p.GetInt("Scale"), std::nullopt);  // a float never truncates to an int
    EXPECT_EQ(p.GetBool("Locked"), true);
    EXPECT_EQ(p.GetInt("Locked"), std::nullopt);
    EXPECT_EQ(p.GetString("Name"), "gold");
    EXPECT_EQ(p.GetString("Title"), "Chest");
    EXPECT_EQ(p.GetBool("Name"), std::nullopt);
    EXPECT_EQ(p.GetInt("Missing", -1), -1);
    EXPECT_EQ(p.GetString("Missing", "none"), "none");
    EXPECT_FALSE(p.Has("Missing"));
    EXPECT_TRUE(Parameters::Empty().empty());
    EXPECT_EQ(Parameters().Set("a", nullptr).GetString("a"), "");
}

}  // namespace
}  // namespace delve::engine
