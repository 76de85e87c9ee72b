#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

/// Operating system the game was built for.
enum class Platform { Linux, Windows, MacOS, Android, IOS, Other };

/// Per-engine application state; reach it through Application or
/// `Engine::current()->GetSystem<ApplicationSystem>()`, so nothing leaks between engines.
class ApplicationSystem : public EngineSystem {
public:
    /// Frames per second the app loop aims for; -1 (or any value <= 0) means unlimited.
    int targetFrameRate = -1;
    /// Whether uncaught failures would be reported to a crash service; a flag only.
    bool automaticExceptionReporting = true;
    /// Set by Application::Quit and Application::NotifyQuit; the app loop leaves when it reads true.
    bool quitting = false;
    /// Replaces the built-in version string when not empty.
    std::string versionOverride;

    /// Raised by Application::NotifyPause with true when the app goes to the background.
    Event<bool> pauseChanged;
    /// Raised by Application::NotifyFocus with the new focus state (input cancels touches on loss).
    Event<bool> focusChanged;

    /// Every URL Application::OpenURL accepted, oldest first (launched or not).
    std::vector<std::string> openedUrls;
    /// When true, OpenURL only records URLs and launches nothing (tests set it).
    bool recordUrlsOnly = false;
};

/// The running application, as game code sees it. Settings live in the current engine's
/// ApplicationSystem; without an engine, getters return the defaults and setters do nothing.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    /// Version as text that parses as a number ("1.0" unless the build or SetVersion says otherwise).
    static std::string version();
    /// Overrides the version for the current engine (tests of version comparisons).
    static void SetVersion(std::string version);
    /// "Trickset".
    static std::string productName();
    /// Reverse-domain application id, "com.velmora.trickset"; store links append it.
    static std::string identifier();

    /// Switches crash reporting; failures are logged whatever the switch says.
    static void SetAutomaticExceptionReporting(bool enabled);
    static bool automaticExceptionReporting();

    /// The user's writable data folder (Paths::userDataPath()).
    static std::string persistentDataPath();

    static Platform platform();
    /// True on Android and iOS.
    static bool isMobilePlatform();
    /// Always false: there is no editor.
    static bool isEditor() { return false; }

    /// Opens an http, https or mailto URL with the system's browser or mail composer through
    /// SDL (no shell). Any other scheme, or a URL with spaces or control characters, is refused
    /// with one logged error. An accepted URL is recorded in ApplicationSystem::openedUrls and
    /// launched unless recordUrlsOnly is set or no display is up (no SDL video, or the offscreen
    /// or dummy driver), so headless runs never start a browser. Returns false when refused, when
    /// nothing on the system can open links (LinkLauncher; one logged warning) or when the launch
    /// failed (logged).
    static bool OpenURL(std::string_view url);
    /// "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body, escaped as
    /// Http::Escape does but with spaces as "%20" (mail composers read "+" literally). An address
    /// with characters that would break the URL (spaces, '?', '&', '#', ...) is left out, with one
    /// logged error, so the composer still opens.
    static std::string MailtoUrl(std::string_view address, std::string_view subject, std::string_view body = {});

    /// Asks the app loop to quit after this frame.
    static void Quit();
    /// True once Quit() was asked for or NotifyQuit() ran.
    static bool isQuitting();

    /// The app went to the background (true) or came back (false): sent to every behaviour and
    /// to pauseChanged listeners, then on pause the key-value store is saved.
    static void NotifyPause(bool paused);
    /// The app gained or lost focus: sent to every behaviour and to focusChanged listeners.
    static void NotifyFocus(bool focused);
    /// The app is about to exit: sent to every behaviour, then the key-value store is saved.
    static void NotifyQuit();

    /// The current engine's application state, or null when no engine is running.
    static ApplicationSystem* system();
};

}  // namespace engine
