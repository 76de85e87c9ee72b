// Stored progress and settings, the sound service and its helpers, and the clip synthesiser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/platform/KeyValueStore.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/AudioSourceController.h"
#include "framework/sound/LoadFromResources.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerModel.h"
#include "framework/sound/SoundPlayHelper.h"
#include "framework/sound/SoundTypes.h"
#include "framework/state/PlayerPrefsManager.h"
#include "framework/state/SettingsState.h"
#include "tests/common/temp_env.h"
#include "tools/soundsynth/Synth.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioSource;
using engine::LogLevel;
using engine::Prefs;
using Velmora::Core::AudioSources;
using Velmora::Core::ServiceManager;
using Velmora::Core::SettingsState;
using Velmora::Core::SoundManager;
using Velmora::Core::SoundSFX;
using Velmora::Trickset::PlayerPrefsManager;

// Clip lengths in these tests are chosen against this step: a 0.25 s clip is over after three
// frames, while the 2 s one outlasts any short run of them.
constexpr float kDt = 0.1f;  // seconds per test frame
constexpr const char* kGameplay = "Sounds/Gameplay/";
// The four channels are numbered 0 to 3, so 7 lies past the last one. The number itself turns up
// in the expected warning text.
const AudioSources kOutOfRange = static_cast<AudioSources>(7);

// A silent-enough mono clip of `seconds`, written with the synthesiser's own writer.
void WriteClip(const fs::path& file, float seconds) {
    // A constant level of 0.25 for the rounded number of samples: 0.25 s at 44100 per second gives
    // 11025.
    std::vector<float> samples(static_cast<size_t>(std::lround(seconds * soundsynth::kSampleRate)), 0.25f);
    std::string error;
    // A fatal assertion in a helper only returns from the helper. The test is marked as failed,
    // but SetUp goes on to the next clip.
    ASSERT_TRUE(soundsynth::WriteWavAtomically(file, samples, "", error)) << error;
}

// Points the store and the assets folder at fresh folders, then runs an engine with the service
// object and its sound service (null audio back end). Records every sound that starts.
class SoundServiceTest : public ::testing::Test {
protected:
    // One sound start as the audio system reported it. The source is known by its object's name,
    // which for a channel is the member name such as "bgMusic"; the time lets playlist tests
    // measure the gap between two starts.
    struct Start {
        std::string source;
        std::string clip;
        bool oneShot;
        float time;
    };

    // The members are built before this body runs, so the environment already points at the
    // temporary folders. The reset drops any store left from an earlier test, and the next access
    // opens one in the fresh folder.
    SoundServiceTest() { Prefs::Reset(); }

    void SetUp() override {
        for (const char* name : {"Tap", "Pop"}) WriteClip(assets.path() / kGameplay / (std::string(name) + ".wav"), 0.25f);
        WriteClip(assets.path() / "Sounds/Gameplay/Long.wav", 2.0f);
        // The two music clips differ in length, so the playlist test can check that each gap fits
        // the clip that was really playing.
        WriteClip(assets.path() / "Sounds/Music/Background/0.wav", 0.2f);
        WriteClip(assets.path() / "Sounds/Music/Background/1.wav", 0.4f);
        for (int i = 0; i < 2; ++i) WriteClip(assets.path() / "Sounds/Persuasive" / (std::to_string(i) + ".wav"), 0.3f);
        Velmora::Core::RegisterSoundTypes();
        auto& audio = engine.GetSystem<engine::AudioSystem>();
        // The null back end lets the tests run without a sound device. It is chosen, and the
        // listener added, before the service exists, so no start is missed.
        audio.SetBackend(engine::AudioBackend::Null);
        audio.soundStarted.Add(this, [this](const AudioSource& s, const engine::AudioClip& c, bool oneShot) {
            starts.push_back({s.gameObject()->name, c.name, oneShot, engine::Time::time()});
        });
        service = ServiceManager::instance();
        // Makes the sound service at once; otherwise it would come only with the service object's
        // one-second start-up step.
        service->InitializeSoundManager();
        sound = service->soundManager.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(sound, nullptr);
        engine.Step(kDt);  // a frame, so the clock has a delta time
    }

    void TearDown() override {
        // Some fade tests change the time scale, so it is put back here. The store is dropped
        // while its folder still exists, since the members are destroyed only after TearDown.
        engine::Time::SetTimeScale(1);
        Prefs::Reset();
    }

    // The source belongs to the sound service's child object and is not owned by the test. A
    // channel out of range gives null and logs a warning.
    AudioSource* Channel(AudioSources c) { return sound->GetAudioSource(c); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kDt);
    }
    int StartsOn(const std::string& source) const {
        int n = 0;
        for (const auto& s : starts) n += s.source == source;
        return n;
    }

    // The order of these members matters. The folders come first, then the variables that name
    // them, then the engine that reads them. Destruction runs backwards, so the engine shuts down
    // while its folders and variables are still in place.
    testutil::TempDir data;
    testutil::TempDir assets;
    testutil::ScopedEnv dataEnv{"TRICKSET_DATA_DIR", data.path().string()};
    testutil::ScopedEnv assetsEnv{"TRICKSET_ASSETS_DIR", assets.path().string()};
    engine::Engine engine;
    ServiceManager* service = nullptr;
    SoundManager* sound = nullptr;
    std::vector<Start> starts;
};

// ---------------------------------------------------------------------------------------------
// Stored state

struct KeyCase {
    // The key as it is in the store. The tests also read and write it directly, to check the
    // accessors against the stored number.
    const char* key;
    int def;      // what a fresh store reads
    bool isBool;  // stored 1/0, true only for 1
    // Bools pass through as 1 and 0, so one loop can handle both kinds of key.
    std::function<int()> get;
    std::function<void(int)> set;
};

// Wraps a getter and setter pair as a table row. The lambdas copy the function pointers, so the
// row stays valid after this call has returned. An integer key reads 0 in a fresh store.
template <typename G, typename S>
KeyCase IntKey(const char* key, G get, S set) {
    return {key, 0, false, [get] { return get(); }, [set](int v) { set(v); }};
}
// As above for a bool: the getter's answer becomes 1 or 0, and any number but 0 is passed to the
// setter as true. Whether a stored 2 reads as true is for the getter under test to decide, not for
// this wrapper.
template <typename G, typename S>
KeyCase BoolKey(const char* key, bool def, G get, S set) {
    return {key, def ? 1 : 0, true, [get] { return get() ? 1 : 0; }, [set](int v) { set(v != 0); }};
}

