#pragma once
// The popup of a companion's evolution: shown as a cached info popup, then, one frame later, the companion view inside it plays the evolution (old tier, a pause, the change, the new tier), once per show.

#include "screens/info/UIInfoPopupHost.h"


namespace delve {

class UICompanionEvolveManager : public UIInfoPopupHost<int> {
public:
    UICompanionEvolveManager() : UIInfoPopupHost(-1) {}
    UICompanionEvolveManager(const UICompanionEvolveManager&) = default;

    void ShowInfo(int heroIndex);

private:
    static engine::Routine PlayEvolution(engine::Ref<engine::GameObject> popup);
};

}  // namespace delve
