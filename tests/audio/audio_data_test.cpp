// The audio layer through the data layer: clips by resource path, sources from prefab data.
#include <gtest/gtest.h>

#ifdef TRICKSET_AUDIO_RESOURCES
#include <filesystem>

#include "audio_test_util.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace {
using engine::AudioClip;
using engine::LogLevel;

// Writes a short WAV clip and, in one test, a JSON prefab into a temporary asset folder, then
// loads them by resource path through a real engine. SetUp creates the folders and the clip,
// registers the audio types and selects the null back end before each test body runs.
class AudioDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "Sounds/Gameplay");
        std::filesystem::create_directories(dir.path() / "Prefabs");
        audiotest::WriteConstantWav(dir.path() / "Sounds/Gameplay/Tap.wav", 0.25f);
        engine::RegisterAudioTypes();
        engine.GetSystem<engine::AudioSystem>().SetBackend(engine::AudioBackend::Null);
    }
    // The order of these members matters: the folder must exist before its path goes into the
    // variable, and the variable is set before the engine is built. Destruction runs backwards, so
    // the engine goes first and the folder last.
    audiotest::TempDir dir;
    audiotest::ScopedEnv assets{"TRICKSET_ASSETS_DIR", dir.path().string()};
    engine::Engine engine;
};

TEST_F(AudioDataTest, ClipsLoadByPathWithoutExtension) {
    auto clip = engine::Resources::Load<AudioClip>("Sounds/Gameplay/Tap");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Tap");
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    EXPECT_EQ(engine::Resources::Load<AudioClip>("Sounds/Gameplay/Tap").get(), clip.get()) << "cached";
    // The capture starts after the successful loads, so the one error counted belongs to the
    // missing path alone.
    engine::LogCapture log;
    EXPECT_FALSE(engine::Resources::Load<AudioClip>("Sounds/Gameplay/Missing"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(AudioDataTest, SourceFieldsComeFromPrefabData) {
    audiotest::WriteBytes(dir.path() / "Prefabs/Speaker.json", R"({
        "name": "Speaker",
        "components": [{"type": "AudioSource", "clip": "Sounds/Gameplay/Tap", "loop": true,
                        "volume": 0.5, "mute": true, "pitch": 1.5, "playOnAwake": true}]
    })");
    engine::LogCapture log;
    auto prefab = engine::Resources::Load<engine::GameObject>("Prefabs/Speaker");
    ASSERT_TRUE(prefab);
    auto* source = engine::Instantiate(prefab.get())->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->name, "Tap");
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_TRUE(source->mute);
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);
    // The test never calls Play, so only the prefab's playOnAwake can have started the source by
    // the end of this frame.
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(source->isPlaying()) << "play-on-awake from data";
}

}  // namespace
#endif
