#pragma once
// The output of headless runs: plays nothing and records what would be heard and when, so tests
// and simulations can assert on it. It keeps the latest records up to a capacity (older ones are
// dropped and counted) and the state of every voice that is audible now.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace delve::audio {

struct AudioRecord {
    AudioVoiceEvent event = AudioVoiceEvent::Started;
    double dspTime = 0.0;
    int frame = 0;
    std::int64_t sourceId = 0;
    std::string source;  // the source's object path
    std::string clip;    // empty when the source has no clip
    double position = 0.0;
    float volume = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    bool loop = false;
};

class HeadlessAudioOutput final : public AudioOutput {
public:
    static constexpr std::size_t kDefaultCapacity = 65536;

    // capacity 0 keeps no records (the audible state is still kept).
    explicit HeadlessAudioOutput(std::size_t capacity = kDefaultCapacity);

    void OnVoiceEvent(AudioVoiceEvent event, const AudioVoiceState& state, double dspTime,
                      int frame) override;

    // Oldest first.
    [[nodiscard]] const std::deque<AudioRecord>& Records() const { return m_records; }
    [[nodiscard]] std::vector<AudioRecord> Records(AudioVoiceEvent event) const;
    // The records of one clip, of any event.
    [[nodiscard]] std::vector<AudioRecord> RecordsOfClip(std::string_view clip) const;
    // How many Started records a clip has (how often it was started).
    [[nodiscard]] std::size_t StartCount(std::string_view clip) const;
    [[nodiscard]] std::size_t dropped() const { return m_dropped; }
    // Forgets the records (not the audible voices).
    void Clear();

    // The voices playing now, by source id, each with its latest state.
    [[nodiscard]] std::vector<AudioRecord> Audible() const;
    [[nodiscard]] bool IsAudible(std::string_view clip) const;

private:
    std::size_t m_capacity;
    std::size_t m_dropped = 0;
    std::deque<AudioRecord> m_records;
    std::map<std::int64_t, AudioRecord> m_audible;
    // Entries of voices that went silent, kept (up to kSpareEntries) for the next voices to start:
    // voices start and stop all the time, and an entry holds three allocations.
    static constexpr std::size_t kSpareEntries = 64;
    std::vector<std::map<std::int64_t, AudioRecord>::node_type> m_spare;
};

}  // namespace delve::audio