// Every stored key but the cached sound switch (tested on its own below).
std::vector<KeyCase> StoredKeys() {
    using P = PlayerPrefsManager;
    using S = SettingsState;
    // Music and haptics are the two switches in this table that default to on; the other bools
    // default to off. A new stored key belongs here, so that the default, round-trip and save
    // tests all cover it.
    return {
        IntKey("levelNumber", P::levelPrefs, P::SetLevelPrefs),
        IntKey("rewardedLevelNumber", P::rewardLevelPrefs, P::SetRewardLevelPrefs),
        IntKey("pageCount", P::pageCount, P::SetPageCount),
        IntKey("AppOpenBlocker", P::AppOpenBlocker, P::SetAppOpenBlocker),
        IntKey("CurrentPage", P::CurrentPage, P::SetCurrentPage),
        IntKey("SessionCount", P::SessionCount, P::SetSessionCount),
        IntKey("SequenceID", P::SequenceID, P::SetSequenceID),
        BoolKey("InstallMeticaEvent", false, P::InstallMeticaEvent, P::SetInstallMeticaEvent),
        BoolKey("LevelSelectionOpenedFromGameplayHome", false, P::LevelSelectionOpenedFromGameplayHome,
                P::SetLevelSelectionOpenedFromGameplayHome),
        BoolKey("MusicState", true, S::MusicState, S::SetMusicState),
        BoolKey("HapticsState", true, S::HapticState, S::SetHapticState),
        BoolKey("Rated", false, S::IsRated, S::SetIsRated),
        BoolKey("FormAppeared", false, S::IsFormAppeared, S::SetIsFormAppeared),
        BoolKey("IsAutoLevel", false, S::IsAutoLevel, S::SetIsAutoLevel),
        BoolKey("AcceptPrivacy", false, ServiceManager::PrivacyPolicyStatus, ServiceManager::SetPrivacyPolicyStatus),
    };
}

// Runs with a live sound service, because the sound and music switches also act on its channels
// when they are set or read.
class StoredStateTest : public SoundServiceTest {};

TEST_F(StoredStateTest, EveryKeyReadsItsDefaultAndRoundTrips) {
    for (const KeyCase& k : StoredKeys()) {
        SCOPED_TRACE(k.key);
        Prefs::DeleteKey(k.key);  // the service object counts its session at creation
        EXPECT_EQ(k.get(), k.def) << "default";
        if (k.isBool) {
            k.set(1);
            // The fallback of -1 matters: with 0, a key that was never written would look the same
            // as a stored 0.
            EXPECT_EQ(Prefs::GetInt(k.key, -1), 1);
            EXPECT_EQ(k.get(), 1);
            k.set(0);
            EXPECT_EQ(Prefs::GetInt(k.key, -1), 0);
            EXPECT_EQ(k.get(), 0);
        } else {
            k.set(37);
            EXPECT_EQ(Prefs::GetInt(k.key, -1), 37);
            EXPECT_EQ(k.get(), 37);
            k.set(-4);
            EXPECT_EQ(k.get(), -4) << "no validation of stored values";
        }
    }
}

TEST_F(StoredStateTest, AStoredBoolReadsTrueOnlyWhenItIsOne) {
    Prefs::SetInt("SoundState", 2);  // before the switch is first read in this engine
    EXPECT_FALSE(SettingsState::SoundState());
    for (const KeyCase& k : StoredKeys()) {
        if (!k.isBool) continue;
        SCOPED_TRACE(k.key);
        // Both numbers are non-zero and so would be true as a C++ bool, but the getters compare
        // with 1. Storing 1 afterwards shows that the same getter can still answer true.
        for (int stored : {2, -1}) {
            Prefs::SetInt(k.key, stored);
            EXPECT_EQ(k.get(), 0) << stored;
        }
        Prefs::SetInt(k.key, 1);
        EXPECT_EQ(k.get(), 1);
    }
}

TEST_F(StoredStateTest, SoundSwitchReadsItsCacheNotTheStore) {
    // This first read fills the cache from the store. The 0 written behind its back on the next
    // line then goes unseen; SetSoundState changes the cache and the store together.
    EXPECT_TRUE(SettingsState::SoundState()) << "default on";
    Prefs::SetInt("SoundState", 0);
    EXPECT_TRUE(SettingsState::SoundState()) << "the store is read once per engine";
    SettingsState::SetSoundState(false);
    EXPECT_EQ(Prefs::GetInt("SoundState", -1), 0);
    EXPECT_FALSE(SettingsState::SoundState());
    SettingsState::SetSoundState(true);
    EXPECT_EQ(Prefs::GetInt("SoundState", -1), 1);
    EXPECT_TRUE(SettingsState::SoundState());
}

TEST_F(StoredStateTest, RateMarksAreKeyedByThePlainLevelNumber) {
    SettingsState::SetRateDisplayed(7);
    EXPECT_EQ(Prefs::GetInt("Rate_7", 0), 1);
    EXPECT_TRUE(SettingsState::IsRateDisplayed(7));
    // 17 and 70 share a digit with 7, so a key cut short or matched in part would show up here.
    EXPECT_FALSE(SettingsState::IsRateDisplayed(17));
    EXPECT_FALSE(SettingsState::IsRateDisplayed(70));
    SettingsState::SetRateDisplayed(17);
    EXPECT_TRUE(SettingsState::IsRateDisplayed(7));
    EXPECT_TRUE(SettingsState::IsRateDisplayed(17));
    Prefs::SetInt("Rate_3", 2);
    // The mark follows the same rule as the stored bools: only 1 counts, so a 2 reads as not
    // displayed.
    EXPECT_FALSE(SettingsState::IsRateDisplayed(3));
}

TEST_F(StoredStateTest, SettersLeaveTheFileAloneUntilSave) {
    // Writes the file first, so there is a known content to compare with.
    ASSERT_TRUE(Prefs::Save());
    const fs::path file = Prefs::store().filePath();
    const std::string before = testutil::ReadFile(file);
    // Each key gets a value other than its default: bools are flipped with 1 - def, and integers
    // go from 0 to 12. A setter that wrote the file by itself would therefore change it.
    for (const KeyCase& k : StoredKeys()) k.set(k.isBool ? 1 - k.def : 12);
    SettingsState::SetSoundState(false);
    SettingsState::SetRateDisplayed(5);
    EXPECT_EQ(testutil::ReadFile(file), before);
    ASSERT_TRUE(Prefs::Save());
    const std::string after = testutil::ReadFile(file);
    EXPECT_NE(after.find("\"levelNumber\""), std::string::npos);
    EXPECT_NE(after.find("\"Rate_5\""), std::string::npos);
}

