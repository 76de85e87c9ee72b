/*
 * Gives each data test a known global state and a way to compare JSON. SetUp points resource
 * loading at an empty folder, applies the real project settings, then sets layer names and
 * registers the test types; TearDown resets the settings and root, deletes the folder and restores
 * the environment. A test writes its input with Write, loads it through the engine and can check
 * the outcome with JsonNear. The settings and the resource root are static state, so they would
 * otherwise carry over from one test to the next.
 */
#pragma once
// An engine per test, a scratch assets folder, the project's settings and the test types.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "tests/data/TestTypes.h"

namespace datatest {

namespace fs = std::filesystem;

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The environment variable would win over SetRoot.
        if (const char* env = std::getenv("TRICKSET_ASSETS_DIR")) savedEnv_ = env;
        unsetenv("TRICKSET_ASSETS_DIR");
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter does so
        // for tests within one process.
        root_ = fs::temp_directory_path() / fmt::format("trickset-data-{}-{}", getpid(), counter++);
        fs::create_directories(root_);
        engine::Resources::SetRoot(root_);

        engine::ProjectSettings::Reset();
        std::string text;
        // Here TRICKSET_ASSETS_DIR is a macro for a string literal, joined to the path at compile
        // time. It is not the environment variable of the same name that was unset above.
        ASSERT_TRUE(engine::Resources::ReadFile(TRICKSET_ASSETS_DIR "/Data/ProjectSettings.json", text));
        ASSERT_TRUE(engine::ProjectSettings::Apply(engine::Json::parse(text), "ProjectSettings.json"));
        // Starts from the default list and changes one entry, so the other layers keep their
        // default names.
        auto names = engine::LayerMask::DefaultLayerNames();
        names[8] = "Pieces";  // a level's own layer
        engine::LayerMask::SetLayerNames(names);
        RegisterTestTypes();
    }

    void TearDown() override {
        engine::ProjectSettings::Reset();
        engine::Resources::SetRoot({});
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        fs::remove_all(root_, ec);
        // Restored only if it was set before; otherwise it stays unset.
        if (savedEnv_) setenv("TRICKSET_ASSETS_DIR", savedEnv_->c_str(), 1);
    }

    /// Writes a file under the scratch assets folder.
    void Write(const std::string& relative, const std::string& text) {
        const fs::path p = root_ / relative;
        fs::create_directories(p.parent_path());
        // The unnamed stream is closed at the end of the statement, so the text is on disk when
        // Write returns. Binary mode keeps line ends as given.
        std::ofstream(p, std::ios::binary) << text;
    }

    // As a member it is built before SetUp runs and destroyed after TearDown.
    engine::Engine engine;
    fs::path root_;

private:
    std::optional<std::string> savedEnv_;
};

/// Compares two JSON trees, numbers within a tolerance (rotations pass through quaternions).
inline ::testing::AssertionResult JsonNear(const engine::Json& a, const engine::Json& b, const std::string& at = "$") {
    // Numbers are handled before the type check below, so an integer 1 matches a float 1.0.
    if (a.is_number() && b.is_number()) {
        if (std::fabs(a.get<double>() - b.get<double>()) <= 1e-4) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << at << ": " << a.dump() << " != " << b.dump();
    }
    if (a.type() != b.type() || a.size() != b.size())
        return ::testing::AssertionFailure() << at << ": " << a.dump() << " != " << b.dump();
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            // The sizes are equal by now, so finding every key of a in b also rules out extra keys
            // in b.
            if (!b.contains(it.key())) return ::testing::AssertionFailure() << at << ": missing key " << it.key();
            // The path grows with each level, so the first mismatch is reported as, say,
            // $.slots[0].id.
            if (auto r = JsonNear(it.value(), b[it.key()], at + "." + it.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (auto r = JsonNear(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
        return ::testing::AssertionSuccess();
    }
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << at << ": " << a.dump() << " != " << b.dump();
}

}  // namespace datatest
