#pragma once
// The main screen's button of one promoted app: shown only while the rotation promotes its id.
// A press starts the app when it is installed and otherwise shows the app's popup, then steps the
// rotation. Whether the app is installed is checked when the button first starts and at every
// return from a pause. A press for an id without a row does nothing.

#include <string>

#include "core/binding/AlwaysStartBehaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/Disposable.h"
#include "services/xpromo/InstalledAppWatch.h"

namespace delve {

class UIPopupManager;

class XPromoButton : public AlwaysStartBehaviour {
public:
    XPromoButton() = default;
    // A copy of the template's fields; what the original follows stays its own.
    XPromoButton(const XPromoButton& other)
        : AlwaysStartBehaviour(other),
          m_xpromoApp(other.m_xpromoApp),
          m_popupManager(other.m_popupManager),
          m_isInstalled(other.m_isInstalled) {}

    std::string m_xpromoApp;
    engine::Ref<UIPopupManager> m_popupManager;
    bool m_isInstalled = false;

    void AlwaysStart() override;
    // What the button's press does.
    void OnPress();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    rx::Disposable m_follow;
    InstalledAppWatch m_installed;
};

}  // namespace delve
