/*
 * Feeds chunk health from the master ticks into a ring of samples and shows the loss across the
 * ring. A second subscription refills the ring one frame after the camera stops.
 */
#include "screens/widgets/UIDps.h"

#include "core/clock/TickerService.h"
#include "core/numbers/BigString.h"
#include "platform/ui/Text.h"
#include "world/camera/CameraMoveRunner.h"
#include "world/chunks/ChunkRunner.h"

namespace delve {

void UIDps::Start() {
    m_samples.fill(BigDouble());
    m_index = 0;
    if (CameraMoveRunner* camera = CameraMoveRunner::Instance()) {
        m_subscriptions.Add(camera->IsCameraMoving.AsObservable()
                                .Where([](const bool& moving) { return !moving; })
                                .DelayFrame(1)
                                .Subscribe([this](const bool&) {
                                    if (const ChunkRunner* chunks = ChunkRunner::Instance())
                                        ResetSamples(chunks->CurrentChunkHealth.Value());
                                }));
    }
    m_subscriptions.Add(TickerService::MasterTicks().Subscribe([this](const std::int64_t&) {
        if (const ChunkRunner* chunks = ChunkRunner::Instance())
            Tick(chunks->CurrentChunkHealth.Value());
    }));
}

// The index can stay where it is, because all slots now hold the same value.
void UIDps::ResetSamples(const BigDouble& health) { m_samples.fill(health); }

void UIDps::Tick(const BigDouble& health) {
    // The slot about to be overwritten is the oldest sample. If it holds 100 and health is now 70,
    // the loss is 30 and the text shows 60; a gain in health is shown as 0.
    BigDouble lost = m_samples[static_cast<std::size_t>(m_index)] - health;
    if (lost < BigDouble()) lost = BigDouble();
    if (auto* text = GetComponent<ui::Text>()) text->SetText(BigString::ToString(lost * 2.0, 2));
    m_samples[static_cast<std::size_t>(m_index)] = health;
    m_index = (m_index + 1) % kSamples;
}

}  // namespace delve
