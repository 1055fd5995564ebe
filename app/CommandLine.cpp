/*
 * Turns the argument list into an Options value in one pass from left to right, then checks which
 * options go together. A value's form and range are checked as it is read, while the rules between
 * options wait until the loop has ended, so the order in which they are typed does not matter
 * there. The first failure ends the parse with an empty result and its reason in `error`. The
 * number helpers just report that a text does not fit, and the parser words the message. The help
 * text repeats the limits and defaults by hand, so a change to one belongs in both places.
 */
#include "app/CommandLine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/sceneflow/SceneNames.h"
#include "online/backend/BackendAddress.h"

namespace delve::app {
namespace {

// The scenes a process may start in ("Empty" holds nothing to start from).
constexpr std::array<const char*, 5> kStartScenes = {SceneNames::kInitialize, SceneNames::kMain,
                                                     SceneNames::kTimeMachine, SceneNames::kAR,
                                                     SceneNames::kLevelEditor};

// A screenshot run of an hour of frames is far more than any picture needs.
constexpr int kMaxFrames = 60 * 60 * 60;

// A whole decimal number from lo to hi, digits only.
std::optional<int> ParseWhole(const std::string& text, int lo, int hi) {
    // Nine digits give at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow. Leading zeros count towards the length: "0000000060" has ten characters and is
    // refused although its value would be 60.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Each digit moves the earlier ones up a place: "720" goes through 7 and 72 to 720.
        value = value * 10 + (c - '0');
    }
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

// A decimal number read whole: digits with at most one decimal point, nothing else (no sign, no
// exponent, no group separator: "1,5" is no number).
std::optional<double> ParseDecimal(const std::string& text) {
    bool digits = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses the empty text and a lone "."; both ".5" and "5." have a digit and go on.
    if (!digits) return std::nullopt;
    double value = 0.0;
    // from_chars ignores the locale, so the decimal sign is a point whatever the machine's
    // language settings are.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value,
                                                std::chars_format::fixed);
    // The number has to reach the end of the text. Digits alone can still fail here, when there
    // are so many that the value lies outside the range of a double.
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsStartScene(const std::string& name) {
    for (const char* scene : kStartScenes) {
        // Compares the characters, not the pointers, and upper and lower case count as different.
        if (name == scene) return true;
    }
    return false;
}

}  // namespace

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    // Starts from the defaults in the struct. Giving an option twice is no error: the later value
    // overwrites the earlier one.
    Options options;
    // Remembers that --away was given at all. awayMinutes is 0.0 both by default and after "--away
    // 0", so the checks after the loop could not tell the two apart from the number.
    bool away = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value of the current option and moves i onto it, so that
        // the loop's own step goes past it. What the argument looks like does not matter: "--data
        // --headless" names a folder "--headless" and leaves the headless flag off. A missing or
        // empty value fails, with the option's name in the message.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = arg + " needs a value";
                return false;
            }
            // arg is a reference bound before i moves, so it goes on naming the option and not the
            // value.
            out = args[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            // Help does not cut the parse short: the arguments after it are still read and the
            // final checks still apply, so "--help --idle" fails for want of --headless.
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--idle") {
            options.idle = true;
        } else if (arg == "--verbose" || arg == "-v") {
            options.verbose = true;
        } else if (arg == "--data") {
            if (!value(options.dataFolder)) return std::nullopt;
        } else if (arg == "--resources") {
            if (!value(options.resourceFolder)) return std::nullopt;
        } else if (arg == "--scene") {
            if (!value(options.scene)) return std::nullopt;
            if (!IsStartScene(options.scene)) {
                error = "--scene must be one of Initialize, Main, TimeMachine, AR, LevelEditor";
                return std::nullopt;
            }
        } else if (arg == "--minutes") {
            std::string text;
            if (!value(text)) return std::nullopt;
            // The upper limit of 10080 is 7 x 24 x 60 minutes; at 60 frames per simulated second
            // that makes 36,288,000 frames.
            const std::optional<double> minutes = ParseDecimal(text);
            // A week of simulated play is far more than any run needs and keeps the frame count
            // well inside 64 bits.
            if (!minutes || !std::isfinite(*minutes) || *minutes < 0.0 || *minutes > 10080.0) {
                error = "--minutes needs a number of minutes from 0 to 10080";
                return std::nullopt;
            }
            // Zero minutes is a request of its own: the optional then holds 0.0 and counts as
            // given in the check after the loop, unlike an empty one.
            options.minutes = *minutes;
        } else if (arg == "--seed") {
            std::string text;
            if (!value(text)) return std::nullopt;
            std::uint64_t seed = 0;
            // For an unsigned type from_chars accepts no sign and skips no spaces, so "-1", "+1"
            // and " 1" all fail. "12a" stops at the letter and fails the test for the end, and
            // 18446744073709551616, one past the largest value, is reported as out of range.
            const auto [end, failure] =
                std::from_chars(text.data(), text.data() + text.size(), seed, 10);
            if (failure != std::errc() || end != text.data() + text.size()) {
                error = "--seed needs a whole number from 0 to 18446744073709551615";
                return std::nullopt;
            }
            // Seed 0 is a seed like the others, since later checks ask whether the optional holds
            // a value and not whether that value is zero.
            options.seed = seed;
        } else if (arg == "--report") {
            if (!value(options.reportFile)) return std::nullopt;
        } else if (arg == "--telemetry") {
            if (!value(options.telemetryFile)) return std::nullopt;
        } else if (arg == "--away") {
            std::string text;
            if (!value(text)) return std::nullopt;
            const std::optional<double> minutes = ParseDecimal(text);
            // A week away is past every timed rule (the longest counts two days).
            if (!minutes || !std::isfinite(*minutes) || *minutes < 0.0 || *minutes > 10080.0) {
                error = "--away needs a number of minutes from 0 to 10080";
                return std::nullopt;
            }
            options.awayMinutes = *minutes;
            // Set only once the value has passed, and read by the two --away checks below.
            away = true;
        } else if (arg == "--backend") {
            if (!value(options.backendUrl)) return std::nullopt;
            if (!BackendAddress::IsAcceptable(options.backendUrl, true)) {
                error =
                    "--backend needs the backend's client address ending in \"/Client/\": "
                    "https, or http to this machine (127.0.0.1, localhost, [::1])";
                return std::nullopt;
            }
        } else if (arg == "--ad-fill") {
            std::string text;
            if (!value(text)) return std::nullopt;
            const std::optional<double> percent = ParseDecimal(text);
            if (!percent || !std::isfinite(*percent) || *percent < 0.0 || *percent > 100.0) {
                error = "--ad-fill needs a percentage from 0 to 100";
                return std::nullopt;
            }
            // From here on the fill is a share, not a percentage: "25" is stored as 0.25, the form
            // SetFill takes.
            options.adFill = *percent / 100.0;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return std::nullopt;
        } else if (arg == "--font") {
            if (!value(options.fontFile)) return std::nullopt;
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text)) return std::nullopt;
            // At least one frame has to be drawn for there to be a picture; the most is 60 x 60 x
            // 60 = 216000.
            const std::optional<int> frames = ParseWhole(text, 1, kMaxFrames);
            if (!frames) {
                error = "--frames needs a whole number of frames from 1 to " +
                        std::to_string(kMaxFrames);
                return std::nullopt;
            }
            options.frames = *frames;
        } else if (arg == "--size") {
            std::string text;
            if (!value(text)) return std::nullopt;
            // Splits at the first lower-case x: "1280x720" gives "1280" and "720". In "640x480x2"
            // the height would be "480x2", which ParseWhole refuses for its letter.
            const std::size_t x = text.find('x');
            // The test for a missing x has to come before the split. With npos both pieces would
            // be the whole text, because npos + 1 wraps round to 0, and "720" would pass as
            // 720x720.
            const std::optional<int> w =
                x == std::string::npos ? std::nullopt : ParseWhole(text.substr(0, x), 64, 7680);
            const std::optional<int> h =
                x == std::string::npos ? std::nullopt : ParseWhole(text.substr(x + 1), 64, 4320);
            if (!w || !h) {
                error = "--size needs WIDTHxHEIGHT in pixels, 64x64 to 7680x4320";
                return std::nullopt;
            }
            options.windowWidth = *w;
            options.windowHeight = *h;
        } else {
            // Anything not matched above ends up here, including a bare word and the joined form
            // "--seed=5", as a value has to be an argument of its own.
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // From here on the checks look at combinations, and the first that fails supplies the message:
    // "--idle --minutes 5" is told about --minutes, not about --idle.
    if (!options.headless && options.minutes) {
        error = "--minutes plays simulated minutes headless; add --headless";
        return std::nullopt;
    }
    if (options.idle && !options.headless) {
        error = "--idle runs headless without the scripted player; add --headless";
        return std::nullopt;
    }
    // An empty path means the option was not given. The two cannot be confused, because the value
    // reader refuses an empty argument.
    if (!options.telemetryFile.empty() && !options.headless) {
        error = "--telemetry writes what a headless run reported; add --headless";
        return std::nullopt;
    }
    if (!options.reportFile.empty() && !options.headless) {
        error = "--report writes the report of a headless run; add --headless";
        return std::nullopt;
    }
    // The seed is asked for before --headless, so a lone "--away 5" is told about --seed first and
    // about --headless on the next try.
    if (away && !options.seed) {
        error = "--away moves the simulated clock of a seeded run; add --seed";
        return std::nullopt;
    }
    if (away && !options.headless) {
        error = "--away moves the clock of a headless run; add --headless";
        return std::nullopt;
    }
    if (!options.backendUrl.empty() && options.seed) {
        error =
            "--backend reaches a backend over the network, which a seeded run never does; "
            "leave out --seed";
        return std::nullopt;
    }
    // A seed may go with --screenshot, which is simulated as well. --frames without --screenshot
    // passes unremarked: RunDesktop reads the count just for a screenshot.
    if (options.headless && !options.screenshot.empty()) {
        error = "--screenshot draws through the window backend; leave out --headless";
        return std::nullopt;
    }
    return options;
}

