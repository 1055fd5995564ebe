/*
 * FloatText sets a hide time on the game clock and Update switches the object off once it is
 * reached; a further call meanwhile starts the time afresh.
 */
#include "world/flyins/FloatingText.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Text.h"

namespace delve {

void FloatingText::FloatText(std::string_view text) {
    if (ui::Text* widget = target.Get()) widget->SetText(text);
    m_hideAt = engine::Time::time() + kShowSeconds;
    gameObject().SetActive(true);
}

void FloatingText::Update() {
    if (engine::Time::time() >= m_hideAt) gameObject().SetActive(false);
}

}  // namespace delve
