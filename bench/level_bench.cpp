// The shipped game in its window (the same GameWindow and BootGame the player runs), headless on
// the offscreen driver at 1080x1920: entering each catalogued level the way the selection grid
// does, the memory the catalog walk leaves behind, and a settled level frame. Per-frame figures
// are the main thread's CPU time of a whole frame (events, update, render submission, present);
// llvmpipe's rasteriser threads are not counted. The levels are measured as a player online sees
// them: the connectivity watchdog probes a page on this machine (no no-network notice), and the
// rate-us prompt is answered "Later" once a level is in.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/platform/Settings.h"
#include "framework/catalog/LevelArtPrefetch.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/network/OfflineChecker.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "tools/harness/LoopbackHttpServer.h"

namespace {

constexpr const char* kGameplayScene = "GamePlayScene";
constexpr int kFramesPerLevel = 150;    // 2.5 s at 1/60 s: the load, the fade-in and some play
constexpr int kFramesBeforeEntry = 60;  // 1 s of the end card before Next, or of the grid

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Resident set size in MB, from /proc/self/statm.
double RssMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// The game window, booted and past its start screen into the level selection.
struct Game {
    harness::LoopbackHttpServer probe;
    const std::string probeVariable = engine::Settings::EnvironmentName(OfflineChecker::kProbeUrlSetting);
    std::unique_ptr<trickset::GameWindow> window;

    Game() {
        ::setenv(probeVariable.c_str(), probe.url().c_str(), 1);
        engine::Log::SetEnabled(false);
        engine::Resources::SetRoot(TRICKSET_ASSETS_DIR);  // other rows point it elsewhere
        trickset::GameOptions o;
        o.width = 1080;
        o.height = 1920;
        o.fixedDeltaTime = 1.0f / 60.0f;
        window = trickset::GameWindow::Open(o);
        if (window) Frames(240);  // start screen, its timed start-up and the advance to the grid
    }
    ~Game() {
        if (window) window->Close();
        window.reset();
        engine::Resources::SetRoot({});
        engine::Log::SetEnabled(true);
        ::unsetenv(probeVariable.c_str());
    }

    /// Runs `n` frames; the CPU milliseconds of each.
    std::vector<double> Frames(int n) {
        std::vector<double> ms;
        ms.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const double t0 = ThreadCpuMs();
            window->Frame();
            ms.push_back(ThreadCpuMs() - t0);
        }
        return ms;
    }

    /// The catalogued level numbers.
    static std::vector<int> Catalog() {
        std::vector<int> out;
        auto* service = Velmora::Core::ServiceManager::instance();
        service->EnsureLevelDataInitialized();
        for (const auto& record : service->levelsData)
            if (record) out.push_back(record->LevelNumber);
        return out;
    }

    /// A player answers the rate-us prompt (its "Later" button) rather than playing on under it.
    static void AnswerRateUsLater() {
        auto* service = Velmora::Core::ServiceManager::instance();
        engine::GameObject* panel = service ? service->rateUsPanel.get() : nullptr;
        if (panel && panel->activeSelf()) service->ShowRateUsPanel(false);
    }

    /// Enters level n the way play reaches a level not seen before: a second of the previous
    /// level's end card (or the grid), which starts making the level's art, then the load. The
    /// CPU milliseconds of all those frames: the art made ahead counts where it is made. A rate-us
    /// prompt the level opened is then answered.
    std::vector<double> Enter(int n) {
        Velmora::Trickset::PlayerPrefsManager::SetLevelPrefs(n);
        Velmora::Core::PrefetchLevelArt(n);
        std::vector<double> ms = Frames(kFramesBeforeEntry);
        engine::SceneManager::LoadScene(kGameplayScene);
        const std::vector<double> level = Frames(kFramesPerLevel);
        ms.insert(ms.end(), level.begin(), level.end());
        AnswerRateUsLater();
        return ms;
    }
};

// Runs `measure` on a fresh game once per iteration, outside the automatic timing (the rows set
// their own iteration time).
template <typename Measure>
void InFreshGame(benchmark::State& state, Measure measure) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            Game game;
            if (!game.window) {
                state.SkipWithError("no window (SDL_VIDEODRIVER=offscreen?)");
                return;
            }
            measure(game);
        }
        state.ResumeTiming();
    }
}

// Every catalogued level entered once, each for the first time in a fresh game. The reported
// time is the worst single frame over all the entries (ms of CPU); counters give the median
// level's worst frame and the level with the worst.
void BM_EnterEachLevelWorstFrame(benchmark::State& state) {
    InFreshGame(state, [&](Game& game) {
        std::vector<double> worstPerLevel;
        int worstLevel = 0;
        double worst = 0.0;
        for (int n : Game::Catalog()) {
            const auto ms = game.Enter(n);
            const double w = *std::max_element(ms.begin(), ms.end());
            worstPerLevel.push_back(w);
            if (w > worst) worst = w, worstLevel = n;
        }
        state.SetIterationTime(worst * 1e-3);
        state.counters["levels"] = static_cast<double>(worstPerLevel.size());
        state.counters["medianLevelWorstMs"] = Median(worstPerLevel);
        state.counters["worstLevel"] = worstLevel;
    });
}
BENCHMARK(BM_EnterEachLevelWorstFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole catalog walked twice in one game: RSS after the first level, after the first round
// and after the second (MB). The time is the first round's growth in MB (a "time" only so that
// repetitions aggregate it); the bound is first + 60 MB and flat on the second round.
void BM_CatalogWalkRss(benchmark::State& state) {
    InFreshGame(state, [&](Game& game) {
        const std::vector<int> levels = Game::Catalog();
        double first = 0, round1 = 0, round2 = 0;
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < levels.size(); ++i) {
                game.Enter(levels[i]);
                if (round == 0 && i == 0) first = RssMb();
            }
            (round == 0 ? round1 : round2) = RssMb();
        }
        state.SetIterationTime((round1 - first) * 1e-3);
        state.counters["rssFirstMB"] = first;
        state.counters["rssRound1MB"] = round1;
        state.counters["rssRound2MB"] = round2;
        state.counters["growthMB"] = round1 - first;
        state.counters["secondRoundMB"] = round2 - round1;
    });
}
BENCHMARK(BM_CatalogWalkRss)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A settled level frame: each catalogued level entered, then 120 more frames of it standing
// still; the time is the median frame over all of them (CPU ms).
void BM_SettledLevelFrame(benchmark::State& state) {
    InFreshGame(state, [&](Game& game) {
        std::vector<double> all;
        for (int n : Game::Catalog()) {
            game.Enter(n);
            const auto ms = game.Frames(120);
            all.insert(all.end(), ms.begin(), ms.end());
        }
        state.SetIterationTime(Median(all) * 1e-3);
    });
}
BENCHMARK(BM_SettledLevelFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
