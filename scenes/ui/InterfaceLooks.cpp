/*
 * Walks object trees to find images that would draw as blank white, and to set the colour of
 * disabled buttons. ReportImagesWithoutLook hands each root of the active scene to
 * ImagesWithoutLook and logs what comes back, so it covers only objects already in the scene when
 * it runs.
 */
#include "scenes/ui/InterfaceLooks.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/io/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace delve::scenes {

std::vector<std::string> ImagesWithoutLook(const engine::GameObject& root,
                                           const engine::Resources& resources) {
    std::vector<std::string> found;
    for (const ui::Image* image : root.GetComponentsInChildren<ui::Image>(true)) {
        if (image->mainTexture() != nullptr) continue;
        // A sprite path alone is not enough: the resources must know a picture for it, so the
        // pictures have to be registered before this check.
        if (resources.FindSprite(image->activeSprite()) != nullptr) continue;
        if (!(image->color() == engine::Color::white())) continue;
        found.push_back(SceneObjectExtensions::GetPath(image->gameObject()) + " (sprite \"" +
                        image->activeSprite() + "\")");
    }
    return found;
}

void ReportImagesWithoutLook(const engine::Resources& resources) {
    for (const engine::GameObject* root :
         engine::SceneManager::Current().activeScene().GetRootObjects()) {
        for (const std::string& image : ImagesWithoutLook(*root, resources)) {
            io::Log::Error("The image " + image +
                           " has neither a picture nor a colour: it would show as a white box");
        }
    }
}

void DimDisabledButtons(engine::GameObject& root) {
    for (ui::Selectable* selectable : root.GetComponentsInChildren<ui::Selectable>(true)) {
        // Replaces the disabled colour each selectable had, inactive ones included; a selectable
        // added under the root later needs another call.
        selectable->colors.disabledColor =
            engine::Color(kDisabledShade, kDisabledShade, kDisabledShade, 1.0f);
    }
}

}  // namespace delve::scenes
