/*
 * Drives remote configuration from registering defaults to applying values, as a chain of
 * callbacks: StartUp waits for analytics, then Fetch, OnFetched and activation lead to Apply.
 * Failed fetches loop back through Retry, while `applied_` lets Apply run its body once per
 * component. Apply reads each value as text, parses it and hands it to the ad policy, the host or
 * analytics. The rate-us schedule is static, so TryShowRateUsPanel works without an instance,
 * first on the default levels and later on the remote ones.
 */
#include "ads/config/RemoteConfigurationManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ads/AdsHost.h"
#include "ads/config/GameConfigurationManager.h"
#include "ads/config/RemoteValues.h"
#include "analytics/Analytics.h"
#include "analytics/FirebaseAnalyticsManager.h"
#include "analytics/GameAnalyticsManager.h"
#include "analytics/HGMeticaAnalytics.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"

using sdk::remoteconfig::FetchFailureReason;
using sdk::remoteconfig::LastFetchStatus;
using sdk::remoteconfig::TaskOutcome;

namespace {

// Stored on the device and so outlive the run: the test last stamped and the date of that stamp.
// ApplyAbTest writes and deletes them together.
constexpr const char* kAbTestNameKey = "Metica_AbTest_Name";
constexpr const char* kAbTestStartDateKey = "Metica_AbTest_StartDate";
// First level and step of the default rate-us schedule.
constexpr int kFirstRateUsLevel = 6;
constexpr int kRateUsLevelStep = 10;

/// A value that does not read: one error, and the current setting stays.
void BadValue(const std::string& key, const std::string& value, const std::string& why = {}) {
    // Only the first 64 bytes are logged, so a long remote text cannot flood the log.
    engine::LogError("Remote Config key '{}' ignored: '{}' {}", key, value.substr(0, 64),
                     why.empty() ? std::string("does not read as its type") : why);
}

// Null when no host is installed or the host has no policy, so callers check the result before
// use.
GameConfigurationManager* Policy() {
    AdsHost* host = AdsHost::installed();
    return host ? host->AdPolicy() : nullptr;
}

std::string Join(const std::set<int>& levels) {
    std::string out;
    for (int l : levels) out += (out.empty() ? "" : ", ") + std::to_string(l);
    return out;
}

}  // namespace

// ReportAll walks this table and picks out "levelBasedAdDelays" and "rateUsLevels" by their key
// text, so renaming either here means changing it there too. Keys that Apply reads but this table
// lacks, such as "ab_test_name", are not reported by ReportAll.
const std::vector<RemoteConfigurationManager::Key>& RemoteConfigurationManager::Keys() {
    static const std::vector<Key> keys = {
        {"androidVersion", "Version"},
        {"AdDelay", "AdDelay"},
        {"interstitialStartLevel", "InterstitialStart"},
        {"firstAdSessions", "FirstAdSessions"},
        {"levelBasedAdDelays", "LevelAdDelay"},
        {"abtestingDimensionAndroid", "GABasicDimension"},
        {"rateUsLevels", "RateUs"},
        {"ShowAppOpenOnStartUp", "AppOpen"},
        {"taichiThreshold1", "Taichi1"},
        {"taichiThreshold2", "Taichi2"},
        {"MRecEnabled", "MRecEnabled"},
    };
    return keys;
}

// One set for the whole process, created on first use. It outlives the component and is changed
// through the returned reference.
std::set<int>& RemoteConfigurationManager::RateUsLevels() {
    static std::set<int> levels;
    return levels;
}

bool& RemoteConfigurationManager::isRateUsScheduleInitialized() {
    static bool initialized = false;
    return initialized;
}

void RemoteConfigurationManager::ResetSchedule() {
    RateUsLevels().clear();
    isRateUsScheduleInitialized() = false;
}

// With 30 levels the set becomes 6, 16, 26 and the text "[6,16,26]". With fewer than 6 levels the
// result is an empty set and "[]", and the schedule still counts as initialized.
std::string RemoteConfigurationManager::BuildDefaultRateUsLevels(int levelsCount) {
    auto& levels = RateUsLevels();
    levels.clear();
    std::string json = "[";
    for (int l = kFirstRateUsLevel; l <= levelsCount; l += kRateUsLevelStep) {
        levels.insert(l);
        // A length above 1 means a number already follows the bracket, so a comma is due.
        json += (json.size() > 1 ? "," : "") + std::to_string(l);
    }
    isRateUsScheduleInitialized() = true;
    return json + "]";
}

