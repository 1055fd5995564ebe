#pragma once
// The sound event names the game's scenes answer. The first group is queued by game code under
// these exact names; the others are what scene and template data (block templates, creature and
// hero templates, biome lists, toggles, editor controls, world props) put in their sound fields.

#include <array>
#include <string_view>

namespace delve::scenes::sounds {

// --- queued by game code --------------------------------------------------------------------
inline constexpr std::string_view kTypeSound = "TypeSound";
inline constexpr std::string_view kChunkMove = "ChunkMove";
inline constexpr std::string_view kBossblockHit = "BossblockHit";
inline constexpr std::string_view kCraftingItemDone = "CraftingItemDone";
inline constexpr std::string_view kTournamentRankUpOne = "TournamentRankUpOne";
inline constexpr std::string_view kTournamentRankUpMultiple = "TournamentRankUpMultiple";
inline constexpr std::string_view kOpenCardFast = "OpenCardFast";
inline constexpr std::string_view kBossSequenceFailed = "BossSequenceFailed";
inline constexpr std::string_view kTournamentCheer = "TournamentCheer";  // Play and Stop
// The sound of an upgrade button (its ToolkitClip); holding the button raises its pitch.
inline constexpr std::string_view kUpgradeBought = "UpgradeBought";

// --- music (BiomeListManager.BasecampAudio, BiomeVariations.BiomeAudio) -----------------------
inline constexpr std::string_view kMusicBasecamp = "Music_Basecamp";
inline constexpr std::array<std::string_view, 5> kBiomeMusic = {
    "Music_Biome_0", "Music_Biome_1", "Music_Biome_2", "Music_Biome_3", "Music_Biome_4"};
// The music of a biome index; indexes past the list reuse it from the start.
[[nodiscard]] constexpr std::string_view BiomeMusic(int biomeIndex) {
    const int n = static_cast<int>(kBiomeMusic.size());
    const int i = ((biomeIndex % n) + n) % n;
    return kBiomeMusic[static_cast<std::size_t>(i)];
}

// --- blocks (BlockController.HitAudioClip / DestroyAudioClip), by material --------------------
inline constexpr std::array<std::string_view, 9> kBlockMaterials = {
    "Grass", "Dirt", "Wood", "Stone", "Metal", "Gold", "Relics", "Diamond", "TNT"};
inline constexpr std::array<std::string_view, 9> kBlockHit = {
    "Block_Grass_Hit",  "Block_Dirt_Hit",    "Block_Wood_Hit",
    "Block_Stone_Hit",  "Block_Metal_Hit",   "Block_Gold_Hit",
    "Block_Relics_Hit", "Block_Diamond_Hit", "Block_TNT_Hit"};
inline constexpr std::array<std::string_view, 9> kBlockDestroy = {
    "Block_Grass_Destroy",  "Block_Dirt_Destroy",    "Block_Wood_Destroy",
    "Block_Stone_Destroy",  "Block_Metal_Destroy",   "Block_Gold_Destroy",
    "Block_Relics_Destroy", "Block_Diamond_Destroy", "Block_TNT_Destroy"};

// --- bosses and traps (BossBlockController, JellyTrapController) -----------------------------
inline constexpr std::string_view kBossDestroy = "Boss_Destroy";
inline constexpr std::string_view kJellyTrapHit = "JellyTrap_Hit";
inline constexpr std::string_view kJellyTrapDestroy = "JellyTrap_Destroy";

// --- characters (CreatureController, MainHeroController); played with the character as parent -
inline constexpr std::string_view kCreatureEnter = "Creature_Enter";
inline constexpr std::string_view kCreatureAttack = "Creature_Attack";
inline constexpr std::string_view kCreatureCheer = "Creature_Cheer";        // Play and Stop
inline constexpr std::string_view kCreatureCaptured = "Creature_Captured";  // Play and Stop
inline constexpr std::string_view kHeroEnter = "Hero_Enter";
inline constexpr std::string_view kHeroStartAttack = "Hero_StartAttack";
inline constexpr std::string_view kHeroAttack = "Hero_Attack";
inline constexpr std::string_view kHeroCheer = "Hero_Cheer";  // Play and Stop

// --- level editor (LevelEditorControls.BlockAudioClip / DestroyAudioClip) ---------------------
inline constexpr std::string_view kEditorBlockPlace = "Editor_BlockPlace";
inline constexpr std::string_view kEditorBlockRemove = "Editor_BlockRemove";

// --- interface ---------------------------------------------------------------------------------
inline constexpr std::string_view kToggleOn = "UI_ToggleOn";  // UIToggleAudio.BottomToggleOnEvent
inline constexpr std::string_view kToggleOff =
    "UI_ToggleOff";  // UIToggleAudio.BottomToggleOffEvent
inline constexpr std::string_view kButtonClick = "UI_ButtonClick";
inline constexpr std::string_view kPopupOpen = "UI_PopupOpen";
inline constexpr std::string_view kPopupClose = "UI_PopupClose";

// --- world props (ToolkitClip), explosions and ambience ---------------------------------------
inline constexpr std::string_view kToolkitPlant = "Toolkit_Plant";
inline constexpr std::string_view kToolkitTree = "Toolkit_Tree";
inline constexpr std::string_view kTntExplosion = "TNT_Explosion";
// Started when the sound tree starts; loops.
inline constexpr std::string_view kAmbienceCave = "Ambience_Cave";

// --- mixer -------------------------------------------------------------------------------------
// A FloatParameter event: 0 leaves the music as it is, 1 ducks it by 12 dB (slewed).
inline constexpr std::string_view kMusicDuck = "MusicDuck";
// The mixer parameter it drives (the music bus volume, in decibels).
inline constexpr std::string_view kMusicDuckParameter = "MusicDuckDb";

}  // namespace delve::scenes::sounds