std::string HelpText() {
    // A raw string is printed as it stands here, line breaks and indents included. It starts right
    // after the bracket so that no blank line comes first, and a closing bracket followed directly
    // by a double quote would end it early.
    return R"(Usage: delve [options]

Delve, an idle mining game. Without --headless it opens the desktop window:
the mouse taps, drags and presses the buttons, Escape is the back key, and
closing the window saves and quits. Messages the game asks the phone to show
are answered as a headless run answers them (the terms are accepted).

Options:
  --headless       Run without a window: the start-up sequence runs and the game
                   arrives in its first scene ("Main" unless --scene says
                   otherwise), stepping 60 frames per simulated second as fast as
                   it can. The terms are accepted on the player's behalf.
  --minutes N      Headless: play N simulated minutes (a decimal number, 0 to
                   10080) with the scripted player, then exit; the run lasts at
                   least until the start-up has arrived in the first scene. It
                   prints one line per simulated minute and a summary. Without
                   it the run ends once the start-up has arrived there.
  --idle           Headless: step the game without the scripted player (nothing
                   touches the screen) and print no minute lines.
  --data DIR       The data folder (save, preferences, configuration cache).
                   Default: $XDG_DATA_HOME/delve, else ~/.local/share/delve.
                   A file "remote_config.json" in it stands in for the remote
                   configuration service: one JSON object, a member per key.
  --resources DIR  The folder of the signed content. Default: "resources"
                   beside the executable.
  --scene NAME     The scene the process starts in: Initialize (default), Main,
                   TimeMachine, AR or LevelEditor. The start-up runs first and
                   then continues into that scene.
  --seed S         Headless: a simulated, reproducible run. The game's random
                   source and the scripted player's are seeded with S (a whole
                   number), identifiers are drawn from it, nothing goes over the
                   network (the time server and the remote services are
                   simulated), and the clock of a continued game goes on from
                   the time of its save: two runs with the same seed and minutes
                   write the same save file.
  --report FILE    Headless: write the balance report of the run to FILE, one
                   JSON document (see content/README.md), rewritten whole at
                   every simulated minute and at the end: the run, a row per
                   simulated minute and the state the run ended in (heroes,
                   bonuses, the chunk and its boss, welcome-back earnings per
                   hour away, skills, gear). Big numbers are in the save's
                   text.
  --telemetry FILE Headless: at the end of the run, write to FILE one JSON
                   document of what the game handed to the analytics and
                   attribution stand-ins (events with their parameters, user
                   properties, starts) and the addresses it opened.
  --away MINUTES   Headless, with --seed: before the run starts, let MINUTES
                   simulated minutes (0 to 10080) pass after the time of the
                   save in the data folder, as a player's time away: the
                   welcome-back earnings, the skills' cooldowns, the drill
                   and the other timed rules count the absence.
  --backend URL    The game backend's client address, ending in "/Client/", in
                   place of the product's: https, or http to this machine (a
                   local backend for an end-to-end run). Not with --seed.
  --ad-fill PERCENT
                   The share of ad requests the four stand-in ad networks fill
                   (0 to 100, default 100); with --seed which ones fill is drawn
                   from the seed. Every ad shown plays to its reward.
  --size WxH       The window's size in pixels (default 1280x720).
  --font FILE      The font of the interface's texts (default: DejaVu Sans of
                   fonts-dejavu-core).
  --screenshot FILE
                   Render --frames frames through the window backend without
                   showing it (60 simulated frames a second, no display
                   needed), write the last frame to FILE as PNG and exit.
                   With --seed the run is simulated as a seeded headless run
                   is, and the scripted player plays it.
  --frames N       With --screenshot: how many frames (default 60).
  --verbose, -v    Print each start-up step as it begins, every scene change,
                   the simulated minutes as they pass, and at the end how many
                   requests the backend client made.
  --help, -h       Print this text.

Exit status: 0 when the run ended in a game scene with the game saved; 1 when
the start-up did not get there (the app is too old for the configuration, the
shipped tables do not load, or it did not finish), a save or its backup could
not be written, or the report could not be written; 2 for a bad command line; 3 when the window cannot open (no
display, no font) or the screenshot cannot be written.
)";
}

}  // namespace delve::app
