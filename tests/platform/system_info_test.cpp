// Device memory readings and their overrides, and the memory-level notification.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemInfo.h"
#include "tests/common/temp_env.h"

using namespace engine;

namespace {

// Pins down the meminfo text parser, the order in which the memory figures pick their source, and
// the delivery of memory levels. The parser is tested alone on literal text. The other tests share
// a fixture whose settings file holds 3000 and 700, so reading those numbers back shows that the
// settings were the source. Tests of the notification raise levels first and step the engine
// afterwards, since listeners run during a step.
TEST(SystemInfoMeminfo, ParsesKilobyteFields) {
    const std::string text =
        "MemTotal:       16318436 kB\n"
        "MemFree:         1203344 kB\n"
        "MemAvailable:    9876543 kB\n"
        "MemTotalHuge:          7 kB\n"
        "Odd:               12 MB\n"
        "Bad:              abc kB\n"
        "Last:              42";
    struct Case { const char* field; long long kb; };
    // A name has to match whole: "Mem" starts several lines yet gives -1, and "MemTotal" is not
    // confused with "MemTotalHuge". A unit other than kB or a value that isn't a number also gives
    // -1, while the last line counts as 42 with neither unit nor newline.
    const std::vector<Case> cases = {
        {"MemTotal", 16318436}, {"MemAvailable", 9876543}, {"MemTotalHuge", 7}, {"Mem", -1},
        {"Swap", -1},           {"Odd", -1},               {"Bad", -1},         {"Last", 42},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemInfo::ParseMeminfoKb(text, c.field), c.kb) << c.field;
    EXPECT_EQ(SystemInfo::ParseMeminfoKb("", "MemTotal"), -1);
}

// Each test has its own engine, settings folders and no memory variables of the caller's.
class SystemInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets.path() / "Data");
        testutil::WriteFile(assets.path() / "Data" / "settings.json",
                            R"({"values": {"systemMemoryMb": 3000, "freeMemoryMb": 700}})");
        Settings::Reload();
    }
    void TearDown() override { Settings::Reload(); }
    // Empties the values and reloads, so that with no override or variable set the lookup falls
    // through to the device.
    void UseDeviceFigures() {
        testutil::WriteFile(assets.path() / "Data" / "settings.json", R"({"values": {}})");
        Settings::Reload();
    }

    // Declaration order matters: the folders exist before the variables that hold their paths, and
    // the engine is built last, with all four variables in place, and destroyed first.
    testutil::TempDir assets, user;
    testutil::ScopedEnv assetsEnv{"TRICKSET_ASSETS_DIR", assets.path().string()};
    testutil::ScopedEnv userEnv{"TRICKSET_DATA_DIR", user.path().string()};
    testutil::ScopedEnv memEnv{"TRICKSET_MEMORY_MB", std::nullopt};
    testutil::ScopedEnv freeEnv{"TRICKSET_FREE_MEMORY_MB", std::nullopt};
    Engine engine;
};

TEST_F(SystemInfoTest, OverrideBeatsEnvironmentBeatsSettingBeatsDevice) {
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3000);
    EXPECT_EQ(SystemInfo::freeMemory(), 700);
    {
        // The inner scope ends the two variables before the device figures are checked; left in
        // place they would win over the device.
        testutil::ScopedEnv mem("TRICKSET_MEMORY_MB", "2048");
        testutil::ScopedEnv free("TRICKSET_FREE_MEMORY_MB", "266");
        EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
        EXPECT_EQ(SystemInfo::freeMemory(), 266);
        SystemInfo::SetSystemMemoryOverride(4096);
        SystemInfo::SetFreeMemoryOverride(-1);  // a failed reading, as a test wants it
        EXPECT_EQ(SystemInfo::systemMemorySize(), 4096);
        EXPECT_EQ(SystemInfo::freeMemory(), -1);
        // An empty optional removes the override, unlike -1, which is itself an override. The 2048
        // below therefore comes from the variable again.
        SystemInfo::SetSystemMemoryOverride(std::nullopt);
        SystemInfo::SetFreeMemoryOverride(std::nullopt);
        EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
    }
    UseDeviceFigures();
    const long long totalKb = SystemInfo::ParseMeminfoKb(testutil::ReadFile("/proc/meminfo"), "MemTotal");
    ASSERT_GT(totalKb, 0);
    // Whole megabytes, rounded down: 16318436 kB would give 15935.
    EXPECT_EQ(SystemInfo::systemMemorySize(), totalKb / 1024);
    // Free memory changes between readings, so only its bounds can be checked.
    EXPECT_GT(SystemInfo::freeMemory(), 0);
    EXPECT_LE(SystemInfo::freeMemory(), SystemInfo::systemMemorySize());
}

TEST_F(SystemInfoTest, BadEnvironmentValueIsLoggedAndSkipped) {
    testutil::ScopedEnv mem("TRICKSET_MEMORY_MB", "lots");
    // Capturing starts before the reading, because the reading is what logs the error.
    LogCapture log;
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3000);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SystemInfoTest, OverridesBelongToTheirEngine) {
    SystemInfo::SetSystemMemoryOverride(1024);
    {
        // The static calls go to the current engine, which has no override of its own and so
        // reports the setting, not 1024.
        Engine second;  // now current
        EXPECT_EQ(SystemInfo::systemMemorySize(), 3000);
    }
}

TEST_F(SystemInfoTest, DeviceDescriptionIsNeverEmpty) {
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
}

TEST_F(SystemInfoTest, MemoryLevelsArriveOnTheMainThreadAtTheNextFrameInOrder) {
    std::vector<MemoryLevel> seen;
    std::vector<int> frames;
    std::vector<std::thread::id> threads;
    SystemInfo::memoryLevelChanged()->Add([&](MemoryLevel level) {
        seen.push_back(level);
        frames.push_back(Time::frameCount());
        threads.push_back(std::this_thread::get_id());
    });
    // Moves the frame count to 1, so delivery in the following step shows up as frame 2.
    engine.Step(1.0f / 60);

    SystemInfo::RaiseMemoryLevel(MemoryLevel::High);
    SystemInfoSystem* system = SystemInfo::system();
    std::thread other([system] { system->PostMemoryLevel(MemoryLevel::Critical); });
    // Joining before the step guarantees that Critical is already posted, and posted after High,
    // which makes the expected order certain.
    other.join();
    EXPECT_TRUE(seen.empty());  // not from inside the raise, nor on the other thread

    engine.Step(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<MemoryLevel>{MemoryLevel::High, MemoryLevel::Critical}));
    EXPECT_EQ(frames, (std::vector<int>{2, 2}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());

    engine.Step(1.0f / 60);
    EXPECT_EQ(seen.size(), 2u);  // each delivered once
}

TEST_F(SystemInfoTest, ThrowingMemoryListenerIsLoggedAndLaterLevelsStillArrive) {
    std::vector<MemoryLevel> seen;
    SystemInfo::memoryLevelChanged()->Add([&](MemoryLevel level) {
        seen.push_back(level);
        // Throws after recording, so Low is still in the list.
        if (level == MemoryLevel::Low) throw std::runtime_error("listener bug");
    });
    SystemInfo::RaiseMemoryLevel(MemoryLevel::Low);
    SystemInfo::RaiseMemoryLevel(MemoryLevel::Medium);
    // Created after the raises, so the count covers only what the step logs.
    LogCapture log;
    engine.Step(1.0f / 60);
    EXPECT_EQ(seen, (std::vector<MemoryLevel>{MemoryLevel::Low, MemoryLevel::Medium}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("listener bug", LogLevel::Error));
}

}  // namespace
