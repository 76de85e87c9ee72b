// The log's output switch silences the game's lines; the platform's own warnings and errors are
// still written, and the capture hook sees everything.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

// Switches output off for one scope. The switch is static, so the destructor has to restore it or
// later tests would run silenced.
struct LogSwitchOff {
    LogSwitchOff() { Log::SetEnabled(false); }
    ~LogSwitchOff() { Log::SetEnabled(true); }
};

TEST(Log, SwitchedOffTheGamesLinesAreSilentButThePlatformsErrorsAreWritten) {
    engine::Engine engine;
    // With an empty build list, the scene name below is sure to be unknown and makes the engine
    // report an error.
    engine::SceneManager::SetBuildList({});
    LogCapture capture;
    testing::internal::CaptureStderr();
    {
        LogSwitchOff off;
        engine::LogError("a game error {}", 1);
        engine::LogWarning("a game warning");
        Log::Info("a game line");
        engine::SceneManager::LoadScene("NoSuchScene");  // the engine's own error
    }
    // Read after the inner block, once output is back on, and ends the capture begun above.
    const std::string written = testing::internal::GetCapturedStderr();
    // All three game lines start with "a game", so a single search covers them.
    EXPECT_EQ(written.find("a game"), std::string::npos) << written;
    EXPECT_NE(written.find("NoSuchScene"), std::string::npos) << written;
    // The hook still receives every line, the game's included.
    EXPECT_TRUE(capture.Contains("a game error 1", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("a game line", LogLevel::Info));
    EXPECT_TRUE(capture.Contains("NoSuchScene", LogLevel::Error));
}

TEST(Log, SwitchedOnEveryLineIsWritten) {
    testing::internal::CaptureStderr();
    engine::LogError("a game error");
    Log::Info("a game line");
    const std::string written = testing::internal::GetCapturedStderr();
    // The written line carries an "error: " prefix ahead of the message.
    EXPECT_NE(written.find("error: a game error"), std::string::npos) << written;
    EXPECT_NE(written.find("a game line"), std::string::npos) << written;
}

TEST(Log, OnlyFilesUnderTheEngineAndSdkFoldersAreThePlatforms) {
    const std::string root = TRICKSET_SOURCE_DIR;
    struct Case { std::string file; bool platform; };
    // The folder must sit directly under the source root: an engine folder nested in framework
    // does not count, nor does one under another root, nor a relative path.
    for (const Case& c : {Case{root + "/engine/data/Resources.cpp", true}, Case{root + "/sdk/ads/Network.cpp", true},
                          Case{root + "/framework/engine/Thing.cpp", false}, Case{root + "/levels/x.cpp", false},
                          Case{"/elsewhere/engine/core/Log.cpp", false}, Case{"engine/core/Log.cpp", false}})
        EXPECT_EQ(Log::IsPlatformSource(c.file), c.platform) << c.file;
}

}  // namespace
