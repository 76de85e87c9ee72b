#pragma once
// A fresh engine per test with the framework's types, a private store folder, the real assets and
// silent audio.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "framework/FrameworkTypes.h"
#include "tests/common/temp_env.h"

namespace fwtest {

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::Reset();
        engine::Resources::SetRoot(TRICKSET_ASSETS_DIR);
        engine::ProjectSettings::Load();
        RegisterFrameworkTypes();
        engine.GetSystem<engine::AudioSystem>().SetBackend(engine::AudioBackend::Null);
        engine.GetSystem<engine::ApplicationSystem>().recordUrlsOnly = true;
        engine::Log::SetEnabled(true);
    }
    void TearDown() override {
        engine::Log::SetEnabled(true);
        engine::Prefs::Reset();
    }
    /// Steps `seconds` of game time in 1/60 s frames.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Step(kFrame);
    }
    static constexpr float kFrame = 1.0f / 60.0f;

    testutil::TempDir data;
    testutil::ScopedEnv dataDir{"TRICKSET_DATA_DIR", data.path().string()};
    testutil::ScopedEnv assetsDir{"TRICKSET_ASSETS_DIR", std::nullopt};
    engine::Engine engine;
};

}  // namespace fwtest
