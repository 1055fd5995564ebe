/*
 * Hangs the registry's fly-in targets under elements of the heads-up display, each as a point of
 * no size at the element's centre. A table pairs the targets with paths that are looked up from
 * the canvas, so those elements must be built before the call.
 */
#include "scenes/main/FlyInTargets.h"

#include <string>

#include "core/registries/BindingManager.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/ui/layout/RectTransform.h"
#include "world/flyins/SlerpTarget.h"

namespace delve::scenes {

void PlaceFlyInTargets(BindingManager& r, engine::GameObject& canvas) {
    const struct {
        engine::Ref<SlerpTarget>* target;
        const char* place;
    } places[] = {
        {&r.CoinsTarget, "Hud/Coins/Icon"},       {&r.UICoinsTarget, "Hud/Coins/Icon"},
        {&r.GoldTarget, "Hud/Coins/Icon"},        {&r.UIGemsTarget, "Hud/Gems/Icon"},
        {&r.UIKeysTarget, "Hud/Keys/Icon"},       {&r.KeysTargetFromSwipe, "Hud/Keys/Icon"},
        {&r.UIChestsTarget, "Hud/ChestButton"},   {&r.UICardsTarget, "Hud/ChestButton"},
        {&r.UIBerryTarget, "Heroes/Hero0/Level"}, {&r.UIRelicsTarget, "GearButton"},
        {&r.GrassTarget, "GearButton"},           {&r.DirtTarget, "GearButton"},
        {&r.WoodTarget, "GearButton"},            {&r.StoneTarget, "GearButton"},
        {&r.MetalTarget, "GearButton"},
    };
    for (const auto& [target, place] : places) {
        SlerpTarget* slerp = target->Get();
        engine::GameObject* at = canvas.Find(place);
        // An empty target is passed over before the place is checked, so it logs no warning even
        // when its place is missing too.
        if (slerp == nullptr) continue;
        if (at == nullptr) {
            io::Log::Warning(std::string("The heads-up display has no \"") + place +
                             "\": a fly-in target stays where it is");
            continue;
        }
        // A point in the middle of the counter: the target follows it wherever the layout puts
        // it.
        engine::GameObject& anchor = slerp->gameObject();
        ui::RectTransform& rt = ui::RectTransform::Of(anchor);
        // Anchors and position are relative to the parent, so the target changes parent first.
        // With anchors and pivot at one half and no offset, it stands at (100, 50) from the lower
        // left corner of a 200 by 100 element.
        anchor.SetParent(at, false);
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetAnchoredPosition({0, 0});
        rt.SetSizeDelta({0, 0});
    }
}

}  // namespace delve::scenes
