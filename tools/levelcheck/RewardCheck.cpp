/*
 * Plays the reward-level entries one at a time and prints a result for each, then a tally.
 * RunRewards first reads the entry names in a short-lived harness, then hands each name and its
 * index to CheckReward, which builds a harness of its own, loads the reward scene and runs the
 * solution found through the manifest. Checks that fail along the way are mostly just logged:
 * CheckReward collects what was logged since the scene load into the result. The game state it
 * steers and reads is static (prefs, input gate, controller instance), so it has to be set before
 * the scene loads.
 */
#include "tools/levelcheck/RewardCheck.h"

#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/render/gl/Device.h"
#include "framework/events/GameBase.h"
#include "framework/rewarded/GameManagerRewardedLevel.h"
#include "framework/rewarded/RewardedLevelManager.h"
#include "framework/rewarded/RewardedLevelSet.h"
#include "framework/state/PlayerPrefsManager.h"
#include "tools/harness/GameplayHarness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/Manifest.h"

namespace levelcheck {

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::GameManagerRewardedLevel;
using Velmora::Trickset::GameState;
using Velmora::Trickset::PlayerPrefsManager;

constexpr const char* kRewardScene = "RewardLevelGamePlay";
constexpr const char* kSetPath = "Data/RewardedLevelSet";
constexpr int kEnteredFrom = 5;           // the numbered level the reward is offered after
constexpr float kSceneSeconds = 5.0f;     // for the scene to load and spawn, and to leave
constexpr float kLeaveSeconds = 5.0f;     // completion to the next numbered level: 3 s and the load

// Looks the level up afresh on each call and gives null while the controller, its manager or the
// level is missing, so it can be polled from before the scene has loaded.
engine::GameObject* Spawned() {
    auto* reward = GameManagerRewardedLevel::instance.get();
    return reward && reward->rewardedlevelManager ? reward->rewardedlevelManager->currentSpawnedLevel.get() : nullptr;
}

/// The manifest's entry of that level name, if any.
std::optional<harness::ManifestEntry> ManifestEntryNamed(const Options& options, const std::string& name) {
    std::string error;
    // An unreadable manifest and an unknown name both come back as nullopt, but only the first is
    // logged.
    const auto manifest = harness::ReadManifest(options.manifest, error);
    if (!manifest) {
        engine::LogError("levelcheck: {}", error);
        return std::nullopt;
    }
    for (const harness::ManifestEntry& e : *manifest)
        if (e.name == name) return e;
    return std::nullopt;
}

/// Plays entry `index` of the set; its errors are what the entry logged from the scene's load on.
Result CheckReward(int index, const std::string& name, const Options& options) {
    Result result;
    result.name = name;
    harness::GameplayConfig config;
    config.overlayRoot = options.overlayRoot;
    result.screenWidth = config.harness.screenWidth;
    result.screenHeight = config.harness.screenHeight;
    const std::optional<harness::ManifestEntry> entry = ManifestEntryNamed(options, name);
    if (entry) result.level = entry->number;

    // The device comes before the harness and goes after it.
    std::unique_ptr<engine::gl::Device> device;
    // The screen size is read from config here, before config is moved into the harness. Without a
    // shots folder there is no device, and shot does nothing.
    if (!options.shotsDir.empty())
        device = engine::gl::Device::CreateHeadless(config.harness.screenWidth, config.harness.screenHeight);
    harness::GameplayHarness h(std::move(config));
    const auto shot = [&](const char* what) {
        if (device) h.Screenshot(options.shotsDir / fmt::format("Reward{}_{}.png", index, what));
    };
    h.InstallAds();
    const size_t errorsBefore = h.errors().size();
    PlayerPrefsManager::SetLevelPrefs(kEnteredFrom);
    PlayerPrefsManager::SetRewardLevelPrefs(index);
    GameBase::isInputDisabled = true;  // as a completed level leaves it
    engine::SceneManager::LoadScene(kRewardScene);
    // Ready means the gate closed above has been opened again and no internet panel is up.
    h.SetLevelProbe(Spawned, [] { return !GameBase::isInputDisabled && !GameBase::isInternetPanel; });
    result.loaded = h.AdvanceUntil([] { return Spawned() != nullptr; }, kSceneSeconds);
    const auto* reward = GameManagerRewardedLevel::instance.get();
    if (result.loaded) {
        // A wrong level is logged but the run goes on, still with the solution of the requested
        // name.
        const std::string placed = LevelName(*Spawned());
        if (placed != name) engine::LogError("levelcheck: reward entry {} ('{}') spawned '{}'", index, name, placed);
        const auto set = engine::Resources::Load<Velmora::Trickset::RewardedLevelSet>(kSetPath);
        const int count = set ? static_cast<int>(set->rewardedLevels.size()) : 0;
        // The stored index wraps at the end of the set: with 4 entries, entry 3 must leave 0. An
        // empty or missing set skips the test, which also keeps the modulo from dividing by zero.
        if (count > 0 && PlayerPrefsManager::rewardLevelPrefs() != (index + 1) % count)
            engine::LogError("levelcheck: reward entry {} stored {} as the next entry, not {}", index,
                             PlayerPrefsManager::rewardLevelPrefs(), (index + 1) % count);
        const levels::Solution* solution = entry ? levels::Find(entry->name, entry->family) : nullptr;
        if (!solution) engine::LogError("levelcheck: reward entry {} ('{}') has no solution in the manifest", index, name);
        if (solution && h.WaitForLevelReady()) {
            shot("first");
            // The clock starts once the level takes input, so loading and spawning don't count
            // towards the time limit or the reported seconds.
            const double placedAt = engine::Time::unscaledTimeAsDouble();
            try {
                // A failed step or an exception doesn't end the check; completion is still looked
                // for below.
                if (!solution->solve(h)) engine::LogError("levelcheck: the solution of '{}' could not do one of its steps", name);
            } catch (const std::exception& e) {
                engine::LogError("levelcheck: the solution of '{}' threw: {}", name, e.what());
            }
            const auto done = [] {
                const auto* r = GameManagerRewardedLevel::instance.get();
                return r && r->gameState == GameState::GameCompleted;
            };
            // The solution's own playing time comes out of the limit: with a limit of 60 s and
            // 12.5 s spent solving, 47.5 s remain for the level to complete.
            const double left = options.timeLimit - (engine::Time::unscaledTimeAsDouble() - placedAt);
            if (!done() && left > 0.0) h.AdvanceUntil(done, static_cast<float>(left));
            if (done()) {
                result.completed = true;
                // Rounded to milliseconds, so 12.34567 becomes 12.346.
                result.seconds = std::round((engine::Time::unscaledTimeAsDouble() - placedAt) * 1000.0) / 1000.0;
                shot("solved");
                if (!h.AdvanceUntil([&h] { return h.activeScene() == "GamePlayScene"; }, kLeaveSeconds))
                    engine::LogError("levelcheck: reward entry {} completed but did not go on to the next level", index);
                else if (h.storedLevel() != kEnteredFrom + 1)
                    engine::LogError("levelcheck: reward entry {} went on to level {}, not {}", index, h.storedLevel(),
                                     kEnteredFrom + 1);
            }
        } else if (solution) {
            // Reached only when a solution exists; a missing one has already been logged above.
            engine::LogError("levelcheck: reward entry {} ('{}') never took input", index, name);
        }
    } else {
        engine::LogError("levelcheck: reward entry {} ('{}') spawned nothing in the reward scene{}", index, name,
                         reward ? "" : " (no reward controller)");
    }
    const std::vector<std::string> errors = h.errors();
    // Keeps only the tail of the log: with 2 errors before the load and 5 now, the last 3 belong
    // to this entry.
    result.errorLines.assign(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end());
    result.errors = static_cast<int>(result.errorLines.size());
    return result;
}

}  // namespace