// The schedule is checked first, so a level outside it ends here without a log entry or a need for
// a host. The host then decides whether this player may still be asked, and only after that is the
// popup offered.
bool RemoteConfigurationManager::TryShowRateUsPanel(int level) {
    if (!RateUsLevels().contains(level)) return false;
    AdsHost* host = AdsHost::installed();
    if (!host) {
        engine::Log::Error("Rate-us popup not offered at level " + std::to_string(level) + ": no game host installed.");
        return false;
    }
    if (!host->MayOfferRateUs(level)) return false;
    host->OfferRateUs(level);
    return true;
}

// Attempts 1 to 5 wait 2, 4, 8, 16 and 32 s, later ones 35 s. Capping the exponent at 16 keeps the
// power finite however long the retries go on, and does not change the result, since 2^16 is
// already far above the limit.
float RemoteConfigurationManager::RetryDelay(int attempt) {
    return std::min(std::pow(2.0f, static_cast<float>(std::min(attempt, 16))), kMaxRetrySeconds);
}

// Creates the client before the start-up routine needs it and gives the rate-us popup a schedule
// while the fetch is still to come. Without a host the level count is taken as 0, which leaves the
// schedule empty until BuildDefaults builds it again.
void RemoteConfigurationManager::Awake() {
    client_ = sdk::remoteconfig::CreateRemoteConfigClient();
    if (!isRateUsScheduleInitialized()) {
        AdsHost* host = AdsHost::installed();
        BuildDefaultRateUsLevels(host ? host->LevelsCount() : 0);
    }
}

void RemoteConfigurationManager::Start() { StartCoroutine(StartUp()); }

// Does more than return a map: it also sets both version fields and replaces the shared rate-us
// schedule. Calling it after Apply would therefore throw away the remote levels.
std::map<std::string, std::string> RemoteConfigurationManager::BuildDefaults() {
    const std::string version = engine::Application::version();
    // The whole text must read as one number: "1.2" gives 1.2, while "1.2.3" gives 0.
    androidVersion = iOSVersion = remote_values::ParseFloat(version).value_or(0.0f);
    AdsHost* host = AdsHost::installed();
    const std::string rateUs = BuildDefaultRateUsLevels(host ? host->LevelsCount() : 0);
    return {
        {"androidVersion", version},  // compared as dotted numbers
        {"AdDelay", "20"},            // the policy's own default until a remote value says otherwise
        {"interstitialStartLevel", "1"},
        {"firstAdSessions", "-1"},
        {"levelBasedAdDelays", "[]"},
        {"abtestingDimensionAndroid", "None"},
        {"rateUsLevels", rateUs},
        {"ShowAppOpenOnStartUp", "0"},
        {"taichiThreshold1", "0.1"},
        {"taichiThreshold2", "27"},
        {"MRecEnabled", "false"},
    };
}

// Checks once per frame until analytics has started. The fetch is issued from the callback of
// SetDefaultsAsync, so the defaults are registered before remote values are asked for.
engine::Routine RemoteConfigurationManager::StartUp() {
    while (!FirebaseAnalyticsManager::initialized()) co_await engine::NextFrame{};
    // The callback holds a Ref and checks it for null instead of capturing `this`, so an answer
    // that comes after the component is gone does nothing. Fetch and OnFetched do the same.
    engine::Ref<RemoteConfigurationManager> self(this);
    client_->SetDefaultsAsync(BuildDefaults(), [self] {
        if (RemoteConfigurationManager* m = self.get()) m->Fetch();
    });
}

void RemoteConfigurationManager::Fetch() {
    // Once values are applied, a late call ends here without another request.
    if (applied_) return;
    engine::Log::Info("Fetching Firebase Remote Config data...");
    engine::Ref<RemoteConfigurationManager> self(this);
    client_->FetchAsync(std::chrono::seconds(0), [self](TaskOutcome outcome) {
        if (RemoteConfigurationManager* m = self.get()) m->OnFetched(outcome);
    });
}

