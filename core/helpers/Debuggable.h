#pragma once
// Trace hooks that callers may keep calling: they do nothing (the game logs only warnings and
// errors).

#include <exception>
#include <string_view>

namespace delve::engine {
class Object;
}

namespace delve {

class Debuggable {
public:
    Debuggable() = delete;

    static void debug(const engine::Object* /*context*/, std::string_view /*line*/) {}
    static void debug(const engine::Object* /*context*/, std::string_view /*line*/,
                      const std::exception& /*error*/) {}
    static void debugTMP(const engine::Object* /*context*/, std::string_view /*line*/) {}
};

}  // namespace delve
