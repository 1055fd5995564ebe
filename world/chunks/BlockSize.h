#pragma once
// Block edge classes and the visual variants of a block within its column, written by member
// name in chunk files and levels.

#include "core/config/EnumNames.h"

namespace delve {

enum class BlockSize : int { Invalid = 0, One = 1, Two = 2, Four = 3 };

enum class BlockAlignment : int { Automatic = 0, Top = 1, Middle = 2, Bottom = 3, Both = 4 };

template <>
struct EnumNames<BlockSize> {
    static constexpr EnumMember<BlockSize> kMembers[] = {
        {BlockSize::Invalid, "Invalid"},
        {BlockSize::One, "One"},
        {BlockSize::Two, "Two"},
        {BlockSize::Four, "Four"},
    };
};

template <>
struct EnumNames<BlockAlignment> {
    static constexpr EnumMember<BlockAlignment> kMembers[] = {
        {BlockAlignment::Automatic, "Automatic"}, {BlockAlignment::Top, "Top"},
        {BlockAlignment::Middle, "Middle"},       {BlockAlignment::Bottom, "Bottom"},
        {BlockAlignment::Both, "Both"},
    };
};

// The edge in cells: 2 for Two, 4 for Four, 1 for anything else.
constexpr int BlockEdge(BlockSize size) {
    return size == BlockSize::Two ? 2 : size == BlockSize::Four ? 4 : 1;
}

}  // namespace delve