// Looks at two layers: first how the task ended, then, for a task that completed, the status the
// client recorded. Cancelled, faulted, pending and unknown-error results go to Retry; throttled
// and invalid ones end the chain, and success moves on to activation.
void RemoteConfigurationManager::OnFetched(TaskOutcome outcome) {
    if (outcome == TaskOutcome::Cancelled) {
        engine::Log::Info("Firebase Remote Config fetch canceled.");
        Retry();
        return;
    }
    if (outcome == TaskOutcome::Faulted) {
        engine::Log::Info("Firebase Remote Config fetch encountered an error.");
        Retry();
        return;
    }
    const auto info = client_->info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending:
            engine::Log::Info("Firebase Remote Config fetch is still pending.");
            Retry();
            return;
        case LastFetchStatus::Success: {
            // The next series of failures, if there is one, would start again at 2 s. A countdown
            // still running is stopped so that it does not fetch again.
            fetchRetryAttempt = 0;
            if (retryRoutine_.running()) StopCoroutine(retryRoutine_);
            const std::string fetchTime = engine::WallClock::FormatUtc(info.fetchTime);
            engine::Ref<RemoteConfigurationManager> self(this);
            // The time text is captured by value because the callback may run after this function
            // has returned. The bool is ignored: values are applied whichever way activation
            // answers.
            client_->ActivateAsync([self, fetchTime](bool) {
                if (RemoteConfigurationManager* m = self.get()) m->Apply(fetchTime);
            });
            return;
        }
        case LastFetchStatus::Failure:
            switch (info.lastFetchFailureReason) {
                case FetchFailureReason::Throttled:
                    // No retry is scheduled, so Apply does not run and the policy keeps the
                    // settings it has.
                    engine::Log::Info("Firebase Remote Config fetch throttled until " +
                                      engine::WallClock::FormatUtc(info.throttledEndTime));
                    return;
                case FetchFailureReason::Error:
                    engine::Log::Info("Firebase Remote Config fetch failed for an unknown reason.");
                    Retry();
                    return;
                case FetchFailureReason::Invalid: return;
            }
    }
}

// The counter rises before the delay is computed, so the first failure waits 2 s rather than 1.
// Stopping a running countdown first keeps at most one retry pending.
void RemoteConfigurationManager::Retry() {
    const float delay = RetryDelay(++fetchRetryAttempt);
    if (retryRoutine_.running()) StopCoroutine(retryRoutine_);
    retryRoutine_ = StartCoroutine(RetryAfter(delay));
}

engine::Routine RemoteConfigurationManager::RetryAfter(float seconds) {
    engine::LogInfo("Retrying Firebase Remote Config fetch in {0} seconds.", seconds);
    co_await engine::WaitForSecondsRealtime(seconds);  // goes on while the game is paused
    // Cleared before Fetch, because this coroutine is still executing. If the fetch were answered
    // at once, Retry would otherwise find it running and stop the very routine it was called from.
    retryRoutine_ = {};
    Fetch();
}

std::string RemoteConfigurationManager::Value(const std::string& key) const { return client_->GetString(key); }