TEST_F(StoredStateTest, RewardedShownMarkIsAPresenceAndIsSaved) {
    const fs::path file = Prefs::store().filePath();
    EXPECT_FALSE(PlayerPrefsManager::GetRewardedlvlShown(4));
    // Unlike the setters above, this one saves at once, for both true and false, so the file can
    // be read without calling Save().
    PlayerPrefsManager::SetRewardedlvlShown(4, true);
    EXPECT_TRUE(PlayerPrefsManager::GetRewardedlvlShown(4));
    EXPECT_EQ(Prefs::GetInt("ShownAd_Level4", 0), 1);
    EXPECT_NE(testutil::ReadFile(file).find("ShownAd_Level4"), std::string::npos) << "saved at once";
    // Reading checks whether the key exists, not what it holds, so even a 0 counts as shown. That
    // is why false has to delete the key and can't just store 0.
    Prefs::SetInt("ShownAd_Level9", 0);
    EXPECT_TRUE(PlayerPrefsManager::GetRewardedlvlShown(9)) << "any stored value counts";
    PlayerPrefsManager::SetRewardedlvlShown(4, false);
    EXPECT_FALSE(Prefs::HasKey("ShownAd_Level4"));
    EXPECT_EQ(testutil::ReadFile(file).find("ShownAd_Level4"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Channels and the sound switch

class SoundManagerTest : public SoundServiceTest {};

TEST_F(SoundManagerTest, ChannelsAreChildObjectsNamedAfterTheirMembers) {
    // The model is on the same object as the sound service and holds the channel sources.
    auto* model = sound->GetComponent<Velmora::Core::SoundManagerModel>();
    ASSERT_NE(model, nullptr);
    // Listed in the order of the enumeration, since the loop below turns the index into a channel.
    // The spelling has to match the object names exactly.
    const char* names[] = {"bgMusic", "gameplaySounds", "gameplaySounds2", "vocalAppreicate"};
    ASSERT_EQ(model->AudioSources().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        AudioSource* source = Channel(static_cast<AudioSources>(i));
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->gameObject()->name, names[i]);
        EXPECT_EQ(source->transform()->parent(), sound->transform());
        EXPECT_FALSE(source->playOnAwake);
        EXPECT_FALSE(source->isPlaying());
    }

    engine::LogCapture log;
    // Enabling runs the set-up callback again, so its message is logged, but it must find the
    // existing channels. Building them anew would give eight sources and eight children.
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    EXPECT_TRUE(log.Contains("Created Audio Sources", LogLevel::Info));
    EXPECT_EQ(model->AudioSources().size(), 4u) << "built once";
    EXPECT_EQ(sound->transform()->childCount(), 4);
}

TEST_F(SoundManagerTest, SwitchOffSilencesPlaysButNotStopsQueriesOrFades) {
    // Looped, so that the channel is still playing when the queries and stops are tried with the
    // switch off.
    sound->PlaySound(AudioSources::gameplaySounds, kGameplay, "Long", true);
    ASSERT_TRUE(sound->isAudioPlaying(AudioSources::gameplaySounds));
    // Unmuted by hand, so that finding it unmuted after the switch goes off proves the sound
    // switch left the music channel alone.
    Channel(AudioSources::bgMusic)->mute = false;

    SettingsState::SetSoundState(false);
    for (auto c : {AudioSources::gameplaySounds, AudioSources::gameplaySounds2, AudioSources::vocalAppreicate})
        EXPECT_TRUE(Channel(c)->mute) << static_cast<int>(c);
    EXPECT_FALSE(Channel(AudioSources::bgMusic)->mute) << "music is the music switch's";

    // Drops the start of "Long". From here on any entry means that a play call got past the
    // switch: by name, by enumeration, as a one-shot, on a given source, or as music.
    starts.clear();
    sound->PlaySound(AudioSources::gameplaySounds2, kGameplay, "Tap", false);
    sound->PlaySound(AudioSources::gameplaySounds2, kGameplay, SoundSFX::Tap, false);
    sound->PlayOneShotSound(AudioSources::gameplaySounds2, kGameplay, "Tap", 1.0f);
    sound->PlayOneShotSound(Channel(AudioSources::gameplaySounds2),
                            engine::Resources::Load<engine::AudioClip>("Sounds/Gameplay/Tap"), 1.0f);
    sound->PlayBackgroundMusic();
    Steps(2);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(Channel(AudioSources::gameplaySounds2)->clip, nullptr) << "no clip is set while off";
    EXPECT_FALSE(sound->isAudioPlaying(AudioSources::bgMusic));

    EXPECT_TRUE(sound->isAudioPlaying(AudioSources::gameplaySounds)) << "muted, still playing";
    // A duration of 0 sets the volume at once, so no frame is needed before the check.
    sound->SetupAudioSourceVolume(AudioSources::gameplaySounds, 0.25f, 0);
    EXPECT_FLOAT_EQ(Channel(AudioSources::gameplaySounds)->volume, 0.25f);
    sound->StopSound(AudioSources::gameplaySounds);
    EXPECT_FALSE(sound->isAudioPlaying(AudioSources::gameplaySounds));

    // Turning the switch on lifts the mute, but the calls refused while it was off are not made up
    // for; the sound has to be asked for again.
    SettingsState::SetSoundState(true);
    EXPECT_FALSE(Channel(AudioSources::gameplaySounds2)->mute);
    sound->PlaySound(AudioSources::gameplaySounds2, kGameplay, SoundSFX::Tap, false);
    EXPECT_TRUE(sound->isAudioPlaying(AudioSources::gameplaySounds2));
}

TEST_F(SoundManagerTest, ReadingTheSoundSwitchReappliesItsMute) {
    SettingsState::SetSoundState(false);
    // Unmuted behind the switch's back. Calling SoundState() is more than a query: it applies the
    // cached value to the channels again, so code that changes mute directly loses its change at
    // the next read.
    Channel(AudioSources::gameplaySounds)->mute = false;
    EXPECT_FALSE(SettingsState::SoundState());
    EXPECT_TRUE(Channel(AudioSources::gameplaySounds)->mute);
}

TEST_F(SoundManagerTest, PlaySoundReplacesTheClipAndRestarts) {
    sound->PlaySound(AudioSources::gameplaySounds, kGameplay, "Long", false);
    // "Long" is about 0.3 s in when it is replaced, which is beyond the 0.25 s of "Tap". The
    // position must start over with the new clip and not carry on.
    Steps(3);
    sound->PlaySound(AudioSources::gameplaySounds, kGameplay, "Tap", true);
    AudioSource* source = Channel(AudioSources::gameplaySounds);
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->name, "Tap");
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(sound->AudioClipLength(AudioSources::gameplaySounds), 0.25f);
    Steps(1);
    EXPECT_LT(source->time(), 0.25f) << "from the beginning";
}

struct NameCase {
    const char* given;
    const char* normalised;
};

TEST(LoadFromResourcesTest, NormalisesClipNames) {
    // Outer white space goes, then one known audio extension in any letter case. Only one is
    // taken, so "a.mp3.wav" keeps "a.mp3". "Tap.mp4" has no known extension and "Tap.wav." ends in
    // a dot, so both stay as they are, and so does a space inside a name.
    const NameCase cases[] = {
        {"Tap.MP3", "Tap"},  {" Tap.wav ", "Tap"}, {"a.mp3.wav", "a.mp3"}, {"Tap.Ogg", "Tap"},
        {"Tap", "Tap"},      {"", ""},             {" \t ", ""},           {"Tap.mp4", "Tap.mp4"},
        {"Tap.wav.", "Tap.wav."}, {"my clip.ogg", "my clip"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(Velmora::Core::LoadFromResources::NormalizeAudioResourceName(c.given), c.normalised)
            << "'" << c.given << "'";
}

struct PlayNameCase {
    const char* name;
    const char* clip;  // expected clip name on the channel, or null for none
    int warnings;      // "stay inside its folder" warnings
    // Defaults to 0, so only the row for the missing clip has to give it.
    int errors = 0;    // a named clip that does not exist: one error naming it
};

TEST_F(SoundManagerTest, ClipNamesAreNormalisedAndStayInTheirFolder) {
    // There are three ways to end without a clip. An empty or blank name is quiet, a missing clip
    // logs an error, and a name that could leave the folder logs a warning. "../Gameplay/Tap"
    // would lead back to an existing clip and is refused all the same.
    const PlayNameCase cases[] = {
        {"Tap.MP3", "Tap", 0}, {" Pop.wav ", "Pop", 0}, {"", nullptr, 0},       {"   ", nullptr, 0},
        {"Missing", nullptr, 0, 1}, {"../Gameplay/Tap", nullptr, 1}, {"/Tap", nullptr, 1}, {"Sub\\Tap", nullptr, 1},
    };
    for (const PlayNameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a channel that is playing, so the silence expected after a bad
        // name is a real change. The log capture starts after this call and sees only the one
        // under test.
        sound->PlaySound(AudioSources::gameplaySounds, kGameplay, "Long", false);  // something to silence
        engine::LogCapture log;
        sound->PlaySound(AudioSources::gameplaySounds, kGameplay, c.name, false);
        AudioSource* source = Channel(AudioSources::gameplaySounds);
        int warnings = 0;
        for (const auto& line : log.lines()) warnings += line.level == LogLevel::Warning;
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        if (c.errors) {
            EXPECT_TRUE(log.Contains("Sound clip 'Sounds/Gameplay/Missing' is missing", LogLevel::Error));
        }
        if (c.clip) {
            ASSERT_NE(source->clip, nullptr);
            EXPECT_EQ(source->clip->name, c.clip);
            EXPECT_TRUE(source->isPlaying());
        } else {
            // A refused name also clears the old clip, so the channel does not go on with "Long"
            // and the clip length reads 0.
            EXPECT_EQ(source->clip, nullptr);
            EXPECT_FALSE(source->isPlaying()) << "the channel falls silent";
            EXPECT_FLOAT_EQ(sound->AudioClipLength(AudioSources::gameplaySounds), 0.0f);
        }
    }
}

TEST_F(SoundManagerTest, OneShotsPlayOverTheChannelsOwnClip) {
    sound->PlaySound(AudioSources::gameplaySounds, kGameplay, "Long", false);
    starts.clear();
    sound->PlayOneShotSound(AudioSources::gameplaySounds, kGameplay, "Tap.wav", 0.5f);
    // A one-shot that can't be found starts nothing and leaves the channel alone, unlike
    // PlaySound, which silences it. So just one start is recorded.
    sound->PlayOneShotSound(AudioSources::gameplaySounds, kGameplay, "Missing", 0.5f);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts[0].oneShot);
    EXPECT_EQ(starts[0].clip, "Tap");
    EXPECT_EQ(Channel(AudioSources::gameplaySounds)->clip->name, "Long") << "its own clip stays";

    // This overload takes any source, not only a channel's. An empty clip and a null source are
    // both ignored, so of the three calls below only the first starts a sound.
    auto* go = engine::GameObject::Create("Speaker");
    auto* own = go->AddComponent<AudioSource>();
    sound->PlayOneShotSound(own, engine::Resources::Load<engine::AudioClip>("Sounds/Gameplay/Pop"), 1.0f);
    sound->PlayOneShotSound(own, {}, 1.0f);
    sound->PlayOneShotSound(nullptr, engine::Resources::Load<engine::AudioClip>("Sounds/Gameplay/Pop"), 1.0f);
    EXPECT_EQ(StartsOn("Speaker"), 1);
}

TEST_F(SoundManagerTest, GameplayClipsAreReleasedAndVolumesRestored) {
    for (auto c : {AudioSources::bgMusic, AudioSources::gameplaySounds, AudioSources::gameplaySounds2,
                   AudioSources::vocalAppreicate}) {
        sound->PlaySound(c, kGameplay, "Long", true);
        // A slow fade on all four channels, so one is running on each when the clips are released.
        // It takes 0.01 off the volume per frame, the first time at once: after three frames the
        // volume is about 0.96.
        sound->SetupAudioSourceVolume(c, 0.0f, 10.0f);
    }
    Steps(3);
    sound->ReleaseGameplayClips();
    // Has to stop the running fades as well as set the volume to 1; a fade still alive would pull
    // the volume down again in the three frames that follow.
    sound->RestoreGameplayVolumes();
    for (auto c : {AudioSources::gameplaySounds, AudioSources::gameplaySounds2, AudioSources::vocalAppreicate}) {
        EXPECT_EQ(Channel(c)->clip, nullptr);
        EXPECT_FALSE(sound->isAudioPlaying(c));
        EXPECT_FLOAT_EQ(Channel(c)->volume, 1.0f);
    }
    // Taken as a reference: three more frames bring the music from about 0.96 to 0.93, which shows
    // that its fade was not stopped along with the others.
    const float music = Channel(AudioSources::bgMusic)->volume;
    Steps(3);
    for (auto c : {AudioSources::gameplaySounds, AudioSources::gameplaySounds2, AudioSources::vocalAppreicate})
        EXPECT_FLOAT_EQ(Channel(c)->volume, 1.0f) << "their fades were stopped";
    EXPECT_TRUE(sound->isAudioPlaying(AudioSources::bgMusic)) << "music untouched";
    EXPECT_LT(Channel(AudioSources::bgMusic)->volume, music) << "the music fade goes on";

    sound->StopAllSounds();
    EXPECT_FALSE(sound->isAudioPlaying(AudioSources::bgMusic));
}

// Every channel operation given a channel outside the enumeration.
struct ChannelOp {
    const char* name;
    // Takes the service as an argument, so the table needs no access to the fixture.
    std::function<void(SoundManager&)> run;
};

TEST_F(SoundManagerTest, AnOutOfRangeChannelWarnsOnceAndDoesNothing) {
    const ChannelOp ops[] = {
        {"PlaySound", [](SoundManager& s) { s.PlaySound(kOutOfRange, kGameplay, "Tap", false); }},
        {"PlaySound(SFX)", [](SoundManager& s) { s.PlaySound(kOutOfRange, kGameplay, SoundSFX::Tap, true); }},
        {"StopSound", [](SoundManager& s) { s.StopSound(kOutOfRange); }},
        {"isAudioPlaying", [](SoundManager& s) { EXPECT_FALSE(s.isAudioPlaying(kOutOfRange)); }},
        {"PlayOneShotSound", [](SoundManager& s) { s.PlayOneShotSound(kOutOfRange, kGameplay, "Tap", 1.0f); }},
        {"SetupAudioSourceVolume", [](SoundManager& s) { s.SetupAudioSourceVolume(kOutOfRange, 0.5f, 1.0f); }},
        {"GetAudioSource", [](SoundManager& s) { EXPECT_EQ(s.GetAudioSource(kOutOfRange), nullptr); }},
        {"AudioClipLength", [](SoundManager& s) { EXPECT_EQ(s.AudioClipLength(kOutOfRange), 0.0f); }},
        {"PlayVoiceOver", [](SoundManager& s) { s.PlayVoiceOver(kGameplay, "Tap", kOutOfRange); }},
    };
    for (const ChannelOp& op : ops) {
        SCOPED_TRACE(op.name);
        // A capture for each operation. Exactly one warning is allowed, so an operation that
        // looked the bad channel up twice would fail.
        engine::LogCapture log;
        op.run(*sound);
        // Gives a fade or other delayed work two frames in which to misbehave; it must not have
        // been started for a channel that does not exist.
        Steps(2);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("AudioSource for 7 not found or out of range!", LogLevel::Warning));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    EXPECT_TRUE(starts.empty());
    // The volumes show that no operation fell back to a real channel, for example through the fade
    // to 0.5.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Channel(static_cast<AudioSources>(i))->volume, 1.0f);

    engine::LogCapture log;
    // The range is checked at the lower end too, where a test against the number of channels alone
    // might let -1 through.
    EXPECT_EQ(sound->GetAudioSource(static_cast<AudioSources>(-1)), nullptr);
    EXPECT_TRUE(log.Contains("AudioSource for -1 not found or out of range!", LogLevel::Warning));
}

// ---------------------------------------------------------------------------------------------
// Fades

class FadeTest : public SoundServiceTest {
protected:
    // Every fade test works on this one channel, which starts at volume 1.
    AudioSource* source() { return Channel(AudioSources::gameplaySounds); }
    void Fade(float volume, float seconds) { sound->SetupAudioSourceVolume(AudioSources::gameplaySounds, volume, seconds); }
};

TEST_F(FadeTest, TargetsAreClampedAndShortFadesJump) {
    struct Case {
        float target, seconds, expected;
    };
    // Durations of zero or less jump straight to the target, and targets are held to 0..1, so 1.5
    // gives 1 and -0.5 gives 0. NAN has its own row because every ordered comparison with it is
    // false: a plain "seconds <= 0" would let it through as a real fade.
    const Case cases[] = {{0.3f, 0.0f, 0.3f}, {0.6f, -1.0f, 0.6f}, {1.5f, 0.0f, 1.0f}, {-0.5f, 0.0f, 0.0f},
                          {0.4f, NAN, 0.4f}};
    for (const Case& c : cases) {
        // 0.5 is none of the expected results, so a call that did nothing would be noticed.
        source()->volume = 0.5f;
        Fade(c.target, c.seconds);
        EXPECT_FLOAT_EQ(source()->volume, c.expected) << c.target << " in " << c.seconds << " s, at once";
    }
    source()->volume = 0.5f;
    Fade(1.5f, 0.5f);
    // Ten frames are 1 s, twice the length of the fade. The check is for equality, so the last
    // step must set the target itself and not stop just beside it.
    Steps(10);
    EXPECT_EQ(source()->volume, 1.0f) << "ends exactly on the clamped target";
}

TEST_F(FadeTest, VolumeMovesLinearlyOnScaledTimeAndEndsOnTheTarget) {
    // From 1 to 0 in 1 s is 0.1 per frame. One step at the call and four frames make five steps,
    // which leaves 0.5.
    Fade(0.0f, 1.0f);
    Steps(4);  // the first step is taken when the fade starts
    EXPECT_NEAR(source()->volume, 0.5f, 1e-4f);
    // At half speed a frame takes off 0.05, so four frames lead from 0.5 to 0.3.
    engine::Time::SetTimeScale(0.5f);
    Steps(4);
    EXPECT_NEAR(source()->volume, 0.3f, 1e-4f) << "half speed at time scale 0.5";
    engine::Time::SetTimeScale(0.0f);
    Steps(3);
    EXPECT_NEAR(source()->volume, 0.3f, 1e-4f) << "frozen at time scale 0";
    engine::Time::SetTimeScale(1.0f);
    // The remaining 0.3 needs three frames. Two more make sure that the fade is over and has not
    // run past 0.
    Steps(5);
    EXPECT_EQ(source()->volume, 0.0f);
    Steps(2);
    EXPECT_EQ(source()->volume, 0.0f) << "stays at the target";
}

TEST_F(FadeTest, ASecondFadeReplacesTheFirstFromTheCurrentVolume) {
    // 0.05 per frame: one step at the call and four frames take off 0.25.
    Fade(0.0f, 2.0f);
    Steps(4);
    ASSERT_NEAR(source()->volume, 0.75f, 1e-4f);
    Fade(1.0f, 0.5f);  // first step at once: 0.75 + 0.2 x 0.25
    EXPECT_NEAR(source()->volume, 0.8f, 1e-4f);
    // The new fade adds 0.05 per frame, so it goes from 0.8 to 0.9 here and to 1.0 two frames
    // later. Were the first still running, the two would cancel out and the volume would stand
    // still.
    Steps(2);
    EXPECT_NEAR(source()->volume, 0.9f, 1e-4f);
    Steps(2);
    EXPECT_EQ(source()->volume, 1.0f);
    Steps(10);
    EXPECT_EQ(source()->volume, 1.0f) << "the first fade no longer runs";
}

TEST_F(FadeTest, FadesStopWithTheService) {
    Fade(0.0f, 1.0f);
    sound->SetEnabled(false);
    // Read after the service is disabled. The fade took its first step at once and had most of its
    // way left, so any later change would mean that it outlived the service.
    const float held = source()->volume;
    Steps(5);
    EXPECT_EQ(source()->volume, held);
}

// ---------------------------------------------------------------------------------------------
// Background playlist and the music switch

class MusicTest : public SoundServiceTest {};

TEST_F(MusicTest, PlaylistDrawsOneClipAtATimeFromTheFolder) {
    // A fixed seed makes the draws the same in each run, so that both clips are sure to come up.
    engine::Random::InitState(1234);
    sound->PlayBackgroundMusic();
    // 7.5 s in steps of 0.05 s, finer than the usual frame. Even if only the 0.4 s clip were
    // drawn, there would be time for well over ten starts.
    for (int i = 0; i < 150; ++i) engine.Step(0.05f);
    std::vector<Start> music;
    for (const auto& s : starts)
        if (s.source == "bgMusic") music.push_back(s);
    ASSERT_GE(music.size(), 10u);
    std::set<std::string> drawn;
    for (size_t i = 0; i < music.size(); ++i) {
        drawn.insert(music[i].clip);
        if (i == 0) continue;
        // The gap is measured against the clip that was playing before, 0.2 s for "0" and 0.4 s
        // for "1". The tolerance only covers rounding in the clock.
        const float previous = music[i - 1].clip == "0" ? 0.2f : 0.4f;
        EXPECT_GE(music[i].time - music[i - 1].time, previous - 1e-3f) << "a clip starts only after the last ended";
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"0", "1"}));
    EXPECT_EQ(sound->GetComponent<Velmora::Core::SoundManagerModel>()->bgAudioClips().size(), 2u);
}

