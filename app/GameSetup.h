#pragma once
// What every run of the game sets up before its first frame, with or without a window: the
// platform's stand-ins for the phone (the Play-services check passes, the terms question is
// answered yes on the player's behalf, other messages are closed, the four ad networks fill as
// the run asks), the resource folder and the scenes.

#include <filesystem>
#include <iosfwd>

#include "app/AdNetworkStandIns.h"
#include "app/CommandLine.h"
#include "platform/sdk/analytics/AnalyticsLocal.h"
#include "platform/sdk/analytics/AttributionLocal.h"
#include "platform/sdk/system/AndroidBridgeLocal.h"
#include "platform/sdk/system/UrlOpenerLocal.h"
#include "platform/sdk/system/NativeDialogsLocal.h"

namespace delve::engine {
class Engine;
}

namespace delve::app {

// Installs the stand-ins for the life of the run.
class PlatformStandIns {
public:
    PlatformStandIns();
    ~PlatformStandIns();
    PlatformStandIns(const PlatformStandIns&) = delete;
    PlatformStandIns& operator=(const PlatformStandIns&) = delete;

    sdk::AndroidBridgeLocal bridge;
    sdk::NativeDialogsLocal dialogs;
    sdk::AnalyticsLocal analytics;
    sdk::AttributionLocal attribution;
    sdk::UrlOpenerLocal urls;
    AdNetworkStandIns ads;
};

// "resources" beside the executable.
std::filesystem::path DefaultResourceFolder();

// Points the engine at the signed content, loads the product settings, lets the Play-services
// check pass, sets the ad networks' fill and registers the scenes. False (with the reason on `err`)
// when there is no resource folder.
bool PrepareGame(const Options& options, engine::Engine& engine, PlatformStandIns& standIns,
                 std::ostream& err);

// Answers what a player would: yes to the terms question, the button of any other message.
// Returns false when the app stays behind the forced-update message.
bool AnswerDialogs(sdk::NativeDialogsLocal& dialogs, bool verbose, std::ostream& out);

}  // namespace delve::app
