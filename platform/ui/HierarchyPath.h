#pragma once
// The path of a scene object for log lines: the names from the top of its hierarchy down to it,
// each followed by "/" ("Canvas/Shop/BuyButton/").

#include <string>

namespace delve::engine {
class GameObject;
}

namespace delve::ui {

[[nodiscard]] std::string HierarchyPath(const engine::GameObject& object);

}  // namespace delve::ui