TEST_F(MusicTest, RestartingThePlaylistKeepsOnlyOne) {
    sound->PlayBackgroundMusic();
    Steps(1);
    // Stopping the background sound mutes it and leaves the playlist running. The next call
    // therefore meets an old playlist and has to replace it, not add a second.
    sound->StopBackgroundSound();
    EXPECT_TRUE(Channel(AudioSources::bgMusic)->mute);
    EXPECT_TRUE(sound->isAudioPlaying(AudioSources::bgMusic)) << "muted music plays on";
    sound->PlayBackgroundMusic();  // muted, so it starts again
    EXPECT_FALSE(Channel(AudioSources::bgMusic)->mute);
    starts.clear();
    for (int i = 0; i < 100; ++i) engine.Step(0.05f);
    // The shortest clip lasts 0.2 s, so one playlist can't start two clips closer together than
    // that. A second one running beside it would.
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i].time - starts[i - 1].time, 0.2f - 1e-3f) << "two playlists would overlap";
}

TEST_F(MusicTest, PlayingUnmutedMusicIsLeftAlone) {
    sound->PlayBackgroundMusic();
    Steps(1);
    // Taken after a frame, so the first start is already counted. The channel now plays and is not
    // muted, and in that state a second call must change nothing.
    const size_t before = starts.size();
    sound->PlayBackgroundMusic();
    Steps(1);
    EXPECT_EQ(starts.size(), before);
}

