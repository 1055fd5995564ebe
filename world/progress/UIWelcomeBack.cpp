/*
 * Hands the button press to the runner, which pays first, then opens the follow-up popup; without
 * a runner neither happens, and without bindings only the payment does.
 */
#include "world/progress/UIWelcomeBack.h"

#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "world/progress/WelcomeBackRunner.h"

namespace delve {

void UIWelcomeBack::OnWelcomeBack() {
    WelcomeBackRunner* runner = WelcomeBackRunner::Instance();
    if (runner == nullptr) return;
    runner->PerformWelcomeBack();
    BindingManager* bindings = BindingManager::Instance();
    if (bindings == nullptr) return;
    if (UIPopupManager* done = bindings->WelcomeBackDoneParent.Get()) done->ShowInfo();
}

}  // namespace delve
