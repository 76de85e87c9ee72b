#include "analytics/Analytics.h"

#include "engine/core/Log.h"

namespace {

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

}  // namespace

void Analytics::Initialize() { Initialized() = true; }

bool Analytics::isInitialized() { return Initialized(); }

engine::Event<const AnalyticsRecord&>& Analytics::sent() {
    static engine::Event<const AnalyticsRecord&> event;
    return event;
}

void Analytics::Report(AnalyticsRecord record) { sent().Raise(record); }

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

void Analytics::LogFirebase(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    engine::Log::Info("$$$" + eventName);
    Report({"Firebase", eventName, parameters});
}

void Analytics::LogExtraEvent(const std::string& name) { Report({"Extra", name, {}}); }

void Analytics::LogStartEvent(const std::string& prefix, State state) {
    if (prefix.empty()) return;
    Report({"Start", prefix + NameOf(state), {}});
}

void Analytics::LogCompleteEvent(const std::string& prefix, State state) {
    if (prefix.empty()) return;
    Report({"Complete", prefix + NameOf(state), {}});
}

void Analytics::LogGAStart(const std::string& name) {
    if (!name.empty()) Report({"GAStart", name, {}});
}

void Analytics::LogGAComplete(const std::string& name) {
    if (!name.empty()) Report({"GAComplete", name, {}});
}

void Analytics::LogGAEvent(const std::string& name) {
    if (!name.empty()) Report({"GAEvent", name, {}});
}

void Analytics::LogRemoteConfig(const std::string& name, const std::vector<AnalyticsParameter>& values) {
    Report({"RemoteConfig", name, values});
}
