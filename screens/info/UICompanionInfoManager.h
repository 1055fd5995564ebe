#pragma once
// The info popup of a companion, kept while the same companion is shown again.

#include "screens/info/UIInfoPopupHost.h"


namespace delve {

class UICompanionInfoManager : public UIInfoPopupHost<int> {
public:
    UICompanionInfoManager() : UIInfoPopupHost(-1) {}
    UICompanionInfoManager(const UICompanionInfoManager&) = default;

    void ShowInfo(int heroIndex);
};

}  // namespace delve
