#pragma once
// The analytics event layer: game code pushes small records into its streams, and the layer
// turns each record into one named event for the analytics service (sdk::Analytics::Current()).
// Only the wallet's transaction streams exist so far; the other inputs join with their features.
//
// A process service, made on first use; its streams live as long as the process.

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subject.h"
#include "services/analytics/BerryTransaction.h"
#include "services/analytics/ChestTransaction.h"
#include "services/analytics/FortunePodResult.h"
#include "services/analytics/GemTransaction.h"
#include "services/analytics/KeyTransaction.h"
#include "services/analytics/PopupDecision.h"
#include "state/enums/SkillsEnum.h"

namespace delve {

class GameAnalytics {
public:
    static GameAnalytics& Instance();

    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;

    // Each record becomes the event "Gem_Transaction", "Chest_Transaction", "Key_Added" or
    // "Berry_Added" with the record's parameters.
    rx::Subject<GemTransaction> GemTransactions;
    rx::Subject<ChestTransaction> ChestTransactions;
    rx::Subject<KeyTransaction> KeyTransactions;
    rx::Subject<delve::BerryTransaction> BerryTransaction;
    // Each activated skill becomes "Skill_Used" with "Skill" (its name) and "Lifetime_Used" (the
    // saved use count at that moment).
    rx::Subject<SkillsEnum> SkillUsed;
    // Every result the boss fight holds (won true, lost false). The first value of the process
    // is the fight's starting value and is not sent; each later one becomes "BossBattleResult"
    // with "Result" ("True" or "False") and "Current_Chunk" (the main chunk).
    rx::Subject<bool> BossBattleResult;
    // The choices made in the offer popups; no event is sent for them yet.
    rx::Subject<PopupDecision> PopupDecisions;
    // Every fortune pod run as it ends; no event is sent for them yet.
    rx::Subject<FortunePodResult> FortunePodsResult;
    // True when the player joins a tournament, false when its prize is claimed; no event is sent
    // for them yet.
    rx::Subject<bool> TournamentEvent;

private:
    GameAnalytics();

    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
