#pragma once
// What a step of the scripted player acts with in a test: its view of the screen, its finger,
// its own draws and counts, and the frames played, as the player holds them in a run.

#include <cstdint>

#include "app/player/Finger.h"
#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStats.h"
#include "app/player/PlayStep.h"
#include "platform/engine/Engine.h"
#include "platform/engine/random/RandomXoshiro.h"

namespace delve::app::player::testing {

struct PlayerKit {
    explicit PlayerKit(engine::Engine& engine) : engine(engine), screen(engine), finger(engine) {}

    // One try of the step, then `frames` frames of the game; true when the step acted.
    bool TryThenPlay(PlayStep& step, int frames) {
        PlayContext play{engine, screen, finger, random, stats, frame};
        const bool acted = step.TryAct(play);
        engine.StepFrames(frames);
        frame += frames;
        return acted;
    }

    // One frame as the player plays it: the step watches, and tries when the finger is free;
    // true when it acted.
    bool Frame(PlayStep& step, double seconds) {
        ++frame;
        PlayContext play{engine, screen, finger, random, stats, frame};
        step.Watch(play);
        const bool acted = !finger.Busy() && step.TryAct(play);
        engine.Step(seconds);
        return acted;
    }

    engine::Engine& engine;
    InterfaceLookup screen;
    Finger finger;
    engine::RandomXoshiro random{1};
    PlayStats stats;
    std::int64_t frame = 0;
};

}  // namespace delve::app::player::testing
