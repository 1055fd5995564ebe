/*
 * Keeps one static reference to the bound main-scene registry and resolves requests through it.
 * Construct looks the component up by object name and then fills its sound references, so the
 * sound registry has to be bound earlier. Instance, ShowPopup and Release work on that same
 * reference, while GetSlerpTarget reads only the anchors of the object it is called on.
 */
#include "core/registries/BindingManager.h"

#include "core/registries/UIPopupManager.h"

#include "platform/engine/Engine.h"
#include "platform/io/Log.h"
#include "sound/AudioBindingManager.h"
#include "sound/players/AudioComponent.h"
#include "sound/players/AudioGroupComponent.h"

namespace delve {

engine::Ref<BindingManager>& BindingManager::Bound() {
    static engine::Ref<BindingManager> bound;
    return bound;
}

BindingManager* BindingManager::Instance() {
    return Bound().Get();
}

void BindingManager::Construct() {
    // Dropped before the lookup, so a failed bind leaves Instance() returning null instead of the
    // registry of an earlier scene.
    Bound().Reset();
    engine::Engine* engine = engine::Engine::TryCurrent();
    engine::GameObject* object = engine != nullptr ? engine->FindObject(kObjectName) : nullptr;
    BindingManager* registry = object != nullptr ? object->GetComponent<BindingManager>() : nullptr;
    if (registry == nullptr) {
        io::Log::Warning(
            "The main scene has no active \"BindingManager\" object with its registry");
        return;
    }
    // Bound before the sound check: without a sound registry the scene anchors are still
    // reachable, and only the sound copies are skipped.
    Bound() = registry;
    AudioBindingManager* sound = AudioBindingManager::Instance();
    if (sound == nullptr) {
        io::Log::Error("The main registry is bound before the sound registry: no sound references");
        return;
    }
    registry->MasterVolume = sound->MasterVolume;
    registry->MusicVolume = sound->MusicVolume;
    registry->SFXVolume = sound->SFXVolume;
    registry->UIVolume = sound->UIVolume;
    registry->AmbientVolume = sound->AmbientVolume;
    registry->EnvironmentVolume = sound->EnvironmentVolume;
    registry->CharacterSoundsVolume = sound->CharacterSoundsVolume;
    registry->UpgradeBoughtSound = sound->UpgradeBoughtSound;
}

// The anchor is a pointer to member, so a caller names the field, as in
// ShowPopup(&BindingManager::GoatEntryParent), and needs no registry of its own.
void BindingManager::ShowPopup(engine::Ref<UIPopupManager> BindingManager::*anchor) {
    BindingManager* bindings = Instance();
    if (bindings == nullptr) return;
    if (UIPopupManager* popup = (bindings->*anchor).Get()) popup->ShowInfo();
}

void BindingManager::Release() {
    Bound().Reset();
}

engine::Ref<SlerpTarget> BindingManager::GetSlerpTarget(SlerpTargetEnum target) const {
    switch (target) {
        case SlerpTargetEnum::Coins:
            return CoinsTarget;
        case SlerpTargetEnum::UICoins:
            return UICoinsTarget;
        case SlerpTargetEnum::UICards:
            return UICardsTarget;
        case SlerpTargetEnum::UIRelics:
            return UIRelicsTarget;
        case SlerpTargetEnum::UIGems:
            return UIGemsTarget;
        case SlerpTargetEnum::UIKeys:
            return UIKeysTarget;
        case SlerpTargetEnum::UIBerries:
            return UIBerryTarget;
        case SlerpTargetEnum::UIChests:
            return UIChestsTarget;
        case SlerpTargetEnum::Grass:
            return GrassTarget;
        case SlerpTargetEnum::Dirt:
            return DirtTarget;
        case SlerpTargetEnum::Wood:
            return WoodTarget;
        case SlerpTargetEnum::Stone:
            return StoneTarget;
        case SlerpTargetEnum::Metal:
            return MetalTarget;
        case SlerpTargetEnum::Gold:
            return GoldTarget;
    }
    // Reached by numbers that match no enumerator, which the int overload can pass in through its
    // cast: 6 returns UIBerryTarget, but 14 matches no case and ends here with an empty reference.
    return {};
}

}  // namespace delve
