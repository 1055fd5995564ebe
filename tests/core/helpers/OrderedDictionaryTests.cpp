// The insertion-ordered dictionary: walking order, replacing in place, refusing a repeated key,
// and look-ups that stay right after a removal.
#include "core/helpers/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace delve {
namespace {

using Dictionary = OrderedDictionary<std::string, int>;

std::vector<std::string> Keys(const Dictionary& d) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : d) keys.push_back(key);
    return keys;
}

TEST(OrderedDictionary, WalksInTheOrderOfAddingAndReplacingKeepsThePlace) {
    Dictionary d;
    // The keys are added in an order that neither sorting gives: as text they would run 100, 30, 4
    // and as numbers 4, 30, 100.
    d.Set("30", 1);
    d.Set("4", 2);
    d["100"] = 3;
    EXPECT_EQ(Keys(d), (std::vector<std::string>{"30", "4", "100"}));
    d.Set("4", 20);
    // The operator gives access to the stored value itself, so 1 becomes 11 in place.
    d["30"] += 10;
    EXPECT_EQ(Keys(d), (std::vector<std::string>{"30", "4", "100"}));
    EXPECT_EQ(*d.Find("4"), 20);
    EXPECT_EQ(*d.Find("30"), 11);
    EXPECT_FALSE(d.TryAdd("100", 99));
    EXPECT_EQ(*d.Find("100"), 3);
    EXPECT_EQ(d.Find("5"), nullptr);
}

TEST(OrderedDictionary, ARemovalKeepsTheOrderAndTheLookUpsOfTheRest) {
    Dictionary d;
    for (int i = 0; i < 5; ++i) d.Set(std::to_string(i), i * 10);
    EXPECT_TRUE(d.Remove("1"));
    EXPECT_FALSE(d.Remove("1"));
    EXPECT_EQ(Keys(d), (std::vector<std::string>{"0", "2", "3", "4"}));
    // Entries behind the removed one have moved up a place. Each value is ten times its key, so a
    // look-up with an outdated position would return a neighbour's value: "2" must still give 20.
    for (const char* key : {"0", "2", "3", "4"}) {
        ASSERT_NE(d.Find(key), nullptr) << key;
        EXPECT_EQ(*d.Find(key), std::stoi(key) * 10);
    }
    // A removed key is new again, so it goes to the end and not to its former place.
    d.Set("1", 7);
    EXPECT_EQ(Keys(d).back(), "1");
    Dictionary other;
    for (const auto& [key, value] : d) other.Set(key, value);
    EXPECT_EQ(other, d);
    other.Set("0", 1);
    EXPECT_FALSE(other == d);
    d.clear();
    EXPECT_TRUE(d.empty());
    EXPECT_FALSE(d.contains("2"));
}

}  // namespace
}  // namespace delve
