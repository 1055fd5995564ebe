/*
 * Turns a table of sounds into a tree of objects: each sound event gets an object with a listener
 * for its name and a player for its clips, placed under the group object of its bus. Build runs
 * the whole sequence: clips into the library, a controller if none is found, a mixer with its
 * groups, matching group objects, then music, table sounds, block sounds, the ambience trigger,
 * the music duck and the registry that points at the groups. The tree stays inactive until the
 * last step. The latest mixer is kept in a static slot that Mixer hands out.
 */
#include "scenes/audio/SoundBank.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioCurve.h"
#include "platform/engine/Engine.h"
#include "scenes/audio/ClipTable.h"
#include "scenes/audio/SoundNames.h"
#include "sound/AudioBindingManager.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEventListener.h"
#include "sound/events/AudioEventTrigger.h"
#include "sound/players/AudioComponent.h"
#include "sound/players/AudioGroupComponent.h"
#include "sound/players/AudioMixParameter.h"
#include "sound/players/AudioRandomSimpleComponent.h"

namespace delve::scenes {
namespace {

using engine::GameObject;
using Steal = STEALINGBEHAVIOUR;
namespace names = sounds;

// Picks the group object a sound hangs under, through busObject in Build.
enum class Bus { Music, SFX, UI, Ambient, Environment, Characters };

// Rows are filled by position, so a field added anywhere but at the end shifts the values of the
// longer rows. Fields a row leaves out keep the defaults: kToggleOn stops after its 2 voices and
// so steals the oldest, plays at full volume, does not loop and has no fades or pitch change.
struct Sound {
    std::string_view event;
    Bus bus;
    // Left empty for music and block sounds, whose clip names go to AddMusic and AddSound as
    // separate arguments. Block names are built at run time, and views of such temporary strings
    // must not be stored here.
    std::vector<std::string_view> clips;
    int voices = 1;
    Steal steal = Steal::StealOldest;
    float volume = 1.0f;
    bool loop = false;
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    float pitchJitter = 0.0f;  // plays at 1 +- this, at random
};

// Every sound but the music (which also stops the other tracks, see below).
const std::vector<Sound>& Sounds() {
    static const std::vector<Sound> sounds = {
        // interface
        {names::kTypeSound, Bus::UI, {"ui_type"}, 4, Steal::StealOldest, 0.5f, false, 0, 0, 0.04f},
        {names::kToggleOn, Bus::UI, {"ui_toggle_on"}, 2},
        {names::kToggleOff, Bus::UI, {"ui_toggle_off"}, 2},
        {names::kButtonClick, Bus::UI, {"ui_click"}, 3},
        {names::kPopupOpen, Bus::UI, {"ui_popup_open"}, 2},
        {names::kPopupClose, Bus::UI, {"ui_popup_close"}, 2},
        {names::kUpgradeBought, Bus::UI, {"ui_upgrade"}, 4, Steal::StealOldest, 0.8f},
        {names::kCraftingItemDone, Bus::UI, {"ui_crafting_done"}, 2},
        {names::kTournamentRankUpOne, Bus::UI, {"ui_rank_up_one"}, 1},
        {names::kTournamentRankUpMultiple, Bus::UI, {"ui_rank_up_multiple"}, 1},
        {names::kOpenCardFast, Bus::UI, {"ui_card_open_fast"}, 4},
        // world
        {names::kChunkMove, Bus::SFX, {"world_chunk_move"}, 2},
        {names::kBossblockHit,
         Bus::SFX,
         {"boss_block_hit"},
         3,
         Steal::StealOldest,
         1,
         false,
         0,
         0,
         0.05f},
        {names::kBossSequenceFailed, Bus::SFX, {"boss_sequence_failed"}, 1},
        {names::kBossDestroy, Bus::SFX, {"boss_destroy"}, 2},
        {names::kJellyTrapHit,
         Bus::SFX,
         {"jelly_hit"},
         3,
         Steal::StealOldest,
         1,
         false,
         0,
         0,
         0.05f},
        {names::kJellyTrapDestroy, Bus::SFX, {"jelly_destroy"}, 2},
        {names::kEditorBlockPlace, Bus::SFX, {"editor_block_place"}, 3},
        {names::kEditorBlockRemove, Bus::SFX, {"editor_block_remove"}, 3},
        {names::kToolkitPlant, Bus::SFX, {"toolkit_plant"}, 3},
        {names::kToolkitTree, Bus::SFX, {"toolkit_tree"}, 3},
        {names::kTntExplosion, Bus::Environment, {"tnt_explosion"}, 3},
        {names::kTournamentCheer,
         Bus::Environment,
         {"crowd_cheer_loop"},
         1,
         Steal::JustFail,
         0.8f,
         true,
         0.5f,
         1.0f},
        {names::kAmbienceCave,
         Bus::Ambient,
         {"amb_cave_loop"},
         1,
         Steal::JustFail,
         0.6f,
         true,
         2.0f,
         2.0f},
        // characters (played with the character as parent object)
        {names::kCreatureEnter, Bus::Characters, {"creature_enter"}, 6},
        {names::kCreatureAttack,
         Bus::Characters,
         {"creature_attack_1", "creature_attack_2"},
         6,
         Steal::StealOldest,
         1,
         false,
         0,
         0,
         0.06f},
        {names::kCreatureCheer,
         Bus::Characters,
         {"creature_cheer_loop"},
         6,
         Steal::StealOldest,
         0.7f,
         true,
         0,
         0.3f},
        {names::kCreatureCaptured,
         Bus::Characters,
         {"creature_captured_loop"},
         4,
         Steal::StealOldest,
         0.8f,
         true,
         0,
         0.3f},
        {names::kHeroEnter, Bus::Characters, {"hero_enter"}, 1},
        {names::kHeroStartAttack, Bus::Characters, {"hero_start_attack"}, 2},
        {names::kHeroAttack,
         Bus::Characters,
         {"hero_attack_1", "hero_attack_2", "hero_attack_3"},
         3,
         Steal::StealOldest,
         1,
         false,
         0,
         0,
         0.05f},
        {names::kHeroCheer,
         Bus::Characters,
         {"hero_cheer_loop"},
         1,
         Steal::StealOldest,
         0.7f,
         true,
         0,
         0.3f},
    };
    return sounds;
}

// The clips of the block sounds: "block_<material>_hit_<n>" and "block_<material>_destroy".
std::vector<std::string> BlockHitClips(std::string_view material) {
    std::string lower(material);
    // Only A to Z are changed, whatever the locale: 'T' is 84 - 65 + 97 = 116, 't', so "TNT"
    // becomes "tnt" as the clip names have it.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::vector<std::string> clips;
    // Tries the numbers 1 to 3 and keeps the names the library knows, so the clips must be
    // registered by now. Stone yields three names, Grass two and TNT one; a gap in the numbers is
    // skipped, not taken as the end.
    for (int n = 1; n <= 3; ++n) {
        std::string name = "block_" + lower + "_hit_" + std::to_string(n);
        if (audio::AudioClips::Find(name)) clips.push_back(std::move(name));
    }
    return clips;
}

std::string BlockDestroyClip(std::string_view material) {
    std::string lower(material);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return "block_" + lower + "_destroy";
}

GameObject& Child(GameObject& parent, std::string_view name) {
    return parent.AddChild(std::string(name));
}

AudioGroupComponent& AddGroup(GameObject& object,
                              const std::shared_ptr<audio::AudioMixerGroup>& output,
                              const std::shared_ptr<AudioObjectPositioning>& positioning) {
    auto& group = object.AddComponent<AudioGroupComponent>();
    group.m_overrideParentOutput = true;
    group.m_output = output;
    group.m_overrideParentPositioning = true;
    group.m_positioning = positioning;
    return group;
}

// Copies the playing settings of a row onto a player; event, bus and clips are not read, which
// lets AddMusic pass a row with no clips. A fade or jitter of 0 leaves the player's own values for
// it untouched.
void Configure(AudioPlayerComponent& player, const Sound& sound) {
    player.m_maxInstances = sound.voices;
    player.m_stealingBehaviour = sound.steal;
    player.m_volume = sound.volume;
    player.m_settings.loop = sound.loop;
    if (sound.fadeIn > 0.0f) {
        player.m_fadeInTime = sound.fadeIn;
        // The curve runs over seconds, from volume 0 at time 0 to volume 1 at time fadeIn: with
        // the ambience's 2.0 it stands at 0.5 after one second.
        player.m_fadeInCurve = audio::AudioCurve::Linear(0.0f, 0.0f, sound.fadeIn, 1.0f);
    }
    if (sound.fadeOut > 0.0f) {
        player.m_fadeOutTime = sound.fadeOut;
        player.m_fadeOutCurve = audio::AudioCurve::Linear(0.0f, 1.0f, sound.fadeOut, 0.0f);
    }
    if (sound.pitchJitter > 0.0f) {
        player.m_randomisePitch = true;
        // A jitter of 0.06 gives a pitch range of 0.94 to 1.06.
        player.m_minPitch = 1.0f - sound.pitchJitter;
        player.m_maxPitch = 1.0f + sound.pitchJitter;
    }
}

// One object per event: its listener and a player of one clip, or of a clip picked at random.
AudioPlayerComponent& AddSound(GameObject& bus, const Sound& sound,
                               const std::vector<std::string>& clips) {
    GameObject& object = Child(bus, sound.event);
    object.AddComponent<AudioEventListener>(std::string(sound.event));
    // Exactly one clip gets the plain player, which Build relies on for the upgrade sound; an
    // empty list falls through to the random player and leaves it with no clips.
    if (clips.size() == 1) {
        auto& player = object.AddComponent<AudioComponent>();
        player.m_audioClip = audio::AudioClips::Find(clips.front());
        Configure(player, sound);
        return player;
    }
    auto& player = object.AddComponent<AudioRandomSimpleComponent>();
    for (const auto& clip : clips) {
        if (auto found = audio::AudioClips::Find(clip)) player.m_audioClip.push_back(found);
    }
    Configure(player, sound);
    return player;
}

// A music track plays on its own event and fades out on every other music event, so one track
// at a time is heard. Its own event first fades out what it is playing: a repeated event restarts
// the track rather than doubling it.
void AddMusic(GameObject& bus, std::string_view event, std::string_view clip,
              const std::vector<std::string_view>& allEvents) {
    GameObject& object = Child(bus, event);
    // allEvents includes the track's own event, so with 6 music events each track gets 6 Stop
    // listeners and then one to play. The Stop listeners are added first: on a repeated event the
    // old playing has to be stopped before the new one starts, or the new one would be stopped
    // with it.
    for (std::string_view other : allEvents) {
        auto& stop = object.AddComponent<AudioEventListener>(std::string(other));
        stop.m_overrideAudioEventAction = true;
        stop.m_newAudioEventAction = AUDIOEVENTACTION::Stop;
    }
    object.AddComponent<AudioEventListener>(std::string(event));
    auto& player = object.AddComponent<AudioComponent>();
    player.m_audioClip = audio::AudioClips::Find(clip);
    // Two voices leave room for a restart: the old one fades out over 1.5 seconds while the new
    // one fades in.
    Configure(player, Sound{event, Bus::Music, {}, 2, Steal::StealOldest, 0.7f, true, 1.5f, 1.5f});
}

std::shared_ptr<audio::AudioMixer>& LastMixer() {
    static std::shared_ptr<audio::AudioMixer> mixer;
    return mixer;
}

// The controller lives on a top-level object of its own, kept across scene switches, so that a
// later build (the next load of a scene) finds it and makes no second one. Inside a scene builder
// the new objects are not active yet, so inactive controllers count too.
void EnsureController() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    // With no current engine there is nowhere to look, so no controller is made and the build
    // carries on.
    if (engine == nullptr || engine->FindObjectOfType<AudioController>(true) != nullptr) return;
    GameObject& object = GameObject::Create(SoundBank::kControllerObjectName);
    object.AddComponent<AudioController>();
    engine::Object::DontDestroyOnLoad(object);
}

}  // namespace

