#include "core/helpers/ListExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace delve {
namespace {

TEST(ListExtensionsTests, EnsureSizeAppendsTheElementsUpToTheIndex) {
    struct Case {
        std::vector<int> list;
        int size;
        std::vector<int> expected;
    };
    // The factory makes 100 + index, so the appended elements show which index they were made for.
    const Case cases[] = {
        {{}, 2, {100, 101, 102}},  // an element for every index up to and including size
        {{}, 0, {100}},
        {{7, 8}, 3, {7, 8, 102, 103}},  // existing elements stay as they are
        {{7, 8, 9}, 2, {7, 8, 9}},      // already has index 2
        {{7, 8, 9}, 1, {7, 8, 9}},      // never shrinks
        {{}, -1, {}},
        {{7}, -5, {7}},
    };
    for (const Case& c : cases) {
        std::vector<int> list = c.list;
        std::vector<int> asked;
        ListExtensions::EnsureSize(list, c.size, [&asked](int index) {
            asked.push_back(index);
            return 100 + index;
        });
        EXPECT_EQ(list, c.expected) << "size " << c.size;
        EXPECT_EQ(asked.size(), c.expected.size() - c.list.size()) << "size " << c.size;
    }
}

TEST(ListExtensionsTests, EnsureSizeHoldsRecordsThatCannotBeCopied) {
    std::vector<std::unique_ptr<std::string>> records;
    const auto make = [](int index) {
        return std::make_unique<std::string>(std::to_string(index));
    };
    ListExtensions::EnsureSize(records, 1, make);
    std::string* first = records[0].get();
    ListExtensions::EnsureSize(records, 3, make);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].get(), first);
    EXPECT_EQ(*records[3], "3");
}

}  // namespace
}  // namespace delve
