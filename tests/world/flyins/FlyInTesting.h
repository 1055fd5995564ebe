#pragma once
// A counter's icon for tests that count the reward fly-ins sent to it: its own pool of particles,
// which grows, and the particles in flight read off the pool.

#include <string>

#include "core/helpers/SimplePoolManager.h"
#include "core/ui/components/SlerpParticle.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "world/flyins/SlerpTarget.h"

namespace delve::testing {

class FlyInCounter {
public:
    FlyInCounter(engine::Resources& resources, const char* name) {
        const std::string particle = std::string("TestParticles/") + name;
        resources.RegisterTemplate(
            particle, [](engine::GameObject& root) { root.AddComponent<SlerpParticle>(); });
        engine::GameObject& icon = engine::GameObject::Create(name);
        m_pool = &icon.AddChild("pool").AddComponent<SimplePoolManager>(
            resources.GetTemplate(particle), 1, true);
        target = &icon.AddComponent<SlerpTarget>(engine::Ref<SimplePoolManager>(m_pool),
                                                 engine::Ref<engine::Animator>());
    }

    // Particles on their way.
    [[nodiscard]] int Flying() const {
        int flying = 0;
        for (engine::GameObject* child : m_pool->gameObject().Children())
            if (child->activeSelf()) ++flying;
        return flying;
    }

    SlerpTarget* target = nullptr;

private:
    SimplePoolManager* m_pool = nullptr;
};

}  // namespace delve::testing
