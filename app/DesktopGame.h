#pragma once
// The game in the desktop window: the same start-up and scenes as a headless run, drawn by the
// desktop backend, played with the mouse and keyboard, heard through the audio device, on the
// machine's real clock. With --screenshot it renders a fixed number of simulated frames off
// screen instead and writes the last one as a PNG file.

#include <functional>
#include <iosfwd>

#include "app/CommandLine.h"

namespace delve::desktop {
class Desktop;
}

namespace delve::app {

// Called after every frame with the frame's number (from 1) and the window, before it is drawn:
// a player that is not a person (the scripted player, a test) watches the screen here and acts
// through the window's input as a person would. Returning false ends the run (as closing the
// window would, without the screenshot).
using FrameObserver = std::function<bool(long long frame, desktop::Desktop& window)>;

// Runs the game in a window as the options say and returns the exit status: 3 when the window
// cannot open (no display, no font) or the screenshot cannot be written.
int RunDesktop(const Options& options, std::ostream& out, std::ostream& err,
               const FrameObserver& observer = {});

}  // namespace delve::app
