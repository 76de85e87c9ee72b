// The real output path on SDL's dummy driver: the device opens, the audio thread mixes, and the
// engine shuts it down cleanly.
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "audio_test_util.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace {

TEST(SdlAudio, DummyDevicePlaysForAFewFrames) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Engine engine;
    auto& audio = engine.GetSystem<engine::AudioSystem>();
    audio.SetBackend(engine::AudioBackend::Sdl);
    ASSERT_EQ(audio.backend(), engine::AudioBackend::Sdl);

    auto* go = engine::GameObject::Create("Speaker");
    auto* looping = go->AddComponent<engine::AudioSource>();
    looping->clip = audiotest::ConstantClip(0.2f, 0.5f);
    looping->loop = true;
    looping->Play();
    auto* brief = go->AddComponent<engine::AudioSource>();
    brief->clip = audiotest::ConstantClip(0.02f);
    brief->Play();
    brief->PlayOneShot(brief->clip, 0.5f);

    // The audio thread runs in real time: wait (up to a few seconds) for it to move the voices.
    bool advanced = false, briefEnded = false;
    for (int i = 0; i < 300 && !(advanced && briefEnded); ++i) {
        SDL_Delay(10);
        engine.Step(1.0f / 60.0f);
        advanced = advanced || looping->time() > 0.0f;
        briefEnded = !brief->isPlaying();
    }
    EXPECT_TRUE(advanced);
    EXPECT_TRUE(briefEnded);
    EXPECT_TRUE(looping->isPlaying());

    audio.SetBackend(engine::AudioBackend::Null);  // switching back keeps the voices
    EXPECT_TRUE(looping->isPlaying());
}

}  // namespace
