#pragma once
// The info popup of a gear, kept while the same gear is shown again; it is told the gear's set too.

#include "screens/info/UIInfoPopupHost.h"


namespace delve {

class UIGearInfoManager : public UIInfoPopupHost<int> {
public:
    UIGearInfoManager() : UIInfoPopupHost(-1) {}
    UIGearInfoManager(const UIGearInfoManager&) = default;

    void ShowInfo(int gearIndex);
};

}  // namespace delve