// Each value is handled on its own, so one that does not read leaves the others unaffected.
// Without a policy the texts are still parsed, and bad ones still logged.
void RemoteConfigurationManager::Apply(const std::string& fetchTime) {
    if (applied_) return;
    // Set before any value is applied, so a second activation callback or a call made from within
    // the steps below cannot apply them twice.
    applied_ = true;
    engine::LogInfo("Firebase Remote Config activated. Last fetch time: {0}", fetchTime);
    AdsHost* host = AdsHost::installed();
    GameConfigurationManager* policy = Policy();
    if (!policy) engine::Log::Error("Remote Config has no ad policy to apply to: its values reach analytics only.");

    // Version: the number for the field, the text for the dotted comparison.
    const std::string version = Value("androidVersion");
    // A dotted text such as "1.2.3" is not a float, so the field keeps its number; the host still
    // receives the full text for its own comparison.
    if (auto v = remote_values::ParseFloat(version)) androidVersion = *v;
    if (auto v = remote_values::ParseFloat(Value("iOSVersion"))) iOSVersion = *v;
    if (host) host->ForcefullyUpdate(version);

    // Shares the read, parse and error path among the integer settings; the member pointer names
    // the policy method that takes the result.
    auto applyInt = [&](const char* key, void (GameConfigurationManager::*apply)(int)) {
        const std::string text = Value(key);
        auto n = remote_values::ParseInt(text);
        if (!n) return BadValue(key, text);
        if (policy) (policy->*apply)(*n);
    };
    applyInt("AdDelay", &GameConfigurationManager::ApplyAdsDelay);
    applyInt("interstitialStartLevel", &GameConfigurationManager::ApplyInterstitialStartLevel);
    applyInt("firstAdSessions", &GameConfigurationManager::ApplyFirstAdMaxSessionCount);

    {
        const std::string key = "levelBasedAdDelays", text = Value(key);
        std::string error;
        if (auto records = remote_values::ParseLevelDelays(text, error)) {
            // A JSON null in the list arrives as an empty entry. It is dropped here, while
            // ReportLevelDelays reports it as "Invalid".
            std::vector<LevelBasedAdDelay> present;
            for (const auto& r : *records)
                if (r) present.push_back(*r);
            if (policy) policy->ApplyLevelBasedAdDelays(present);
        } else {
            engine::LogError("Could not parse Remote Config key '{}' as level-based ad delays. Value: {}. {}", key,
                             text.substr(0, 64), error);
        }
    }

    GameAnalyticsManager::SetBasicDimension(Value("abtestingDimensionAndroid"));

    {
        const std::string key = "rateUsLevels", text = Value(key);
        std::string error;
        if (auto levels = remote_values::ParseIntArray(text, error)) {
            auto& set = RateUsLevels();
            // The remote list replaces the default schedule instead of adding to it. "[0,-3,6,6]"
            // leaves only level 6, and "[]" leaves no level at which the popup is due.
            set.clear();
            isRateUsScheduleInitialized() = true;
            for (int l : *levels)
                if (l > 0) set.insert(l);
            engine::Log::Info("Rate Us levels loaded from Remote Config: [" + Join(set) + "]");
        } else {
            engine::LogError("Could not parse Remote Config key '{}' as a JSON level array. Value: {}. {}", key,
                             text.substr(0, 64), error);
        }
    }

    {
        const std::string key = "MRecEnabled", text = Value(key);
        engine::Log::Info("[MREC][RemoteConfig] Platform: Android, Key: " + key + ", RawValue: " + text.substr(0, 64));
        // Accepts the words true and false only; "1" counts as invalid and changes nothing.
        if (auto b = remote_values::ParseBool(text)) {
            if (policy) policy->ApplyMRecEnabled(*b);
        } else {
            engine::Log::Error("[MREC][RemoteConfig] Invalid value for key '" + key + "': " + text.substr(0, 64));
        }
    }
    {
        const std::string key = "ShowAppOpenOnStartUp", text = Value(key);
        engine::Log::Info("[AppOpen][RemoteConfig] Platform: Android, Key: " + key + ", RawValue: " + text.substr(0, 64));
        if (auto n = remote_values::ParseInt(text)) {
            // This switch is a number: "0" is off, other integers such as "2" or "-1" are on, and
            // "true" is logged as invalid.
            if (policy) policy->ApplyAppOpenEnabled(*n != 0);
        } else {
            engine::Log::Error("[AppOpen][RemoteConfig] Invalid value for key '" + key + "': " + text.substr(0, 64));
        }
    }
    {
        // The two thresholds are read independently. The first may have a fraction, the second
        // must be an integer, so "27.5" is rejected there.
        const std::string t1 = Value("taichiThreshold1"), t2 = Value("taichiThreshold2");
        if (auto d = remote_values::ParseDouble(t1)) {
            if (policy) policy->ApplyTaichiThreshold(*d);
        } else {
            BadValue("taichiThreshold1", t1);
        }
        if (auto n = remote_values::ParseInt(t2)) {
            if (policy) policy->ApplyTaichiThresholdTwo(*n);
        } else {
            BadValue("taichiThreshold2", t2);
        }
    }

    // Sends the client's text, not the applied setting: an "AdDelay" of "-5" is applied as 0 but
    // reported here as "-5".
    ReportAll();
    ApplyAbTest();
    engine::Log::Info("[MeticaConfig] adDelay='" + Value("AdDelay").substr(0, 64) + "', rateUsLevels='" +
                      Value("rateUsLevels").substr(0, 64) + "', showAppOpen='" +
                      Value("ShowAppOpenOnStartUp").substr(0, 64) + "'");
}

void RemoteConfigurationManager::ReportAll() {
    for (const Key& k : Keys()) {
        const std::string value = Value(k.key);
        // The key is a C string, so it is wrapped to compare the characters; a plain == would
        // compare addresses.
        if (std::string(k.key) == "levelBasedAdDelays") ReportLevelDelays(value);
        else if (std::string(k.key) == "rateUsLevels") ReportRateUs(value);
        else Analytics::LogRemoteConfig(k.analyticsName, {value});
    }
}

