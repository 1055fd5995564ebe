#pragma once
// One place in an installer's fixed order: the runner's class name and, once the runner is built,
// the step that makes it (its Construct) or completes it (its PostInit). A runner not built yet
// keeps its place with no step, so the order never changes when features arrive: the feature
// that builds a runner turns its NotBuiltYet slot into Runner<ItsClass> (or PostInit<ItsClass>).

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/io/Log.h"

namespace delve {

struct InstallerSlot {
    std::string_view name;
    void (*step)() = nullptr;
    // The runner's class, for built slots.
    const std::type_info* type = nullptr;

    [[nodiscard]] bool built() const { return step != nullptr; }
};

namespace installer {

// Constructs T (a scene Singleton) in its place.
template <class T>
InstallerSlot Runner(std::string_view name) {
    return {name, [] { T::Construct(); }, &typeid(T)};
}

// Calls PostInit on the current T; a missing runner is logged and skipped.
template <class T>
InstallerSlot PostInit(std::string_view name) {
    return {name,
            [] {
                if (T* runner = T::Instance()) {
                    runner->PostInit();
                } else {
                    io::Log::Error(
                        std::string("A runner to complete is missing, its PostInit is skipped: ") +
                        typeid(T).name());
                }
            },
            &typeid(T)};
}

// A runner whose feature is not built yet.
constexpr InstallerSlot NotBuiltYet(std::string_view name) {
    return {name, nullptr, nullptr};
}

// Runs the built steps in order.
void RunSteps(const InstallerSlot* slots, std::size_t count);

}  // namespace installer

}  // namespace delve
