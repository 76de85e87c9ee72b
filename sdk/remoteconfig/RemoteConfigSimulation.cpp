/*
 * Simulates a remote-configuration service on three maps: defaults_, fetched_ and active_. Fetch
 * plays a scripted outcome or reads a JSON body from HTTP or a file; ParseBody turns the body into
 * text values and Finish stores them in fetched_ with the status in info_. Readers see nothing of
 * a fetch until Activate copies fetched_ to active_, which GetString consults before defaults_.
 * Outside the HTTP path, callbacks are handed to Later instead of being called at once.
 */
#include "sdk/remoteconfig/RemoteConfigSimulation.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Http.h"
#include "engine/platform/JsonNumbers.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"

namespace sdk::remoteconfig {

namespace {

constexpr int kMaxNesting = 16;  // arrays and objects inside one body

RemoteConfigSimulation* Current() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->GetSystem<RemoteConfigSimulation>() : nullptr;
}

// Deepest nesting of arrays and objects outside strings; stops counting past the limit.
int NestingDepth(const std::string& body) {
    int depth = 0, deepest = 0;
    // Brackets inside strings must not count, and a backslash shields just the next character. In
    // {"a":"\"["} the escaped quote does not end the string, so the bracket is skipped and the
    // depth is 1.
    bool inString = false, escaped = false;
    for (char c : body) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        // Surplus closing brackets can take the depth below zero, but such text is not JSON and
        // fails in the parser later.
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
        // The result is therefore 17 at most, which is enough for the caller to reject the body.
        if (deepest > kMaxNesting) break;
    }
    return deepest;
}

bool IsHttp(const std::string& source) { return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0; }

// Gives the file's text, or nothing with `error` set to a sentence that Finish can log. The size
// limit is passed to the read itself, so it holds before ParseBody checks it again.
std::optional<std::string> ReadBounded(const std::string& path, std::string& error) {
    engine::DataFile file = engine::DataFile::Read(path, RemoteConfigSimulation::kMaxBodyBytes);
    if (file.status == engine::DataFile::Status::Read) return std::move(file.text);
    error = "the remote configuration file '" + path + "' " + (file.status == engine::DataFile::Status::Missing ? "is missing" : file.why);
    return std::nullopt;
}

// The scheme of "scheme://..." in lower case, or "" for a plain path.
std::string SchemeOf(const std::string& source) {
    const size_t colon = source.find("://");
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = source.substr(0, colon);
    for (char& c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

}  // namespace

// A fault of the whole body returns nothing and sets `error`; a fault of one entry only logs and
// drops that entry, and the rest are kept.
std::optional<std::map<std::string, std::string>> RemoteConfigSimulation::ParseBody(const std::string& body,
                                                                                   std::string& error) {
    if (body.size() > kMaxBodyBytes) {
        error = "the body is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        return std::nullopt;
    }
    // Tested on the raw text before parsing, because dump() below recurses once per level.
    if (NestingDepth(body) > kMaxNesting) {
        error = "the body nests deeper than " + std::to_string(kMaxNesting) + " levels";
        return std::nullopt;
    }
    std::string text = body;
    engine::NullOverflowingNumbers(text);  // 1e400 reads as null for its key, not as a spoiled body
    // The last argument turns exceptions off: a malformed body comes back as a discarded value,
    // tested next.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the body is not a JSON object";
        return std::nullopt;
    }
    if (doc.size() > kMaxEntries) {
        error = "the body holds more than " + std::to_string(kMaxEntries) + " keys";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : doc.items()) {
        std::string text;
        // A string is stored without its quotes, anything else as compact JSON: 5 becomes "5",
        // true becomes "true", null becomes "null" and [1, 2] becomes "[1,2]". The replace handler
        // substitutes invalid UTF-8 where the default one would throw.
        if (value.is_string()) text = value.get<std::string>();
        else text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (key.empty() || key.size() > kMaxKeyLength) {
            engine::LogError("Remote configuration entry dropped: a key of {} characters (1 to {} allowed)", key.size(),
                             kMaxKeyLength);
            continue;
        }
        if (text.size() > kMaxValueLength) {
            engine::LogError("Remote configuration entry '{}' dropped: its value has {} characters (at most {})", key,
                             text.size(), kMaxValueLength);
            continue;
        }
        values[key] = std::move(text);
    }
    return values;
}

void RemoteConfigSimulation::EarlyUpdate() {
    if (due_.empty()) return;
    // The queue is moved out first, so whatever a callback adds to due_ waits for the next
    // EarlyUpdate and cannot disturb the loop.
    auto now = std::move(due_);
    due_.clear();
    for (auto& fn : now) fn();
}

void RemoteConfigSimulation::SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) {
    // Defaults can be read at once; only the callback waits.
    for (auto& [key, value] : defaults) defaults_[key] = std::move(value);
    if (done) Later(std::move(done));
}

// Common end of the unscripted fetches. The task outcome is Completed even for a failed fetch, so
// a caller learns of the failure from info(). A failure leaves fetched_ alone, and values from an
// earlier fetch can still be activated. `done` comes last, so it already sees the new state.
void RemoteConfigSimulation::Finish(std::optional<std::map<std::string, std::string>> values, const std::string& error,
                                    std::function<void(TaskOutcome)> done) {
    if (values) {
        fetched_ = std::move(*values);
        haveFetched_ = true;
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = engine::WallClock::Now();
    } else {
        engine::LogWarning("Remote configuration fetch failed: {}", error);
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
    }
    if (done) done(TaskOutcome::Completed);
}

