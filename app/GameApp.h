#pragma once
#include <memory>
#include <string>

namespace engine {
class Engine;
namespace gl { class Device; }
}  // namespace engine

namespace trickset {

/// How the game is started (from the command line, or by a test).
struct GameOptions {
    /// Window size in screen coordinates (portrait phone by default).
    int width = 540;
    int height = 960;
    /// Run this many frames and quit (smoke runs, screenshots); -1 runs until the window closes.
    int frames = -1;
    /// Game seconds per frame; 0 measures real time. Counted runs use 1/60 s so that they show
    /// the same moment of the game on any machine, however loaded, and are not paced.
    float fixedDeltaTime = 0.0f;
    /// When not empty, the last frame is written here as a PNG before quitting.
    std::string screenshotPath;
};

/// The game in its window: the device, the engine brought up by BootGame on build index 0, and
/// the platform's work around every frame (window events before, clear, present and pacing
/// after), installed as the engine's frame hooks so that whoever steps the engine steps the real
/// window. RunGame loops over Frame(); a test can step the same window through its engine.
class GameWindow {
public:
    /// Opens the window and boots the game; null (after one logged error) without a window.
    static std::unique_ptr<GameWindow> Open(const GameOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    engine::Engine& engine() { return *engine_; }
    /// True once the window was closed, the game quit or `frames` have run.
    bool finished() const;
    /// Runs one frame of real time (or the fixed step); false once finished.
    bool Frame();
    /// Writes the screenshot asked for and tells the game it quits; returns the exit code:
    /// 0, or 1 when the screenshot could not be written.
    int Close();

private:
    GameWindow(const GameOptions& options, std::unique_ptr<engine::gl::Device> device);
    void BeforeFrame();
    void AfterFrame();

    GameOptions options_;
    std::unique_ptr<engine::gl::Device> device_;  // outlives the engine
    std::unique_ptr<engine::Engine> engine_;
    unsigned long long last_ = 0;     // performance counter at the last frame
    unsigned long long started_ = 0;  // performance counter at this frame's start
    int frames_ = 0;
    bool minimised_ = false;
    bool closed_ = false;
};

/// Opens the window, boots the game and runs the frame loop until the window closes, the game
/// quits or `frames` have run. Returns the process exit code: 0, or 1 when no window could be
/// made or the screenshot could not be written (each with one logged error).
int RunGame(const GameOptions& options);

}  // namespace trickset
