#pragma once
#include <string>

namespace trickset {

/// How the game is started (from the command line, or by a test).
struct GameOptions {
    /// Window size in screen coordinates (portrait phone by default).
    int width = 540;
    int height = 960;
    /// Run this many frames and quit (smoke runs, screenshots); -1 runs until the window closes.
    int frames = -1;
    /// Game seconds per frame; 0 measures real time. Counted runs use 1/60 s so that they show
    /// the same moment of the game on any machine, however loaded.
    float fixedDeltaTime = 0.0f;
    /// When not empty, the last frame is written here as a PNG before quitting.
    std::string screenshotPath;
};

/// Opens the window, starts the engine (every layer's types, project settings, settings), loads
/// build index 0 and runs the frame loop until the window closes, the game quits or `frames`
/// have run. Returns the process exit code: 0, or 1 when no window could be made or the
/// screenshot could not be written (each with one logged error).
int RunGame(const GameOptions& options);

}  // namespace trickset
