#pragma once
// The main scene's registry: the component on the scene object "BindingManager" through which
// runners reach the scene (cameras, popup holders, overlays and transitions, world object
// templates, text pools, fly-to targets, containers, scene data and the sound groups). The scene
// layout fills the anchors; nothing writes them at run time except the eight sound references,
// which Construct copies from the sound registry. It is also a scene element on which routines of
// scene lifetime run.
//
// The main installer binds it (Construct) after the sound registry and before it creates any
// runner, and releases it after all runners. Runners of other scenes must not use it.

#include "core/registries/SlerpTargetEnum.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class Animator;
class Camera;
}  // namespace delve::engine

namespace delve::ui {
class Canvas;
class Toggle;
}  // namespace delve::ui

namespace delve {

class AudioComponent;
class AudioGroupComponent;
class BiomeListManager;
class CameraController;
class ChapterListManager;
class SimplePoolManager;
class SlerpTarget;
class UIBossSuccessManager;
class UICompanionEvolveManager;
class UICompanionInfoManager;
class UIGearInfoManager;
class UIIngameNotifications;
class UIMapMoveJelly;
class UIMoveMapCamera;
class UIPerkInfoManager;
class UIPopupManager;
class UIPrestigeBagContentManager;
class UISkillInfoManager;

class BindingManager : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "BindingManager";
    static constexpr int kAnchorCount = 106;

    BindingManager() = default;
    BindingManager(const BindingManager&) = default;

    // The bound registry, or nullptr (outside the main scene, before Construct, after Release).
    [[nodiscard]] static BindingManager* Instance();
    // Binds the BindingManager of the active scene object "BindingManager" (none when there is no
    // such object or it has no registry) and copies the sound references from the sound registry.
    // Without a bound sound registry the sound references stay empty and an error is logged.
    static void Construct();
    static void Release();
    // Shows the popup held at one anchor of the bound registry; nothing without a registry or a
    // holder there.
    static void ShowPopup(engine::Ref<UIPopupManager> BindingManager::*anchor);

    // The fly-to target of a value; empty for a value outside the enumeration.
    [[nodiscard]] engine::Ref<SlerpTarget> GetSlerpTarget(SlerpTargetEnum target) const;
    [[nodiscard]] engine::Ref<SlerpTarget> GetSlerpTarget(int target) const {
        return GetSlerpTarget(static_cast<SlerpTargetEnum>(target));
    }

