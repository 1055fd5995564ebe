/*
 * Builds the reminder list at each pause and drops it at each resume, leaving the scheduling
 * itself to NotificationService. GenerateLocalNotifications turns absolute server times and
 * remaining seconds into one unit, ticks left from now, and skips what is due too soon to be worth
 * a message. Bundle offers are the only reminders kept between pauses; the others are worked out
 * afresh from PlayerData, the settings and the tournament source. Table texts pass through
 * SafeText and Clean on their way into the list. InitializeNotifications has to run first, since
 * it installs the pause listener.
 */
#include "economy/notifications/NotificationRunner.h"

#include <algorithm>
#include <cmath>

#include "core/config/EnumNames.h"
#include "core/localisation/LocalizationService.h"
#include "core/settings/GameSettings.h"
#include "platform/app/Application.h"
#include "platform/engine/random/Random.h"
#include "state/record/PlayerData.h"
#include "state/time/ServerTimeService.h"

namespace delve {

namespace {

constexpr std::int64_t kTicksPerSecond = NotificationRunner::kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// Converting a double outside the 64-bit range is undefined, so the ends are clamped just inside
// 2^63 (about 9.22e18). 1.5 seconds gives 15,000,000 ticks.
std::int64_t SecondsToTicks(double seconds) {
    const double ticks = seconds * static_cast<double>(kTicksPerSecond);
    if (!(ticks < 9.2e18)) return INT64_MAX;  // also NaN
    if (ticks < -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(ticks);
}

// The sign of `b` tells the direction of an overflow: taking away a negative number can only
// overflow upwards.
std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT64_MAX : INT64_MIN;
    return difference;
}

// Length of the UTF-8 sequence starting with this byte; 0 when it cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms; bytes from 0xF5 up
    // would lie past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Keys are numbered from 1: "TimeMachine.Notif." with 3 asks for "TimeMachine.Notif.1" to
// "TimeMachine.Notif.3". A missing text becomes the fallback rather than a gap, so the list has
// `count` entries and PickText has something to pick from.
std::vector<std::string> Family(std::string_view prefix, int count, std::string_view fallback) {
    std::vector<std::string> texts;
    for (int k = 1; k <= count; ++k) {
        texts.push_back(
            NotificationRunner::SafeText(std::string(prefix) + std::to_string(k), fallback));
    }
    return texts;
}

}  // namespace

NotificationRunner::~NotificationRunner() {
    // 0 stands for no listener. The callback captures this object, so it must not outlive it.
    if (m_pauseListener != 0) app::Application::Instance().RemoveListener(m_pauseListener);
}

void NotificationRunner::InitializeNotifications() {
    // A second pass would add a second listener and lose the identifier of the first.
    if (Inited()) return;
    m_pauseListener = app::Application::Instance().AddPauseListener([this](bool paused) {
        if (paused) {
            SetLocalNotifications();
        } else {
            CancelLocalNotifications();
        }
    });
    // The app is in the foreground now, so reminders scheduled by an earlier process are out of
    // date.
    CancelLocalNotifications();
    SetInited(true);
    auto& decision = PlayerData::Instance().NotificationDecision;
    if (!decision.Value()) decision.Value(true);
}

void NotificationRunner::SetLocalNotifications() {
    // Identifiers start at 0 for each list, so a shorter list would otherwise leave the tail of a
    // longer one pending.
    CancelLocalNotifications();
    NotificationService::Instance().SetLocalNotifications(GenerateLocalNotifications());
}

void NotificationRunner::CancelLocalNotifications() {
    NotificationService::Instance().CancelLocalNotifications();
}

std::vector<NotificationMessage> NotificationRunner::GenerateLocalNotifications() {
    std::vector<NotificationMessage> list;
    const std::int64_t now = ServerTimeService::NowTicks();
    const PlayerData& data = PlayerData::Instance();

    for (const NotificationMessage& bundle : m_bundleNotifications) {
        // Here Delay is an absolute time. Offers with ten minutes or less to go are skipped but
        // stay in the member list, where a past one simply gives a negative rest.
        const std::int64_t left = SaturatingSub(bundle.Delay, now);
        if (left > 600 * kTicksPerSecond) list.push_back({left, bundle.Text});
    }

    const std::int64_t drillEnd = data.DrillTimeStamp.Value();
    const std::int64_t drillDelay = drillEnd > 0 ? SaturatingSub(drillEnd, now) : 0;
    if (drillDelay > kTicksPerSecond) {
        list.push_back({drillDelay, PickText(Family("LocalNotification.Drill.Notif", 4,
                                                    "Your drill has finished digging."))});
    }

    // Time since the stamp is taken off the cooldown: a cooldown of 3600 with 600 seconds gone
    // leaves 3000. A cooldown already over is held at 0 and makes no message.
    const double elapsed = static_cast<double>(SaturatingSub(now, data.GamblingTimeStamp.Value())) /
                           static_cast<double>(kTicksPerSecond);
    const float podDelay =
        std::max(static_cast<float>(static_cast<double>(GameSettings::Instance().GamblingCooldown) -
                                    elapsed),
                 0.0f);
    if (podDelay > 1.0f) {
        list.push_back({SecondsToTicks(podDelay),
                        PickText(Family("TimeMachine.Notif.", 3, "Your fortune pod is ready."))});
    }

    if (m_tournament) {
        // The source may be set and still have nothing to tell.
        if (const std::optional<TournamentTimes> times = m_tournament()) {
            if (!times->CurrentlyInTournament) {
                if (times->TimeTillTournament > 300.0) {
                    list.push_back({SecondsToTicks(times->TimeTillTournament),
                                    SafeText("LocalNotification.Tournaments.Starting",
                                             "A new tournament is starting.")});
                }
            } else {
                // The warning comes 900 seconds before the end and needs more than 1200 left, so
                // it is over 300 seconds away. With 2000 left it fires after 1100 and the finished
                // message after 2000; with 100 left only the finished one is made, held back to
                // 300.
                if (times->TimeTillTournamentEnd > 1200.0) {
                    list.push_back({SecondsToTicks(times->TimeTillTournamentEnd - 900.0),
                                    SafeText("LocalNotification.Tournaments.Ending",
                                             "Your tournament ends soon.")});
                }
                list.push_back({SecondsToTicks(std::max(times->TimeTillTournamentEnd, 300.0)),
                                SafeText("LocalNotification.Tournaments.Finished",
                                         "Your tournament has ended.")});
            }
        }
    }

    std::vector<std::string> pool =
        Family("LocalNotification.Retention.Notif", 20, "Your miners are waiting for you.");
    // Each text picked is erased from the pool, so the four reminders come from four different
    // keys. The pool of 20 cannot run dry.
    for (const int days : {1, 3, 7, 30}) {
        const int index = engine::Random::Current().Range(0, static_cast<int>(pool.size()));
        list.push_back({days * kTicksPerDay, pool[static_cast<std::size_t>(index)]});
        pool.erase(pool.begin() + index);
    }
    return list;
}

void NotificationRunner::CreateBundleNotification(bool deleteOld,
                                                  std::int64_t notificationTimestamp,
                                                  IAPProductEnum bundle) {
    if (deleteOld) m_bundleNotifications.clear();
    const std::string family = "LocalNotification." + ToString(bundle) + ".Notif";
    // The wording is chosen here and kept, so later pauses repeat the same text for this offer.
    // The timestamp goes in unchanged and is turned into a rest when the list is built.
    m_bundleNotifications.push_back(
        {notificationTimestamp,
         PickText(Family(family, 2, "A new offer is waiting in the shop."))});
}

void NotificationRunner::RequestPermissionForNotifications() {
    NotificationService::Instance().RequestPermissionForNotifications();
}

// Needs a list that is not empty, and relies on the upper bound of Range being exclusive.
std::string NotificationRunner::PickText(const std::vector<std::string>& texts) {
    const int index = engine::Random::Current().Range(0, static_cast<int>(texts.size()));
    return texts[static_cast<std::size_t>(index)];
}

std::string NotificationRunner::Clean(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = SequenceLength(lead);
        // A sequence cut off by the end of the text fails here, which keeps the loop below from
        // reading past it.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        if (valid && length == 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // Overlong forms and UTF-16 surrogates.
            valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0);
        }
        // After 0xF0 a second byte below 0x90 is an overlong form; after 0xF4 one from 0x90 up
        // lies past U+10FFFF.
        if (valid && length == 4) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            valid = !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
        }
        if (!valid) {
            // Drops one byte only, since the next may start a good character: of E2 41 the 41
            // survives as "A".
            ++i;
            continue;
        }
        // Checked for the whole character: at 239 bytes a two-byte character ends the text there
        // instead of being split.
        if (out.size() + length > kMaxTextBytes) break;
        if (length == 1 && (lead < 0x20 || lead == 0x7F)) {
            out.push_back(' ');
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    // Trimming comes last because control characters have become spaces by now. A text of nothing
    // else ends up empty, which sends SafeText to its fallback.
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = out.find_last_not_of(' ');
    return out.substr(first, last - first + 1);
}

std::string NotificationRunner::SafeText(std::string_view key, std::string_view fallback) {
    const std::optional<std::string> text = LocalizationService::Instance().Text(key);
    if (text) {
        std::string cleaned = Clean(*text);
        if (!cleaned.empty()) return cleaned;
    }
    // The fallback does not go through Clean, so it has to be short, valid text as written.
    return std::string(fallback);
}

}  // namespace delve