TEST_F(MusicTest, MusicSwitchMutesAndStartsThePlaylist) {
    engine::LogCapture log;
    SettingsState::SetMusicState(false);
    EXPECT_TRUE(Channel(AudioSources::bgMusic)->mute);
    EXPECT_FALSE(SettingsState::MusicState());
    // Gives a playlist time to start, were one wrongly set going by the switch or by reading it.
    Steps(2);
    EXPECT_EQ(StartsOn("bgMusic"), 0);
    EXPECT_FALSE(log.Contains("Music On"));

    // Written straight to the store. The music switch keeps no cache, unlike the sound switch, so
    // the next read sees the new value, unmutes the channel and starts the playlist.
    Prefs::SetInt("MusicState", 1);
    EXPECT_TRUE(SettingsState::MusicState()) << "reading applies it";
    EXPECT_FALSE(Channel(AudioSources::bgMusic)->mute);
    EXPECT_TRUE(log.Contains("Music On", LogLevel::Info));
    Steps(2);
    EXPECT_EQ(StartsOn("bgMusic"), 1);
}

TEST_F(MusicTest, AnEmptyMusicFolderStaysSilent) {
    // The sound service is already up at this point. Removing the files still works, because the
    // folder is read when the playlist starts and not at set-up.
    fs::remove(assets.path() / "Sounds/Music/Background/0.wav");
    fs::remove(assets.path() / "Sounds/Music/Background/1.wav");
    engine::LogCapture log;
    sound->PlayBackgroundMusic();
    Steps(5);
    EXPECT_FALSE(sound->isAudioPlaying(AudioSources::bgMusic));
    EXPECT_EQ(Channel(AudioSources::bgMusic)->clip, nullptr);
    EXPECT_TRUE(starts.empty());
    // A folder without music is a valid state: nothing plays and no error is logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// ---------------------------------------------------------------------------------------------
// Voice-overs

class VoiceOverTest : public SoundServiceTest {};

TEST_F(VoiceOverTest, ParallelVoiceOverIsReplacedOnlyForANewName) {
    sound->PlayVoiceOverInParallel(kGameplay, "Tap");
    // Held as a Ref and not as a plain pointer, so that it can be tested after the object is
    // destroyed; it then reads as empty.
    engine::Ref<AudioSource> first = sound->parallelAudioSource;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name, "ParallelAudioSource");
    EXPECT_EQ(first->transform()->parent(), nullptr) << "a scene object of its own";
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(StartsOn("ParallelAudioSource"), 1);

    sound->PlayVoiceOverInParallel(kGameplay, "Tap");
    EXPECT_EQ(sound->parallelAudioSource.get(), first.get());
    EXPECT_EQ(StartsOn("ParallelAudioSource"), 1) << "the same name still playing is left alone";

    // Another name takes over at once although "Tap" is still playing. It gets a new source, and
    // the old one's object is destroyed, which takes a frame to complete.
    sound->PlayVoiceOverInParallel(kGameplay, "Pop");
    engine::Ref<AudioSource> second = sound->parallelAudioSource;
    EXPECT_NE(second.get(), first.get());
    EXPECT_EQ(sound->oldAudioName, "Pop");
    ASSERT_NE(second->clip, nullptr);
    EXPECT_EQ(second->clip->name, "Pop");
    Steps(1);
    EXPECT_FALSE(first) << "the old source's object is destroyed";

    Steps(5);  // Pop has ended
    ASSERT_FALSE(second->isPlaying());
    // The name is unchanged but the sound has ended, so the existing source is used again and no
    // new object is made.
    sound->PlayVoiceOverInParallel(kGameplay, "Pop");
    EXPECT_EQ(sound->parallelAudioSource.get(), second.get());
    EXPECT_TRUE(second->isPlaying()) << "the same name plays again once it ended";
    sound->StopParallelVO();
    EXPECT_FALSE(second->isPlaying());
}

