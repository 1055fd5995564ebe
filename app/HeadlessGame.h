#pragma once
// The game without a window: the engine stepped at 60 frames per simulated second as fast as the
// machine allows, with the platform's stand-ins answering for the phone (the Play-services check
// passes, the terms question is answered yes on the player's behalf, other messages are closed).

#include <iosfwd>

#include "app/CommandLine.h"

namespace delve::app {

// Runs the game as the options say and returns the exit status; progress goes to `out`,
// problems to `err`.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace delve::app
