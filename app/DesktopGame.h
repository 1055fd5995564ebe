#pragma once
// The game in the desktop window: the same start-up and scenes as a headless run, drawn by the
// desktop backend, played with the mouse and keyboard, heard through the audio device, on the
// machine's real clock. With --screenshot it renders a fixed number of simulated frames off
// screen instead and writes the last one as a PNG file.

#include <iosfwd>

#include "app/CommandLine.h"

namespace delve::app {

// Runs the game in a window as the options say and returns the exit status: 3 when the window
// cannot open (no display, no font) or the screenshot cannot be written.
int RunDesktop(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace delve::app
