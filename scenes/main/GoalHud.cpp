/*
 * Builds the goal strip along the bottom of the canvas and keeps it in step with the tutorial.
 * BuildGoalHud creates the texts and buttons and hands references to them to GoalHudPanel, which
 * waits in Update for the tutorial runner and then subscribes to it. The delayed goal decides what
 * is written, while the current goal is the one the Next button completes, and that button works
 * only when the two agree. Claiming is separate: it searches the tutorial and player goals afresh
 * at each press.
 */
#include "scenes/main/GoalHud.h"

#include <string>

#include "core/localisation/LocalizationService.h"
#include "core/ui/bound/UIPropertyInteractable.h"
#include "economy/goals/PlayerGoalCollectionRunner.h"
#include "economy/goals/PlayerGoalRunner.h"
#include "economy/goals/TutorialGoalCollectionRunner.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "scenes/ui/Captions.h"
#include "state/enums/PlayerGoalTask.h"

namespace delve::scenes {
namespace {

using engine::GameObject;

// The goal's title, or its key without the table's prefix while the texts have no title.
std::string Title(const PlayerGoalRunner& goal) {
    if (!goal.GoalName.Value().empty()) return goal.GoalName.Value();
    const std::string& id = goal.GoalConfig.ID;
    // Only the part up to the first dot is cut: "A.B.C" becomes "B.C", and an ID without a dot is
    // returned whole.
    const std::size_t dot = id.find('.');
    return dot == std::string::npos ? id : id.substr(dot + 1);
}

// The first goal with a star to claim: the tutorial's first, then the player goals.
PlayerGoalRunner* FirstClaimable() {
    // Either collection may be absent and is then skipped. The pointer returned still belongs to
    // its collection, and it is null when nothing can be claimed.
    if (TutorialGoalCollectionRunner* tutorial = TutorialGoalCollectionRunner::Instance()) {
        for (const auto& goal : tutorial->TutorialGoalRunners) {
            if (goal->ClaimAvailable.Value()) return goal.get();
        }
    }
    if (PlayerGoalCollectionRunner* goals = PlayerGoalCollectionRunner::Instance()) {
        for (const auto& goal : goals->PlayerGoalRunners) {
            if (goal->ClaimAvailable.Value()) return goal.get();
        }
    }
    return nullptr;
}

// Follows the goal shown by the tutorial: its title and progress on the panel's texts, and
// whether its acknowledge button applies. It finds the tutorial runner once the scene's runners
// exist (the panel is laid out before them).
class GoalHudPanel : public engine::Behaviour {
public:
    GoalHudPanel() = default;
    GoalHudPanel(const GoalHudPanel& other) : engine::Behaviour(other) {}

    // BuildGoalHud fills these references after adding the component, so each is tested before it
    // is used.
    engine::Ref<ui::Text> title;
    engine::Ref<ui::Text> description;
    engine::Ref<ui::Text> progress;
    engine::Ref<ui::Button> next;

    // Completes the current goal when it is shown and is one the player acknowledges.
    void OnNext() {
        TutorialGoalCollectionRunner* tutorial = TutorialGoalCollectionRunner::Instance();
        if (tutorial == nullptr) return;
        PlayerGoalRunner* goal = tutorial->CurrentGoal.Value();
        // Passing this check also guarantees that the goal and its action are not null, which the
        // next line relies on.
        if (!Acknowledged(*tutorial, goal)) return;
        goal->GoalAction->Complete();
    }

    void OnClaim() {
        // One press claims one goal, which need not be the goal on screen; with two claimable, the
        // second takes another press. The panel's own position is handed to the claim.
        if (PlayerGoalRunner* goal = FirstClaimable()) goal->Claim(transform().position());
    }

protected:
    void Update() override {
        // The panel lives with its scene, and so does the tutorial runner it follows.
        if (m_followed != nullptr) return;
        // The lookup is repeated every frame until the runner exists; after that the test above
        // keeps the subscriptions from being made twice.
        TutorialGoalCollectionRunner* tutorial = TutorialGoalCollectionRunner::Instance();
        if (tutorial == nullptr) return;
        m_followed = tutorial;
        // The slot for the goal's progress joins the other subscriptions, so that the single
        // Dispose in OnDestroy ends it as well.
        m_subscriptions.Add(m_goal);
        m_subscriptions.Add(
            tutorial->DelayedCurrentGoal.Subscribe([this](PlayerGoalRunner* goal) { Show(goal); }));
        // The current goal can change while the delayed one still shows the previous goal, so the
        // button is checked again here without touching the texts.
        m_subscriptions.Add(tutorial->CurrentGoal.Subscribe([this](PlayerGoalRunner*) {
            if (TutorialGoalCollectionRunner* t = TutorialGoalCollectionRunner::Instance())
                UpdateNext(*t);
        }));
    }

    // The callbacks capture this panel, so they must end with it.
    void OnDestroy() override { m_subscriptions.Dispose(); }

private:
    // The button acts on the current goal only while it is the one on screen.
    static bool Acknowledged(const TutorialGoalCollectionRunner& tutorial,
                             const PlayerGoalRunner* goal) {
        // If the current goal is already B while A is still displayed, the result is false and a
        // press cannot complete a goal the player has not seen. The null test comes first because
        // the later ones read through the pointer.
        return goal != nullptr && goal == tutorial.DelayedCurrentGoal.Value() && goal->GoalAction &&
               goal->GoalConfig.Task == PlayerGoalTask::Triggered;
    }

