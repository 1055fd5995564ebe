/*
 * Sends backend calls one at a time, in the order they were queued, and runs login, player data,
 * leaderboards and the display name through that queue. A request method builds a JSON body and
 * passes it to QueueEndpoint. Tick, run each frame by QueueRoutine, takes the front command
 * through pacing, sending and waiting, and Complete runs its callbacks or starts a pause.
 * m_commandInFlight is the command the queue holds and m_sent the one the current step began with;
 * when they differ, the queue was cleared meanwhile. PostLoginHandler stores the session ticket
 * that later sends carry.
 */
#include "online/backend/PlayFabService.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "core/files/Encryptor.h"
#include "core/files/PersistentDataPath.h"
#include "core/lifetimes/RoutineHost.h"
#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "online/backend/BackendAddress.h"
#include "online/backend/CloudSyncRunner.h"
#include "online/backend/PlayFabAccountIds.h"
#include "online/backend/PlayFabAnswer.h"
#include "online/social/FacebookAPIService.h"
#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/app/IoError.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/rx/FrameLoop.h"
#include "state/record/PlayerData.h"
#include "state/save/SaveLoad.h"
#include "state/time/ConnectivityService.h"

namespace delve {
namespace {

using A = PlayFabAnswer;

// These two names are used both to queue the call and in Complete, which compares them with the
// command's address to decide that a failed call is not sent again.
constexpr std::string_view kUpdateDisplayName = "UpdateUserTitleDisplayName";
constexpr std::string_view kFriendLeaderboard = "GetFriendLeaderboard";

// The length of the UTF-8 sequence that starts at `at`, or 0 when no valid one starts there.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    // Leads C0 and C1 are left out below because they could only start overlong forms, and those
    // above F4 because they would pass 10FFFF.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For E2 82 AC the value grows from 2 to 0x82 to 0x20AC, and the length is 3.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Catches what the lead byte alone cannot show: three- and four-byte overlong forms,
    // surrogates, and F4 sequences above 10FFFF.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Expects a valid code point and makes no check of its own; JSONUnescape has joined surrogate
// pairs and refused lone ones before it calls. 0x20AC is written as E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Reads exactly four hex digits in either case, so "00e9" gives 0xE9. Fewer than four characters
// left, or any other character among them, gives no value.
std::optional<char32_t> HexQuad(std::string_view text, std::size_t at) {
    if (at + 4 > text.size()) return std::nullopt;
    char32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= static_cast<char32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<char32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<char32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

// A JSON text as one text member of a request. JSONEscape between quotes is the JSON string of a
// text that holds no control character and is valid UTF-8, which the writer's own JSON texts
// always are; anything else (a pre-rendered member with raw white space, say) is left to the
// writer, which escapes it correctly.
io::Json TransportText(const std::string& jsonText) {
    // The scan stops at the first control character or invalid sequence, since one is enough to
    // rule out the short way below.
    bool plain = true;
    for (std::size_t i = 0; i < jsonText.size() && plain;) {
        const auto c = static_cast<unsigned char>(jsonText[i]);
        if (c < 0x20) {
            plain = false;
            break;
        }
        const std::size_t length = c < 0x80 ? 1 : Utf8Length(jsonText, i);
        if (length == 0) plain = false;
        i += length == 0 ? 1 : length;
    }
    if (!plain) return io::Json::String(jsonText);
    // The text {"a":1} becomes "{\"a\":1}" with its outer quotes. Baked takes a finished JSON
    // literal, so the quotes have to be added here and nothing may be left unescaped.
    std::string literal;
    literal.reserve(jsonText.size() + jsonText.size() / 8 + 2);
    literal += '"';
    literal += PlayFabService::JSONEscape(jsonText);
    literal += '"';
    return io::Json::Baked(std::move(literal));
}

// Sent with each of the three logins. The account info asked for here is what PlayFabAccountIds
// reads from the login answer.
io::Json InfoRequestParameters() {
    io::Json block = io::Json::Object();
    block.Add("GetTitleData", io::Json::Bool(true));
    block.Add("GetUserAccountInfo", io::Json::Bool(true));
    block.Add("GetUserData", io::Json::Bool(true));
    return block;
}

// The two parts are joined without a separator, so one of them has to bring it.
std::string CustomInfoPath() {
    return PersistentDataPath::Get() + std::string(PlayFabService::FB_CUSTOM_ID_FILE);
}

}  // namespace

PlayFabService::PlayFabService()
    : m_pacer(std::chrono::milliseconds(static_cast<int>(kFailurePauseSeconds * 1000.0f))) {}

// The token goes first, so the queue routine finds it expired and leaves without touching the
// service again. The wiring goes next because its subscribers hold a bare pointer to this object,
// and the open request is cancelled before its client is destroyed.
PlayFabService::~PlayFabService() {
    m_alive.reset();
    m_wiring.Dispose();
    m_pending.Cancel();
    m_http.reset();
}

// --- the command queue ------------------------------------------------------------------------

void PlayFabService::QueueCommand(PlayFabCommand command) {
    // Commands are shared so that the queue can tell them apart by pointer: two calls with the
    // same address and body are still different commands.
    m_commandQueue.push_back(std::make_shared<PlayFabCommand>(std::move(command)));
}

// Drops the waiting commands and the one in flight without running any of their callbacks. m_phase
// and m_sent stay as they are; the next Tick that compares m_sent with the now empty
// m_commandInFlight returns to idle. That makes it possible to call this from inside a callback.
void PlayFabService::ClearCmdQueue() {
    m_pending.Cancel();
    m_pending = {};
    m_commandInFlight.reset();
    m_commandQueue.clear();
    m_completion.reset();
}

// Once the flag is set, Tick takes no new command from the queue and makes no further send,
// although commands can still be queued. The client is released here, and Send, which would create
// it anew, is no longer reached.
void PlayFabService::ShutDown() {
    m_shutDown = true;
    m_pending.Cancel();
    m_pending = {};
    m_http.reset();
}

// Wires everything on the first call. A later call, made once the service is inited, only asks for
// a cloud sync, so the subscriptions below are not made twice. A login requested through
// ShouldLoginImmediately is queued in both cases, and the flag is then cleared so that it happens
// once.
void PlayFabService::LateInitialize() {
    if (ShouldLoginImmediately) {
        Login();
        ShouldLoginImmediately = false;
    }
    if (Inited()) {
        if (CloudSyncRunner* cloud = CloudSyncRunner::Instance()) cloud->CloudSync("init_pf");
        return;
    }
    WireAutomaticLogins();
    StartQueue();
    WireInFlightPopup();
    // Every new player id is the record's; the value at wiring time is not copied.
    LoggedOnPlayerId.Skip(1)
        .Subscribe([](const std::optional<std::string>& id) {
            PlayerData::Instance().PFId.Value(id.value_or(std::string()));
        })
        .AddTo(m_wiring);
    // The display-name sync: at every new id after the wiring, and at every change of the local
    // name once an id is known.
    rx::CombineLatest(LoggedOnPlayerId.Skip(1), PlayerData::Instance().DisplayName,
                      [](const std::optional<std::string>& id, const std::string&) {
                          return id.has_value() && !id->empty();
                      })
        .Subscribe([this](bool loggedIn) {
            if (loggedIn) SyncDisplayName();
        })
        .AddTo(m_wiring);
    SetInited(true);
}

// m_queueStarted becomes true only if the routine really runs, so a failed start can be tried
// again by another call. Two routines would step the same state twice a frame.
void PlayFabService::StartQueue() {
    if (m_queueStarted) return;
    engine::RoutineHandle handle = RoutineHost::StartRoutine(QueueRoutine(m_alive));
    m_queueStarted = handle.IsRunning();
    if (!m_queueStarted) io::Log::Error("Backend: the command queue could not start");
}

engine::Routine PlayFabService::QueueRoutine(std::weak_ptr<int> alive) {
    // One step of the queue per frame; the state lives in the service, so the routine holds
    // nothing that could outlive it.
    for (;;) {
        Tick();
        // The service may be destroyed during this wait. The token is a parameter held by the
        // coroutine itself, so it can be tested afterwards without reading the service, and that
        // test has to come before the next Tick.
        co_await engine::WaitForFrames(1);
        if (alive.expired()) co_return;
    }
}

void PlayFabService::Tick() {
    switch (m_phase) {
        case Phase::Idle:
            // A command that failed and may be sent again is still in flight here, so it is taken
            // up before anything that waits in the queue.
            if (!m_commandInFlight && !m_commandQueue.empty() && !m_shutDown) {
                m_commandInFlight = std::move(m_commandQueue.front());
                m_commandQueue.pop_front();
            }
            if (!m_commandInFlight) {
                m_hasCommandsInFlight.Value(false);
                return;
            }
            m_hasCommandsInFlight.Value(true);
            // Remembers which command this round is about. The later phases compare it with
            // m_commandInFlight before they act.
            m_sent = m_commandInFlight;
            // After a failure the next send also waits for the real-time pace.
            m_paceUntil = PacerNow() + m_pacer.NextDelay();
            m_phase = Phase::Pacing;
            // Falls through so that a command whose pace is already met goes out in the same
            // frame.
            [[fallthrough]];
        case Phase::Pacing:
            if (m_commandInFlight != m_sent) {
                m_phase = Phase::Idle;  // cleared meanwhile
                return;
            }
            if (PacerNow() < m_paceUntil || m_shutDown) return;
            ++m_sent->Tries;
            // Each send gets a holder of its own. An answer that arrives late for an abandoned
            // send is written into the old holder, which Tick no longer reads.
            m_completion = std::make_shared<std::optional<io::HttpResponse>>();
            Send(*m_sent, m_completion);
            m_phase = Phase::Waiting;
            return;
        case Phase::Waiting:
            if (m_commandInFlight != m_sent) {
                // The queue was cleared meanwhile: the answer, whenever it comes, is dropped.
                m_phase = Phase::Idle;
                return;
            }
            if (!m_completion || !m_completion->has_value()) return;
            {
                // The answer is moved out and the holder released before Complete runs, because
                // the callbacks it calls may clear the queue and m_completion with it.
                const io::HttpResponse response = std::move(**m_completion);
                m_completion.reset();
                Complete(response);
            }
            return;
        case Phase::Pausing:
            // Measured in frame-loop time, unlike the pacing above. The small tolerance keeps a
            // rounding error in the sum from costing one more frame.
            if (rx::FrameLoop::Main().Time() < m_pauseUntil - 1e-6) return;
            m_phase = Phase::Idle;
            // Reached when the last allowed send has failed too. A command that is not sent again
            // was already taken out of flight by Complete, so it does not come here.
            if (m_commandInFlight && m_commandInFlight->Tries >= kMaxSends) {
                // Holds the command through its own callback, which might clear the queue and so
                // drop the other reference.
                const std::shared_ptr<PlayFabCommand> failed = m_commandInFlight;
                if (failed->ErrorCallback) {
                    RunGuarded(EndpointOf(failed->Url), [&] { failed->ErrorCallback(m_failure); });
                }
                // The callback runs before the clearing, so commands it queues are dropped
                // together with the rest. The login queued next is then the sole command, and it
                // has to bring a fresh session ticket before other calls go on.
                ClearCmdQueue();
                Login();
            }
            // A command still in flight is sent again at the next frame's idle step.
            return;
    }
}

// Sorts an answer into three cases. A success runs the callback and frees the queue; a refusal the
// command named in advance ends it without a pause; any other failure pauses the queue, after
// which the command is sent again unless it was taken out of flight.
void PlayFabService::Complete(const io::HttpResponse& response) {
    // A reference of its own, since a callback may clear the queue while the command is still
    // being used here.
    const std::shared_ptr<PlayFabCommand> command = m_sent;
    const std::string endpoint = EndpointOf(command->Url);
    if (response.Ok()) {
        m_phase = Phase::Idle;
        std::string problem;
        const io::Json data = A::DataOf(response.text, &problem);
        if (!problem.empty()) {
            io::Log::Warning("Backend: " + endpoint + " answered, but " + problem +
                             "; its callback gets no data");
        }
        // A response that arrived without usable data still counts as a success: the failing
        // streak ends and the pace is reset, while the callback gets an empty object.
        m_failing = false;
        m_pacer.Reset();
        if (command->Callback) RunGuarded(endpoint, [&] { command->Callback(data); });
        // The callback may have cleared the queue, so the command is released only if it is still
        // the one in flight.
        if (m_commandInFlight == command) m_commandInFlight.reset();
        return;
    }
    if (response.outcome == io::HttpOutcome::ErrorStatus && !command->Refusals.empty()) {
        const std::string name = A::ErrorName(response.text);
        for (const std::string& refusal : command->Refusals) {
            // An answer that names no error matches nothing, so it goes on to the ordinary failure
            // path.
            if (name.empty() || name != refusal) continue;
            // A refusal for good: sending it again would only be refused again. The backend
            // answered, so the queue is not failing.
            m_phase = Phase::Idle;
            m_failing = false;
            m_pacer.Reset();
            if (command->ErrorCallback) {
                RunGuarded(endpoint, [&] { command->ErrorCallback(name); });
            }
            if (m_commandInFlight == command) m_commandInFlight.reset();
            return;
        }
    }
    // Kept in a member because the error callback of a command that has used up its sends runs
    // only after the pause, in Tick.
    m_failure = A::FailureText(response);
    NoteFailure(*command, m_failure);
    // Commands hold their full address, so the two names are compared with the base address in
    // front.
    const std::string base = BaseUrl();
    if (command->Url == base + std::string(kUpdateDisplayName) ||
        command->Url == base + std::string(kFriendLeaderboard)) {
        // Never sent twice: the caller hears of it at once.
        if (command->ErrorCallback) {
            RunGuarded(endpoint, [&] { command->ErrorCallback(m_failure); });
        }
        if (m_commandInFlight == command) m_commandInFlight.reset();
    }
    // Every failure holds the whole queue, in game time.
    m_pauseUntil = rx::FrameLoop::Main().Time() + kFailurePauseSeconds;
    // Set after the error callback has run, so the pause holds even if that callback cleared the
    // queue.
    m_phase = Phase::Pausing;
}

void PlayFabService::Send(const PlayFabCommand& command,
                          std::shared_ptr<std::optional<io::HttpResponse>> completion) {
    // Sends one command and returns at once. The answer arrives through the holder, which Tick
    // polls, so the command's callbacks run from the queue's own step and not from the HTTP
    // client's.
    ++m_sends;
    io::HttpRequest request =
        io::HttpRequest::Post(command.Url, command.Body.Write(), m_requestTimeout);
    request.maxAnswerBytes = kMaxAnswerBytes;
    request.Header("Content-Type", "application/json");
    // An override replaces the stored ticket even when it is empty, and an empty ticket sends no
    // header. The ticket is read at sending time, so a command queued before a login carries the
    // ticket that login brought.
    const std::optional<std::string>& ticket =
        command.OverrideSessionTicket ? command.OverrideSessionTicket : m_sessionTicket;
    // The ticket goes to the backend only: to an address under the base address in force now.
    const std::string base = BaseUrl();
    // A command keeps the address it was queued with. If the base address has changed since, or
    // was refused and left only the endpoint name, the command goes without a ticket.
    if (ticket && !ticket->empty() && !base.empty() && command.Url.size() > base.size() &&
        command.Url.starts_with(base)) {
        request.Header("X-Authentication", *ticket);
    }
    // Created at the first send and kept for the following ones.
    if (!m_http) m_http = std::make_unique<io::Http>();
    m_pending = m_http->Send(std::move(request), [completion](const io::HttpResponse& response) {
        *completion = response;
    });
}

// The clock given to SetPacerClock, or real time. It has to be the clock the pacer was built with,
// since Tick adds the pacer's delay to this reading.
std::chrono::steady_clock::time_point PlayFabService::PacerNow() const {
    return m_pacerClock ? m_pacerClock() : std::chrono::steady_clock::now();
}

void PlayFabService::QueueEndpoint(std::string_view endpoint, io::Json body,
                                   SuccessCallback callback, FailureCallback errorCallback,
                                   std::optional<std::string> overrideSessionTicket,
                                   std::vector<std::string> refusals) {
    // The address is fixed here and not at sending, so a new base address affects only commands
    // queued afterwards.
    PlayFabCommand command(BaseUrl() + std::string(endpoint), std::move(body), std::move(callback),
                           std::move(errorCallback), std::move(overrideSessionTicket));
    command.Refusals = std::move(refusals);
    QueueCommand(std::move(command));
}

// Shortens an address for the log: one under the present base becomes just "GetUserData", for
// example. Any other address is passed through RedactUrl first.
std::string PlayFabService::EndpointOf(const std::string& url) const {
    const std::string base = BaseUrl();
    if (!base.empty() && url.starts_with(base)) return url.substr(base.size());
    return io::Http::RedactUrl(url);
}

void PlayFabService::NoteFailure(const PlayFabCommand& command, const std::string& failure) {
    // One warning for a whole run of failures. Complete clears the flag at the next success or
    // named refusal, and the failure after that is logged again.
    if (m_failing) return;
    m_failing = true;
    io::Log::Warning("Backend: " + EndpointOf(command.Url) + " failed (" + failure +
                     "); the queue retries as it does, and says nothing more until the backend "
                     "answers again");
}

// Callbacks run inside the queue's routine. An exception that got out of one would end the loop in
// QueueRoutine, and no further command would be sent, so it is caught and logged here.
void PlayFabService::RunGuarded(std::string_view what, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        io::Log::Error("Backend: the callback of " + std::string(what) + " failed: " + e.what());
    } catch (...) {
        io::Log::Error("Backend: the callback of " + std::string(what) + " failed");
    }
}

void PlayFabService::WireAutomaticLogins() {
    const rx::Observable<bool> online = ConnectivityService::InternetConnectionAvailable();
    // A player who has prestiged logs in once online, while not logged in.
    rx::CombineLatest(
        online, PlayerData::Instance().LifetimePrestiges, LoggedOnPlayerId,
        [](bool isOnline, std::int32_t prestiges, const std::optional<std::string>& id) {
            // The player id is one of the inputs so that a successful login turns this false, and
            // an id that is emptied later turns it true again.
            return isOnline && prestiges > 0 && (!id || id->empty());
        })
        .Subscribe([this](bool login) {
            if (login) Login();
        })
        .AddTo(m_wiring);
    // A social login logs in to the backend too, session or not.
    rx::CombineLatest(online, FacebookAPIService::Instance().IsLoggedToFB,
                      [](bool isOnline, bool social) { return isOnline && social; })
        .Subscribe([this](bool login) {
            if (login) Login();
        })
        .AddTo(m_wiring);
}

void PlayFabService::WireInFlightPopup() {
    // While the player has not got past the first chunk, the system popup shows that the game
    // waits for the backend.
    rx::CombineLatest(
        PlayerData::Instance().LifetimeChunk, m_hasCommandsInFlight,
        [](std::int32_t chunk, bool inFlight) { return chunk == 0 ? int(inFlight) : -1; })
        .Subscribe([](int show) {
            // -1 leaves the popup as it is. CloudSyncRunner switches the same popup while it
            // applies a cloud save, and past the first chunk the queue must not interfere with
            // that.
            if (show < 0) return;
            BindingManager* registry = BindingManager::Instance();
            if (registry == nullptr || !registry->SystemPopup) return;
            registry->SystemPopup->SetActive(show == 1);
        })
        .AddTo(m_wiring);
}

// --- login and account links ------------------------------------------------------------------

std::string PlayFabService::GetSystemUniqueIdentifier() {
    return app::Application::Instance().DeviceUniqueIdentifier();
}

// The same text serves as the device id of the login, as the session owner in ClaimSession and as
// "DeviceId" in an upload. Since the login may create accounts, a changed prefix would lead an
// existing player to a new one.
std::string PlayFabService::DeviceAccountId() {
    return std::string(kDeviceAccountPrefix) + GetSystemUniqueIdentifier();
}

// Returns an empty object for a missing, unreadable or malformed file, which makes Login fall back
// to the device id. A missing file is an ordinary case and is not logged.
io::Json PlayFabService::GetCustomInfo() const {
    const std::string path = CustomInfoPath();
    try {
        if (!app::Files::Exists(path)) return io::Json::Object();
        io::JsonParseResult parsed = io::ParseJson(Encryptor::Decrypt(app::Files::Read(path)));
        if (parsed.ok && parsed.value.IsObject()) return std::move(parsed.value);
        io::Log::Warning(
            "The custom info file is not a JSON object; the device logs in by its "
            "own id");
    } catch (const std::exception& e) {
        io::Log::Warning(std::string("The custom info file cannot be read (") + e.what() +
                         "); the device logs in by its own id");
    }
    return io::Json::Object();
}

// Writes the JSON text encrypted, in the form GetCustomInfo decrypts. An IoError is logged and
// shown to the player, and the caller is not told; other exceptions pass through.
void PlayFabService::WriteCustomInfo(const io::Json& customInfo) const {
    const std::string cipherText = Encryptor::Encrypt(customInfo.Write());
    try {
        app::Files::WriteAtomic(CustomInfoPath(), cipherText);
    } catch (const app::IoError& e) {
        io::Log::Error("Could not write " + std::string(FB_CUSTOM_ID_FILE) + ": " + e.what());
        SaveLoad::ShowDiskFullDialog();
    }
}

// The file is read again at each login, so a custom id written since the last one takes effect
// without a restart. The presence of "CustomId" alone picks the way.
void PlayFabService::Login() {
    const io::Json info = GetCustomInfo();
    if (const io::Json* customId = info.Find("CustomId")) {
        LoginWithCustomIdAndGetInfo(customId->IsString() ? customId->Text() : std::string());
    } else {
        LoginAndGetInfo();
    }
}

// No error callback is needed: the queue repeats a failed login, and when its sends are used up it
// clears itself and queues Login again, so the attempts go on until the backend answers.
void PlayFabService::LoginAndGetInfo() {
    const app::Application& application = app::Application::Instance();
    io::Json body = io::Json::Object();
    body.Add("OS", io::Json::String(application.OperatingSystem()));
    body.Add("AndroidDeviceId", io::Json::String(DeviceAccountId()));
    body.Add("AndroidDevice", io::Json::String(application.DeviceModel()));
    body.Add("TitleId", io::Json::String(GameSettings::Instance().PlayFabTitleId()));
    body.Add("CreateAccount", io::Json::Bool(true));
    body.Add("InfoRequestParameters", InfoRequestParameters());
    QueueEndpoint("LoginWithAndroidDeviceID", std::move(body),
                  [this](const io::Json& data) { PostLoginHandler(data); }, {});
}

// Differs from the device login in its endpoint and id. The answer takes the same path through
// PostLoginHandler.
void PlayFabService::LoginWithCustomIdAndGetInfo(const std::string& customId) {
    io::Json body = io::Json::Object();
    body.Add("OS", io::Json::String(app::Application::Instance().OperatingSystem()));
    body.Add("CustomId", io::Json::String(customId));
    body.Add("TitleId", io::Json::String(GameSettings::Instance().PlayFabTitleId()));
    body.Add("CreateAccount", io::Json::Bool(true));
    body.Add("InfoRequestParameters", InfoRequestParameters());
    QueueEndpoint("LoginWithCustomID", std::move(body),
                  [this](const io::Json& data) { PostLoginHandler(data); }, {});
}

void PlayFabService::LoginWithFacebook(const std::string& access, bool createAccount,
                                       SuccessCallback callback, FailureCallback errorCallback) {
    // The answer goes to the caller and not to PostLoginHandler, so this login by itself changes
    // neither the stored ticket nor the player id. Naming the refusal lets the caller hear at once
    // that no account is linked, without repeated sends that would end in a cleared queue.
    io::Json body = io::Json::Object();
    body.Add("TitleId", io::Json::String(GameSettings::Instance().PlayFabTitleId()));
    body.Add("CreateAccount", io::Json::Bool(createAccount));
    body.Add("InfoRequestParameters", InfoRequestParameters());
    body.Add("AccessToken", io::Json::String(access));
    QueueEndpoint("LoginWithFacebook", std::move(body), std::move(callback),
                  std::move(errorCallback), std::nullopt, {std::string(kAccountNotLinked)});
}

void PlayFabService::LinkCustomId(const std::string& customId, bool force,
                                  const std::string& sessionTicket, SuccessCallback callback,
                                  FailureCallback errorCallback) {
    // Sent with the ticket passed in, so the id is linked to that session's account even while the
    // stored ticket belongs to another.
    io::Json body = io::Json::Object();
    body.Add("CustomId", io::Json::String(customId));
    body.Add("ForceLink", io::Json::Bool(force));
    QueueEndpoint("LinkCustomID", std::move(body), std::move(callback), std::move(errorCallback),
                  sessionTicket);
}

void PlayFabService::LinkFacebookAccount(const std::string& access, SuccessCallback callback,
                                         FailureCallback errorCallback) {
    // Uses the stored ticket, so the link is made to the account the service is logged in to when
    // the command is sent.
    io::Json body = io::Json::Object();
    body.Add("AccessToken", io::Json::String(access));
    QueueEndpoint("LinkFacebookAccount", std::move(body), std::move(callback),
                  std::move(errorCallback));
}

// Runs after a device or custom-id login, still inside that command's callback, so what it queues
// is sent later in order. The ticket and the linked id are set before the player id because
// subscribers to the player id run at once. CloudSync in turn needs the player id, as it returns
// without doing anything while that is empty.
void PlayFabService::PostLoginHandler(const io::Json& data) {
    m_sessionTicket = A::Text(&data, "SessionTicket");
    LinkedFacebookId = PlayFabAccountIds::FromLoginData(data).FacebookId;
    // Its subscribers run here, before the session claim is queued.
    LoggedOnPlayerId.Value(A::Text(&data, "PlayFabId"));
    // Queued before any upload or fetch below, so the claim reaches the backend first.
    ClaimSession();
    CloudSyncRunner* cloud = CloudSyncRunner::Instance();
    if (cloud == nullptr) return;
    PlayerData& record = PlayerData::Instance();
    // A new account has no cloud copy to compare, so a record never uploaded goes up directly. If
    // the record has been uploaded before, the compare decides, even on a new account.
    if (A::Flag(&data, "NewlyCreated") && record.LastSavedToCloud.Value() <= 0) {
        cloud->UploadSaveToCloud(record, "new_account", {}, {});
    } else {
        cloud->CloudSync("login");
    }
}

// Writes this device's account id into the player's data under one key, so a later login from
// another device replaces it. There are no callbacks: a failure is left to the queue's repeated
// sends.
void PlayFabService::ClaimSession() {
    io::Json claim = io::Json::Object();
    claim.Add("SessionOwnerDeviceId", io::Json::String(DeviceAccountId()));
    io::Json body = io::Json::Object();
    body.Add("Data", std::move(claim));
    body.Add("Permission", io::Json::String("Private"));
    QueueEndpoint("UpdateUserData", std::move(body), {}, {});
}

// --- player data, scripts, statistics, display name --------------------------------------------

void PlayFabService::GetUserData(SuccessCallback callback, FailureCallback errorCallback) {
    io::Json body = io::Json::Object();
    // "Base" is the key under which CloudSyncRunner uploads the save document, so the two have to
    // change together.
    body.Add("Keys", io::Json::String("Base"));
    QueueEndpoint("GetUserData", std::move(body), std::move(callback), std::move(errorCallback));
}

io::Json PlayFabService::ExecuteCloudScriptBody(const std::string& functionName,
                                                std::optional<io::Json> parameters) {
    io::Json body = io::Json::Object();
    body.Add("FunctionName", io::Json::String(functionName));
    body.Add("GeneratePlayStreamEvent", io::Json::Bool(true));
    // Without parameters the member is left out altogether and not sent as null.
    if (parameters) body.Add("FunctionParameter", std::move(*parameters));
    return body;
}

void PlayFabService::ExecuteCloudScript(const std::string& functionName, SuccessCallback callback,
                                        FailureCallback errorCallback,
                                        std::optional<io::Json> parameters) {
    QueueEndpoint("ExecuteCloudScript", ExecuteCloudScriptBody(functionName, std::move(parameters)),
                  std::move(callback), std::move(errorCallback));
}

io::Json PlayFabService::UpdatePlayerDataArguments(const SaveData& saveData,
                                                   const Statistics& stats,
                                                   std::int64_t saveFileVersion) {
    io::Json arguments = io::Json::Object();
    // The two extra places are for "SaveFileVersion" and "DeviceId".
    arguments.Reserve(saveData.size() + stats.size() + 2);
    // Each save document travels as one text member and not as a nested object, while the
    // statistics below stay plain integers beside it.
    for (const auto& [key, tree] : saveData) arguments.Add(key, TransportText(tree.Write()));
    for (const auto& [name, value] : stats) arguments.Add(name, io::Json::Integer(value));
    arguments.Add("SaveFileVersion", io::Json::Integer(saveFileVersion));
    arguments.Add("DeviceId", io::Json::String(DeviceAccountId()));
    return arguments;
}

// A wrapper over the cloud script "updatePlayer", so save, statistics and version reach the
// backend in a single call and not as separate commands that could fail one by one.
void PlayFabService::UpdatePlayerData(const SaveData& saveData, const Statistics& stats,
                                      std::int64_t saveFileVersion, SuccessCallback callback,
                                      FailureCallback errorCallback) {
    ExecuteCloudScript("updatePlayer", std::move(callback), std::move(errorCallback),
                       UpdatePlayerDataArguments(saveData, stats, saveFileVersion));
}

void PlayFabService::UpdatePlayerStatistic(io::Json statistic, SuccessCallback callback,
                                           FailureCallback errorCallback) {
    // The endpoint takes a list, so the one statistic is wrapped in an array.
    io::Json list = io::Json::Array();
    list.Append(std::move(statistic));
    io::Json body = io::Json::Object();
    body.Add("Statistics", std::move(list));
    QueueEndpoint("UpdatePlayerStatistics", std::move(body), std::move(callback),
                  std::move(errorCallback));
}

void PlayFabService::UpdateUserDisplayName(const std::string& name, SuccessCallback callback,
                                           FailureCallback errorCallback) {
    io::Json body = io::Json::Object();
    // Sent in the form SentDisplayName gives. SyncDisplayName compares in that same form, so the
    // two must keep using one function.
    body.Add("DisplayName", io::Json::String(SentDisplayName(name)));
    QueueEndpoint(kUpdateDisplayName, std::move(body), std::move(callback),
                  std::move(errorCallback));
}

void PlayFabService::GetAccountInfo(SuccessCallback callback, FailureCallback errorCallback) {
    // The body is the JSON literal null.
    QueueEndpoint("GetAccountInfo", io::Json::Null(), std::move(callback),
                  std::move(errorCallback));
}

namespace {

// {"ShowTags": true, "ShowDisplayName": true}
io::Json ProfileConstraints() {
    io::Json profile = io::Json::Object();
    profile.Add("ShowTags", io::Json::Bool(true));
    profile.Add("ShowDisplayName", io::Json::Bool(true));
    return profile;
}

}  // namespace

// Works in two calls: the friends from the top, then those around the player, joined into one
// board. Rows of the first answer come first and win on a shared player id, and the result is not
// sorted again. The row limit applies to each call, so the joined board can hold more rows than
// that. The callback runs after the second answer; a failure of either call goes to the error
// callback.
void PlayFabService::GetFriendLeaderboard(const std::string& statisticName,
                                          LeaderboardCallback callback,
                                          FailureCallback errorCallback,
                                          std::int32_t maxResultsCount, bool useSpecificVersion,
                                          std::int32_t version) {
    io::Json body = io::Json::Object();
    body.Add("StatisticName", io::Json::String(statisticName));
    body.Add("StartPosition", io::Json::Integer(0));
    body.Add("MaxResultsCount", io::Json::Integer(maxResultsCount));
    body.Add("UseSpecificVersion", io::Json::Bool(useSpecificVersion));
    body.Add("IncludeFacebookFriends", io::Json::Bool(true));
    body.Add("Version", io::Json::Integer(version));
    body.Add("ProfileConstraints", ProfileConstraints());
    // Copied before the first call takes the body, because the second call sends the same members.
    io::Json second = body;
    QueueEndpoint(
        kFriendLeaderboard, std::move(body),
        [this, second = std::move(second), callback = std::move(callback),
         errorCallback](const io::Json& data) mutable {
            auto first = std::make_shared<Leaderboard>(Leaderboard::LeaderboardFromJSON(data));
            // Joins the end of the queue, so commands queued in the meantime are sent between the
            // two calls. The kept body can be moved out because a command's success callback runs
            // once.
            QueueEndpoint(
                "GetFriendLeaderboardAroundPlayer", std::move(second),
                [first, callback](const io::Json& around) {
                    first->WithEntries(Leaderboard::LeaderboardFromJSON(around).Entries);
                    if (callback) callback(*first);
                },
                errorCallback);
        },
        errorCallback);
}

// Looks up the row of a fixed anchor player, then fetches a window of rows starting at a random
// place better than the anchor's. The window's start depends on the first answer, so the second
// call can only be queued from its callback.
void PlayFabService::GetTournamentLeaderboard(const std::string& statisticName,
                                              LeaderboardCallback callback,
                                              FailureCallback errorCallback,
                                              std::int32_t maxResultsCount,
                                              bool useSpecificVersion, std::int32_t version) {
    io::Json body = io::Json::Object();
    body.Add("StatisticName", io::Json::String(statisticName));
    body.Add("PlayFabId", io::Json::String(std::string(GameSettings::TournamentDummy)));
    // Only the anchor's own row is wanted.
    body.Add("MaxResultsCount", io::Json::Integer(1));
    body.Add("UseSpecificVersion", io::Json::Bool(useSpecificVersion));
    body.Add("Version", io::Json::Integer(version));
    QueueEndpoint(
        "GetLeaderboardAroundPlayer", std::move(body),
        [this, statisticName, callback = std::move(callback), errorCallback, maxResultsCount,
         useSpecificVersion, version](const io::Json& data) {
            const Leaderboard anchor = Leaderboard::LeaderboardFromJSON(data);
            if (anchor.Entries.empty()) {
                io::Log::Warning("The tournament's anchor player has no row; no runs are fetched");
                // The request itself succeeded, so the queue reports no failure; the caller is
                // told with a fixed text in place of a transport error, and the success callback
                // does not run.
                if (errorCallback) errorCallback(std::string(kNoAnchorRow));
                return;
            }
            // Positions are counted from 1; the window stays above the anchor.
            const std::int32_t p = anchor.Entries.front().Position.Value();
            std::int32_t start = 0;
            // With the anchor at 101 and 20 rows wanted, the bound is 81. A start of 80 covers
            // backend positions 80 to 99, and the anchor, counted from 0, stands at 100. If at
            // least as many rows are wanted as the anchor's position, the window starts at 0.
            if (maxResultsCount < p) {
                // The max keeps a negative count from raising the bound above the anchor's
                // position.
                start = engine::Random::Current().Range(0, p - std::max(maxResultsCount, 0));
            }
            io::Json window = io::Json::Object();
            window.Add("StatisticName", io::Json::String(statisticName));
            window.Add("StartPosition", io::Json::Integer(start));
            window.Add("MaxResultsCount", io::Json::Integer(maxResultsCount));
            window.Add("UseSpecificVersion", io::Json::Bool(useSpecificVersion));
            window.Add("Version", io::Json::Integer(version));
            window.Add("ProfileConstraints", ProfileConstraints());
            QueueEndpoint(
                "GetLeaderboard", std::move(window),
                [callback](const io::Json& rows) {
                    if (callback) callback(Leaderboard::LeaderboardFromJSON(rows));
                },
                errorCallback);
        },
        errorCallback);
}

void PlayFabService::GetPlayFabToFacebookIdMapping(const std::vector<std::string>& facebookIds,
                                                   std::function<void(const IdMapping&)> callback,
                                                   FailureCallback errorCallback) {
    // Nothing to look up: the callback runs at once, before this method returns, and no command is
    // queued. With ids it runs later, from the queue.
    if (facebookIds.empty()) {
        if (callback) callback(IdMapping());
        return;
    }
    io::Json ids = io::Json::Array();
    ids.Reserve(facebookIds.size());
    for (const std::string& id : facebookIds) ids.Append(io::Json::String(id));
    io::Json body = io::Json::Object();
    body.Add("FacebookIDs", std::move(ids));
    QueueEndpoint(
        "GetPlayFabIDsFromFacebookIDs", std::move(body),
        [callback = std::move(callback)](const io::Json& data) {
            IdMapping mapping;
            const io::Json* list = A::Member(&data, "Data");
            if (list != nullptr && list->IsArray()) {
                for (const io::Json& entry : list->Elements()) {
                    const io::Json* playFabId = A::Member(&entry, "PlayFabId");
                    const io::Json* facebookId = A::Member(&entry, "FacebookId");
                    // An entry lacking either id as a text is skipped, so the result can be
                    // smaller than the list asked for.
                    if (playFabId == nullptr || facebookId == nullptr || !playFabId->IsString() ||
                        !facebookId->IsString()) {
                        continue;
                    }
                    // Keyed by the backend id, not by the social id that was asked for. If a
                    // backend id comes twice, the last entry stays.
                    mapping[playFabId->Text()] = facebookId->Text();
                }
            }
            if (callback) callback(mapping);
        },
        std::move(errorCallback));
}

// Decides which name wins. A local name overrides the backend's; without one, a name the backend
// already has is left alone, and only when both are empty is the social name sent.
void PlayFabService::SyncDisplayName() {
    GetAccountInfo(
        [this](const io::Json& data) {
            const std::string backend =
                A::Text(A::Member(A::Member(&data, "AccountInfo"), "TitleInfo"), "DisplayName");
            // Read when the answer arrives and not when the call is queued, so a name changed in
            // between is the one compared.
            const std::string local = PlayerData::Instance().DisplayName.Value();
            if (!local.empty()) {
                // Compared in the form it is sent, so a padded or cut name is not sent again.
                if (SentDisplayName(local) != backend) UpdateUserDisplayName(local, {}, {});
                return;
            }
            if (!backend.empty() || !m_socialPlayerName) return;
            const std::string social = m_socialPlayerName();
            if (!social.empty()) UpdateUserDisplayName(social, {}, {});
        },
        {});
}

// Escapes backslashes and quotes and nothing else, so a"b becomes a\"b. A text with control
// characters would not become valid JSON this way, which is why TransportText checks for them
// first.
std::string PlayFabService::JSONEscape(std::string_view jsonString) {
    std::string out;
    out.reserve(jsonString.size() + jsonString.size() / 8);
    for (const char c : jsonString) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

// Undoes the JSON string escapes, including ones JSONEscape does not produce. An unknown escape, a
// backslash at the end or a broken surrogate pair gives no value and not a partial text. Unescaped
// characters are copied unchecked.
std::optional<std::string> PlayFabService::JSONUnescape(std::string_view escapedJsonString) {
    const std::string_view text = escapedJsonString;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                // i stands on the u, so the digits begin one further on. Adding 4 leaves i on the
                // last digit, and the loop's own step moves past it.
                const std::optional<char32_t> unit = HexQuad(text, i + 1);
                if (!unit) return std::nullopt;
                i += 4;
                char32_t code = *unit;
                // A low surrogate with no high one before it is no character.
                if (code >= 0xDC00 && code <= 0xDFFF) return std::nullopt;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    // A high surrogate needs its low one at once.
                    if (i + 2 >= text.size() || text[i + 1] != '\\' || text[i + 2] != 'u') {
                        return std::nullopt;
                    }
                    const std::optional<char32_t> low = HexQuad(text, i + 3);
                    if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
                    // Skips the second escape: its backslash, its u and four digits.
                    i += 6;
                    code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                }
                AppendUtf8(out, code);
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Cuts the name to the longest length and pads it with spaces to the shortest, counted in code
// points so that no sequence is split. A byte that starts no valid sequence is kept and counts as
// one. An empty name would become all spaces, so SyncDisplayName checks for that before sending.
std::string PlayFabService::SentDisplayName(std::string_view name) {
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < name.size() && count < kDisplayNameMax; ++count) {
        const std::size_t length = Utf8Length(name, i);
        const std::size_t take = length == 0 ? 1 : length;
        out.append(name.substr(i, take));
        i += take;
    }
    for (; count < kDisplayNameMin; ++count) out += ' ';
    return out;
}

// --- settings
// -------------------------------------------------------------------------------------

std::string PlayFabService::BaseUrl() const {
    // The override was checked when it was set, so it is returned as it is. The product's address
    // is checked on each call, with plain http not allowed.
    if (m_baseUrlOverride) return *m_baseUrlOverride;
    std::string product = GameSettings::Instance().PlayFabUrl();
    if (BackendAddress::IsAcceptable(product, false)) return product;
    // This runs on each queued call and each send, so the refusal is logged once and not at every
    // use.
    if (!m_refusedBaseLogged) {
        m_refusedBaseLogged = true;
        io::Log::Error("Backend: the base address " + io::Http::RedactUrl(product) +
                       " is refused (it must be https and end in \"/Client/\"); nothing is sent");
    }
    return std::string();
}

// An empty address removes the override and goes back to the product's. A refused one changes
// nothing, so an earlier override stays in force. Commands already queued keep their old address
// and are then sent without a ticket.
bool PlayFabService::SetBaseUrl(std::string url) {
    if (url.empty()) {
        m_baseUrlOverride.reset();
        return true;
    }
    if (!BackendAddress::IsAcceptable(url, true)) {
        io::Log::Error("Backend: the base address " + io::Http::RedactUrl(url) +
                       " is refused (https, or http to this machine, ending in \"/Client/\")");
        return false;
    }
    m_baseUrlOverride = std::move(url);
    return true;
}

void PlayFabService::SetPacerClock(io::HttpPacer::Clock clock) {
    // The clock is copied here and moved only on the next line, so the service and the pacer read
    // the same one. The new pacer keeps the gap but starts without the old one's state.
    m_pacerClock = clock;
    m_pacer = io::HttpPacer(m_pacer.Gap(), std::move(clock));
}

}  // namespace delve