// Sends one event per record, so level 5 with a delay of 12.5 becomes "L5", "D12.5". The text is
// parsed afresh, so records that the policy filters out, such as one with a negative delay, are
// reported too.
void RemoteConfigurationManager::ReportLevelDelays(const std::string& value) {
    std::string error;
    auto records = remote_values::ParseLevelDelays(value, error);
    if (!records) return Analytics::LogRemoteConfig("LevelAdDelay", {"Invalid"});
    if (records->empty()) return Analytics::LogRemoteConfig("LevelAdDelay", {"None"});
    for (const auto& r : *records) {
        if (!r) Analytics::LogRemoteConfig("LevelAdDelay", {"Invalid"});
        else
            Analytics::LogRemoteConfig("LevelAdDelay",
                                       {"L" + std::to_string(r->levelNumber), "D" + remote_values::FormatDelay(r->adDelay)});
    }
}

// Reports the list as sent, including duplicates and the zero or negative levels that Apply leaves
// out of the schedule.
void RemoteConfigurationManager::ReportRateUs(const std::string& value) {
    std::string error;
    auto levels = remote_values::ParseIntArray(value, error);
    if (!levels) return Analytics::LogRemoteConfig("RateUs", {"Invalid"});
    if (levels->empty()) return Analytics::LogRemoteConfig("RateUs", {"None"});
    for (int l : *levels) Analytics::LogRemoteConfig("RateUs", {"L" + std::to_string(l)});
}

// An unreadable switch, or an active one with an empty group, leaves the live fields untouched.
// Off clears the fields and the stored stamp; on with a group fills all three fields.
void RemoteConfigurationManager::ApplyAbTest() {
    using Harbourgate::MeticaAnalytics::BrellomixAnalytics;
    const std::optional<bool> active = client_->GetBool("ab_test_active");
    if (!active) {
        BadValue("ab_test_active", Value("ab_test_active"), "is not a bool; the A/B fields stay as they were");
        return;
    }
    engine::LogInfo("[MeticaAbTest] fetched '{0}' = {1}", "ab_test_active", *active ? "True" : "False");
    BrellomixAnalytics& live = BrellomixAnalytics::Instance();
    if (!*active) {
        live.AbTest.clear();
        live.AbGroup.clear();
        live.AbTestStartDate.clear();
        // With the stored name gone, turning the switch on again later counts as a first sighting
        // and stamps a new start date.
        engine::Prefs::DeleteKey(kAbTestNameKey);
        engine::Prefs::DeleteKey(kAbTestStartDateKey);
        engine::Log::Info("[MeticaAbTest] switch is off -> AB fields cleared, Metica events will carry no "
                          "abTest/abGroup/abTestStartDate");
        return;
    }
    const std::string group = Value("ab_test_name").substr(0, 64);
    engine::Log::Info("[MeticaAbTest] fetched 'ab_test_name' = '" + group + "'");
    if (group.empty()) {
        engine::Log::Warning("[MeticaAbTest] ab_test_active is true but ab_test_name is empty; skipping Metica AB tagging.");
        return;
    }
    // The test's name is the key's own name; the fetched value is the group.
    const std::string testName = "ab_test_name";
    engine::Log::Info("[MeticaAbTest] using '" + testName + "' as abTest and '" + group + "' as abGroup");
    // The date is stamped only when the stored name differs, so later runs keep it: a device
    // stamped on the 1st still sends the 1st on the 5th. A change of group does not restamp,
    // because only the test name is compared.
    if (engine::Prefs::GetString(kAbTestNameKey, "") != testName) {
        engine::Prefs::SetString(kAbTestNameKey, testName);
        engine::Prefs::SetString(kAbTestStartDateKey, engine::WallClock::UtcDate());
        engine::Prefs::Save();
        engine::Log::Info("[MeticaAbTest] first time seeing test '" + testName +
                          "' on this device -> start date stamped: " + engine::Prefs::GetString(kAbTestStartDateKey, ""));
    }
    live.AbTest = testName;
    live.AbGroup = group;
    // Read back from the store, so a first run and later runs take the date from the same place;
    // this has to follow the stamping above.
    live.AbTestStartDate = engine::Prefs::GetString(kAbTestStartDateKey, "");
    engine::Log::Info("[MeticaAbTest] applied -> abTest='" + live.AbTest + "', abGroup='" + live.AbGroup +
                      "', abTestStartDate='" + live.AbTestStartDate + "'");
}

void RemoteConfigurationManager::Describe(engine::Schema<RemoteConfigurationManager>& s) { s.Base<engine::Behaviour>(); }
