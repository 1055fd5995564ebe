#pragma once
// The process's client of the game backend. Every backend call becomes one PlayFabCommand in one
// first-in first-out queue; a routine on a host that outlives every scene takes the commands one
// at a time and sends each as an HTTP POST of its JSON body to the base address followed by the
// endpoint name:
// - at most one request is outstanding and at most one starts per frame, in queue order;
// - a success hands the answer's "data" object to the command's callback;
// - a failure (an error status, a refused or broken connection, an answer over the size limit, a
//   request that outlasts the time-out) holds the whole queue for 5 s of game time; the command
//   is then sent again, three sends in all, after which its error callback runs, the queue is
//   cleared and a fresh login is queued. "UpdateUserTitleDisplayName" and "GetFriendLeaderboard"
//   are never sent twice: their error callback runs at once (the 5 s pause still follows);
// - an error answer that names one of the command's refusals (a social login refused as
//   "AccountNotLinked") ends that command at once: its error callback gets the name, and the
//   queue goes on at once, neither paused nor cleared;
// - a callback that throws is logged and the loop goes on.
// Nothing is sent before the main scene has started once (LateInitialize starts the loop).
//
// Sends after a failure are also paced in real time (at most one per 5 s of the real clock), so a
// run that simulates time faster than real time does not hammer the network; a seeded run, which
// forbids real requests, sees each send fail at once and so makes a handful of attempts an hour.
// The first failure of a series is logged once, never with a ticket, id, token or body.
//
// Secrets: the session ticket, the custom id and the social access token are never logged, never
// saved in the record and never part of a failure text. "X-Authentication" is sent only to the
// base address, and the base address is taken only when BackendAddress accepts it (a refused one
// is logged and nothing is sent). Every request is bounded by a time-out and its answer by 4 MiB;
// ClearCmdQueue and ShutDown drop the request on its way without waiting for it.
//
// Request bodies list their members in a fixed order and are written by the JSON writer, which
// escapes what JSON requires: a text without quote, backslash or control character goes out as
// it stands. The cloud save travels as one text member: JSONEscape of the document's JSON text
// between quotes, the very bytes a JSON string of that text is written as.
//
// Main thread only: answers arrive through the main-thread queue, timers on the frame loop.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lifetimes/PersistentSingleton.h"
#include "online/backend/Leaderboard.h"
#include "online/backend/PlayFabCommand.h"
#include "platform/engine/routines/Routine.h"
#include "platform/io/Http.h"
#include "platform/io/HttpPacer.h"
#include "platform/io/Json.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class PlayFabService : public PersistentSingleton<PlayFabService> {
public:
    using SuccessCallback = PlayFabCommand::SuccessCallback;
    using FailureCallback = PlayFabCommand::FailureCallback;
    // Named values in their order: the cloud save's user data, the statistics of an upload.
    using SaveData = std::vector<std::pair<std::string, io::Json>>;
    using Statistics = std::vector<std::pair<std::string, std::int32_t>>;
    // Backend player id to social-network id.
    using IdMapping = std::map<std::string, std::string>;

    // The custom info file: an enciphered JSON object whose "CustomId" makes every login a
    // custom-id login.
    static constexpr std::string_view FB_CUSTOM_ID_FILE = "/quillmerecustominfo.txt";
    // The device account id is this prefix and the device's unique identifier.
    static constexpr std::string_view kDeviceAccountPrefix = "QM_";
    // The backend's refusal of a social login whose account is linked to no backend account.
    static constexpr std::string_view kAccountNotLinked = "AccountNotLinked";
    static constexpr int kMaxSends = 3;
    static constexpr float kFailurePauseSeconds = 5.0f;
    static constexpr std::chrono::milliseconds kRequestTimeout{10000};
    static constexpr std::size_t kMaxAnswerBytes = 4u * 1024u * 1024u;
    // Display names go out with at least 3 and at most 25 characters (Unicode code points).
    static constexpr std::size_t kDisplayNameMin = 3;
    static constexpr std::size_t kDisplayNameMax = 25;

    ~PlayFabService() override;

    // --- the command queue ------------------------------------------------------------------
    // Appends the command to the queue; it never sends, blocks or fails.
    void QueueCommand(PlayFabCommand command);
    // Forgets the command in flight (its request is dropped, its answer never read) and empties
    // the queue; no callback of a dropped command runs.
    void ClearCmdQueue();
    // The late start, once per start of the main scene: a pending login first; the first time it
    // wires the automatic logins, the in-flight popup, the player-id copy and the display-name
    // sync and starts the queue; every later time it asks the cloud save to sync ("init_pf").
    void LateInitialize();
    // True while a command is in flight.
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> HasCommandsInFlight() const {
        return m_hasCommandsInFlight;
    }
    // Quitting: the request on its way is dropped and the HTTP client let go, waiting for
    // nothing. Commands queued later wait in the queue.
    void ShutDown();

    // --- login and account links ----------------------------------------------------------
    // A custom-id login when the custom info file names a custom id, else a device login. The
    // answer goes through the post-login handler.
    void Login();
    // `access`: the text of the social network's access token. A social account linked to no
    // backend account is refused for good ("AccountNotLinked"): the error callback gets that
    // name at once.
    void LoginWithFacebook(const std::string& access, bool createAccount, SuccessCallback callback,
                           FailureCallback errorCallback);
    // Sent with `sessionTicket` instead of the stored one.
    void LinkCustomId(const std::string& customId, bool force, const std::string& sessionTicket,
                      SuccessCallback callback, FailureCallback errorCallback);
    void LinkFacebookAccount(const std::string& access, SuccessCallback callback,
                             FailureCallback errorCallback);
    // The custom info file's object; an empty object when the file is missing or cannot be read,
    // deciphered or parsed.
    [[nodiscard]] io::Json GetCustomInfo() const;
    // Replaces the custom info file with the enciphered object. A write that fails for lack of
    // space or permission shows the disk-full dialog.
    void WriteCustomInfo(const io::Json& customInfo) const;
    // The device's unique identifier as the platform reports it.
    [[nodiscard]] static std::string GetSystemUniqueIdentifier();
    // "QM_" and the device's unique identifier.
    [[nodiscard]] static std::string DeviceAccountId();

    // The backend player id of the signed-in account: none before the first login answer, ""
    // when a login answer had none (or a relink dropped the session). Equal values notify nobody.
    rx::ReactiveProperty<std::optional<std::string>> LoggedOnPlayerId;
    // The social-network id linked to the signed-in account; "" when none.
    std::string LinkedFacebookId;
    // Makes the next LateInitialize log in at once (set by the social relink).
    bool ShouldLoginImmediately = false;

    // --- player data, scripts, statistics, display name ------------------------------------
    void GetUserData(SuccessCallback callback, FailureCallback errorCallback);
    void ExecuteCloudScript(const std::string& functionName, SuccessCallback callback,
                            FailureCallback errorCallback,
                            std::optional<io::Json> parameters = std::nullopt);
    // Runs "updatePlayer" with the user data (each tree's JSON text as a text member), the
    // statistics, "SaveFileVersion" and "DeviceId", in that order.
    void UpdatePlayerData(const SaveData& saveData, const Statistics& stats,
                          std::int64_t saveFileVersion, SuccessCallback callback,
                          FailureCallback errorCallback);
    // `statistic` is one {"StatisticName", "Value"} object.
    void UpdatePlayerStatistic(io::Json statistic, SuccessCallback callback,
                               FailureCallback errorCallback);
    // Sends the name padded and cut (SentDisplayName). A failure is never sent again.
    void UpdateUserDisplayName(const std::string& name, SuccessCallback callback,
                               FailureCallback errorCallback);
    void GetAccountInfo(SuccessCallback callback, FailureCallback errorCallback);
    // The backend ids of social-network ids: "GetPlayFabIDsFromFacebookIDs" with the ids in
    // order; every element of the answer's "Data" holding both ids gives one entry. An empty
    // list answers at once with an empty mapping and sends nothing.
    void GetPlayFabToFacebookIdMapping(const std::vector<std::string>& facebookIds,
                                       std::function<void(const IdMapping&)> callback,
                                       FailureCallback errorCallback);

    // --- leaderboards ------------------------------------------------------------------------
    using LeaderboardCallback = std::function<void(const Leaderboard&)>;
    // "GetFriendLeaderboard", then "GetFriendLeaderboardAroundPlayer" with the same body; the
    // callback gets the first answer's rows followed by the second's, each player once. The first
    // request is never sent twice; a failure of either ends the chain in `errorCallback`.
    void GetFriendLeaderboard(const std::string& statisticName, LeaderboardCallback callback,
                              FailureCallback errorCallback, std::int32_t maxResultsCount,
                              bool useSpecificVersion, std::int32_t version);
    // A random window above the tournament anchor player (GameSettings.TournamentDummy): its
    // position p from "GetLeaderboardAroundPlayer", then "GetLeaderboard" of `maxResultsCount`
    // rows from a start drawn (engine::Random) from 0 up to p - maxResultsCount, exclusive; from
    // 0 when p is not above maxResultsCount. An anchor answer without rows ends in
    // `errorCallback` ("no anchor row"), like a failed request.
    void GetTournamentLeaderboard(const std::string& statisticName, LeaderboardCallback callback,
                                  FailureCallback errorCallback, std::int32_t maxResultsCount,
                                  bool useSpecificVersion, std::int32_t version);
    // The text the error callback of GetTournamentLeaderboard gets for an anchor answer without
    // rows.
    static constexpr std::string_view kNoAnchorRow = "no anchor row";

    // Every backslash doubled, then every double quote preceded by a backslash.
    [[nodiscard]] static std::string JSONEscape(std::string_view jsonString);
    // The standard JSON backslash escapes undone (\\ \" \/ \b \f \n \r \t and \u with four hex
    // digits, surrogate pairs joined); none for a text holding another escape, a lone surrogate
    // or a backslash at its end. A text without escapes comes back unchanged.
    [[nodiscard]] static std::optional<std::string> JSONUnescape(
        std::string_view escapedJsonString);
    // A name as it is sent: blanks added up to 3 characters, then cut to 25, counted in Unicode
    // code points (a byte that is no part of valid UTF-8 counts as one) and never splitting one.
    [[nodiscard]] static std::string SentDisplayName(std::string_view name);
    // The script arguments of UpdatePlayerData, as sent.
    [[nodiscard]] static io::Json UpdatePlayerDataArguments(const SaveData& saveData,
                                                            const Statistics& stats,
                                                            std::int64_t saveFileVersion);
    // The body of ExecuteCloudScript, as sent.
    [[nodiscard]] static io::Json ExecuteCloudScriptBody(const std::string& functionName,
                                                         std::optional<io::Json> parameters);

    // --- settings ---------------------------------------------------------------------------
    // The base address: the one set here (a test's or --backend's; https, or http to this
    // machine), else the product's (https only). "" when neither is acceptable: nothing is sent.
    [[nodiscard]] std::string BaseUrl() const;
    // Sets the base address; a refused one is logged and leaves the product's in force. Empty:
    // back to the product's. Returns whether it was taken.
    bool SetBaseUrl(std::string url);
    // The time-out of every request (10 s unless a test sets another).
    void SetRequestTimeout(std::chrono::milliseconds timeout) { m_requestTimeout = timeout; }
    // The real-time clock the sends after a failure are paced on; empty: the machine's.
    void SetPacerClock(io::HttpPacer::Clock clock);
    // The social profile's first name, read by the display-name sync while the social runner
    // lives (it sets this and clears it when it goes). Empty: no social name.
    void SetSocialPlayerName(std::function<std::string()> name) {
        m_socialPlayerName = std::move(name);
    }
    // Requests started (or refused at once) since the service was made.
    [[nodiscard]] std::uint64_t Sends() const { return m_sends; }
    // Commands waiting (not counting the one in flight).
    [[nodiscard]] std::size_t QueuedCommands() const { return m_commandQueue.size(); }