void RemoteConfigSimulation::Fetch(std::function<void(TaskOutcome)> done) {
    ++fetches_;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // Each scripted entry serves one fetch and leaves fetched_ untouched. Cancelled, Faulted and
    // Pending keep the status at Pending; the others set a failure immediately, before `done`
    // runs.
    if (!scriptedFetches.empty()) {
        const Scripted s = scriptedFetches.front();
        scriptedFetches.pop_front();
        TaskOutcome outcome = TaskOutcome::Completed;
        switch (s) {
            case Scripted::Cancelled: outcome = TaskOutcome::Cancelled; break;
            case Scripted::Faulted: outcome = TaskOutcome::Faulted; break;
            case Scripted::Pending: break;
            case Scripted::Throttled:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FetchFailureReason::Throttled;
                // Throttled at 12:00, the service reports 13:00 as the end.
                info_.throttledEndTime = engine::WallClock::Now() + std::chrono::hours(1);
                break;
            case Scripted::Invalid:
            case Scripted::Error:
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = s == Scripted::Invalid ? FetchFailureReason::Invalid : FetchFailureReason::Error;
                break;
        }
        Later([done = std::move(done), outcome] {
            if (done) done(outcome);
        });
        return;
    }
    // An override that is set wins over the setting, even when it is empty.
    std::string source = sourceOverride ? *sourceOverride : engine::Settings::GetString("remoteConfigSource");
    if (source.empty()) {
        // No source counts as a successful fetch of no values, so activating it empties active_
        // and leaves the defaults to be read.
        Later([this, done = std::move(done)] { Finish(std::map<std::string, std::string>{}, {}, done); });
        return;
    }
    if (IsHttp(source)) {
        engine::Http::Get(
            source, kFetchTimeoutSeconds,
            [this, done = std::move(done)](const engine::HttpResponse& r) {
                std::string error = r.error;
                std::optional<std::map<std::string, std::string>> values;
                // A failed request keeps the transport's error; a body that does not parse
                // replaces it with ParseBody's.
                if (r.ok) values = ParseBody(r.body, error);
                Finish(std::move(values), error, done);
            },
            kMaxBodyBytes);
        return;
    }
    std::string error;
    if (const std::string scheme = SchemeOf(source); scheme == "file") {
        source.erase(0, 7);
    } else if (!scheme.empty()) {
        error = "the source's scheme '" + scheme + "' is not supported (http, https, file or a path)";
        Later([this, error, done = std::move(done)] { Finish(std::nullopt, error, done); });
        return;
    }
    std::optional<std::map<std::string, std::string>> values;
    if (auto body = ReadBounded(source, error)) values = ParseBody(*body, error);
    // Reading and parsing are already done here; only the result waits. The lambda is mutable so
    // that it can move the values out of its capture.
    Later([this, values = std::move(values), error, done = std::move(done)]() mutable {
        Finish(std::move(values), error, done);
    });
}

void RemoteConfigSimulation::Activate(std::function<void(bool)> done) {
    bool changed = false;
    // Tells "nothing fetched yet" from "fetched an empty set": the first keeps active_ as it is,
    // the second clears it.
    if (haveFetched_) {
        // Compared before the copy. As fetched_ is copied and not moved, a second Activate without
        // a new fetch finds both equal and reports false.
        changed = active_ != fetched_;
        active_ = fetched_;
    }
    if (done) Later([done = std::move(done), changed] { done(changed); });
}

// Nothing means that the key is absent, which differs from an empty value: GetString returns an
// empty remote value and does not fall back to the default.
std::optional<std::string> RemoteConfigSimulation::Active(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<std::string> RemoteConfigSimulation::Default(const std::string& key) const {
    auto it = defaults_.find(key);
    return it == defaults_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// ---- the client ----

namespace {

class SimulatedRemoteConfig final : public RemoteConfigClient {
public:
    void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) override {
        if (auto* s = Current()) s->SetDefaults(std::move(defaults), std::move(done));
    }
    bool HasDefault(const std::string& key) const override {
        auto* s = Current();
        return s && s->Default(key).has_value();
    }
    // The cache period is not used: with a current engine, each call starts a fetch.
    void FetchAsync(std::chrono::seconds, std::function<void(TaskOutcome)> done) override {
        if (auto* s = Current()) s->Fetch(std::move(done));
    }
    ConfigInfo info() const override {
        auto* s = Current();
        // Without an engine this reads as Pending, the default of ConfigInfo.
        return s ? s->info() : ConfigInfo{};
    }
    void ActivateAsync(std::function<void(bool)> done) override {
        if (auto* s = Current()) s->Activate(std::move(done));
    }
    std::string GetString(const std::string& key) const override {
        auto* s = Current();
        if (!s) return {};
        if (auto v = s->Active(key)) return *v;
        return s->Default(key).value_or(std::string());
    }
    // Works on the text that ParseBody stored, so JSON true and 1 both read as true, while 2 or
    // null gives nothing. A key with neither remote value nor default reads as "" and is therefore
    // false.
    std::optional<bool> GetBool(const std::string& key) const override {
        std::string v = GetString(key);
        std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
        if (v.empty() || v == "false" || v == "0" || v == "no" || v == "off") return false;
        return std::nullopt;
    }
    bool HasRemoteValue(const std::string& key) const override {
        auto* s = Current();
        return s && s->Active(key).has_value();
    }
};

}  // namespace

std::shared_ptr<RemoteConfigClient> CreateRemoteConfigClient() { return std::make_shared<SimulatedRemoteConfig>(); }

}  // namespace sdk::remoteconfig
