#pragma once
// Press-and-hold on a button (levelling a hero ten times by holding): the first repeat fires in
// the first frame after the press, then the rate rises linearly from 0 to 20 repeats per second
// over the first 2 s of the hold and stays there. Real time is used, so the game's time scale
// does not change it. Release, leaving the button, enabling, disabling or the button turning
// non-interactable end the hold. On the upgrade-bought sound each repeat raises the sound's pitch
// by 0.1; leaving the button or disabling it sets the pitch back to 1.

#include <string>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/events/Event.h"
#include "platform/ui/events/EventHandlers.h"

namespace delve {

namespace ui {
class Button;
}

class ButtonHold : public engine::Behaviour,
                   public ui::IPointerDownHandler,
                   public ui::IPointerUpHandler,
                   public ui::IPointerExitHandler {
public:
    static constexpr const char* kUpgradeBoughtSound = "UpgradeBought";

    ButtonHold() = default;
    ButtonHold(const ButtonHold& other)
        : engine::Behaviour(other),
          ui::IPointerDownHandler(other),
          ui::IPointerUpHandler(other),
          ui::IPointerExitHandler(other),
          OnHold(other.OnHold),
          Button(other.Button),
          m_audio(other.m_audio) {}

    ui::Event<> OnHold{"ButtonHold.OnHold"};
    // The button on the same object (found when the component wakes, if not set).
    engine::Ref<ui::Button> Button;

    // Repeats per second after `seconds` of holding.
    [[nodiscard]] static float Curve(float seconds);

    // Starts a hold, as a press does.
    void InitCounters();

    [[nodiscard]] bool held() const { return m_held; }
    [[nodiscard]] float toGive() const { return m_toGive; }
    [[nodiscard]] float pitch() const { return m_pitch; }
    // The sound event of the hold's sound clip ("" for none).
    std::string m_audio;

    void OnPointerDown(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;
    void OnPointerExit(ui::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    [[nodiscard]] static double Now();
    [[nodiscard]] bool Interactable() const;
    void ApplyPitch() const;

    bool m_held = false;
    double m_timeStampStart = 0.0;
    double m_timeStampCurrent = 0.0;
    float m_toGive = 0.0f;
    float m_pitch = 1.0f;
};

}  // namespace delve