TEST_F(VoiceOverTest, VoiceOversWaitForTheirChannel) {
    // "Long" lasts 2 s and no frame passes before the next calls, so the channel is surely busy.
    // The extension is dropped here as in PlaySound.
    sound->PlayVoiceOver(kGameplay, "Long.ogg", AudioSources::vocalAppreicate);
    ASSERT_TRUE(sound->isAudioPlaying(AudioSources::vocalAppreicate));
    sound->PlayVoiceOver(kGameplay, "Tap", AudioSources::vocalAppreicate);
    // Persuasive voice-overs share this channel, so they also give way to one that is playing. The
    // call is ignored, not queued.
    sound->PlayPersuasiveVoiceOver();
    EXPECT_EQ(Channel(AudioSources::vocalAppreicate)->clip->name, "Long") << "busy channel left alone";
    sound->StopSound(AudioSources::vocalAppreicate);
    sound->PlayPersuasiveVoiceOver();
    ASSERT_NE(Channel(AudioSources::vocalAppreicate)->clip, nullptr);
    const std::string drawn = Channel(AudioSources::vocalAppreicate)->clip->name;
    // The clip is drawn at random and no seed is set, so either of the two is right.
    EXPECT_TRUE(drawn == "0" || drawn == "1") << drawn;
    EXPECT_TRUE(sound->isAudioPlaying(AudioSources::vocalAppreicate));
}

// ---------------------------------------------------------------------------------------------
// Components on objects with their own source

class OwnSourceTest : public SoundServiceTest {
protected:
    // An object whose source (with a clip) and helper are added in the given order.
    engine::GameObject* Make(bool helperFirst) {
        auto* go = engine::GameObject::Create("Chime");
        // Inactive while it is put together, so nothing wakes until the caller activates it. Both
        // components are then enabled together, whichever was added first.
        go->SetActive(false);
        auto addSource = [&] {
            auto* s = go->AddComponent<AudioSource>();
            s->clip = engine::Resources::Load<engine::AudioClip>("Sounds/Gameplay/Tap").shared();
        };
        if (!helperFirst) addSource();
        go->AddComponent<Velmora::Core::SoundPlayHelper>();
        if (helperFirst) addSource();
        return go;
    }
};