    // Cameras, the canvas and the entry clouds.
    engine::Ref<CameraController> CameraCtrl;
    engine::Ref<engine::Animator> CameraAnimator;
    engine::Ref<engine::GameObject> PerspCamera;
    engine::Ref<engine::Behaviour> Blur;  // the blur effect of the main camera
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<ui::Canvas> UI;
    engine::Ref<engine::GameObject> EntryClouds;
    // Info panels and popup holders.
    engine::Ref<UIPopupManager> HeroInfoManager;
    engine::Ref<UICompanionInfoManager> CompanionInfoManager;
    engine::Ref<UISkillInfoManager> SkillInfoManager;
    engine::Ref<UIPerkInfoManager> PerkInfoManager;
    engine::Ref<UICompanionEvolveManager> CompanionEvolveManager;
    engine::Ref<UIBossSuccessManager> BossSuccessManager;
    engine::Ref<UIPopupManager> WelcomeBackParent;
    engine::Ref<UIPopupManager> WelcomeBackSuccessParent;
    engine::Ref<UIPopupManager> WelcomeBackDoneParent;
    engine::Ref<engine::GameObject> PrestigeBagOpeningParent;
    engine::Ref<UIPrestigeBagContentManager> PrestigeBagContent;
    engine::Ref<UIPopupManager> PrestigeLoadingParent;
    engine::Ref<UIGearInfoManager> GearInfoManager;
    // Chest opening.
    engine::Ref<engine::GameObject> ChestOpeningParent;
    engine::Ref<engine::GameObject> KeyChestAnimObj;
    engine::Ref<engine::GameObject> BronzeChestAnimObj;
    engine::Ref<engine::GameObject> SilverChestAnimObj;
    engine::Ref<engine::GameObject> GoldChestAnimObj;
    engine::Ref<UIPopupManager> KeyChestOpeningParent;
    engine::Ref<UIPopupManager> GiftRewardParent;
    engine::Ref<UIPopupManager> GoldenHammerEntryParent;
    engine::Ref<UIPopupManager> GoldenHammerSuccessParent;
    engine::Ref<UIIngameNotifications> IngameNotifications;
    engine::Ref<engine::GameObject> NotEnoughGemsOverlay;
    engine::Ref<UIPopupManager> HeroLevelParent;
    // Map and transitions.
    engine::Ref<engine::GameObject> MapPanel;
    engine::Ref<engine::GameObject> SceneTransition;
    engine::Ref<engine::GameObject> LocationTransition;
    engine::Ref<engine::GameObject> LocationIntroParent;
    engine::Ref<engine::GameObject> MapEntryTransition;
    engine::Ref<engine::GameObject> MapExitTransition;
    // Material hints (transforms).
    engine::Ref<engine::GameObject> NewMaterialFound;
    engine::Ref<engine::GameObject> NearbyMaterial;
    engine::Ref<engine::GameObject> ChunkProgressNotification;
    engine::Ref<engine::Animator> ChunkProgressBar;
    engine::Ref<UIPopupManager> FacebookConnectionSuccessParent;
    engine::Ref<UIPopupManager> FacebookInviteSuccessParent;
    engine::Ref<UIPopupManager> FacebookRelinkParent;
    engine::Ref<engine::GameObject> CloudSyncPopup;
    engine::Ref<engine::GameObject> SystemPopup;
    engine::Ref<UIPopupManager> DrillSuccessParent;
    engine::Ref<UIPopupManager> DrillEntryParent;
    engine::Ref<UIPopupManager> BerryTutorialParent;
    engine::Ref<UIPopupManager> KeyTutorialParent;
    engine::Ref<engine::GameObject> CustomLevelNode;
    engine::Ref<engine::GameObject> CustomLevelFinishedNode;
    engine::Ref<engine::GameObject> NewUpdatePopup;
    engine::Ref<UIPopupManager> GoatEntryParent;
    engine::Ref<UIPopupManager> GoatConfirmParent;
    engine::Ref<UIPopupManager> GoatSuccessParent;
    engine::Ref<UIPopupManager> GoatLoadingParent;
    engine::Ref<UIPopupManager> LanguageConfirmParent;
    engine::Ref<UIMoveMapCamera> MapCamera;
    engine::Ref<UIMapMoveJelly> MapJelly;
    engine::Ref<UIPopupManager> TournamentUnlockedParent;
    engine::Ref<UIPopupManager> LevelEditorUnlockedParent;
    engine::Ref<UIPopupManager> GoatUnlockedParent;
    engine::Ref<UIPopupManager> TournamentComingUpParent;
    engine::Ref<UIPopupManager> TournamentAvailableParent;
    engine::Ref<UIPopupManager> TournamentRewardsParent;
    engine::Ref<UIPopupManager> TournamentRewardsClaimingParent;
    engine::Ref<UIPopupManager> TournamentTrophyUnlockedParent;
    engine::Ref<ui::Toggle> ShopButton;
    // World object templates, the tornado and its damage node (a transform).
    engine::Prefab TntBlockTemplate;
    engine::Prefab TntExplosionTemplate;
    engine::Prefab TntCubeBlockTemplate;
    engine::Prefab DynamiteTemplate;
    engine::Ref<engine::GameObject> Tornado;
    engine::Ref<engine::GameObject> TornadoDamageNode;
    // Floating text pools.
    engine::Ref<SimplePoolManager> PlusTextsPool;
    engine::Ref<SimplePoolManager> CritTextsPool;
    engine::Ref<SimplePoolManager> UITextsPool;
    // Fly-to targets.
    engine::Ref<SlerpTarget> CoinsTarget;
    engine::Ref<SlerpTarget> KeysTargetFromSwipe;
    engine::Ref<SlerpTarget> UICoinsTarget;
    engine::Ref<SlerpTarget> UICardsTarget;
    engine::Ref<SlerpTarget> UIRelicsTarget;
    engine::Ref<SlerpTarget> UIGemsTarget;
    engine::Ref<SlerpTarget> UIKeysTarget;
    engine::Ref<SlerpTarget> UIBerryTarget;
    engine::Ref<SlerpTarget> UIChestsTarget;
    engine::Ref<SlerpTarget> GrassTarget;
    engine::Ref<SlerpTarget> DirtTarget;
    engine::Ref<SlerpTarget> WoodTarget;
    engine::Ref<SlerpTarget> StoneTarget;
    engine::Ref<SlerpTarget> MetalTarget;
    engine::Ref<SlerpTarget> GoldTarget;
    // Containers (transforms) and scene data.
    engine::Ref<engine::GameObject> BlockContainer;
    engine::Ref<engine::GameObject> BiomeContainer;
    engine::Ref<BiomeListManager> BiomeList;
    engine::Ref<ChapterListManager> ChapterList;
    // Sound references, copied from the sound registry when bound.
    engine::Ref<AudioGroupComponent> MasterVolume;
    engine::Ref<AudioGroupComponent> MusicVolume;
    engine::Ref<AudioGroupComponent> SFXVolume;
    engine::Ref<AudioGroupComponent> UIVolume;
    engine::Ref<AudioGroupComponent> AmbientVolume;
    engine::Ref<AudioGroupComponent> EnvironmentVolume;
    engine::Ref<AudioGroupComponent> CharacterSoundsVolume;
    engine::Ref<AudioComponent> UpgradeBoughtSound;

private:
    static engine::Ref<BindingManager>& Bound();
};

}  // namespace delve
