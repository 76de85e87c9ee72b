/*
 * Fans one analytics call out to up to three services and announces it to listeners. Public Log
 * methods first raise a record through Report, then call the private Send helpers or the
 * game-analytics manager directly. The Send helpers raise no record themselves, which keeps a
 * fan-out to several services from being announced several times. Names for the mobile analytics
 * service are split at underscores and handed on as parts. The initialised flag, the event and the
 * set of reported remote values are function-local statics shared by the whole process.
 */
#include "analytics/Analytics.h"

#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "analytics/AppmetricaAnalytics.h"
#include "analytics/FirebaseAnalyticsManager.h"
#include "analytics/GameAnalyticsManager.h"
#include "engine/core/Log.h"

namespace {

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

// Gives one part more than there are underscores, so the result is never empty: "L5_Start" gives
// "L5" and "Start", "A__B" has an empty middle part, and an empty name gives one empty part.
std::vector<std::string> SplitAtUnderscores(const std::string& name) {
    std::vector<std::string> parts(1);
    for (char c : name) {
        if (c == '_') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// Decodes one UTF-8 code point at `i` (advancing it); invalid bytes read as themselves.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text falls back to its single lead byte, which keeps
    // the loop below from reading past the end. The caller must pass i below s.size(); i then
    // moves on by at least one byte.
    if (i + extra >= s.size() + (extra ? 0 : 1)) extra = 0;
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // Each further byte adds its low six bits: for C3 A9 the lead byte gives 3, then 3 * 64 + 0x29
    // = 0xE9.
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += 1 + extra;
    return cp;
}

// Letters and digits of any script: ASCII ones, and every code point above the Latin-1
// punctuation that is not a blank or a symbol block we know of.
bool IsLetterOrDigit(char32_t cp) {
    if (cp < 0x80) return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
    if (cp < 0xC0) return cp == 0xAA || cp == 0xB5 || cp == 0xBA;
    // The multiplication and division signs sit among the Latin-1 letters, so they are excluded
    // one by one.
    if (cp == 0xD7 || cp == 0xF7) return false;
    if (cp >= 0x2000 && cp <= 0x2BFF) return false;  // punctuation, symbols, arrows
    if (cp >= 0x3000 && cp <= 0x303F) return false;  // CJK punctuation
    if (cp >= 0xFE00 && cp <= 0xFE6F) return false;
    if (cp >= 0x1F000) return false;  // emoji and pictographs
    return true;
}

}  // namespace

AnalyticsParameter AnalyticsParameter::Number(std::string name, double value) {
    return {std::move(name), fmt::format("{}", value), Kind::Float};
}

AnalyticsParameter AnalyticsParameter::Integer(std::string name, long long value) {
    return {std::move(name), std::to_string(value), Kind::Integer};
}

// The kind decides how the stored text is converted. Number and Integer write text that parses
// again; a record built by hand with a numeric kind and non-numeric text makes stoll or stod
// throw.
nlohmann::json AnalyticsParameter::ToJson() const {
    switch (kind) {
        case Kind::Integer: return std::stoll(value);
        case Kind::Float: return std::stod(value);
        case Kind::Text: break;
    }
    return value;
}

void Analytics::Initialize() {
    Initialized() = true;
    FirebaseAnalyticsManager::Initialize();
    GameAnalyticsManager::Initialize();
}

bool Analytics::isInitialized() { return Initialized(); }

engine::Event<const AnalyticsRecord&>& Analytics::sent() {
    // Created on first use, so subscribing during static initialisation works whatever the order
    // of the source files.
    static engine::Event<const AnalyticsRecord&> event;
    return event;
}

void Analytics::Report(AnalyticsRecord record) { sent().Raise(record); }

std::set<std::string>& Analytics::ReportedRemoteConfigEvents() {
    static std::set<std::string> reported;
    return reported;
}

// Subscribers of sent() stay attached; only the flag and the reported names are cleared.
void Analytics::Reset() {
    Initialized() = false;
    ReportedRemoteConfigEvents().clear();
}

const char* Analytics::NameOf(State state) {
    switch (state) {
        case State::Start: return "Start";
        case State::Complete: return "Complete";
        case State::Show: return "Show";
        case State::Close: return "Close";
    }
    return "";
}

const char* Analytics::NameOf(AnalyticsType type) { return type == AnalyticsType::Extras ? "Extras" : "GameData"; }

// ---- the fan-out, without facade records ----

void Analytics::SendFirebase(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    FirebaseAnalyticsManager::LogEvent(eventName, parameters);
    engine::Log::Info("$$$" + eventName);
}

// The length limits count bytes. The error line appears for more than 5 parts, from 40 bytes on,
// and for GameData names already from 38 bytes unless they begin with "CL". An empty name has to
// stop here, because splitting it would still yield one empty part to send.
void Analytics::SendAppMetrica(AnalyticsType type, const std::string& name) {
    if (name.empty()) return;
    const bool gameData = type == AnalyticsType::GameData;
    engine::Log::Info((gameData ? "[PROGRESSION]: " : "[PROGRESSION EXTRA]: ") + name);
    const auto parts = SplitAtUnderscores(name);
    // Over-long names only get an error line; the event is sent all the same.
    if (parts.size() > 5 || name.size() >= 40 || (gameData && name.size() > 37 && name.rfind("CL", 0) != 0))
        engine::Log::Error("[PROGRESSION]: " + name);
    AppmetricaAnalytics::SendCustomEvent(type, parts);
}

void Analytics::SendExtra(const std::string& name) {
    SendFirebase(name, {});
    SendAppMetrica(AnalyticsType::Extras, name);
    GameAnalyticsManager::DesignEvent(name);
}

void Analytics::SendProgress(const std::string& name, bool start) {
    SendFirebase(name, {});
    SendAppMetrica(AnalyticsType::GameData, name);
    GameAnalyticsManager::ProgressionEvent(
        start ? sdk::analytics::ProgressionStatus::Start : sdk::analytics::ProgressionStatus::Complete, name);
}

// ---- the facade ----

void Analytics::LogFirebase(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    Report({"Firebase", eventName, parameters});
    SendFirebase(eventName, parameters);
}

void Analytics::LogExtraEvent(const std::string& name) {
    Report({"Extra", name, {}});
    SendExtra(name);
}

void Analytics::LogStartEvent(const std::string& prefix, State state) {
    // The prefix is tested before the state name is added, since the joined name is never empty
    // for a known state. The state shapes only the name: "L5_" with State::Show sends "L5_Show",
    // still as a progression start.
    if (prefix.empty()) return;
    const std::string name = prefix + NameOf(state);
    Report({"Start", name, {}});
    SendProgress(name, true);
}

void Analytics::LogCompleteEvent(const std::string& prefix, State state) {
    if (prefix.empty()) return;
    const std::string name = prefix + NameOf(state);
    Report({"Complete", name, {}});
    SendProgress(name, false);
}

void Analytics::LogGAStart(const std::string& name) {
    if (name.empty()) return;
    Report({"GAStart", name, {}});
    GameAnalyticsManager::ProgressionEvent(sdk::analytics::ProgressionStatus::Start, name);
}

void Analytics::LogGAComplete(const std::string& name) {
    if (name.empty()) return;
    Report({"GAComplete", name, {}});
    GameAnalyticsManager::ProgressionEvent(sdk::analytics::ProgressionStatus::Complete, name);
}

void Analytics::LogGAEvent(const std::string& name) {
    if (name.empty()) return;
    Report({"GAEvent", name, {}});
    GameAnalyticsManager::DesignEvent(name);
}

void Analytics::LogAppMetrica(const std::string& name) {
    if (name.empty()) return;
    Report({"AppMetrica", name, {}});
    SendAppMetrica(AnalyticsType::GameData, name);
}

void Analytics::LogAppMetricaExtra(const std::string& name) {
    if (name.empty()) return;
    Report({"AppMetricaExtra", name, {}});
    SendAppMetrica(AnalyticsType::Extras, name);
}

std::string Analytics::SanitizeAnalyticsSegment(const std::string& value, int maxLength) {
    std::string out;
    size_t chars = 0;  // code points in `out`
    // A negative maximum is raised to 0 first, as the cast would otherwise turn it into a huge
    // limit. With a limit of 0 the result is "Empty".
    const auto limit = static_cast<size_t>(std::max(0, maxLength));
    for (size_t i = 0; i < value.size() && chars < limit;) {
        const size_t from = i;
        const char32_t cp = NextCodePoint(value, i);
        if (cp == '+') {
            out += "Plus";
            chars += 4;
        } else if (cp == '-') {
            out += "to";
            chars += 2;
        } else if (cp == '.' || IsLetterOrDigit(cp)) {
            out.append(value, from, i - from);
            chars += 1;
        }
    }
    // For "a+b" and a limit of 3, "a" counts 1 and "Plus" brings the count to 5, which ends the
    // loop; cutting 2 bytes leaves "aPl". Bytes and characters agree here because the tail is
    // ASCII.
    if (chars > limit) {
        // Only the ASCII "Plus" or "to" can cross the limit: cut its tail.
        out.resize(out.size() - (chars - limit));
    }
    return out.empty() ? "Empty" : out;
}

void Analytics::LogRemoteConfig(const std::string& configName, const std::vector<std::string>& values) {
    // Cleaning drops underscores inside a segment, so each one stays a single part when the name
    // is split later: "ad_delay" with "2.5" and "-1" gives "RemoteConfig_addelay_2.5_to1".
    std::string name = "RemoteConfig_" + SanitizeAnalyticsSegment(configName, 20);
    for (const auto& v : values) name += "_" + SanitizeAnalyticsSegment(v, 14);
    Report({"RemoteConfig", name, {}});
    // The values are part of the key, so a changed value is sent again while a repeated one stops
    // here. A first occurrence raises two records, "RemoteConfig" and then "Extra"; a repeat
    // raises only the former.
    if (!ReportedRemoteConfigEvents().insert(name).second) return;
    LogExtraEvent(name);
}