TEST_F(OwnSourceTest, SoundPlayHelperPlaysAtMostOnceAndObeysTheSwitch) {
    struct Case {
        bool helperFirst, soundOn;
    };
    // The order of adding must not matter: the helper has to find its source, and play it once,
    // even if the source was added later. The last case shows that the switch silences it.
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(::testing::Message() << "helper first " << c.helperFirst << ", sound " << c.soundOn);
        // Set before the object is activated, since that is when the helper decides whether to
        // play.
        SettingsState::SetSoundState(c.soundOn);
        starts.clear();
        engine::GameObject* go = Make(c.helperFirst);
        go->SetActive(true);
        Steps(1);
        EXPECT_EQ(StartsOn("Chime"), c.soundOn ? 1 : 0);
        go->SetActive(false);
        Steps(1);
        EXPECT_EQ(go->GetComponent<AudioSource>(), nullptr) << "the source goes when the helper is disabled";
        // The source was removed when the helper was disabled, so there is nothing left to play
        // and the count must stay as it was.
        go->SetActive(true);
        Steps(1);
        EXPECT_EQ(StartsOn("Chime"), c.soundOn ? 1 : 0);
        // Removes the object before the next pass makes another "Chime", since starts are counted
        // by name.
        engine::Destroy(go);
        Steps(1);
    }
}

TEST_F(OwnSourceTest, AudioSourceControllerFollowsTheSwitch) {
    auto* go = engine::GameObject::Create("Radio");
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    // The leading "::" is needed because this class is in the global namespace, unlike the sound
    // types in Velmora::Core.
    go->AddComponent<::AudioSourceController>();
    SettingsState::SetSoundState(false);
    go->SetActive(true);
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_TRUE(source->mute);
    // The switch is changed while the object is inactive, so the new volume and mute can only come
    // from the controller reading it when it is enabled again.
    go->SetActive(false);
    SettingsState::SetSoundState(true);
    go->SetActive(true);
    EXPECT_EQ(source->volume, 1.0f);
    EXPECT_FALSE(source->mute);

    engine::LogCapture log;
    // The object is active, so the component wakes inside AddComponent and the warning is there
    // without a frame. It names the object, and the missing source is not fatal.
    engine::GameObject::Create("Bare")->AddComponent<::AudioSourceController>();
    EXPECT_TRUE(log.Contains("No AudioSource found on Bare. Please attach one if needed.", LogLevel::Warning));
}

// ---------------------------------------------------------------------------------------------
// The clip synthesiser

class SoundSynthTest : public ::testing::Test {
protected:
    // Writes a recipe file into the test's folder. Clips are made next to the recipe, so the tests
    // look for them in the same place. Calling it again with the default name replaces the recipe,
    // as the rewrite test needs.
    fs::path Recipe(const std::string& text, const std::string& name = "recipes.json") {
        const fs::path file = dir.path() / name;
        testutil::WriteFile(file, text);
        return file;
    }
    soundsynth::Summary Run(const std::vector<fs::path>& files, std::string* errors = nullptr) {
        std::ostringstream out, err;
        soundsynth::Options options;
        // Speech is off here, so these results do not depend on whether a speech program is
        // installed.
        options.speech = false;
        auto summary = soundsynth::Run(files, options, out, err);
        if (errors) *errors = err.str();
        return summary;
    }
    // Reads a little-endian number, as WAV files store them. Each byte goes through unsigned char
    // first: where char is signed, a byte of 0x80 or more would otherwise widen to a negative
    // value and fill the upper bits.
    static std::uint32_t U32(const std::string& b, size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
    }
    static std::uint32_t U16(const std::string& b, size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
    }

    testutil::TempDir dir;
};

TEST_F(SoundSynthTest, WritesMono16BitClipsOfTheRecipesLength) {
    // Segments without "at" follow one another, so "Beep" is 0.25 + 0.25 = 0.5 s long. In
    // "Sub/Chord" the triangle starts at 0 and lies over the square; the pass is as long as the
    // longer one, 0.3 s, and two passes make 0.6 s.
    const fs::path file = Recipe(R"({"clips": {
        "Beep": {"segments": [{"wave": "sine", "from": 440, "to": 880, "duration": 0.25},
                              {"wave": "noise", "from": 0, "duration": 0.25, "volume": 0.2}]},
        "Sub/Chord": {"repeat": 2, "segments": [{"wave": "square", "from": 220, "duration": 0.3},
                                                {"wave": "triangle", "from": 330, "duration": 0.1, "at": 0}]}}})");
    const auto summary = Run({file});
    EXPECT_EQ(summary.errors, 0);
    EXPECT_EQ(summary.written, 2);

    const std::string bytes = testutil::ReadFile(dir.path() / "Beep.wav");
    // 44 bytes is the size of a plain PCM header. The check is fatal because the lines below read
    // at fixed offsets within it.
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The size in the RIFF header leaves out the first eight bytes, the tag and the size field
    // itself.
    EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U16(bytes, 20), 1u) << "PCM";
    EXPECT_EQ(U16(bytes, 22), 1u) << "mono";
    EXPECT_EQ(U32(bytes, 24), 44100u);
    EXPECT_EQ(U16(bytes, 34), 16u) << "bits";
    // Searched for and not expected at a fixed offset, so another chunk may come before it. The
    // total size checked below shows that nothing follows the samples.
    const size_t data = bytes.find("data");
    ASSERT_NE(data, std::string::npos);
    EXPECT_EQ(U32(bytes, data + 4), 22050u * 2) << "0.5 s of 16-bit samples";
    EXPECT_EQ(bytes.size(), data + 8 + 22050u * 2);

    soundsynth::WavData chord;
    std::string error;
    ASSERT_TRUE(soundsynth::ReadWav(dir.path() / "Sub/Chord.wav", chord, error)) << error;
    // 0.6 s at 44100 samples per second is 26460. Had the triangle been put after the square, each
    // pass would be 0.4 s long.
    EXPECT_EQ(chord.samples.size(), static_cast<size_t>(2 * 0.3 * 44100)) << "the overlap adds no length";
    float peak = 0;
    for (float s : chord.samples) peak = std::max(peak, std::abs(s));
    // The right length alone would also fit a silent file; this makes sure that there is sound in
    // it.
    EXPECT_GT(peak, 0.3f);

    // The engine reads what the tool writes.
    auto clip = engine::AudioClip::Load(dir.path() / "Beep.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4f);
}

TEST_F(SoundSynthTest, RewritesAClipOnlyWhenItsRecipeChanged) {
    const char* recipe = R"({"clips": {"A": {"segments": [{"wave": "sine", "from": 440, "duration": 0.1}]},
                                       "B": {"segments": [{"wave": "saw", "from": 330, "duration": 0.1}]}}})";
    const fs::path file = Recipe(recipe);
    ASSERT_EQ(Run({file}).written, 2);
    // The stamp is kept in the clip file and ties it to the recipe it was made from; later runs
    // use it to tell whether the clip is up to date.
    const auto stampA = soundsynth::ReadStamp(dir.path() / "A.wav");
    EXPECT_FALSE(stampA.empty());

    // Laid out differently, same content: nothing to do.
    Recipe(R"({"clips": {"B": {"segments": [{"duration": 0.1, "from": 330, "wave": "saw"}]},
                         "A": {"segments": [{"wave": "sine", "duration": 0.1, "from": 440}]}}})");
    // The order of the clips and of their fields has changed but no value has, so the comparison
    // must go by content and not by the recipe's text.
    EXPECT_EQ(Run({file}).written, 0);

    Recipe(R"({"clips": {"A": {"segments": [{"wave": "sine", "from": 440, "duration": 0.2}]},
                         "B": {"segments": [{"wave": "saw", "from": 330, "duration": 0.1}]}}})");
    const auto summary = Run({file});
    // Only the duration of "A" was changed, so "B" must be left as it is, although both are in the
    // same file.
    EXPECT_EQ(summary.written, 1);
    EXPECT_NE(soundsynth::ReadStamp(dir.path() / "A.wav"), stampA);
    soundsynth::WavData a;
    std::string error;
    ASSERT_TRUE(soundsynth::ReadWav(dir.path() / "A.wav", a, error)) << error;
    // 0.2 s at 44100 samples per second: the clip on disk follows the new recipe, not only its
    // stamp.
    EXPECT_EQ(a.samples.size(), 8820u);

    // A damaged clip is made again.
    testutil::WriteFile(dir.path() / "B.wav", "garbage");
    // The recipe is unchanged, but a file that can't be read as a clip gives no matching stamp, so
    // "B" alone is written again.
    EXPECT_EQ(Run({file}).written, 1);
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << "no temporary left behind";
}

