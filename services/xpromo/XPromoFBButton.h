#pragma once
// The main screen's button of the social network's slot ("FB" in the rotation): shown only while
// the rotation promotes "FB". A press shows its popup and steps the rotation.

#include "core/binding/AlwaysStartBehaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/Disposable.h"

namespace delve {

class UIPopupManager;

class XPromoFBButton : public AlwaysStartBehaviour {
public:
    static constexpr const char* kSocialSlot = "FB";

    XPromoFBButton() = default;
    XPromoFBButton(const XPromoFBButton& other)
        : AlwaysStartBehaviour(other), m_popupManager(other.m_popupManager) {}

    engine::Ref<UIPopupManager> m_popupManager;

    void AlwaysStart() override;
    // What the button's press does.
    void OnPress();

protected:
    void OnDestroy() override { m_follow.Dispose(); }

private:
    rx::Disposable m_follow;
};

}  // namespace delve
