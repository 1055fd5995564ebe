/*
 * Makes a list's cards in a routine that runs on the scene loader rather than on the list itself.
 * Start and Rebuild call Cards() once and hand the result by value to Build, which makes a card,
 * parents it, calls CardMade and waits a frame. Build reaches the list through a reference that it
 * tests again after each wait, while m_build is the handle by which a rebuild or the destructor
 * stops the routine.
 */
#include "screens/lists/UIListBuilder.h"

#include "core/binding/PropertyManager.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

UIListBuilder::~UIListBuilder() { StopBuild(); }

void UIListBuilder::Start() {
    if (ClearsOnStart()) SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    SceneLoader* loader = SceneLoader::Instance();
    if (loader == nullptr) return;
    m_build = loader->StartRoutine(Build(engine::Ref<UIListBuilder>(this), Cards()));
}

void UIListBuilder::Rebuild() {
    StopBuild();
    // The old build is stopped before this, so none of its cards can arrive after the emptying.
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    SceneLoader* loader = SceneLoader::Instance();
    if (loader == nullptr) return;
    m_build = loader->StartRoutine(Build(engine::Ref<UIListBuilder>(this), Cards()));
}

void UIListBuilder::StopBuild() {
    if (!m_build.IsRunning()) return;
    if (SceneLoader* loader = SceneLoader::Instance()) loader->StopRoutine(m_build);
    m_build = engine::RoutineHandle();
}

void UIListBuilder::CardMade(engine::GameObject&, const PropertyParameters&) {}

engine::Routine UIListBuilder::Build(engine::Ref<UIListBuilder> list,
                                     std::vector<Card> cards) {
    for (const Card& entry : cards) {
        const PropertyParameters& parameters = entry.parameters;
        // The list went with its object: the build ends.
        if (!list) co_return;
        PropertyManager* binding = PropertyManager::Instance();
        if (binding == nullptr) co_return;
        // An entry without a valid template is passed over at once, without using up a frame.
        if (!entry.prefab.valid()) continue;
        engine::GameObject* card = binding->Instantiate(entry.prefab, engine::Vector3(),
                                                        engine::Quaternion(), &parameters);
        if (card != nullptr && list) {
            card->SetParent(&list->gameObject(), false);
            list->CardMade(*card, parameters);
        }
        co_await engine::WaitForFrames(1);
    }
}

}  // namespace delve
