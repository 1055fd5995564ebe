#pragma once
// A behaviour for engine tests: writes "<label>.<Hook>" to a shared log for every hook it gets and
// runs an optional action in each, so a test can act from inside the frame.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene/Behaviour.h"

namespace delve::engine::testing {

using Log = std::vector<std::string>;

class Probe : public Behaviour {
public:
    using Action = std::function<void(Probe&)>;

    Probe(Log* log, std::string label) : m_log(log), m_label(std::move(label)) {}

    Action onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    int updates = 0;

    const std::string& label() const { return m_label; }

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override {
        ++updates;
        Record("Update", onUpdate);
    }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

private:
    void Record(const char* hook, const Action& action) {
        if (m_log) m_log->push_back(m_label + "." + hook);
        // A copy, so that an action that destroys this probe does not pull itself from under it.
        if (!action) return;
        const Action copy = action;
        copy(*this);
    }

    Log* m_log;
    std::string m_label;
};

}  // namespace delve::engine::testing
