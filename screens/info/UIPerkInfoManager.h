#pragma once
// The info popup of one perk of one hero, kept while the same hero's same perk is shown again.

#include "screens/info/UIInfoPopupHost.h"


namespace delve {

class UIPerkInfoManager : public UIInfoPopupHost<std::pair<int, int>> {
public:
    UIPerkInfoManager() : UIInfoPopupHost(std::pair(-1, -1)) {}
    UIPerkInfoManager(const UIPerkInfoManager&) = default;

    void ShowInfo(int heroIndex, int perkIndex);
};

}  // namespace delve
