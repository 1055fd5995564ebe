#pragma once
// Kinds of block in a chunk. Grass to Relics are the crafting materials and index the material
// amounts; 8 to 16 are reserved.

#include "core/config/EnumNames.h"

namespace delve {

enum class BlockType : int {
    Grass = 0,
    Dirt = 1,
    Wood = 2,
    Stone = 3,
    Metal = 4,
    Gold = 5,
    Relics = 6,
    NumCraftingTypes = 7,
    EndCraftingTypes = 17,
    Diamond = 18,
    Water = 19,
    Boss = 20,
    BigBoss = 21,
    TNT = 22,
    Invalid = 23,
    NumTypes = 24,
};

template <>
struct EnumNames<BlockType> {
    static constexpr EnumMember<BlockType> kMembers[] = {
        {BlockType::Grass, "Grass"},
        {BlockType::Dirt, "Dirt"},
        {BlockType::Wood, "Wood"},
        {BlockType::Stone, "Stone"},
        {BlockType::Metal, "Metal"},
        {BlockType::Gold, "Gold"},
        {BlockType::Relics, "Relics"},
        {BlockType::NumCraftingTypes, "NumCraftingTypes"},
        {BlockType::EndCraftingTypes, "EndCraftingTypes"},
        {BlockType::Diamond, "Diamond"},
        {BlockType::Water, "Water"},
        {BlockType::Boss, "Boss"},
        {BlockType::BigBoss, "BigBoss"},
        {BlockType::TNT, "TNT"},
        {BlockType::Invalid, "Invalid"},
        {BlockType::NumTypes, "NumTypes"},
    };
};

}  // namespace delve
