// Application state and notifications: forwarding, events and saving the store.
#include <gtest/gtest.h>

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/common/temp_env.h"

using namespace engine;

namespace {

/// Records the notifications it receives and stores a key on pause, as game code does.
class Listener : public Behaviour {
public:
    // Holds the calls in order of arrival, so a test can compare the whole sequence at once.
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override {
        seen.push_back(paused ? "pause" : "resume");
        // Finding this key on disk later proves that the save came after this call.
        if (paused) Prefs::SetInt("storedOnPause", 1);
    }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override {
        seen.push_back("quit");
        Prefs::SetInt("storedOnQuit", 1);
    }
};

// Each test gets its own data folder for the process-wide store and its own engine.
class ApplicationTest : public ::testing::Test {
protected:
    // The members are built before this runs, so the variable already names the temporary folder
    // when Reset makes the process-wide store start again.
    void SetUp() override {
        Prefs::Reset();
        engine.Step(1.0f / 60);  // notifications reach started behaviours only
    }
    // Runs before the members are destroyed, so the shared store lets go of the folder while it
    // still exists.
    void TearDown() override { Prefs::Reset(); }
    // Opens a second store on the same folder, which sees what was saved to the file and not what
    // Prefs holds in memory.
    KeyValueStore onDisk() const { return KeyValueStore(dir.path()); }

    // The order of these members matters: the folder comes before the variable that takes its
    // path, and the engine before the listener's game object.
    testutil::TempDir dir;
    testutil::ScopedEnv dataDir{"TRICKSET_DATA_DIR", dir.path().string()};
    Engine engine;
    Listener* listener = GameObject::Create("Listener")->AddComponent<Listener>();
};

// The save has to come last. Three keys are read back from disk: one set before the pause, one by
// the behaviour and one by the event's listener.
TEST_F(ApplicationTest, PauseSavesAfterBehavioursAndListenersRan) {
    std::vector<bool> events;
    Application::system()->pauseChanged.Add([&](bool p) {
        events.push_back(p);
        Prefs::SetInt("storedByListener", 1);
    });
    Prefs::SetInt("level", 4);

    Application::NotifyPause(true);
    EXPECT_EQ(listener->seen, std::vector<std::string>{"pause"});
    EXPECT_EQ(events, std::vector<bool>{true});
    KeyValueStore saved = onDisk();
    EXPECT_EQ(saved.GetInt("level"), 4);
    EXPECT_EQ(saved.GetInt("storedOnPause"), 1);
    EXPECT_EQ(saved.GetInt("storedByListener"), 1);
}

// Of the pause and focus notifications only NotifyPause(true) writes the file, so here the key
// stays in memory and the store stays dirty.
TEST_F(ApplicationTest, ResumeAndFocusDoNotSave) {
    std::vector<bool> focus;
    Application::system()->focusChanged.Add([&](bool f) { focus.push_back(f); });
    Prefs::SetInt("level", 4);
    Application::NotifyPause(false);
    Application::NotifyFocus(false);
    Application::NotifyFocus(true);
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"resume", "blur", "focus"}));
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_FALSE(onDisk().HasKey("level"));
    EXPECT_TRUE(Prefs::store().dirty());
}

// NotifyQuit calls the behaviours first and saves afterwards, so the key stored in
// OnApplicationQuit is on disk too.
TEST_F(ApplicationTest, QuitNotificationSavesAndMarksQuitting) {
    Prefs::SetInt("level", 5);
    EXPECT_FALSE(Application::isQuitting());
    Application::NotifyQuit();
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(listener->seen, std::vector<std::string>{"quit"});
    EXPECT_EQ(onDisk().GetInt("level"), 5);
    EXPECT_EQ(onDisk().GetInt("storedOnQuit"), 1);
}

TEST_F(ApplicationTest, QuitRequestOnlySetsTheFlag) {
    Prefs::SetInt("level", 5);
    Application::Quit();
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_TRUE(listener->seen.empty()) << "the app loop sends the quit notification itself";
    EXPECT_FALSE(onDisk().HasKey("level"));
}

// An exception from a listener must not leave NotifyPause, or the save that follows the listeners
// would be skipped and the level lost.
TEST_F(ApplicationTest, ThrowingListenerIsLoggedAndTheSaveStillHappens) {
    Application::system()->pauseChanged.Add([](bool) { throw std::runtime_error("boom"); });
    Prefs::SetInt("level", 6);
    LogCapture log;
    Application::NotifyPause(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
    EXPECT_EQ(onDisk().GetInt("level"), 6);
}

TEST_F(ApplicationTest, DescribesTheApplication) {
    EXPECT_EQ(Application::productName(), "Trickset");
    EXPECT_EQ(Application::identifier(), "com.velmora.trickset");
    EXPECT_EQ(Application::persistentDataPath(), dir.path().string());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Application::platform(), Platform::Linux);
    EXPECT_FALSE(Application::isMobilePlatform());

    // The version must parse as a number in full (the update check compares it).
    std::string v = Application::version();
    EXPECT_EQ(v, "1.0");
    float parsed = 0;
    // from_chars stops at the first character it cannot use, so both checks are needed: 1.0b would
    // give no error but leave end one short of the text's end.
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), parsed);
    EXPECT_EQ(ec, std::errc());
    EXPECT_EQ(end, v.data() + v.size());
    Application::SetVersion("1.4");
    EXPECT_EQ(Application::version(), "1.4");
}

// The frame rate, exception reporting, version and quit flag are kept in the current engine, so a
// second engine starts from the defaults whatever the first one was given.
TEST_F(ApplicationTest, SettingsBelongToTheEngine) {
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_TRUE(Application::automaticExceptionReporting());
    Application::SetTargetFrameRate(120);
    Application::SetAutomaticExceptionReporting(false);
    Application::SetVersion("2.5");
    Application::Quit();
    EXPECT_EQ(Application::targetFrameRate(), 120);
    EXPECT_FALSE(Application::automaticExceptionReporting());
    {
        Engine next;  // the newer engine is current: fresh state
        EXPECT_EQ(Application::targetFrameRate(), -1);
        EXPECT_TRUE(Application::automaticExceptionReporting());
        EXPECT_FALSE(Application::isQuitting());
        EXPECT_EQ(Application::version(), "1.0");
    }
}

TEST(ApplicationWithoutEngineTest, DefaultsAndNoCrash) {
    // An engine left alive by another test would take the settings below and hide the case meant
    // here.
    ASSERT_EQ(Engine::current(), nullptr);
    testutil::TempDir dir;
    testutil::ScopedEnv dataDir("TRICKSET_DATA_DIR", dir.path().string());
    Prefs::Reset();
    // There is no engine to hold these settings, so both calls are dropped and the getters go on
    // giving -1 and false.
    Application::SetTargetFrameRate(30);
    Application::Quit();
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_EQ(Application::system(), nullptr);
    // Saving does not need an engine.
    Prefs::SetInt("level", 2);
    Application::NotifyPause(true);
    EXPECT_EQ(KeyValueStore(dir.path()).GetInt("level"), 2);
    // Leaves nothing of this folder in the process-wide store for the next test.
    Prefs::Reset();
}

}  // namespace
