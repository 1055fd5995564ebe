#pragma once
// A random player: an inner node of the sound tree (see AudioNodeComponent) whose Play plays one
// of its registered children (single-clip players and random players) picked at random, once or,
// when it loops, again and again with a random pause between plays until it is stopped or paused.
// m_numberOfLoops is consulted only when Play starts: once that many child plays have been made,
// a Play plays one child instead of starting a loop. A Play while a loop runs starts another.

#include <vector>

#include "platform/engine/routines/RoutineHandle.h"
#include "sound/players/AudioNodeComponent.h"
#include "sound/players/IPlayableAudioComponent.h"

namespace delve {

class AudioRandomComponent : public AudioNodeComponent, public IPlayableAudioComponent {
public:
    AudioRandomComponent() = default;

    void Play(engine::GameObject* parent) override;
    void Pause(engine::GameObject* parent) override;
    void PauseAll() override;
    void Stop(engine::GameObject* parent) override;
    void StopAll() override;

    // Accepts an AudioComponent or, failing that, an AudioRandomComponent of the child object.
    bool RegisterComponent(engine::GameObject& child) override;

    // Editor settings.
    bool m_loop = false;
    int m_numberOfLoops = -1;  // -1: no limit
    float m_minDelayRandomisation = 0.0f;
    float m_maxDelayRandomisation = 0.0f;

    // Child plays made so far.
    int m_timesPlayed = 0;
    engine::Ref<AudioRandomComponent> m_parentRandomComponent;
    // The loops run while it is set.
    bool m_looping = false;

    [[nodiscard]] std::size_t RunningLoops() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RegisterWithParents();
    void PlayOneChild(engine::GameObject* parent);
    void EndLoops();
    engine::Routine Loop(engine::Ref<engine::GameObject> parent);

    std::vector<engine::RoutineHandle> m_loops;
};

}  // namespace delve
