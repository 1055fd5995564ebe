/*
 * Keeps one table of layer names for the whole program, made on first use with layer 0 already
 * named, and searches it to turn names into layer numbers and masks. Define refuses a name held by
 * another layer, so a name leads to one layer at most.
 */
#include "platform/engine/physics/LayerMask.h"

#include <array>

namespace delve::engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[LayerMask::kDefaultLayer] = "Default";
        return n;
    }();
    return names;
}

}  // namespace

bool LayerMask::Define(int layer, std::string name) {
    if (layer <= kDefaultLayer || layer >= kLayerCount || name.empty()) return false;
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) return false;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::ClearDefinitions() {
    for (int i = 1; i < kLayerCount; ++i) Names()[static_cast<std::size_t>(i)].clear();
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // An unknown name gives -1, for which MaskOf yields 0. Layers 1 and 3 give 2 | 8 = 10.
    for (std::string_view n : names) mask |= static_cast<unsigned>(MaskOf(NameToLayer(n)));
    return static_cast<int>(mask);
}

}  // namespace delve::engine
