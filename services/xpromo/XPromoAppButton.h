#pragma once
// A button of one promoted app inside a popup or a list, always shown: a press starts the app
// when it is installed and otherwise opens its page. Whether the app is installed is checked when
// the button first starts and at every return from a pause. A press for an id without a row does
// nothing.

#include <string>

#include "platform/engine/scene/Behaviour.h"
#include "services/xpromo/InstalledAppWatch.h"

namespace delve {

class XPromoAppButton : public engine::Behaviour {
public:
    XPromoAppButton() = default;
    XPromoAppButton(const XPromoAppButton& other)
        : engine::Behaviour(other),
          m_xpromoApp(other.m_xpromoApp),
          m_isInstalled(other.m_isInstalled) {}

    std::string m_xpromoApp;
    bool m_isInstalled = false;

    // What the button's press does.
    void OnPress();

protected:
    void Start() override { m_installed.Start(m_xpromoApp, m_isInstalled); }
    void OnDestroy() override { m_installed.Stop(); }

private:
    InstalledAppWatch m_installed;
};

}  // namespace delve