TEST_F(SoundSynthTest, BadRecipesAreReportedAndTheRestIsMade) {
    struct Case {
        const char* text;
        // A part of the message that must be reported, so the wording around it may change.
        const char* error;
    };
    // One mistake per row: an unknown wave, a duration out of range, a missing duration, an
    // unknown field, a clip with nothing to play, a name that leaves the folder, and a repeat that
    // is not whole. An unknown field is an error and not ignored, so that a misspelt "volume" is
    // noticed.
    const Case cases[] = {
        {R"({"clips": {"X": {"segments": [{"wave": "sqare", "from": 440, "duration": 0.1}]}}})", "\"wave\""},
        {R"({"clips": {"X": {"segments": [{"wave": "sine", "from": 440, "duration": 99}]}}})", "\"duration\""},
        {R"({"clips": {"X": {"segments": [{"wave": "sine", "from": 440}]}}})", "needs \"from\""},
        {R"({"clips": {"X": {"segments": [{"wave": "sine", "from": 440, "duration": 0.1, "vol": 1}]}}})", "\"vol\""},
        {R"({"clips": {"X": {}}})", "needs \"segments\" or \"say\""},
        {R"({"clips": {"../X": {"segments": [{"wave": "sine", "from": 440, "duration": 0.1}]}}})", "inside"},
        {R"({"clips": {"X": {"repeat": 2.5, "segments": [{"wave": "sine", "from": 440, "duration": 0.1}]}}})",
         "whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // Each text ends in two braces that close "clips" and the whole recipe. Inserting before
        // them adds a second, valid clip next to "X".
        text.insert(text.size() - 2, R"(, "Good": {"segments": [{"wave": "triangle", "from": 200, "duration": 0.05}]})");
        std::string errors;
        const auto summary = Run({Recipe(text)}, &errors);
        EXPECT_EQ(summary.errors, 1);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        EXPECT_TRUE(fs::exists(dir.path() / "Good.wav"));
        EXPECT_FALSE(fs::exists(dir.path() / "X.wav"));
        // Left in place, "Good" would be there at the next check even if that run had not made it.
        fs::remove(dir.path() / "Good.wav");
    }

    std::string errors;
    // The syntax error is placed after a line break, so that the message has to work out the line
    // and can't just say 1.
    const fs::path broken = Recipe("{\"clips\": {\n  \"X\": [}", "broken.recipes.json");
    EXPECT_EQ(Run({broken}, &errors).errors, 1);
    EXPECT_NE(errors.find("line 2"), std::string::npos) << errors;
    const std::string path = broken.string();
    // Main takes plain char pointers, hence the casts. The path is held in a named string above,
    // because a pointer into a temporary would be dangling by the time of the call.
    char* argv[] = {const_cast<char*>("soundsynth"), const_cast<char*>("--no-speech"), const_cast<char*>(path.c_str())};
    // Keeps the expected error message out of the test's own output. The captured text is thrown
    // away below, since only the exit code matters here.
    testing::internal::CaptureStderr();
    EXPECT_EQ(soundsynth::Main(3, argv), 1) << "the build sees the failure";
    testing::internal::GetCapturedStderr();
}

TEST_F(SoundSynthTest, SpeechFallsBackToTheRecipesTones) {
    // "Word" has tones to fall back on and "Bare" has none, so the second needs a built-in
    // replacement.
    const fs::path file = Recipe(R"({"clips": {
        "Word": {"say": "Great!", "segments": [{"wave": "triangle", "from": 400, "duration": 0.2}]},
        "Bare": {"say": "Bravo!"}}})");
    std::ostringstream out, err;
    soundsynth::Options options;
    // Points at a program that does not exist, so speech fails in the same way whether or not it
    // is installed on the machine.
    options.espeakPath = (dir.path() / "no-such-espeak").string();
    const auto summary = soundsynth::Run({file}, options, out, err);
    // Failed speech does not cost the clip: both files are written, and the failure is only
    // reported.
    EXPECT_EQ(summary.written, 2);
    EXPECT_NE(err.str().find("espeak-ng"), std::string::npos) << "the failed speech is reported";
    soundsynth::WavData word;
    std::string error;
    ASSERT_TRUE(soundsynth::ReadWav(dir.path() / "Word.wav", word, error)) << error;
    EXPECT_EQ(word.samples.size(), 8820u) << "the recipe's own tones";
    ASSERT_TRUE(soundsynth::ReadWav(dir.path() / "Bare.wav", word, error)) << error;
    // The length of the chirp is held only to a range, between 0.1 s and 1 s, so its exact shape
    // may change.
    EXPECT_GT(word.samples.size(), 4410u) << "a default chirp";
    EXPECT_LT(word.samples.size(), 44100u);
}

TEST_F(SoundSynthTest, SpeechIsSpokenWhenEspeakIsInstalled) {
    // The program is optional, so the test is skipped and not failed where it is absent.
    if (soundsynth::FindOnPath("espeak-ng").empty()) GTEST_SKIP() << "espeak-ng is not installed";
    // The text begins like a command-line option. If it were taken for one, the program would get
    // a voice called "xx" and not the words, so the error output has to stay empty.
    const fs::path file = Recipe(R"({"clips": {
        "Word": {"say": "-v xx Well done!", "segments": [{"wave": "triangle", "from": 400, "duration": 0.2}]}}})");
    std::ostringstream out, err;
    const auto summary = soundsynth::Run({file}, soundsynth::Options{}, out, err);
    EXPECT_EQ(summary.errors, 0);
    EXPECT_EQ(err.str(), "") << "the text is spoken, not taken for options";
    soundsynth::WavData word;
    std::string error;
    ASSERT_TRUE(soundsynth::ReadWav(dir.path() / "Word.wav", word, error)) << error;
    // A spoken clip must come out at the same rate as the tones, whatever rate the speech program
    // delivers.
    EXPECT_EQ(word.rate, 44100);
    // 8820 samples are the 0.2 s of the fallback tones, so another length shows that the speech
    // was used. The next check asks for more than 0.1 s of it.
    EXPECT_NE(word.samples.size(), 8820u) << "speech, not the tones";
    EXPECT_GT(word.samples.size(), 4410u);
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".say."), std::string::npos) << "no speech file left behind";
}

}  // namespace
