#pragma once
// The main scene's cached info popups (a companion, a skill, a gear, a perk) and the evolution
// popup of a companion: their hosts on the registry's anchors and their templates.

namespace delve {
class BindingManager;
}

namespace delve::engine {
class GameObject;
}

namespace delve::scenes {

inline constexpr const char* kCompanionInfoTemplate = "UI/Popups/CompanionInfo";
inline constexpr const char* kSkillInfoTemplate = "UI/Popups/SkillInfo";
inline constexpr const char* kGearInfoTemplate = "UI/Popups/GearInfo";
inline constexpr const char* kPerkInfoTemplate = "UI/Popups/PerkInfo";
inline constexpr const char* kCompanionEvolveTemplate = "UI/Popups/CompanionEvolve";

// Registers the templates and puts the hosts under `screens`, filling the registry's anchors.
void BuildInfoPopups(BindingManager& registry, engine::GameObject& screens);

}  // namespace delve::scenes
