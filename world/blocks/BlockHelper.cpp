/*
 * Maps a block kind to one of four hardness factors in the game settings; the switch names six
 * kinds, and any other value, Invalid included, gets the softest, so a factor always comes back.
 */
#include "world/blocks/BlockHelper.h"

#include "core/settings/GameSettings.h"

namespace delve {

float BlockHelper::GetBlockHpMultiplier(BlockType type) {
    const GameSettings& settings = GameSettings::Instance();
    switch (type) {
        case BlockType::Dirt:
            return settings.BlockHpSoft;
        case BlockType::Wood:
        case BlockType::Stone:
            return settings.BlockHpMedium;
        case BlockType::Metal:
        case BlockType::Diamond:
        case BlockType::TNT:
            return settings.BlockHpHardest;
        default:
            return settings.BlockHpSoftest;  // grass, gold and every other kind
    }
}

}  // namespace delve
