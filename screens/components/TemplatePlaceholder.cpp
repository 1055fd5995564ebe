/*
 * Picks one template at random, puts it in the placeholder's place in the hierarchy and destroys
 * the placeholder, even when nothing could be made.
 */
#include "screens/components/TemplatePlaceholder.h"

#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"

namespace delve {

void TemplatePlaceholder::Awake() {
    if (m_templates.empty()) {
        io::Log::Error("A template placeholder on " + gameObject().name() + " has no templates");
        return;
    }
    // Relies on Range leaving out its upper bound: three templates give 0, 1 or 2.
    const int pick = engine::Random::Current().Range(0, static_cast<int>(m_templates.size()));
    engine::GameObject* made = engine::Resources::Current().Instantiate(
        m_templates[static_cast<std::size_t>(pick)], transform().position(), transform().rotation());
    if (made != nullptr) {
        engine::Transform* parent = transform().parent();
        // A placeholder without a parent passes null here.
        made->SetParent(parent != nullptr ? &parent->gameObject() : nullptr, true);
    }
    engine::Object::Destroy(gameObject());
}

}  // namespace delve
