// The shipped game in its window (the same GameWindow and BootGame the player runs), headless on
// the offscreen driver at 1080x1920: entering each catalogued level the way the selection grid
// does, the memory the catalog walk leaves behind, and a settled level frame. Per-frame figures
// are the main thread's CPU time of a whole frame (events, update, render submission, present);
// llvmpipe's rasteriser threads are not counted. The levels are measured as a player online sees
// them: the connectivity watchdog probes a page on this machine (no no-network notice), and the
// rate-us prompt is answered "Later" once a level is in.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <sys/resource.h>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/GameApp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpritePrefetch.h"
#include "engine/ui/PageScroller.h"
#include "framework/catalog/LevelArtPrefetch.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/events/EventsManager.h"
#include "framework/gameplay/GameManager.h"
#include "framework/network/OfflineChecker.h"
#include "framework/popups/PrivacyStatus.h"
#include "framework/rewarded/GameManagerRewardedLevel.h"
#include "framework/rewarded/RewardedLevelCardManager.h"
#include "framework/selection/WidgetInfo.h"
#include "framework/service/ServiceManager.h"
#include "framework/state/PlayerPrefsManager.h"
#include "sdk/ads/AdNetworkSimulation.h"
#include "sdk/consent/ConsentSimulation.h"
#include "tools/harness/LoopbackHttpServer.h"
#include "OverBudget.h"

