#pragma once
// The balance report of a headless run: one JSON document that says what the rules did on the
// shipped tables. It holds the run (seed, time away, simulated minutes, frames, wall seconds), a
// row per simulated minute, and the state the run ended in as the running game holds it: every
// figure is read from the record and the runners of the main scene, never worked out here, so a
// designer sees what a player would meet. Big numbers are written in the save's own text.
//
// The file is rewritten whole, atomically, at every simulated minute and at the end, so a run
// that is stopped leaves the document of its last minute.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/player/PlayStats.h"
#include "core/numbers/BigDouble.h"

namespace delve::app::report {

// What the report says about one simulated minute.
struct MinuteFigures {
    std::int64_t minute = 0;
    int mainChunk = 0;
    int lifetimeChunk = 0;
    std::string coins;  // the save's text
    int gems = 0;
    // Banked relics (what gear is paid with), and those carried in the backpack until the next
    // prestige banks them.
    std::int64_t relics = 0;
    std::int64_t relicsCarried = 0;
    std::int64_t taps = 0;
    std::int64_t bossesWon = 0;
    std::int64_t bossesLost = 0;
    int prestiges = 0;
    // Simulated seconds from the chunk before to the last chunk reached; nothing until the run
    // has seen a chunk through from its start.
    std::optional<double> lastChunkSeconds;
};

class BalanceReport {
public:
    // A report for `path`; `awayMinutes` is the time the run let pass since its save, and
    // `savedWelcomeBack` the welcome-back coins that save left waiting (earned before this run).
    BalanceReport(std::string path, std::optional<std::uint64_t> seed, double awayMinutes,
                  BigDouble savedWelcomeBack);

    // Whether a report may be written at `path`: a new file, or a regular file (read through a
    // link) that it replaces, outside `dataFolder`, which holds the game's own files (its save,
    // the backup, the preferences, the configuration). Anything else, a device node, a FIFO, a
    // folder or a file of the data folder, is refused with the reason in `error`.
    [[nodiscard]] static bool MayWrite(const std::string& path, const std::string& dataFolder,
                                       std::string& error);

    // The welcome-back coins the save in the data folder leaves waiting (the save file, else its
    // backup; zero when neither holds them). The content must be loaded.
    [[nodiscard]] static BigDouble SavedWelcomeBackCoins();

    // Looks at the frame just stepped: times the chunks as they are reached and adds up the
    // welcome-back coins earned and paid. `inMainScene`: the main scene is the active one (in
    // another, nothing is timed).
    void AfterFrame(std::int64_t frame, bool inMainScene);

    // Adds the row of the minute that has just ended.
    void AddMinute(std::int64_t minute, const player::PlayStats& stats);

    // The whole document as the game stands now.
    [[nodiscard]] std::string Text(std::int64_t frames, double wallSeconds) const;

    // Writes the document over the file, atomically. False, with the reason in `error`, when it
    // cannot be written; the run goes on.
    bool Write(std::int64_t frames, double wallSeconds, std::string& error) const;

    [[nodiscard]] const std::vector<MinuteFigures>& Minutes() const { return m_minutes; }
    [[nodiscard]] const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::optional<std::uint64_t> m_seed;
    double m_awayMinutes = 0.0;
    std::vector<MinuteFigures> m_minutes;

    // The chunk on the playfield at the last frame and the frame it was reached (-1: not yet
    // seen in the main scene).
    int m_chunk = -1;
    std::int64_t m_chunkFrame = -1;
    std::optional<double> m_lastChunkSeconds;

    // The welcome-back coins waiting at the last frame, the lifetime prestiges then, and the
    // sums of this run: what the absences earned and what the collections paid (an ad's
    // doubling included).
    BigDouble m_welcomeBackPending = BigDouble::ZERO;
    int m_prestiges = -1;
    BigDouble m_welcomeBackEarned = BigDouble::ZERO;
    BigDouble m_welcomeBackPaid = BigDouble::ZERO;
};

}  // namespace delve::app::report