    void UpdateNext(const TutorialGoalCollectionRunner& tutorial) {
        if (next) next->SetInteractable(Acknowledged(tutorial, tutorial.CurrentGoal.Value()));
    }

    void Show(PlayerGoalRunner* goal) {
        // Drops the previous goal's progress subscription before anything is rewritten, so that a
        // late update of the old goal cannot overwrite the new one's text.
        m_goal.Set(rx::Disposable());
        if (title) title->SetText(goal != nullptr ? Title(*goal) : std::string());
        if (description) {
            // A missing description leaves the line blank, unlike the title, which falls back to
            // the goal's ID.
            description->SetText(goal != nullptr ? LocalizationService::Instance()
                                                       .Text("PlayerGoal.Desc." + goal->GoalConfig.ID)
                                                       .value_or(std::string())
                                                 : std::string());
        }
        if (progress) progress->SetText(std::string());
        if (TutorialGoalCollectionRunner* tutorial = TutorialGoalCollectionRunner::Instance()) {
            UpdateNext(*tutorial);
        } else if (next) {
            next->SetInteractable(false);
        }
        // Without a goal the texts are already cleared and the slot stays empty, so nothing more
        // is written until the next goal arrives.
        if (goal == nullptr) return;
        // A goal with every star reached is done: its next threshold is none.
        m_goal.Set(goal->ProgressText.Subscribe([this, goal](const std::string& text) {
            // The callback holds the goal by plain pointer, so this subscription must not outlive
            // the goal. Completion is read whenever a progress text arrives.
            if (!progress) return;
            progress->SetText(goal->FullyCompleted.Value()
                                  ? LocalizationService::Instance().Text("Hud.Goal.Done").value_or("")
                                  : text);
        }));
    }

    // Serves only as a mark that the subscriptions exist; the callbacks ask for the runner's
    // instance again instead of using this pointer.
    TutorialGoalCollectionRunner* m_followed = nullptr;
    rx::SerialDisposable m_goal;
    rx::CompositeDisposable m_subscriptions;
};

ui::Text& Label(GameObject& panel, const char* name, float width, int size) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &panel);
    // The height is the strip's 110 less the padding of 10 above and below.
    rt.SetSizeDelta({width, 90});
    auto& text = rt.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    text.SetRaycastTarget(false);
    return text;
}

ui::Button& PanelButton(GameObject& panel, const char* name, const char* key) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &panel);
    rt.SetSizeDelta({180, 80});
    // The name also picks the image: "Next" loads "UI/Buttons/GoalNext", so renaming a button
    // changes the resource it asks for.
    rt.gameObject().AddComponent<ui::Image>(std::string("UI/Buttons/Goal") + name);
    KeyCaption(rt.gameObject(), key, 32);
    return rt.gameObject().AddComponent<ui::Button>();
}

}  // namespace

void BuildGoalHud(GameObject& canvas) {
    ui::RectTransform& panel = ui::RectTransform::Create("Goal", &canvas);
    panel.SetAnchors({0, 0}, {1, 0});
    panel.SetPivot({0.5f, 0});
    panel.SetAnchoredPosition({0, 0});
    panel.SetSizeDelta({0, 110});
    panel.gameObject().AddComponent<ui::Image>("UI/Hud/Goal");
    auto& layout = panel.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.padding = {20, 20, 10, 10};
    layout.spacing = 20;
    layout.childAlignment = ui::TextAnchor::MiddleLeft;
    auto& hud = panel.gameObject().AddComponent<GoalHudPanel>();
    // The title on the upper line, the goal's line under it.
    ui::Text& title = Label(panel.gameObject(), "Title", 430, 28);
    title.SetAlignment(ui::TextAnchor::UpperLeft);
    hud.title = engine::Ref<ui::Text>(&title);
    // A child of the title rather than of the panel, so the horizontal layout gives it no column
    // of its own. It takes the lower 52 of the title's 90 units, which leaves 38 for the title's
    // line.
    ui::RectTransform& line = ui::RectTransform::Create("Description", &title.gameObject());
    line.SetAnchors({0, 0}, {1, 0});
    line.SetPivot({0.5f, 0});
    line.SetSizeDelta({0, 52});
    auto& description = line.gameObject().AddComponent<ui::Text>();
    description.SetFontSize(20);
    description.SetAlignment(ui::TextAnchor::UpperLeft);
    description.SetColor(engine::Color(0.74f, 0.8f, 0.9f, 1.0f));
    description.SetRaycastTarget(false);
    hud.description = engine::Ref<ui::Text>(&description);
    hud.progress = engine::Ref<ui::Text>(&Label(panel.gameObject(), "Progress", 160, 30));
    engine::Ref<GoalHudPanel> target(&hud);
    ui::Button& next = PanelButton(panel.gameObject(), "Next", "Hud.Goal.Next");
    // Off from the start, since no goal can be acknowledged before the panel has found the
    // tutorial runner.
    next.SetInteractable(false);
    next.onClick.AddListener([target] {
        if (target) target->OnNext();
    });
    hud.next = engine::Ref<ui::Button>(&next);
    ui::Button& claim = PanelButton(panel.gameObject(), "Claim", "Hud.Goal.Claim");
    // This button's state comes from the bound property and not from GoalHudPanel, so OnClaim
    // still copes with finding no goal to claim.
    claim.gameObject().AddComponent<UIPropertyInteractable>("PlayerGoalClaimRunner",
                                                            "ClaimAvailable");
    claim.onClick.AddListener([target] {
        if (target) target->OnClaim();
    });
}

}  // namespace delve::scenes