private:
    friend class PersistentSingleton<PlayFabService>;
    PlayFabService();

    // Where the queue loop stands: waiting for work, for the real-time pace of a send, for an
    // answer, or in the pause after a failure.
    enum class Phase { Idle, Pacing, Waiting, Pausing };

    // The queue loop: one Tick per frame. `alive` expires with the service; the loop then ends.
    engine::Routine QueueRoutine(std::weak_ptr<int> alive);
    void Tick();
    void Complete(const io::HttpResponse& response);
    void StartQueue();
    // Starts the request of a command; its outcome lands in `completion`.
    void Send(const PlayFabCommand& command,
              std::shared_ptr<std::optional<io::HttpResponse>> completion);
    [[nodiscard]] std::chrono::steady_clock::time_point PacerNow() const;
    void QueueEndpoint(std::string_view endpoint, io::Json body, SuccessCallback callback,
                       FailureCallback errorCallback,
                       std::optional<std::string> overrideSessionTicket = std::nullopt,
                       std::vector<std::string> refusals = {});
    void LoginAndGetInfo();
    void LoginWithCustomIdAndGetInfo(const std::string& customId);
    void PostLoginHandler(const io::Json& data);
    void ClaimSession();
    void SyncDisplayName();
    void WireAutomaticLogins();
    void WireInFlightPopup();
    // The endpoint part of a command's address, for log lines.
    [[nodiscard]] std::string EndpointOf(const std::string& url) const;
    void NoteFailure(const PlayFabCommand& command, const std::string& failure);
    static void RunGuarded(std::string_view what, const std::function<void()>& action);

    std::deque<std::shared_ptr<PlayFabCommand>> m_commandQueue;
    std::shared_ptr<PlayFabCommand> m_commandInFlight;
    rx::ReactiveProperty<bool> m_hasCommandsInFlight{false};
    std::optional<std::string> m_sessionTicket;
    Phase m_phase = Phase::Idle;
    // The command whose request was started last, its outcome, and the loop's deadlines.
    std::shared_ptr<PlayFabCommand> m_sent;
    std::shared_ptr<std::optional<io::HttpResponse>> m_completion;
    std::chrono::steady_clock::time_point m_paceUntil{};
    double m_pauseUntil = 0.0;
    std::string m_failure;

    std::unique_ptr<io::Http> m_http;
    io::Http::Pending m_pending;
    io::HttpPacer m_pacer;
    io::HttpPacer::Clock m_pacerClock;
    std::chrono::milliseconds m_requestTimeout = kRequestTimeout;
    std::optional<std::string> m_baseUrlOverride;
    mutable bool m_refusedBaseLogged = false;
    std::function<std::string()> m_socialPlayerName;
    // The last completion was a failure: the next send waits for the pacer, and a new failure is
    // not logged again.
    bool m_failing = false;
    std::uint64_t m_sends = 0;
    bool m_queueStarted = false;
    bool m_shutDown = false;
    // Expires with the service, ending the loop and every wait it is in.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    rx::CompositeDisposable m_wiring;
};

}  // namespace delve
