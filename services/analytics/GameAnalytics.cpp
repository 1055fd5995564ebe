#include "services/analytics/GameAnalytics.h"

#include <string>

#include "platform/sdk/analytics/Analytics.h"
#include "state/record/PlayerData.h"

namespace delve {
namespace {

// Sends every record of a stream as one event of the given name.
template <class Record>
void Report(rx::Subject<Record>& stream, std::string name, rx::CompositeDisposable& owner) {
    stream
        .Subscribe([name = std::move(name)](const Record& record) {
            sdk::Analytics::Current().LogEvent(name, record.asDictionary());
        })
        .AddTo(owner);
}

}  // namespace

GameAnalytics& GameAnalytics::Instance() {
    // Never destroyed: records may still be pushed while the process ends.
    static auto* instance = new GameAnalytics();
    return *instance;
}

GameAnalytics::GameAnalytics() {
    Report(GemTransactions, "Gem_Transaction", m_subscriptions);
    Report(ChestTransactions, "Chest_Transaction", m_subscriptions);
    Report(KeyTransactions, "Key_Added", m_subscriptions);
    Report(BerryTransaction, "Berry_Added", m_subscriptions);
    SkillUsed
        .Subscribe([](SkillsEnum skill) {
            const auto& states = PlayerData::Instance().SkillStates;
            const auto index = static_cast<std::size_t>(skill);
            const int used = index < states.size() && states[index] != nullptr
                                 ? states[index]->LifetimeUsed.Value()
                                 : 0;
            sdk::Analytics::Current().LogEvent(
                "Skill_Used",
                {{"Skill", ToString(skill)}, {"Lifetime_Used", std::to_string(used)}});
        })
        .AddTo(m_subscriptions);
    BossBattleResult.Skip(1)
        .Subscribe([](bool won) {
            sdk::Analytics::Current().LogEvent(
                "BossBattleResult",
                {{"Result", won ? "True" : "False"},
                 {"Current_Chunk", std::to_string(PlayerData::Instance().MainChunk.Value())}});
        })
        .AddTo(m_subscriptions);
}

}  // namespace delve
