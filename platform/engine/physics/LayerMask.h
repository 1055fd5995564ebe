#pragma once
// The 32 object layers by name. Layer 0 is "Default"; the others are named by the project (the
// scenes define theirs at start-up). A mask has bit n set for layer n.

#include <initializer_list>
#include <string>
#include <string_view>

namespace delve::engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kDefaultLayer = 0;
    static constexpr int kAllLayers = ~0;

    // Names layer (1 to 31). Refused (false) for layer 0 or one out of range, an empty name, or a
    // name another layer already has; naming a layer again with its own name is accepted.
    static bool Define(int layer, std::string name);
    // Takes the names of layers 1 to 31 away (for tests that define their own).
    static void ClearDefinitions();

    // The layer of that name, or -1.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // "" for a layer without a name or out of range.
    [[nodiscard]] static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    [[nodiscard]] static constexpr int MaskOf(int layer) {
        return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << layer) : 0;
    }
    [[nodiscard]] static constexpr bool Contains(int mask, int layer) {
        return (static_cast<unsigned>(mask) & static_cast<unsigned>(MaskOf(layer))) != 0u;
    }
};

}  // namespace delve::engine
