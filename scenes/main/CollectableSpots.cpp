/*
 * Prepares the places where rewards appear and the template for the reward itself.
 * BuildCollectableSpots registers the template before it creates the spots, so the template is
 * there by the time a spot can ask for it. A tap on a reward goes from its button to the
 * UIRewardCollector on the same object.
 */
#include "scenes/main/CollectableSpots.h"

#include <string>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "world/collectables/CollectableRewardRunner.h"
#include "world/collectables/CollectableSpot.h"
#include "world/collectables/CollectibleAnimation.h"
#include "world/collectables/UIRewardCollector.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

// The reward object: a button over its visual; a tap pays once and the object goes.
void RegisterRewardTemplate() {
    engine::Resources::Current().RegisterTemplate(
        CollectableRewardRunner::kRewardTemplate, [](GameObject& root) {
            ui::RectTransform::Of(root).SetSizeDelta({110, 110});
            ui::RectTransform& visual = ui::RectTransform::Create("Visual", &root);
            visual.StretchToParent();
            visual.gameObject().AddComponent<ui::Image>("UI/Collectables/Reward");
            // The animation is given the child picture as its target, not the root, which carries
            // the button and its touch area.
            root.AddComponent<CollectibleAnimation>().target = &visual.gameObject();
            // Fully transparent, yet still an image that receives touches: it gives the button a
            // steady area of 110 by 110.
            root.AddComponent<ui::Image>("UI/Collectables/Hit")
                .SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
            // The handler keeps a checked reference, so a tap that arrives after the collector is
            // gone does nothing.
            engine::Ref<UIRewardCollector> collector(&root.AddComponent<UIRewardCollector>());
            root.AddComponent<ui::Button>().onClick.AddListener([collector] {
                if (collector) collector->OnCollectRandomReward();
            });
        });
}

}  // namespace

void BuildCollectableSpots(GameObject& canvas) {
    RegisterRewardTemplate();
    ui::RectTransform& area = ui::RectTransform::Create("Collectables", &canvas);
    area.StretchToParent();
    // Along the right edge, between the skill cards and the timed rewards at the foot.
    for (int i = 0; i < kCollectableSpotCount; ++i) {
        ui::RectTransform& spot =
            ui::RectTransform::Create("CollectableSpot" + std::to_string(i), &area.gameObject());
        spot.SetAnchors({1, 0}, {1, 0});
        spot.SetPivot({1, 0});
        // Two columns, filled from the right edge and upwards: i % 2 picks the column and i / 2
        // the row. Spot 3 lands at x = -40 - 130 = -170 and y = 500 + 130 = 630. The step of 130
        // leaves 20 between spots of 110.
        spot.SetAnchoredPosition({-40.0f - 130.0f * static_cast<float>(i % 2),
                                  500.0f + 130.0f * static_cast<float>(i / 2)});
        spot.SetSizeDelta({110, 110});
        spot.gameObject().AddComponent<CollectableSpot>();
    }
}

}  // namespace delve::scenes
