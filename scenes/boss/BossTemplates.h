#pragma once
// The templates of the boss road: the boss block "Blocks/BigBossCube_4x4" and the villain's
// block "Blocks/ZeVerez" (the villain's figure and his mini game inside), the captives a boss
// shows ("Trapped/TrappedCoins", "Trapped/TrappedCompanion"), the freed companions of the reward
// screen ("CreaturesInsideJelly/Creature" and a hero index, one per "heros" row), their hit and
// break effects, and the stick of dynamite "Events/Dynamite".
//
// The villain's skeleton (clip names, lengths and events) is the text asset "BossClips/ZeVerez",
// shipped as content/boss/ZeVerez.json.

#include "platform/engine/scene/Prefab.h"

namespace delve::engine {
class Resources;
}

namespace delve::scenes {

inline constexpr const char* kVillainClipsPath = "BossClips/ZeVerez";
inline constexpr const char* kDynamitePath = "Events/Dynamite";
inline constexpr const char* kBossDestroySound = "Boss_Destroy";
// Seconds a dropped stick burns before it goes off.
inline constexpr int kDynamiteFuseSeconds = 2;
// The edge of the blast volume around a stick.
inline constexpr float kDynamiteBlastRadius = 2.5f;

// Registers every template above; `heroCount` freed-companion figures.
void RegisterBossTemplates(engine::Resources& resources, int heroCount);

}  // namespace delve::scenes
