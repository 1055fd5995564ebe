#pragma once
// One behaviour state of a skeleton-animated creature: the animations it plays (one picked at
// random each time), whether they loop, the range of their random speed, and what the creature
// does on entering, leaving, every frame, at each completed animation and at named events.

#include <functional>
#include <string>
#include <vector>

namespace delve {

struct AnimSpeed {
    float Min = 1.0f;
    float Max = 1.0f;
    void Set(float min, float max) {
        Min = min;
        Max = max;
    }
};

struct AnimState {
    explicit AnimState(int index) : Index(index) {}

    int Index;
    std::function<void()> Enter;
    std::function<void()> Exit;
    std::function<void()> Step;
    std::function<void()> AnimComplete;
    std::function<void(const std::string&)> AnimEvent;
    std::vector<std::string> AnimationNames;
    bool Looping = false;
    AnimSpeed Speed;
    float MixDuration = 0.0f;
};

}  // namespace delve