// Empty before the first Build. The reference is to the slot itself, so it shows the new mixer
// after the next Build; a caller that needs to stay with one mixer must copy the pointer.
const std::shared_ptr<audio::AudioMixer>& SoundBank::Mixer() {
    return LastMixer();
}

// Each call makes a new tree and a new mixer without looking for an earlier "Audio" object; of the
// objects, the controller alone is reused. Clips are registered first because the players look
// them up while the tree is being built.
GameObject& SoundBank::Build() {
    ClipTable::RegisterClips();
    EnsureController();

    // The mixer: the buses the groups send to, and the music duck.
    auto mixer = std::make_shared<audio::AudioMixer>("Game");
    const auto master = mixer->master();
    const auto musicBus = mixer->CreateGroup("Music", master);
    const auto sfxBus = mixer->CreateGroup("SFX", master);
    // This group and the three below hang under SFX, not master, so the SFX volume acts on them
    // too; the group objects further down repeat the same nesting.
    const auto uiBus = mixer->CreateGroup("UI", sfxBus);
    const auto ambientBus = mixer->CreateGroup("Ambient", sfxBus);
    const auto environmentBus = mixer->CreateGroup("Environment", sfxBus);
    const auto charactersBus = mixer->CreateGroup("Characters", sfxBus);
    // The duck finds this volume by the exposed name, so both places must use the same constant.
    // Only the music bus is exposed, so effects keep their level.
    mixer->ExposeGroupVolume(std::string(sounds::kMusicDuckParameter), musicBus);
    LastMixer() = mixer;

    // Built inactive and woken at the end, so every component wakes with its settings in place.
    GameObject& audio = GameObject::Create(AudioBindingManager::kObjectName);
    audio.SetActive(false);

    // Every voice plays flat (2D): one shared positioning record for the whole tree.
    auto positioning = std::make_shared<AudioObjectPositioning>();
    positioning->spatialBlend = 0.0f;

    GameObject& masterObject = Child(audio, "Master");
    AudioGroupComponent& masterGroup = AddGroup(masterObject, master, positioning);
    GameObject& musicObject = Child(masterObject, "Music");
    AudioGroupComponent& musicGroup = AddGroup(musicObject, musicBus, positioning);
    GameObject& sfxObject = Child(masterObject, "SFX");
    AudioGroupComponent& sfxGroup = AddGroup(sfxObject, sfxBus, positioning);
    GameObject& uiObject = Child(sfxObject, "UI");
    AudioGroupComponent& uiGroup = AddGroup(uiObject, uiBus, positioning);
    GameObject& ambientObject = Child(sfxObject, "Ambient");
    AudioGroupComponent& ambientGroup = AddGroup(ambientObject, ambientBus, positioning);
    GameObject& environmentObject = Child(sfxObject, "Environment");
    AudioGroupComponent& environmentGroup =
        AddGroup(environmentObject, environmentBus, positioning);
    GameObject& charactersObject = Child(sfxObject, "Characters");
    AudioGroupComponent& charactersGroup = AddGroup(charactersObject, charactersBus, positioning);

    // The return type is written out because plain deduction would drop the reference and try to
    // return a GameObject by value.
    auto busObject = [&](Bus bus) -> GameObject& {
        switch (bus) {
            case Bus::Music:
                return musicObject;
            case Bus::UI:
                return uiObject;
            case Bus::Ambient:
                return ambientObject;
            case Bus::Environment:
                return environmentObject;
            case Bus::Characters:
                return charactersObject;
            case Bus::SFX:
                break;
        }
        return sfxObject;
    };

    // Music.
    std::vector<std::string_view> musicEvents = {sounds::kMusicBasecamp};
    for (std::string_view e : sounds::kBiomeMusic) musicEvents.push_back(e);
    AddMusic(musicObject, sounds::kMusicBasecamp, "music_basecamp", musicEvents);
    for (std::size_t i = 0; i < sounds::kBiomeMusic.size(); ++i) {
        // Event and clip are paired by index: entry 2 plays "music_biome_2", so each added biome
        // event needs a clip with its number. The temporary name lasts until the call returns, and
        // AddMusic looks it up within the call.
        AddMusic(musicObject, sounds::kBiomeMusic[i], "music_biome_" + std::to_string(i),
                 musicEvents);
    }

    // Effects, interface, ambience and characters.
    AudioComponent* upgradeBought = nullptr;
    for (const Sound& sound : Sounds()) {
        std::vector<std::string> clips(sound.clips.begin(), sound.clips.end());
        AudioPlayerComponent& player = AddSound(busObject(sound.bus), sound, clips);
        if (sound.event == sounds::kUpgradeBought) {
            // The cast succeeds while this row has exactly one clip; with two, AddSound makes a
            // random player and the registry would get a null pointer.
            upgradeBought = dynamic_cast<AudioComponent*>(&player);
        }
    }
    // One index reads three lists, so they must have the same length and order: 8 is "TNT",
    // "Block_TNT_Hit" and "Block_TNT_Destroy". Materials with one hit clip, such as Relics, get
    // the plain player and the others the random one.
    for (std::size_t i = 0; i < sounds::kBlockMaterials.size(); ++i) {
        const std::string_view material = sounds::kBlockMaterials[i];
        AddSound(sfxObject,
                 Sound{sounds::kBlockHit[i],
                       Bus::SFX,
                       {},
                       6,
                       Steal::StealOldest,
                       0.9f,
                       false,
                       0,
                       0,
                       0.06f},
                 BlockHitClips(material));
        AddSound(sfxObject, Sound{sounds::kBlockDestroy[i], Bus::SFX, {}, 4},
                 {BlockDestroyClip(material)});
    }

    // The ambience starts with the tree.
    GameObject& ambienceStart = Child(audio, "AmbienceStart");
    auto& trigger = ambienceStart.AddComponent<AudioEventTrigger>();
    trigger.m_audioEventName = std::string(sounds::kAmbienceCave);
    trigger.m_audioEventTrigger = AUDIOEVENTTRIGGER::OnFirstFrame;
    trigger.m_ignoreObject = true;

    // The music duck: a value of 0..1 turned into 0..-12 dB on the music bus, 2 units a second.
    GameObject& duckObject = Child(audio, sounds::kMusicDuck);
    auto& duck = duckObject.AddComponent<AudioMixParameter>();
    duck.audioMixer = mixer;
    duck.m_audioEventName = std::string(sounds::kMusicDuck);
    duck.m_defaultValue = 0.0f;
    duck.m_interpolationMode = AudioMixParameter::AUDIOPARAMMODE::Slew;
    // A full duck from 0 to 1 takes half a second at this rate, and so does the way back.
    duck.m_interpolationRate = 2.0f;
    // The curve turns the value into decibels: 0 gives 0, 0.5 gives -6 and 1 gives -12. The
    // default of 0 therefore leaves the music alone until an event arrives.
    duck.audioMixCurves.push_back({audio::AudioCurve::Linear(0.0f, 0.0f, 1.0f, -12.0f),
                                   std::string(sounds::kMusicDuckParameter)});

    // The registry.
    auto& registry = audio.AddComponent<AudioBindingManager>();
    // These are addresses of components inside this same tree, so they must not be used after the
    // tree is gone.
    registry.MasterVolume = &masterGroup;
    registry.MusicVolume = &musicGroup;
    registry.SFXVolume = &sfxGroup;
    registry.UIVolume = &uiGroup;
    registry.AmbientVolume = &ambientGroup;
    registry.EnvironmentVolume = &environmentGroup;
    registry.CharacterSoundsVolume = &charactersGroup;
    registry.UpgradeBoughtSound = upgradeBought;

    audio.SetActive(true);
    return audio;
}

}  // namespace delve::scenes