int RunRewards(const Options& options, std::ostream& out) {
    std::error_code ec;
    // create_directories also returns false when the folder already exists, so only a set error
    // code counts as failure.
    if (!options.shotsDir.empty() && !std::filesystem::create_directories(options.shotsDir, ec) && ec) {
        engine::LogError("levelcheck: cannot make the shots folder '{}': {}", options.shotsDir.string(), ec.message());
        return 2;
    }
    std::vector<std::string> names;
    {
        harness::GameplayConfig config;
        config.overlayRoot = options.overlayRoot;
        harness::GameplayHarness h(std::move(config));
        // The names are copied out because this harness ends with the block, before CheckReward
        // makes the next one. A set that fails to load leaves the list empty.
        if (const auto set = engine::Resources::Load<Velmora::Trickset::RewardedLevelSet>(kSetPath))
            for (const auto& entry : set->rewardedLevels) names.push_back(entry.name);
    }
    int passed = 0, failed = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (options.level) {
            const auto entry = ManifestEntryNamed(options, names[i]);
            // With a level asked for, names the manifest doesn't know are skipped too.
            if (!entry || entry->number != *options.level) continue;
        }
        // The index is the place in the whole set, even when entries were skipped, since the
        // stored prefs and the screenshot names depend on it.
        const Result result = CheckReward(static_cast<int>(i), names[i], options);
        out << ToJsonLine(result) << '\n';
        for (const std::string& line : result.errorLines) out << "error: " << line << '\n';
        out << std::flush;
        ++(result.passed() ? passed : failed);
    }
    out << fmt::format("{} passed, {} failed", passed, failed) << '\n' << std::flush;
    // Playing nothing counts as failure, so a level filter that matches no entry prints "0 passed,
    // 0 failed" and returns 1.
    return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace levelcheck
