/*
 * Turns each voice event into a record and feeds two stores with it: a history in order of
 * arrival, and a map by source id of the voices now playing. The queries scan one store or the
 * other and return copies, so later events do not alter their results. Clearing touches the
 * history alone, so a voice started before it still counts as audible.
 */
#include "platform/audio/HeadlessAudioOutput.h"

namespace delve::audio {

HeadlessAudioOutput::HeadlessAudioOutput(std::size_t capacity) : m_capacity(capacity) {}

void HeadlessAudioOutput::OnVoiceEvent(AudioVoiceEvent event, const AudioVoiceState& state,
                                       double dspTime, int frame) {
    // With capacity 2 and records A and B, event C drops A and leaves B and C. Capacity 0 must not
    // count as full, since there is no front record to take.
    const bool full = m_capacity > 0 && m_records.size() >= m_capacity;
    AudioRecord record;
    // A full list drops its oldest record, whose strings' storage the new one takes over.
    if (full) {
        record = std::move(m_records.front());
        m_records.pop_front();
        ++m_dropped;
    }
    // A reused record still holds the dropped one's values, so every field is assigned, the clip
    // name even without a clip.
    record.event = event;
    record.dspTime = dspTime;
    record.frame = frame;
    record.sourceId = state.sourceId;
    record.source = state.sourcePath;
    if (state.clip) {
        record.clip = state.clip->name();
    } else {
        record.clip.clear();
    }
    record.position = state.position;
    record.volume = state.volume;
    record.pitch = state.pitch;
    record.pan = state.pan;
    record.gain = state.gain;
    record.loop = state.loop;

    switch (event) {
        case AudioVoiceEvent::Started:
        case AudioVoiceEvent::Resumed:
        case AudioVoiceEvent::Changed:
            if (auto it = m_audible.find(state.sourceId); it != m_audible.end()) {
                it->second = record;
            } else if (!m_spare.empty()) {
                // A voice that went silent lends its entry (and its strings' storage).
                auto node = std::move(m_spare.back());
                m_spare.pop_back();
                // A map key can be changed only while its node is outside the map.
                node.key() = state.sourceId;
                node.mapped() = record;
                m_audible.insert(std::move(node));
            } else {
                m_audible.emplace(state.sourceId, record);
            }
            break;
        case AudioVoiceEvent::Seeked:
            // A paused source that seeks stays silent.
            if (auto it = m_audible.find(state.sourceId); it != m_audible.end())
                it->second = record;
            break;
        case AudioVoiceEvent::Stopped:
        case AudioVoiceEvent::Paused:
        case AudioVoiceEvent::Ended:
            // Extracting an unknown id, such as a paused source being stopped, gives an empty
            // node.
            if (auto node = m_audible.extract(state.sourceId); !node.empty()) {
                if (m_spare.size() < kSpareEntries) m_spare.push_back(std::move(node));
            }
            break;
    }

    if (m_capacity == 0) {
        ++m_dropped;
        return;
    }
    // Moved only now, because the switch above copies from the record.
    m_records.push_back(std::move(record));
}

std::vector<AudioRecord> HeadlessAudioOutput::Records(AudioVoiceEvent event) const {
    std::vector<AudioRecord> out;
    for (const auto& r : m_records) {
        if (r.event == event) out.push_back(r);
    }
    return out;
}

std::vector<AudioRecord> HeadlessAudioOutput::RecordsOfClip(std::string_view clip) const {
    std::vector<AudioRecord> out;
    for (const auto& r : m_records) {
        if (r.clip == clip) out.push_back(r);
    }
    return out;
}

// Starts whose records were dropped or cleared are not counted.
std::size_t HeadlessAudioOutput::StartCount(std::string_view clip) const {
    std::size_t n = 0;
    for (const auto& r : m_records) {
        if (r.event == AudioVoiceEvent::Started && r.clip == clip) ++n;
    }
    return n;
}

void HeadlessAudioOutput::Clear() {
    m_records.clear();
    m_dropped = 0;
}

std::vector<AudioRecord> HeadlessAudioOutput::Audible() const {
    std::vector<AudioRecord> out;
    for (const auto& [id, r] : m_audible) out.push_back(r);
    return out;
}

// Goes by events, not gain: a playing voice with gain 0 still counts.
bool HeadlessAudioOutput::IsAudible(std::string_view clip) const {
    for (const auto& [id, r] : m_audible) {
        if (r.clip == clip) return true;
    }
    return false;
}

}  // namespace delve::audio
