#pragma once
// What the simulated analytics services wrote, for tests: a private data folder per test and
// the events file read back as JSON lines.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/Analytics.h"
#include "analytics/FirebaseAnalyticsManager.h"
#include "analytics/GameAnalyticsManager.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/analytics/AnalyticsSimulation.h"
#include "tests/common/temp_env.h"

namespace testutil {

/// A fresh data folder and fresh analytics state for one test; restores both afterwards.
class FreshAnalytics {
public:
    FreshAnalytics() : env_("TRICKSET_DATA_DIR", dir_.path().string()) { Reset(); }
    ~FreshAnalytics() { Reset(); }

    /// Every line of the events file, oldest first.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        std::istringstream in(ReadFile(sdk::analytics::AnalyticsSimulation::eventsPath()));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    /// Lines of one service, optionally of one event name.
    std::vector<nlohmann::json> Lines(const std::string& service, const std::string& name = {}) const {
        std::vector<nlohmann::json> out;
        for (auto& l : Lines())
            if (l["service"] == service && (name.empty() || l["name"] == name)) out.push_back(l);
        return out;
    }

private:
    static void Reset() {
        engine::Prefs::Reset();
        Analytics::Reset();
        FirebaseAnalyticsManager::Reset();
        GameAnalyticsManager::Reset();
    }
    TempDir dir_;
    ScopedEnv env_;
};

}  // namespace testutil
