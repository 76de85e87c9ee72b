// Settings: source order, typed reads, malformed files, secrets kept out of the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Settings.h"
#include "tests/common/temp_env.h"

using namespace engine;

namespace {

// Holds text, an integer, a fraction and a bool for the typed reads. Of its secrets, vendorToken
// is named in secretKeys, while mediationSdkKey and clientSecret are not listed and must be
// recognised by their names.
constexpr const char* kDefaults = R"({
  "secretKeys": ["vendorToken"],
  "values": {
    "probeUrl": "https://defaults.example/",
    "feedbackEmail": "defaults@velmora.example",
    "storeUrl": "https://store.defaults.example/?id=",
    "retries": 3,
    "volume": 0.5,
    "haptics": true,
    "vendorToken": "TOKEN-FROM-DEFAULTS",
    "mediationSdkKey": "KEY-FROM-DEFAULTS",
    "clientSecret": "SECRET-FROM-DEFAULTS"
  }
})";

// Fresh assets and user folders per test; the settings cache is dropped before and after.
class SettingsTest : public ::testing::Test {
protected:
    // The environment members already point at the temporary folders when this runs. The file is
    // written before Reload so that the settings are read from it.
    void SetUp() override {
        std::filesystem::create_directories(assets.path() / "Data");
        testutil::WriteFile(assets.path() / "Data" / "settings.json", kDefaults);
        Settings::Reload();
    }
    void TearDown() override { Settings::Reload(); }
    // Replaces the whole user file and reloads, since settings are cached. Tests that count the
    // errors of a bad file open their LogCapture before calling this, so that errors logged while
    // loading are included.
    void WriteUser(const std::string& text) {
        testutil::WriteFile(user.path() / "settings.json", text);
        Settings::Reload();
    }

    // Must stay above the two ScopedEnv members: members are initialised in declaration order, and
    // those initialisers call path() on these folders.
    testutil::TempDir assets, user;
    testutil::ScopedEnv assetsEnv{"TRICKSET_ASSETS_DIR", assets.path().string()};
    testutil::ScopedEnv userEnv{"TRICKSET_DATA_DIR", user.path().string()};
};

