#pragma once
// A pool of copies of one template kept as the children of the pool's object: floating texts and
// fly-to particles. It makes its first copies in its first frame; a request hands out the first
// copy that is not active, still inactive (the caller activates it), and makes one more when all
// are in use and growth is allowed. Copies are never destroyed by the pool.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Prefab.h"

namespace delve {

class SimplePoolManager : public engine::Behaviour {
public:
    static constexpr int kDefaultInitialSize = 8;

    SimplePoolManager() = default;
    explicit SimplePoolManager(engine::Prefab objectTemplate, int initialSize = kDefaultInitialSize,
                               bool allowGrowth = true);

    // A free copy, inactive; nullptr when every copy is in use and growth is not allowed.
    engine::GameObject* GetPooledObject();
    // The C on the result of GetPooledObject, or nullptr when there is no result or no C on it.
    template <class C>
    C* GetPooledComponent() {
        engine::GameObject* object = GetPooledObject();
        return object != nullptr ? object->GetComponent<C>() : nullptr;
    }

protected:
    void Start() override;

private:
    engine::GameObject* MakeCopy();

    engine::Prefab m_template;
    int m_initialSize = kDefaultInitialSize;
    bool m_allowGrowth = true;
};

}  // namespace delve