namespace {

constexpr const char* kGameplayScene = "GamePlayScene";
constexpr int kFramesPerLevel = 150;    // 2.5 s at 1/60 s: the load, the fade-in and some play
constexpr int kFramesBeforeEntry = 60;  // 1 s of the end card before Next, or of the grid
// Each row here boots a fresh game (up to a minute of a run each): a median of three, whatever
// --benchmark_repetitions says for the cheap rows.
constexpr int kBootRowRepetitions = 3;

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

// A data folder of its own for one game: a first launch, with no stored progress and nothing
// made before. The one the process had is back afterwards.
struct FreshDataFolder {
    std::string path;
    std::optional<std::string> old;
    FreshDataFolder() {
        char pattern[] = "/tmp/trickset-bench-XXXXXX";
        path = ::mkdtemp(pattern) ? pattern : "";
        if (const char* v = std::getenv("TRICKSET_DATA_DIR")) old = v;
        ::setenv("TRICKSET_DATA_DIR", path.c_str(), 1);
        engine::Prefs::Reset();
    }
    ~FreshDataFolder() {
        engine::Prefs::Reset();
        if (old) ::setenv("TRICKSET_DATA_DIR", old->c_str(), 1);
        else ::unsetenv("TRICKSET_DATA_DIR");
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// Prints a row's figure against its budget; over it, the row fails (its error shows in the table).
void Budget(benchmark::State& state, const char* row, const char* what, double value, double budget, const char* unit) {
    const bool over = value > budget;
    std::fprintf(stderr, "%s/%lld %s: %.1f %s (budget %.1f %s)%s\n", row, static_cast<long long>(state.range(0)), what,
                 value, unit, budget, unit, over ? "  OVER BUDGET" : "");
    if (over) bench::NoteOverBudget(fmt::format("{}/{} {}: {:.1f} {} (budget {:.1f} {})", row, state.range(0), what, value, unit, budget, unit));
}

// The game window, booted and past its start screen into the level selection.
struct Game {
    harness::LoopbackHttpServer probe;
    const std::string probeVariable = engine::Settings::EnvironmentName(OfflineChecker::kProbeUrlSetting);
    std::unique_ptr<trickset::GameWindow> window;

    /// Opens the game and runs `bootFrames` frames (by default the start screen, its timed
    /// start-up and the advance to the grid).
    explicit Game(int bootFrames = 240) {
        // What an earlier game of this process freed goes back to the system, so a memory row
        // measures this game and not the heap an earlier row left behind.
        ::malloc_trim(0);
        ::setenv(probeVariable.c_str(), probe.url().c_str(), 1);
        engine::Log::SetEnabled(false);
        engine::Resources::SetRoot(TRICKSET_ASSETS_DIR);  // other rows point it elsewhere
        trickset::GameOptions o;
        o.width = 1080;
        o.height = 1920;
        o.fixedDeltaTime = 1.0f / 60.0f;
        window = trickset::GameWindow::Open(o);
        if (window) Frames(bootFrames);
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

    /// The active scene's name.
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    /// The catalog replaced by `n` levels repeating its entries in order (numbers 1..n), as a
    /// catalog that grew would be; 0 keeps it.
    static void RepeatCatalog(int n) {
        auto* service = Velmora::Core::ServiceManager::instance();
        service->EnsureLevelDataInitialized();
        if (n <= 0 || service->levelsData.empty()) return;
        const auto real = service->levelsData;
        std::vector<std::shared_ptr<::LevelsData>> records;
        for (int i = 0; i < n; ++i) {
            auto record = std::make_shared<::LevelsData>(*real[static_cast<std::size_t>(i) % real.size()]);
            record->LevelNumber = i + 1;
            records.push_back(std::move(record));
        }
        service->levelCatalog.reset();
        service->levelsData = std::move(records);
        service->EnsureLevelDataInitialized(true);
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

    /// The levels the walking rows enter: those of TRICKSET_BENCH_LEVELS (catalog numbers,
    /// comma-separated, as scripts/bench picks them) that are catalogued, or the whole catalog
    /// when it is unset or names none.
    static std::vector<int> MeasuredLevels() {
        const std::vector<int> catalog = Catalog();
        const char* list = std::getenv("TRICKSET_BENCH_LEVELS");
        if (!list || !*list) return catalog;
        std::vector<int> out;
        for (const char* p = list; *p;) {
            char* end = nullptr;
            const long n = std::strtol(p, &end, 10);
            if (end == p) {
                std::fprintf(stderr, "TRICKSET_BENCH_LEVELS: '%s' is not a list of level numbers; the whole catalog is walked\n", list);
                return catalog;
            }
            if (std::find(catalog.begin(), catalog.end(), n) != catalog.end()) out.push_back(static_cast<int>(n));
            else std::fprintf(stderr, "TRICKSET_BENCH_LEVELS: level %ld is not catalogued\n", n);
            p = *end == ',' ? end + 1 : end;
        }
        return out.empty() ? catalog : out;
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

// Every measured level entered once, each for the first time in a fresh game. The reported
// time is the worst single frame over all the entries (ms of CPU); counters give the median
// level's worst frame and the level with the worst.
void BM_EnterEachLevelWorstFrame(benchmark::State& state) {
    InFreshGame(state, [&](Game& game) {
        std::vector<double> worstPerLevel;
        int worstLevel = 0;
        double worst = 0.0;
        for (int n : Game::MeasuredLevels()) {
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
BENCHMARK(BM_EnterEachLevelWorstFrame)->UseManualTime()->Iterations(1)->Repetitions(kBootRowRepetitions)->Unit(benchmark::kMillisecond);

// The measured levels walked twice in one game: RSS after the first level, after the first round
// and after the second (MB). The time is the first round's growth in MB (a "time" only so that
// repetitions aggregate it); the bound is first + 60 MB and flat on the second round.
void BM_CatalogWalkRss(benchmark::State& state) {
    InFreshGame(state, [&](Game& game) {
        const std::vector<int> levels = Game::MeasuredLevels();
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
BENCHMARK(BM_CatalogWalkRss)->UseManualTime()->Iterations(1)->Repetitions(kBootRowRepetitions)->Unit(benchmark::kMillisecond);

// A settled level frame: each measured level entered, then 120 more frames of it standing
// still; the time is the median frame over all of them (CPU ms).
void BM_SettledLevelFrame(benchmark::State& state) {
    InFreshGame(state, [&](Game& game) {
        std::vector<double> all;
        for (int n : Game::MeasuredLevels()) {
            game.Enter(n);
            const auto ms = game.Frames(120);
            all.insert(all.end(), ms.begin(), ms.end());
        }
        state.SetIterationTime(Median(all) * 1e-3);
    });
}
BENCHMARK(BM_SettledLevelFrame)->UseManualTime()->Iterations(1)->Repetitions(kBootRowRepetitions)->Unit(benchmark::kMicrosecond);

// ---- the level grid, as a player meets it ----

constexpr double kGridFrameBudgetMs = 20.0;  // main-thread CPU of the grid's first frame
constexpr double kGridRssBudgetMb = 60.0;    // RSS with the grid open over the start screen's
constexpr int kGridFrames = 180;             // 3 s of the grid: the pictures in reach are made

// The start screen left for the grid the first time, in a first launch: the frame that opens
// the grid and the two after it (the pages are built at the end of the first), their worst CPU
// ms; RSS just before against RSS over the grid's first 3 s.
struct GridOpening {
    double startRssMb = 0, firstFramesMs = 0, worstMs = 0, gridRssMb = 0;
    double builtRssMb = 0;  // after the first frames: the grid built, before its pictures
};

GridOpening OpenGridFromStartScreen(Game& game) {
    GridOpening g;
    std::vector<double> ms;
    for (int i = 0; i < 900 && Game::ActiveScene() != "LevelSelection"; ++i) {
        g.startRssMb = RssMb();
        ms = game.Frames(1);
    }
    const std::vector<double> built = game.Frames(2);
    g.builtRssMb = RssMb();
    const std::vector<double> grid = game.Frames(kGridFrames - 2);
    ms.insert(ms.end(), built.begin(), built.end());  // the frame that switched, then the grid's
    ms.insert(ms.end(), grid.begin(), grid.end());
    if (ms.size() >= 3) std::fprintf(stderr, "grid's first frames: %.1f %.1f %.1f ms\n", ms[0], ms[1], ms[2]);
    for (std::size_t i = 0; i < ms.size(); ++i) {
        if (i < 3) g.firstFramesMs = std::max(g.firstFramesMs, ms[i]);
        g.worstMs = std::max(g.worstMs, ms[i]);
    }
    g.gridRssMb = RssMb();
    return g;
}

// The grid's first open in a first launch, with the catalog as it is (arg 0) or repeated to
// arg levels. Time: the first grid frames' worst CPU ms.
// Runs `measure` once per iteration on a game booted to its first frame in a first launch,
// outside the automatic timing; then `check` (the budgets) once the game is closed.
template <typename Measure, typename Check>
void InFirstLaunch(benchmark::State& state, Measure measure, Check check) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            FreshDataFolder data;
            Game game(1);
            if (!game.window) {
                state.SkipWithError("no window (SDL_VIDEODRIVER=offscreen?)");
                return;
            }
            measure(game);
        }
        state.ResumeTiming();
        check();
    }
}

void BM_GridFirstOpen(benchmark::State& state) {
    double first = 0, rise = 0;
    InFirstLaunch(
        state,
        [&](Game& game) {
            Game::RepeatCatalog(static_cast<int>(state.range(0)));
            const GridOpening g = OpenGridFromStartScreen(game);
            first = g.firstFramesMs;
            rise = g.gridRssMb - g.startRssMb;
            state.SetIterationTime(first * 1e-3);
            state.counters["levels"] = static_cast<double>(Game::Catalog().size());
            state.counters["firstFrameMs"] = g.firstFramesMs;
            state.counters["worstFrameMs"] = g.worstMs;
            state.counters["rssStartMB"] = g.startRssMb;
            std::fprintf(stderr, "BM_GridFirstOpen/%lld: RSS start screen %.1f MB, grid built %.1f MB, grid after 3 s %.1f MB; worst frame %.1f ms\n",
                         static_cast<long long>(state.range(0)), g.startRssMb, g.builtRssMb, g.gridRssMb, g.worstMs);
            state.counters["rssBuiltMB"] = g.builtRssMb;
            state.counters["rssGridMB"] = g.gridRssMb;
            state.counters["rssRiseMB"] = rise;
        },
        [&] {
            Budget(state, "BM_GridFirstOpen", "first grid frame", first, kGridFrameBudgetMs, "ms");
            Budget(state, "BM_GridFirstOpen", "RSS over the start screen", rise, kGridRssBudgetMb, "MB");
        });
}
BENCHMARK(BM_GridFirstOpen)->Arg(0)->Arg(256)->UseManualTime()->Iterations(1)->Repetitions(kBootRowRepetitions)->Unit(benchmark::kMillisecond);

// The grid opened, then swiped across every page and back to the first, half a second a page.
// Time: the worst frame of the swipes (CPU ms); RSS at its highest against the start screen's.
void BM_GridSwipeAllPages(benchmark::State& state) {
    double worst = 0, rise = 0;
    InFirstLaunch(
        state,
        [&](Game& game) {
            Game::RepeatCatalog(static_cast<int>(state.range(0)));
            const GridOpening g = OpenGridFromStartScreen(game);
            auto* scroller = engine::FindObjectOfType<engine::PageScroller>();
            const int pages = scroller ? scroller->pageCount() : 0;
            double peak = g.gridRssMb;
            for (int p = 1; p <= pages; ++p) {
                if (auto* s = engine::FindObjectOfType<engine::PageScroller>()) s->GoToPage(p < pages ? p : 0);
                for (double ms : game.Frames(30)) worst = std::max(worst, ms);
                peak = std::max(peak, RssMb());
            }
            rise = peak - g.startRssMb;
            state.SetIterationTime(worst * 1e-3);
            state.counters["pages"] = pages;
            state.counters["worstFrameMs"] = worst;
            state.counters["rssPeakMB"] = peak;
            state.counters["rssRiseMB"] = rise;
        },
        [&] {
            Budget(state, "BM_GridSwipeAllPages", "worst swipe frame", worst, kGridFrameBudgetMs, "ms");
            Budget(state, "BM_GridSwipeAllPages", "peak RSS over the start screen", rise, kGridRssBudgetMb, "MB");
        });
}
BENCHMARK(BM_GridSwipeAllPages)->Arg(0)->Arg(256)->UseManualTime()->Iterations(1)->Repetitions(kBootRowRepetitions)->Unit(benchmark::kMillisecond);

// ---- every way into a level, as a player takes it ----

constexpr double kEntryFrameBudgetMs = 20.0;  // main-thread CPU of any frame of an entry

enum EntryWay {
    kByGridTile,
    kByNext,
    kByAutomaticAdvance,
    kByReplay,
    kByHomeThenBack,
    kBySkip,
    kByRewardAdvance,
    kByFirstLaunch,  // the privacy popup accepted, the grid's automatic entry
};

// The simulated ad networks of the running game (null before they are made).
sdk::ads::AdNetworkSimulation* Ads() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->GetSystem<sdk::ads::AdNetworkSimulation>() : nullptr;
}

// The first launch's privacy popup on the grid accepted as a player does (which arms the
// grid's automatic entry of level 1), then the ad consent form that follows answered yes: the
// ad networks start, so a skip or a reward level finds a rewarded video.
bool AcceptPrivacyAndConsent(Game& game) {
    auto popups = engine::FindObjectsOfType<Velmora::Core::PrivacyStatus>();
    if (popups.empty()) return false;
    popups.front()->AcceptPolicy();
    if (engine::Engine* e = engine::Engine::current()) {
        auto& consent = e->GetSystem<sdk::consent::ConsentSimulation>();
        for (int i = 0; i < 120 && !consent.formShowing(); ++i) game.Frames(1);
        consent.AnswerForm(true);
    }
    return true;
}

// The player's tap on a full-screen ad's close once its countdown has run out.
void CloseWatchedAd() {
    sdk::ads::AdNetworkSimulation* ads = Ads();
    if (ads && ads->fullScreenShowing() && ads->secondsLeft() <= 0.0f) ads->CloseFullScreen();
}

// Art made since the library was made (a count that only rises).
int ArtMade() {
    engine::SpriteLibrary* library = engine::SpriteLibrary::current();
    return library ? library->art().rasterisedCount() : 0;
}

// What one entry cost: the worst frame from the player's action until 2.5 s into the level, and
// the art made in the frame the level's scene opened and the next (0 when all was made ahead).
struct Entry {
    double worstMs = 0;
    int artInFirstFrames = 0;
    int worstFrame = 0;  // counted from the level's first frame (0); below 0 before it
    double madeAheadMB = 0;  // texels the prefetcher had made for it when the level opened
    bool entered = false;
};

// Runs frames until a new gameplay controller is in place (at most `limit`), then 150 more;
// `eachFrame` (if any) acts before each frame of the wait, as a player would (an ad's close).
Entry MeasureEntry(Game& game, const Velmora::Trickset::GameManager* before, int limit = 600,
                   const std::function<void()>& eachFrame = {}) {
    Entry e;
    std::vector<double> all;
    int frames = 0;
    int art = ArtMade();
    for (; frames < limit; ++frames) {
        if (eachFrame) eachFrame();
        art = ArtMade();
        for (double ms : game.Frames(1)) all.push_back(ms);
        const auto* now = Velmora::Trickset::GameManager::instance.get();
        if (now && now != before) break;
    }
    e.entered = frames < limit;
    if (const engine::SpritePrefetch* prefetch = engine::SpritePrefetch::current())
        e.madeAheadMB = static_cast<double>(prefetch->madeBytes()) / (1024.0 * 1024.0);
    for (double ms : game.Frames(1)) all.push_back(ms);  // the scene's frame and the next
    e.artInFirstFrames = ArtMade() - art;
    for (double ms : game.Frames(148)) all.push_back(ms);
    const auto worst = std::max_element(all.begin(), all.end());
    e.worstMs = worst == all.end() ? 0.0 : *worst;
    e.worstFrame = static_cast<int>(worst - all.begin()) - frames;
    Game::AnswerRateUsLater();
    return e;
}

// A tap on level `n`'s widget of the grid on screen.
bool TapGridTile(int n) {
    for (auto* w : engine::FindObjectsOfType<Velmora::Trickset::WidgetInfo>())
        if (w->widgetID == n) {
            w->SetUpLevel();
            return true;
        }
    return false;
}

void StepUntilScene(Game& game, const char* scene, int limit = 900) {
    for (int i = 0; i < limit && Game::ActiveScene() != scene; ++i) game.Frames(1);
}

// One way into a level (arg: the way), in a first launch: boot, the grid, level 1 entered by its
// tile and played to its end card where the way needs one, then the way taken. Time: the worst
// frame from the action to 2.5 s into the level it leads to (CPU ms).
void BM_EnterLevelBy(benchmark::State& state) {
    const auto way = static_cast<EntryWay>(state.range(0));
    static const char* const kNames[] = {"grid tile",      "Next",         "automatic advance",      "Replay",
                                         "Home then back", "skip (video)", "reward level's advance", "first launch"};
    Entry e;
    InFirstLaunch(
        state,
        [&](Game& game) {
            StepUntilScene(game, "LevelSelection");
            game.Frames(60);
            using Velmora::Trickset::GameManager;
            const bool firstLaunchFlow = way == kByFirstLaunch || way == kBySkip || way == kByRewardAdvance;
            if (way == kByGridTile) {
                TapGridTile(9);  // not the stored level: nothing of it was made ahead
                e = MeasureEntry(game, nullptr);
            } else if (firstLaunchFlow && !AcceptPrivacyAndConsent(game)) {
                state.SkipWithError("no privacy popup on the first launch's grid");
            } else if (way == kByFirstLaunch) {
                e = MeasureEntry(game, nullptr);
            } else {
                if (!firstLaunchFlow) TapGridTile(1);
                MeasureEntry(game, nullptr);
                GameManager* level = GameManager::instance.get();
                if (way == kByHomeThenBack) {
                    if (level) level->clickOnHomeButton();
                    StepUntilScene(game, "LevelSelection");
                    game.Frames(60);
                    TapGridTile(Velmora::Trickset::PlayerPrefsManager::levelPrefs());
                    e = MeasureEntry(game, nullptr);
                } else if (way == kBySkip) {
                    game.Frames(60);  // the rewarded video loaded (1.5 s from the consent)
                    // The video plays its countdown, then the player closes it.
                    if (level) level->clickOnSkipButton();
                    e = MeasureEntry(game, level, 900, CloseWatchedAd);
                } else if (way == kByRewardAdvance) {
                    // The end card's offer, its video, the reward level won: its advance is measured.
                    Velmora::Trickset::EventsManager::onLevelComplete();
                    if (level) level->HoldAutoAdvance();
                    game.Frames(30);
                    auto offers = engine::FindObjectsOfType<Velmora::Trickset::RewardedLevelCardManager>();
                    if (!offers.empty()) offers.front()->OnClickCard();
                    for (int i = 0; i < 900 && !Velmora::Trickset::GameManagerRewardedLevel::instance; ++i) {
                        CloseWatchedAd();
                        game.Frames(1);
                    }
                    if (Velmora::Trickset::GameManagerRewardedLevel::instance) {
                        game.Frames(120);  // the reward level spawned and standing
                        Velmora::Trickset::EventsManager::onLevelComplete();
                        e = MeasureEntry(game, nullptr, 900, CloseWatchedAd);
                    }
                } else {
                    Velmora::Trickset::EventsManager::onLevelComplete();
                    if (way != kByAutomaticAdvance) {
                        game.Frames(30);  // half a second of the end card
                        level = GameManager::instance.get();
                        if (level && way == kByNext) level->clickOnNextButton();
                        if (level && way == kByReplay) level->clickOnRepeatButton();
                    }
                    e = MeasureEntry(game, level);
                }
            }
            state.SetIterationTime(e.worstMs * 1e-3);
            state.counters["worstFrameMs"] = e.worstMs;
            state.counters["artInFirstFrames"] = e.artInFirstFrames;
            state.counters["entered"] = e.entered ? 1 : 0;
        },
        [&] {
            if (!e.entered) state.SkipWithError("the level was not entered");
            std::fprintf(stderr,
                         "BM_EnterLevelBy/%d (%s): art made in the level's first frames: %d; worst frame at %d; made ahead %.1f MB\n",
                         static_cast<int>(way), kNames[way], e.artInFirstFrames, e.worstFrame, e.madeAheadMB);
            Budget(state, "BM_EnterLevelBy", kNames[way], e.worstMs, kEntryFrameBudgetMs, "ms");
        });
}
BENCHMARK(BM_EnterLevelBy)->DenseRange(kByGridTile, kByFirstLaunch)->UseManualTime()->Iterations(1)->Repetitions(kBootRowRepetitions)->Unit(benchmark::kMillisecond);

// ---- idle CPU, all of the process's threads ----

constexpr double kIdleLevelBudgetPct = 10.0;  // % of one core for a level that stands still
constexpr int kIdleFrames = 120;              // 2 s of frames at 1/60 s
constexpr int kLeftAloneFrames = 600;        // 10 s of a level left alone, the hint bulb's entrance included
constexpr int kStillRun = 120;                // 2 s in a row with nothing drawn: the level stands still
constexpr int kStillBound = 1200;             // 20 s: a level that never stands still fails the row

// CPU time of the whole process, every thread (the rasteriser's too), in ms.
double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

unsigned long long FramesDrawn() {
    const engine::RenderSystem* r = engine::RenderSystem::current();
    return r ? r->framesDrawn() : 0;
}

struct IdleCpu {
    double pct = 0;    // the process's CPU as % of one core at 60 frames a second
    double drawn = 0;  // frames drawn of those measured
    int frames = 0;    // frames measured
};

double PctOfOneCore(double cpuMs, int frames) { return frames ? cpuMs / frames / (1000.0 / 60.0) * 100.0 : 0.0; }

// The process's CPU over `frames` frames, and how many of them were drawn.
IdleCpu MeasureIdleCpu(Game& game, int frames) {
    const unsigned long long d0 = FramesDrawn();
    const double t0 = ProcessCpuMs();
    game.Frames(frames);
    return {PctOfOneCore(ProcessCpuMs() - t0, frames), static_cast<double>(FramesDrawn() - d0), frames};
}

// Steps until kStillRun frames in a row drew nothing (or kStillBound frames); the CPU of that
// run. `frames` is 0 when the level never stood still.
IdleCpu MeasureStandingStill(Game& game) {
    int run = 0;
    double runCpu = 0;
    for (int stepped = 0; run < kStillRun && stepped < kStillBound; ++stepped) {
        const unsigned long long before = FramesDrawn();
        const double t0 = ProcessCpuMs();
        game.Frames(1);
        const double cpu = ProcessCpuMs() - t0;
        if (FramesDrawn() == before) {
            ++run;
            runCpu += cpu;
        } else {
            run = 0;
            runCpu = 0;
        }
    }
    if (run < kStillRun) return {};
    return {PctOfOneCore(runCpu, run), 0, run};
}

enum IdleScreen { kIdleLevel, kIdleStartScreen, kIdleGrid, kIdleEndCard };

// A screen left alone in a first launch (arg: the screen), then frames with no input: 2 s of
// the start screen, the grid and the end card. A level: 10 s left alone (its hint bulb drops in:
// reported), then the first 2 s in a row in which nothing was drawn (budgeted). Time: the
// process's CPU per 1/60 s frame as % of one core (a "time" so that repetitions aggregate it).
void BM_IdleCpu(benchmark::State& state) {
    const auto screen = static_cast<IdleScreen>(state.range(0));
    static const char* const kNames[] = {"settled level", "start screen", "grid", "end card"};
    IdleCpu idle;
    IdleCpu leftAlone;
    bool reached = false;
    InFirstLaunch(
        state,
        [&](Game& game) {
            if (screen == kIdleStartScreen) {
                game.Frames(30);  // its first frames load and lay it out
                reached = Game::ActiveScene() != "LevelSelection";
                idle = MeasureIdleCpu(game, kIdleFrames);
                reached = reached && Game::ActiveScene() != "LevelSelection";
            } else {
                StepUntilScene(game, "LevelSelection");
                game.Frames(kGridFrames);  // the pictures in reach are made
                if (screen == kIdleGrid) {
                    reached = Game::ActiveScene() == "LevelSelection";
                    idle = MeasureIdleCpu(game, kIdleFrames);
                } else {
                    TapGridTile(1);
                    reached = MeasureEntry(game, nullptr).entered;
                    using Velmora::Trickset::GameManager;
                    if (screen == kIdleEndCard) {
                        Velmora::Trickset::EventsManager::onLevelComplete();
                        if (GameManager* level = GameManager::instance.get()) level->HoldAutoAdvance();
                        game.Frames(90);  // the end card in
                        idle = MeasureIdleCpu(game, kIdleFrames);
                    } else {
                        leftAlone = MeasureIdleCpu(game, kLeftAloneFrames);
                        idle = MeasureStandingStill(game);
                        reached = reached && idle.frames > 0;
                    }
                }
            }
            state.SetIterationTime(idle.pct * 1e-3);
            state.counters["cpuPctOfOneCore"] = idle.pct;
            state.counters["framesDrawn"] = idle.drawn;
        },
        [&] {
            if (!reached) state.SkipWithError("the screen was not reached, or the level never stood still for 2 s");
            if (screen == kIdleLevel)
                std::fprintf(stderr, "BM_IdleCpu/%d level left alone 10 s: %.1f %% of one core, %.0f of %d frames drawn\n",
                             static_cast<int>(screen), leftAlone.pct, leftAlone.drawn, leftAlone.frames);
            else
                std::fprintf(stderr, "BM_IdleCpu/%d %s: %.0f of %d frames drawn\n", static_cast<int>(screen), kNames[screen],
                             idle.drawn, idle.frames);
            if (screen == kIdleLevel) Budget(state, "BM_IdleCpu", kNames[screen], idle.pct, kIdleLevelBudgetPct, "% of one core");
            else std::fprintf(stderr, "BM_IdleCpu/%d %s: %.1f %% of one core (all threads)\n", static_cast<int>(screen), kNames[screen], idle.pct);
        });
}
BENCHMARK(BM_IdleCpu)->DenseRange(kIdleLevel, kIdleEndCard)->UseManualTime()->Iterations(1)->Repetitions(kBootRowRepetitions)->Unit(benchmark::kMillisecond);

}  // namespace