TEST_F(SettingsTest, EnvironmentBeatsUserFileBeatsDefaults) {
    WriteUser(R"({"values": {"probeUrl": "https://user.example/", "feedbackEmail": "user@velmora.example"}})");
    // Set after the last Reload and still expected to win, so tests may set a variable without
    // reloading.
    testutil::ScopedEnv env("TRICKSET_SETTING_PROBE_URL", "https://env.example/");

    // One key for each depth of the search. HasKey below ignores fallbacks, so termsOfUseUrl gives
    // "fallback" as text and still counts as missing.
    struct Case { const char* key; const char* expected; };
    const std::vector<Case> cases = {
        {"probeUrl", "https://env.example/"},          // all three sources
        {"feedbackEmail", "user@velmora.example"},     // user file and defaults
        {"storeUrl", "https://store.defaults.example/?id="},  // defaults only
        {"termsOfUseUrl", "fallback"},                 // nowhere
    };
    for (const auto& c : cases) EXPECT_EQ(Settings::GetString(c.key, "fallback"), c.expected) << c.key;
    EXPECT_TRUE(Settings::HasKey("storeUrl"));
    EXPECT_FALSE(Settings::HasKey("termsOfUseUrl"));
}

// If an empty variable counted as a value, it would hide the default, and a shell could not switch
// an override off by blanking it.
TEST_F(SettingsTest, EmptyEnvironmentVariableCountsAsUnset) {
    testutil::ScopedEnv env("TRICKSET_SETTING_PROBE_URL", "");
    EXPECT_EQ(Settings::GetString("probeUrl"), "https://defaults.example/");
}

TEST_F(SettingsTest, TypedReadsFromFilesAndEnvironment) {
    // The fallbacks differ from the stored values, so a read that failed and returned its fallback
    // would show.
    EXPECT_EQ(Settings::GetInt("retries", -1), 3);
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume", -1), 0.5f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("retries", -1), 3.0f);  // an integer reads as a float
    EXPECT_TRUE(Settings::GetBool("haptics", false));
    // Numbers and bools can be read as text too, so GetString works on a value of either type.
    EXPECT_EQ(Settings::GetString("retries"), "3");
    EXPECT_EQ(Settings::GetString("haptics"), "true");

    // An empty optional marks a type the text cannot be read as; that getter returns its fallback
    // and logs one error. "2.25" is no int and no bool, so it gives -100, 2.25 and the bool
    // fallback, with two errors.
    struct Case { const char* text; std::optional<int> asInt; std::optional<float> asFloat; std::optional<bool> asBool; };
    const std::vector<Case> cases = {
        {"42", 42, 42.0f, std::nullopt},
        {"-7", -7, -7.0f, std::nullopt},
        {"1", 1, 1.0f, true},
        {"0", 0, 0.0f, false},
        {"2.25", std::nullopt, 2.25f, std::nullopt},
        {"YES", std::nullopt, std::nullopt, true},
        {"off", std::nullopt, std::nullopt, false},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, 99999999999.0f, std::nullopt},
        {"inf", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testutil::ScopedEnv env("TRICKSET_SETTING_ANSWER", c.text);
        // All texts use the same key, and a failed read is reported once, so each text starts from
        // freshly loaded settings to have its own errors counted.
        Settings::Reload();
        LogCapture log;
        EXPECT_EQ(Settings::GetInt("answer", -100), c.asInt.value_or(-100));
        EXPECT_FLOAT_EQ(Settings::GetFloat("answer", -100), c.asFloat.value_or(-100));
        // Two reads with opposite fallbacks tell a real value from a fallback: "off" gives false
        // both times, while "42" gives false and then true.
        EXPECT_EQ(Settings::GetBool("answer", false), c.asBool.value_or(false));
        EXPECT_EQ(Settings::GetBool("answer", true), c.asBool.value_or(true));
        EXPECT_EQ(Settings::GetString("answer"), c.text);
        // Negating an optional gives true when it is empty, and the sum counts these as ones.
        // "12abc" fails all three reads and gives 3.
        const int failures = !c.asInt + !c.asFloat + !c.asBool;
        EXPECT_EQ(log.Count(LogLevel::Error), failures);  // the second bool read logs nothing new
    }
}

TEST_F(SettingsTest, UnreadableValueFallsBackToTheNextSourceAndLogsOnce) {
    testutil::ScopedEnv env("TRICKSET_SETTING_RETRIES", "many");
    LogCapture log;
    // The result is the 3 from the defaults file, not the caller's -1: a bad value passes the
    // search on to the next source. Games may read a setting every frame, so repeated reads must
    // not repeat the error.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Settings::GetInt("retries", -1), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The message names the variable, so that the bad source can be found.
    EXPECT_TRUE(log.Contains("TRICKSET_SETTING_RETRIES", LogLevel::Error));
}

TEST_F(SettingsTest, MalformedUserFileIsSkippedWithOneErrorAndOtherSourcesApply) {
    const std::vector<std::string> files = {
        R"({"values": {"probeUrl": "https://user.example/", )",     // cut short
        R"(["probeUrl", "https://user.example/"])",                  // not an object
        R"({"values": ["probeUrl"]})",                               // values not an object
    };
    // Shows that losing the user file does not disturb the environment, which still beats the 3
    // from the defaults.
    testutil::ScopedEnv env("TRICKSET_SETTING_RETRIES", "9");
    for (const auto& text : files) {
        SCOPED_TRACE(text);
        LogCapture log;
        WriteUser(text);
        EXPECT_EQ(Settings::GetString("probeUrl"), "https://defaults.example/");
        EXPECT_EQ(Settings::GetInt("retries"), 9);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST_F(SettingsTest, BadEntriesOfAGoodFileAreSkippedOneByOne) {
    LogCapture log;
    // Three faults, three errors: secretKeys is not a list, probeUrl is an array and retries is
    // null. The volume beside them is good and replaces the default 0.5.
    WriteUser(R"({"secretKeys": "vendorToken",
                  "values": {"probeUrl": ["a"], "retries": null, "volume": 0.75}})");
    EXPECT_EQ(Settings::GetString("probeUrl"), "https://defaults.example/");
    EXPECT_EQ(Settings::GetInt("retries"), 3);
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume"), 0.75f);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

// Hostile user files: each costs one error, the game starts, the defaults hold.
TEST_F(SettingsTest, HostileUserFilesCostOneErrorAndKeepTheDefaults) {
    // 20000 nested arrays. A parser that recurses once per level without a limit could run out of
    // stack here, so the depth has to be refused as an ordinary error.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    struct Case { const char* name; std::string text; };
    const std::vector<Case> cases = {
        {"double overflow", R"({"values": {"dpi": 1e400}})"},
        {"negative overflow", R"({"values": {"volume": -1e400}})"},
        {"float overflow", R"({"values": {"volume": 1e39}})"},
        {"integer overflow", R"({"values": {"retries": 1e19}})"},
        {"huge integer", R"({"values": {"retries": 99999999999999999999999}})"},
        {"deep nesting", R"({"values": {"volume": )" + deep + "}}"},
        {"deep file", deep},
    };
    // The numbers fail at different limits: 1e400 is beyond a double, 1e39 fits a double but not a
    // float, whose largest value is about 3.4e38, and 1e19 is beyond a signed 64-bit integer. The
    // reads come before the count, so an error raised by a typed read is included.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        WriteUser(c.text);
        EXPECT_FLOAT_EQ(Settings::GetFloat("volume", -1), 0.5f);
        EXPECT_EQ(Settings::GetInt("retries", -1), 3);
        // The defaults hold no dpi, so a rejected one leaves the caller's 7.
        EXPECT_FLOAT_EQ(Settings::GetFloat("dpi", 7), 7.0f);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

// The number is dropped alone, and the entries before and after it must survive. The error names
// the key so that a player's file can be corrected.
TEST_F(SettingsTest, NumberBeyondADoubleCostsOnlyItsOwnKey) {
    LogCapture log;
    WriteUser(R"({"values": {"dpi": 1e400, "probeUrl": "https://user.example/", "volume": 0.25}})");
    EXPECT_EQ(Settings::GetString("probeUrl"), "https://user.example/");
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume"), 0.25f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("dpi", 7), 7.0f);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("'dpi'", LogLevel::Error));
}

TEST_F(SettingsTest, MissingDefaultsFileIsOneErrorAndTheRestStillApplies) {
    // Removes the file that SetUp wrote; the Reload inside WriteUser makes the loss take effect.
    std::filesystem::remove(assets.path() / "Data" / "settings.json");
    LogCapture log;
    WriteUser(R"({"values": {"probeUrl": "https://user.example/"}})");
    EXPECT_EQ(Settings::GetString("probeUrl"), "https://user.example/");
    // storeUrl was in the defaults file alone, so the caller's fallback is all that remains.
    EXPECT_EQ(Settings::GetString("storeUrl", "none"), "none");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SettingsTest, LogHookMayReadSettingsWhileSettingsReportAnError) {
    std::vector<std::string> seen;
    // The hook calls back into Settings while Settings is reporting. A plain mutex held during
    // logging would deadlock here, and half-loaded values would show up in the list.
    auto previous = Log::SetHook([&](LogLevel, const std::string&) { seen.push_back(Settings::GetString("probeUrl")); });
    WriteUser("{ broken");
    EXPECT_EQ(Settings::GetString("storeUrl"), "https://store.defaults.example/?id=");
    // The lambda refers to the local list, so the previous hook must be back in place before this
    // test ends.
    Log::SetHook(std::move(previous));
    // One entry means the hook ran once, and its text shows that the broken user file was already
    // out of the search.
    EXPECT_EQ(seen, std::vector<std::string>{"https://defaults.example/"});
}

// An underscore goes before a capital that follows a small letter or a digit, so "adUnit2Banner"
// gives AD_UNIT2_BANNER. A run of capitals such as "URL" stays together, and a dash or dot becomes
// an underscore.
TEST(SettingsNames, EnvironmentNameMapping) {
    struct Case { const char* key; const char* env; };
    const std::vector<Case> cases = {
        {"probeUrl", "TRICKSET_SETTING_PROBE_URL"},
        {"mediationSdkKey", "TRICKSET_SETTING_MEDIATION_SDK_KEY"},
        {"dpi", "TRICKSET_SETTING_DPI"},
        {"fallbackMrecAdUnitId", "TRICKSET_SETTING_FALLBACK_MREC_AD_UNIT_ID"},
        {"adUnit2Banner", "TRICKSET_SETTING_AD_UNIT2_BANNER"},
        {"URL", "TRICKSET_SETTING_URL"},
        {"with-dash.dot", "TRICKSET_SETTING_WITH_DASH_DOT"},
    };
    for (const auto& c : cases) EXPECT_EQ(Settings::EnvironmentName(c.key), c.env) << c.key;
}

// A name can make a key secret without a listing, and letter case does not matter: "apiKEY"
// appears in neither file. "keyboard" shows that merely containing "key" is not enough.
TEST_F(SettingsTest, SecretsByListAndByName) {
    struct Case { const char* key; bool secret; };
    const std::vector<Case> cases = {
        {"vendorToken", true},  {"mediationSdkKey", true}, {"clientSecret", true},
        {"apiKEY", true},       {"probeUrl", false},       {"publisherAnalyticsAppId", false},
        {"keyboard", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Settings::IsSecret(c.key), c.secret) << c.key;
    EXPECT_EQ(Settings::Printable("vendorToken"), Settings::kMask);
    EXPECT_EQ(Settings::Printable("probeUrl"), "https://defaults.example/");
    EXPECT_EQ(Settings::Printable("nothing"), "(unset)");
    EXPECT_EQ(Settings::GetString("vendorToken"), "TOKEN-FROM-DEFAULTS");  // readable, just never logged
}

TEST_F(SettingsTest, NoLogLineCarriesASecret) {
    LogCapture log;
    // Every path that reports a value: unreadable types from each source, a malformed file whose
    // text holds a secret, and Printable.
    testutil::ScopedEnv token("TRICKSET_SETTING_VENDOR_TOKEN", "TOKEN-FROM-ENV");
    // The file is cut off inside a secret, so an error message that quoted the text it failed on
    // would reveal it. With the file rejected, these two keys are read from the defaults.
    WriteUser(R"({"values": {"mediationSdkKey": "KEY-FROM-USER", "clientSecret": "SECRET-FROM-USER)");  // unterminated
    for (const char* key : {"vendorToken", "mediationSdkKey", "clientSecret"}) {
        // The results are not used; these reads are here to provoke the type errors whose messages
        // are searched below.
        Settings::GetInt(key);
        Settings::GetFloat(key);
        Settings::GetBool(key);
        Log::Info("value: " + Settings::Printable(key));
    }
    // A well-formed file this time, so that the user's own key gets as far as a failed typed read.
    WriteUser(R"({"values": {"mediationSdkKey": "KEY-FROM-USER"}})");
    Settings::GetBool("mediationSdkKey");
    // Without a minimum, the search below would also pass on an empty log.
    ASSERT_GE(log.Count(LogLevel::Error), 7);  // the paths above really logged
    for (const auto& line : log.lines())
        for (const char* secret : {"TOKEN-FROM-DEFAULTS", "TOKEN-FROM-ENV", "KEY-FROM-DEFAULTS", "KEY-FROM-USER",
                                   "SECRET-FROM-DEFAULTS", "SECRET-FROM-USER"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

TEST_F(SettingsTest, DpiSettingReachesTheScreenAndTheEnvironmentWins) {
    WriteUser(R"({"values": {"dpi": 250}})");
    {
        // Unset explicitly, because a TRICKSET_DPI from outside would hide the 250 from the file.
        testutil::ScopedEnv noOverride("TRICKSET_DPI", std::nullopt);
        Settings::ApplyToScreen();
        EXPECT_FLOAT_EQ(Screen::dpi(), 250.0f);
    }
    {
        testutil::ScopedEnv env("TRICKSET_DPI", "100");
        Settings::ApplyToScreen();
        EXPECT_FLOAT_EQ(Screen::dpi(), 100.0f);
    }
    {
        // A bad variable does not lead to the built-in default: the configured 250 applies, with
        // one error.
        testutil::ScopedEnv bad("TRICKSET_DPI", "wide");
        LogCapture log;
        Settings::ApplyToScreen();
        EXPECT_FLOAT_EQ(Screen::dpi(), 250.0f);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    testutil::ScopedEnv noOverride("TRICKSET_DPI", std::nullopt);
    // This fixture does not reset Screen, so the test does it, or the 250 would carry over into
    // later tests of the process. The variable is unset first because Reset reads it.
    Screen::Reset();
}

TEST_F(SettingsTest, DpiListedAsSecretIsNeverLogged) {
    // dpi is no secret by its name, so only the list protects it here. A negative density is
    // refused, which provokes the error message that must not quote it.
    WriteUser(R"({"secretKeys": ["dpi"], "values": {"dpi": -12345}})");
    testutil::ScopedEnv noOverride("TRICKSET_DPI", std::nullopt);
    LogCapture log;
    Settings::ApplyToScreen();
    EXPECT_FLOAT_EQ(Screen::dpi(), Screen::kDefaultDpi);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    // Searched without the minus sign, so the digits are found however the sign is written.
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("12345"), std::string::npos) << line.text;
    Screen::Reset();
}

// The shipped defaults: they parse cleanly, hold the keys the game reads, and keep the dpi rule.
TEST(ShippedSettings, DefaultsFileIsCompleteAndClean) {
    testutil::TempDir user;
    // The quoted name is the environment variable, the bare one a macro that supplies the folder
    // of the shipped assets. The user folder stays empty, so no user file can mask a key missing
    // from the defaults.
    testutil::ScopedEnv assetsEnv("TRICKSET_ASSETS_DIR", TRICKSET_ASSETS_DIR);
    testutil::ScopedEnv userEnv("TRICKSET_DATA_DIR", user.path().string());
    // Opened before Reload so that a complaint made while loading is captured too.
    LogCapture log;
    Settings::Reload();
    for (const char* key : {"feedbackEmail", "privacyPolicyUrl", "termsOfUseUrl", "storeUrl", "probeUrl",
                            "remoteConfigSource", "dpi", "mediationSdkKey", "publisherAnalyticsAppId",
                            "publisherAnalyticsAppKey", "primaryBannerAdUnitId", "fallbackBannerAdUnitId"})
        EXPECT_TRUE(Settings::HasKey(key)) << key;
    // rfind with position 0 tests for a prefix without searching the rest of the text.
    EXPECT_EQ(Settings::GetString("probeUrl").rfind("https://", 0), 0u);
    // Ties the shipped number to the constant in the code, so one cannot be changed without the
    // other.
    EXPECT_FLOAT_EQ(Settings::GetFloat("dpi"), Screen::kDefaultDpi);
    EXPECT_TRUE(Settings::IsSecret("mediationSdkKey"));
    EXPECT_TRUE(Settings::IsSecret("publisherAnalyticsAppKey"));
    EXPECT_EQ(Settings::GetString("mediationSdkKey", "x"), "");  // no real key is shipped
    // Counts lines of every level, so even a warning or an info line fails the test.
    EXPECT_EQ(log.lines().size(), 0u);
    Settings::Reload();
}

}  // namespace
