#pragma once
// A button that opens the page of one promoted app (its web page, or its attributed store page
// when it has none). A press for an id without a row does nothing.

#include <string>

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class XPromoStoreButton : public engine::Behaviour {
public:
    XPromoStoreButton() = default;
    XPromoStoreButton(const XPromoStoreButton& other)
        : engine::Behaviour(other), m_xpromoApp(other.m_xpromoApp) {}

    std::string m_xpromoApp;

    // What the button's press does.
    void OnPress();
};

}  // namespace delve
