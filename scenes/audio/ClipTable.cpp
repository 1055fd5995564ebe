/*
 * Holds a fixed list of clip names with their lengths and hands it out in two ways: as a read-only
 * view of the whole list, and by registering each row with the engine's clip library. Players are
 * later given their clips by looking the name up in that library, so registration has to come
 * before any lookup; SoundBank::Build does it as its first step. The list is constant data, and no
 * state is kept here between calls.
 */
#include "scenes/audio/ClipTable.h"

#include <array>
#include <string>

#include "platform/audio/AudioClips.h"

namespace delve::scenes {
namespace {

// Element type and count are deduced from the rows, so a new row needs no size change, but each
// must spell out ClipEntry for the deduction to work. Names are matched as exact text: SoundBank
// builds block names in lower case with hits numbered from 1 to 3, so "block_stone_hit_3" is found
// while a "block_stone_hit_4" would be left unused.
constexpr std::array kClips = {
    // music (loops)
    ClipEntry{"music_basecamp", 94.5f},
    ClipEntry{"music_biome_0", 128.0f},
    ClipEntry{"music_biome_1", 131.2f},
    ClipEntry{"music_biome_2", 119.8f},
    ClipEntry{"music_biome_3", 140.0f},
    ClipEntry{"music_biome_4", 125.6f},
    ClipEntry{"amb_cave_loop", 60.0f},
    ClipEntry{"crowd_cheer_loop", 12.0f},
    // interface
    ClipEntry{"ui_type", 0.05f},
    ClipEntry{"ui_toggle_on", 0.12f},
    ClipEntry{"ui_toggle_off", 0.12f},
    ClipEntry{"ui_click", 0.08f},
    ClipEntry{"ui_popup_open", 0.3f},
    ClipEntry{"ui_popup_close", 0.25f},
    ClipEntry{"ui_upgrade", 0.35f},
    ClipEntry{"ui_crafting_done", 1.2f},
    ClipEntry{"ui_rank_up_one", 0.9f},
    ClipEntry{"ui_rank_up_multiple", 1.6f},
    ClipEntry{"ui_card_open_fast", 0.45f},
    // world
    ClipEntry{"world_chunk_move", 1.1f},
    ClipEntry{"block_grass_hit_1", 0.18f},
    ClipEntry{"block_grass_hit_2", 0.2f},
    ClipEntry{"block_grass_destroy", 0.5f},
    ClipEntry{"block_dirt_hit_1", 0.18f},
    ClipEntry{"block_dirt_hit_2", 0.19f},
    ClipEntry{"block_dirt_destroy", 0.5f},
    ClipEntry{"block_wood_hit_1", 0.22f},
    ClipEntry{"block_wood_hit_2", 0.21f},
    ClipEntry{"block_wood_destroy", 0.6f},
    ClipEntry{"block_stone_hit_1", 0.2f},
    ClipEntry{"block_stone_hit_2", 0.22f},
    ClipEntry{"block_stone_hit_3", 0.19f},
    ClipEntry{"block_stone_destroy", 0.7f},
    ClipEntry{"block_metal_hit_1", 0.25f},
    ClipEntry{"block_metal_hit_2", 0.26f},
    ClipEntry{"block_metal_destroy", 0.8f},
    ClipEntry{"block_gold_hit_1", 0.24f},
    ClipEntry{"block_gold_hit_2", 0.23f},
    ClipEntry{"block_gold_destroy", 0.9f},
    ClipEntry{"block_relics_hit_1", 0.24f},
    ClipEntry{"block_relics_destroy", 0.9f},
    ClipEntry{"block_diamond_hit_1", 0.26f},
    ClipEntry{"block_diamond_destroy", 1.0f},
    ClipEntry{"block_tnt_hit_1", 0.2f},
    ClipEntry{"block_tnt_destroy", 0.4f},
    ClipEntry{"tnt_explosion", 1.4f},
    ClipEntry{"boss_block_hit", 0.3f},
    ClipEntry{"boss_destroy", 1.5f},
    ClipEntry{"boss_sequence_failed", 1.8f},
    ClipEntry{"jelly_hit", 0.3f},
    ClipEntry{"jelly_destroy", 0.7f},
    ClipEntry{"toolkit_plant", 0.4f},
    ClipEntry{"toolkit_tree", 0.6f},
    ClipEntry{"editor_block_place", 0.15f},
    ClipEntry{"editor_block_remove", 0.2f},
    // characters
    ClipEntry{"creature_enter", 0.8f},
    ClipEntry{"creature_attack_1", 0.35f},
    ClipEntry{"creature_attack_2", 0.33f},
    ClipEntry{"creature_cheer_loop", 2.4f},
    ClipEntry{"creature_captured_loop", 3.0f},
    ClipEntry{"hero_enter", 0.9f},
    ClipEntry{"hero_start_attack", 0.2f},
    ClipEntry{"hero_attack_1", 0.3f},
    ClipEntry{"hero_attack_2", 0.28f},
    ClipEntry{"hero_attack_3", 0.31f},
    ClipEntry{"hero_cheer_loop", 2.0f},
};

}  // namespace

// The span points into the constant array, which lives as long as the program, so callers may keep
// it without copying.
std::span<const ClipEntry> ClipTable::Entries() {
    return kClips;
}

void ClipTable::RegisterClips() {
    for (const ClipEntry& entry : kClips) {
        audio::AudioClips::Register(std::string(entry.name), entry.length);
    }
}

}  // namespace delve::scenes
