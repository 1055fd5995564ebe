#pragma once
// The analytics event layer. Gameplay and screen code never call the analytics service: they push
// small records into the input streams below, or attach a stream or property of their own when
// they are made, and the layer observes the player record and the services itself. Once started
// (InitializeGameAnalytics, one start-up step after the global parameters) it turns every input
// into one named event for AnalyticsService::TrackEvent, which appends the global parameters; it
// sets the analytics user id and the user properties, of which some follow their source (set at
// start and again at every change to another value); and it makes the social network's
// activate-app call at every return to the foreground.
//
// Records pushed before the start are dropped: nothing observes the streams yet. A source read
// after the start reports only its later changes. An attached source replaces the one attached
// before; the handle Attach returns ends it, so a runner that ties it to its scene reports
// nothing after the scene ended. Event parameter values are texts the game builds
// (AnalyticsText); no answer of a server is copied into an event.
//
// Where the layer reads something of the layers above it (the tutorial chain, the combined
// bonuses, the main hero's record, the level editor, the tournament, the social client), the
// composition hands it in as Readers before the start; an empty reader reads nothing.
//
// A process service, created on first use; its subscriptions last as long as the process.

#include <functional>
#include <optional>
#include <string>

#include "core/lifetimes/PersistentSingleton.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "services/analytics/AttachedProperty.h"
#include "services/analytics/AttachedStream.h"
#include "services/analytics/BerryTransaction.h"
#include "services/analytics/ChestTransaction.h"
#include "services/analytics/GemTransaction.h"
#include "services/analytics/KeyTransaction.h"
#include "services/analytics/PopupDecision.h"
#include "state/enums/BonusTypeEnum.h"
#include "state/enums/IAPProductEnum.h"
#include "state/enums/PrestigeOrder.h"
#include "state/enums/SkillsEnum.h"

namespace delve {

class HeroState;

class GameAnalytics : public PersistentSingleton<GameAnalytics> {
public:
    // The main chunk whose first reach reports the device's graphics performance ("GpuPerf"),
    // and how long after it.
    static constexpr int kGpuPerfChunk = 22;
    static constexpr float kGpuPerfDelaySeconds = 5.0f;

    // What the layer reads of a completed goal: its configuration id.
    struct CompletedGoal {
        std::string ID;
    };
    // What the layer reads of an upgraded gear: its level now and its index.
    struct UpgradedGear {
        int level = 0;
        int gearIndex = 0;
    };
    // A tournament's standing when its prize is claimed.
    struct TournamentStanding {
        int highestChunk = 0;
        int position = 0;
    };
    // The social client's friends: those in its list, and those of them who play.
    struct FriendCounts {
        int giftable = 0;
        int playing = 0;
    };
    struct Readers {
        // The configuration id of the tutorial goal at an index, through the main scene's
        // tutorial chain; none outside it.
        std::function<std::optional<std::string>(int index)> TutorialGoalId;
        // The combined bonus multiplier of a kind.
        std::function<double(BonusTypeEnum kind)> CombinedBonus;
        // The main hero's saved record, made when missing.
        std::function<HeroState*()> MainHeroState;
        // The events of the level editor ("Exited" when the player leaves the editor).
        rx::Observable<std::string> LevelEditorEvents;
        // The tournament's standing as its prize is claimed.
        std::function<TournamentStanding()> TournamentStandings;
        std::function<FriendCounts()> Friends;
        // The social network's activate-app call, made only while its client is initialised.
        std::function<void()> ActivateSocialApp;
    };

    ~GameAnalytics() override;

    // Hands in the readers; before the start.
    void SetReaders(Readers readers) { m_readers = std::move(readers); }

    // Once per process: subscribes every source, sets the user id and the user properties.
    void InitializeGameAnalytics();
    // Follows the main hero's record again: a load of the save replaces the record lists. Called
    // at every start-up pass; a level changed by the load counts as a change.
    void FollowRecordLists();

    // --- inputs pushed by the game --------------------------------------------------------------
    rx::Subject<PopupDecision> PopupDecisions;
    rx::Subject<std::string> ObjectTapped;
    rx::Subject<GemTransaction> GemTransactions;
    rx::Subject<ChestTransaction> ChestTransactions;
    rx::Subject<KeyTransaction> KeyTransactions;
    rx::Subject<delve::BerryTransaction> BerryTransaction;
    rx::Subject<CompletedGoal> GoalCompleted;
    rx::Subject<IAPProductEnum> NewBundle;
    rx::Subject<UpgradedGear> GearUpgraded;
    rx::Subject<SkillsEnum> SkillUsed;
    // True when the player joins a tournament, false when its prize is claimed.
    rx::Subject<bool> TournamentEvent;
    // One value per ended boss battle: true won, false lost.
    rx::Subject<bool> BossBattleResult;

    // --- inputs attached by runners -------------------------------------------------------------
    AttachedStream<PrestigeOrder> PrestigeTriggered;
    AttachedProperty<float> MusicVolume{0.0f};
    AttachedProperty<float> SFXVolume{0.0f};
    AttachedProperty<bool> ARSupported{false};

private:
    friend class PersistentSingleton<GameAnalytics>;
    GameAnalytics() = default;

    void ReportRecords();
    void ReportPlayerRecord();
    void ReportServices();
    void SetUserProperties();
    void SendSessionEvents() const;
    void SendPrestige() const;
    void SendTutorialStep(int step) const;
    void ScheduleGpuPerf() const;

    Readers m_readers;
    rx::CompositeDisposable m_subscriptions;
    rx::SerialDisposable m_mainHero;
    std::optional<int> m_mainHeroLevel;
    std::uint64_t m_pauseListener = 0;
};

}  // namespace delve
