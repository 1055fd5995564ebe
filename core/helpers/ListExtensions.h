#pragma once
// List operations the runners share. EnsureSize grows a per-index list (heroes, map nodes,
// creatures) on first access, so a record exists for every index up to the one asked for.

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace delve {

class ListExtensions {
public:
    ListExtensions() = delete;

    // While the list's count is at most `size`, appends factory(count). Afterwards the list has
    // an element at index `size`; the elements already there stay as they are, and a size below
    // the count (a negative one too) appends nothing.
    template <typename T, typename Factory>
    requires std::invocable<Factory&, int> &&
        std::convertible_to<std::invoke_result_t<Factory&, int>, T>
    static void EnsureSize(std::vector<T>& list, int size, Factory&& factory) {
        while (static_cast<std::int64_t>(list.size()) <= size) {
            T element = factory(static_cast<int>(list.size()));
            list.push_back(std::move(element));
        }
    }
};

}  // namespace delve
