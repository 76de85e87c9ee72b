#include "tools/levelcheck/LevelCheck.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <exception>
#include <memory>
#include <string_view>
#include <system_error>
#include <initializer_list>
#include <set>
#include <typeinfo>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Device.h"
#include "framework/events/EventsManager.h"
#include "framework/service/ServiceManager.h"
#include "tools/harness/FamilyTable.h"
#include "tools/harness/GameplayHarness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/levelcheck/EndState.h"
#include "tools/levelcheck/FrameClock.h"
#include "tools/levelcheck/Meaning.h"
#include "tools/levelcheck/NamedPieces.h"
#include "tools/levelcheck/ThumbSize.h"
#include "tools/harness/Manifest.h"
#include "tools/harness/SeenCamera.h"

namespace levelcheck {

namespace {

using Velmora::Trickset::EventsManager;

constexpr float kEndCardSeconds = 3.0f;  // game seconds from the completion to the end card
// The named pieces are looked for every few frames (a tenth of a second at 60 fps): a piece shown
// for less is no piece a player was shown; each look builds a view, so not every frame.
constexpr int kLookEveryFrames = 6;

harness::GameplayConfig MakeConfig(const Options& options) {
    harness::GameplayConfig config;
    config.overlayRoot = options.overlayRoot;
    config.removedAssets = options.removedAssets;
    if (options.screenWidth > 0) config.harness.screenWidth = options.screenWidth;
    if (options.screenHeight > 0) config.harness.screenHeight = options.screenHeight;
    if (options.dpi > 0.0f) config.harness.dpi = options.dpi;
    config.harness.desktopWindow = options.desktopWindow;
    return config;
}

/// Writes the current frame as `Level{n}_{what}.png` in the shots folder, when one was asked for.
void Shot(harness::GameplayHarness& h, const Options& options, int level, const char* what) {
    if (options.shotsDir.empty()) return;
    const std::filesystem::path png = options.shotsDir / fmt::format("Level{}_{}.png", level, what);
    if (!engine::gl::Device::current()) {
        engine::LogWarning("levelcheck: no GL device, so '{}' is not written", png.string());
        return;
    }
    h.Screenshot(png);  // a failed write is logged by the render system
}

/// Runs the solution; false (after one logged error) when it could not play a step or threw.
bool Solve(const levels::Solution& solution, harness::GameplayHarness& h) {
    try {
        if (solution.solve(h)) return true;
        engine::LogError("levelcheck: the solution of '{}' could not do one of its steps", solution.levelName);
    } catch (const std::exception& e) {
        engine::LogError("levelcheck: the solution of '{}' threw: {}", solution.levelName, e.what());
    } catch (...) {
        engine::LogError("levelcheck: the solution of '{}' threw", solution.levelName);
    }
    return false;
}

}  // namespace

std::string LevelName(const engine::GameObject& root) {
    constexpr std::string_view kPrefix = "Velmora.Trickset.";
    for (engine::Component* c : root.components()) {
        if (!c) continue;
        const std::string& type = engine::ComponentRegistry::Of(typeid(*c)).name;
        if (!type.starts_with(kPrefix)) continue;
        const std::string_view rest = std::string_view(type).substr(kPrefix.size());
        const size_t dot = rest.find('.');
        if (dot == 0 || dot == std::string_view::npos || rest.find('.', dot + 1) != std::string_view::npos) continue;
        return std::string(rest.substr(0, dot));
    }
    return root.name;
}

namespace {

/// The root's level name is the manifest line's, or that of another listed level whose name the
/// line's begins with (a second level in the first one's namespace: PantStealPullOff in PantSteal).
bool NamesLevel(const std::string& named, const harness::ManifestEntry& e, const std::vector<harness::ManifestEntry>& all) {
    if (named == e.name) return true;
    if (named.empty() || !e.name.starts_with(named)) return false;
    return std::any_of(all.begin(), all.end(), [&](const harness::ManifestEntry& other) { return other.name == named; });
}

}  // namespace

std::string ToJsonLine(const Result& r) {
    nlohmann::ordered_json j;
    j["level"] = r.level;
    j["name"] = r.name.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(r.name);
    j["screen"] = fmt::format("{}x{}", r.screenWidth, r.screenHeight);
    j["loaded"] = r.loaded;
    j["completed"] = r.completed;
    j["seconds"] = r.seconds ? nlohmann::ordered_json(*r.seconds) : nlohmann::ordered_json();
    j["errors"] = r.errors;
    // Rounded to `perUnit` steps (100: hundredths), dividing last so the text stays short.
    const auto figure = [](const std::optional<double>& v, double perUnit) {
        return v ? nlohmann::ordered_json(std::round(*v * perUnit) / perUnit) : nlohmann::ordered_json();
    };
    j["load_ms"] = figure(r.loadMs, 100.0);
    j["frame_us_mean"] = figure(r.frameUsMean, 10.0);
    j["frame_us_max"] = figure(r.frameUsMax, 10.0);
    j["clips"] = r.clips;
    return j.dump();
}

std::vector<int> CatalogLevels(const Options& options) {
    harness::GameplayHarness h(MakeConfig(options));
    h.service()->EnsureLevelDataInitialized();
    std::vector<int> numbers;
    for (const auto& record : h.service()->levelsData)
        if (record) numbers.push_back(record->LevelNumber);
    return numbers;
}

Result CheckLevel(int level, const Options& options) {
    Result result;
    result.level = level;
    harness::GameplayConfig config = MakeConfig(options);
    result.screenWidth = config.harness.screenWidth;
    result.screenHeight = config.harness.screenHeight;
    std::optional<harness::ManifestEntry> entry;
    std::string manifestError;
    const auto manifest = harness::ReadManifest(options.manifest, manifestError);
    if (manifest) {
        for (const harness::ManifestEntry& e : *manifest)
            if (e.number == level) entry = e;
    } else {
        engine::LogError("levelcheck: {}", manifestError);
    }

    // The device comes before the harness and goes after it.
    std::unique_ptr<engine::gl::Device> device;
    if (!options.shotsDir.empty())
        device = engine::gl::Device::CreateHeadless(config.harness.screenWidth, config.harness.screenHeight);
    harness::GameplayHarness h(std::move(config));
    // Only the first and solved frames are looked at: the frames between are culled (visibility
    // still counts) but not drawn, which under the software driver is most of a run's CPU.
    if (device) h.engine().GetSystem<engine::RenderSystem>().drawEveryFrame = false;
    const size_t errorsBefore = h.errors().size();  // the start-up's are not the level's
    const size_t soundsBefore = h.sounds().size();

    double completedAt = -1.0;  // unscaled game seconds of the first completion
    int completedFrame = -1;
    EventsManager::levelComplete.Add(&completedAt, [&completedAt, &completedFrame] {
        if (completedAt >= 0.0) return;
        completedAt = engine::Time::unscaledTimeAsDouble();
        completedFrame = engine::Time::frameCount();
    });

    FrameClock clock(h.engine());
    int placedFrame = -1;  // the frame that instantiated the level object
    clock.afterEach = [&] {
        if (placedFrame < 0 && h.levelObject()) placedFrame = engine::Time::frameCount();
    };
    result.loaded = h.PlayLevel(level);
    clock.afterEach = nullptr;
    if (result.loaded) {
        // That frame, and the next, which runs the new objects' Start.
        if (const auto placing = clock.MillisOf(placedFrame))
            result.loadMs = *placing + clock.MillisOf(placedFrame + 1).value_or(0.0);
        const double placedAt = engine::Time::unscaledTimeAsDouble();
        result.name = LevelName(*h.levelObject());
        // A second level in another's namespace reports its own name, not the namespace's.
        if (entry && manifest && NamesLevel(result.name, *entry, *manifest)) result.name = entry->name;
        // The first frame and the solution wait for the level to take input (the interface's
        // fade-in over), so the frame shows the level as the player first can touch it.
        h.WaitForLevelReady();
        Shot(h, options, level, "first");
        // What the level names and what its first picture is, as the player first can touch it.
        std::optional<NamedPieces> pieces;
        std::optional<EndState> end;
        if (engine::GameObject* root = h.levelObject()) pieces.emplace(*root), end.emplace(*root);
        const auto look = [&] {
            engine::Camera* seen = harness::SeenCamera();
            if (engine::Camera* camera = seen ? seen : h.camera())
                if (pieces) pieces->Look(*camera);
        };
        look();
        bool lookedAtCompletion = false;
        clock.afterEach = [&] {
            if (lookedAtCompletion) return;
            const int frame = engine::Time::frameCount();
            if (end) end->AfterFrame(frame);
            if (completedFrame >= 0) lookedAtCompletion = true;
            if (lookedAtCompletion || frame % kLookEveryFrames == 0) look();
        };

        if (const levels::Solution* solution = entry ? levels::Find(entry->name, entry->family) : nullptr) {
            clock.Clear();
            // A refused gesture or a failed step fails the run: nothing after it waits out its limit.
            h.StopWaitingAfterAnError();
            const bool solved = Solve(*solution, h);
            result.frameUsMean = clock.MeanMicros();
            result.frameUsMax = clock.MaxMicros();
            const auto done = [&completedAt] { return completedAt >= 0.0; };
            const double left = options.timeLimit - (engine::Time::unscaledTimeAsDouble() - placedAt);
            if (solved && !done() && left > 0.0) h.AdvanceUntil(done, static_cast<float>(left));
            h.StopWaitingAfterAnError(false);
            const double seconds = completedAt - placedAt;
            if (done() && seconds <= options.timeLimit + 1e-6) {
                result.completed = true;
                result.seconds = std::round(seconds * 1000.0) / 1000.0;
                // What the player sees next: the level's own finished state, then the end card.
                if (const levels::Solution* goal = entry ? levels::FindGoalCheck(entry->name) : nullptr)
                    if (!goal->solve(h)) engine::LogError("levelcheck: level {} completed without its goal state", level);
                if (pieces)
                    for (const std::string& path : pieces->Unseen())
                        engine::LogError("levelcheck: level {}: '{}' was never seen from the level taking input to its "
                                         "completion",
                                         level, path);
                if (end)
                    for (const std::string& fault : end->Faults(h.sceneEvents(), completedFrame))
                        engine::LogError("levelcheck: level {} completed, but {}", level, fault);
                Shot(h, options, level, "solved");
                if (!h.AdvanceUntil([&h] { return h.endCardShown(); }, kEndCardSeconds))
                    engine::LogError("levelcheck: level {} completed but no end card showed within {} s", level,
                                     kEndCardSeconds);
            } else if (h.errors().size() == errorsBefore) {
                // A solution that played every step of a level that never finished says nothing
                // itself: the verdict must still name why the level failed.
                engine::LogError("levelcheck: level {} did not complete within {} s of its solution's play", level,
                                 options.timeLimit);
            }
        } else if (entry) {
            engine::LogError("levelcheck: level {} ('{}', family '{}') has no solution of its own or of its family",
                             level, entry->name, entry->family);
        } else {
            engine::LogError("levelcheck: level {} is not in the manifest '{}', so it has no solution",
                             level, options.manifest.string());
        }
        clock.afterEach = nullptr;  // it looks through what this block holds
    }
    EventsManager::levelComplete.Remove(&completedAt);
    const std::vector<std::string> errors = h.errors();
    result.errorLines.assign(errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end());
    result.errors = static_cast<int>(result.errorLines.size());
    for (size_t i = soundsBefore; i < h.sounds().size(); ++i) result.clips.push_back(h.sounds()[i].clip);
    return result;
}

namespace {

/// True when the asset at that resource path exists with one of the extensions.
bool AssetExists(const std::string& path, std::initializer_list<const char*> extensions) {
    if (path.empty() || !engine::Resources::IsSafePath(path)) return false;
    std::error_code ec;
    for (const char* ext : extensions)
        if (std::filesystem::is_regular_file(engine::Resources::root() / (path + ext), ec)) return true;
    return false;
}

/// A picture: a composite or a PNG.
bool PictureExists(const std::string& path) { return AssetExists(path, {".sprite.json", ".png"}); }

/// A gameplay clip (synthesised at build time or recorded).
bool ClipExists(const std::string& name) { return AssetExists("Sounds/Gameplay/" + name, {".wav", ".ogg"}); }

}  // namespace

int Lint(const LintOptions& options, std::ostream& out) {
    std::string error;
    const auto manifest = harness::ReadManifest(options.manifest, error);
    if (!manifest) {
        out << "lint: " << error << '\n';
        return -1;
    }
    const std::filesystem::path tableFile = harness::FamilyTableBeside(options.manifest);
    const auto table = harness::ReadFamilyTable(tableFile, error);
    if (!table) {
        out << "lint: " << error << '\n';
        return -1;
    }
    harness::GameplayConfig config;
    config.overlayRoot = options.overlayRoot;
    harness::GameplayHarness h(std::move(config));
    Velmora::Core::ServiceManager* service = h.service();
    service->EnsureLevelDataInitialized();

    int missing = 0, small = 0, contradicting = 0;
    // The family table's own faults: what a row names must be there.
    for (const harness::FamilyRow& row : *table) {
        const auto fault = [&](const std::string& what) {
            out << fmt::format("family {}: {}", row.family, what) << '\n';
            ++missing;
        };
        std::error_code ec;
        if (!row.kit.empty() && !std::filesystem::is_directory(options.sourceRoot / row.kit, ec))
            fault("no kit folder '" + row.kit + "'");
        if (!row.test.empty() && !std::filesystem::is_regular_file(options.sourceRoot / row.test, ec))
            fault("no family test '" + row.test + "'");
        if (!row.thumbRule.empty() && !IsThumbRule(row.thumbRule)) fault("no thumb rule '" + row.thumbRule + "'");
        const bool modelListed = std::any_of(manifest->begin(), manifest->end(), [&](const harness::ManifestEntry& e) {
            return e.name == row.model && e.family == row.family;
        });
        if (!modelListed) fault("its model level '" + row.model + "' is no level of the family in the manifest");
    }
    const auto line = [&](const harness::ManifestEntry& e, std::string_view piece, const std::string& what) {
        out << fmt::format("level {} ({}): {}: {}", e.number, e.name, piece, what) << '\n';
    };
    const auto report = [&](const harness::ManifestEntry& e, std::string_view piece, const std::string& what) {
        line(e, piece, what);
        ++missing;
    };
    std::set<int> listed;
    for (const harness::ManifestEntry& e : *manifest) {
        listed.insert(e.number);
        std::error_code ec;
        const std::filesystem::path folder = options.sourceRoot / e.folder;
        if (!std::filesystem::is_directory(folder, ec)) report(e, "folder", "no folder '" + e.folder + "'");
        else if (!std::filesystem::is_regular_file(folder / "Types.h", ec))
            report(e, "type list", "no Types.h in '" + e.folder + "'");

        const harness::FamilyRow* family = harness::FindFamily(*table, e.family);
        if (!family)
            report(e, "family", fmt::format("the family '{}' has no row in '{}'", e.family, tableFile.string()));
        const std::string thumbRule = family ? family->thumbRule : std::string();

        const auto record = service->GetLevelData(e.number);
        if (!record) {
            report(e, "catalog entry", "the level catalog has no level " + std::to_string(e.number));
        } else {
            auto prefab = engine::Resources::Load<engine::GameObject>(record->LevelNamePath);
            if (!prefab) report(e, "level object", "'" + record->LevelNamePath + "' does not load");
            else if (!NamesLevel(LevelName(*prefab), e, *manifest))
                report(e, "own component",
                       fmt::format("the root of '{}' has no component of Velmora.Trickset.{} (it names '{}')",
                                   record->LevelNamePath, e.name, LevelName(*prefab)));
            if (prefab) {
                // Measured placed (awake, in a live scene), as the family sees it in play.
                engine::GameObject* placed = engine::Instantiate(prefab.get());
                if (StartsBeforeMeasuring(thumbRule)) h.Step();
                for (const std::string& fault : ThumbFaults(thumbRule, *placed)) {
                    line(e, "thumb size", fault);
                    ++small;
                }
                for (const std::string& fault : MeaningFaults(*placed)) {
                    line(e, "meaning", fault);
                    ++contradicting;
                }
                h.engine().DestroyImmediate(placed);
            }
            if (!PictureExists(record->HintsPath))
                report(e, "hint picture", "no picture at '" + record->HintsPath + "'");
            if (!PictureExists(record->WidgetsPath))
                report(e, "grid picture", "no picture at '" + record->WidgetsPath + "'");
        }
        if (!levels::Find(e.name, e.family)) report(e, "solution", "no solution is registered under '" + e.name + "'");
        // Every member of the level's sound enumeration names a clip ("None" or "none" names none; a
        // member the level numbers, such as nailDrop0.., counts by its first clip).
        // One level calls its enumeration SoundFx.
        for (const char* enumeration : {".SFX", ".SoundFx"})
            if (const auto* sounds = engine::detail::FindEnumTableNamed("Velmora.Trickset." + e.name + enumeration))
                for (const auto& [clip, value] : sounds->entries)
                    if (clip != "None" && clip != "none" && !ClipExists(clip) && !ClipExists(clip + "0"))
                        report(e, "clips", "no clip for the sound '" + clip + "' under Sounds/Gameplay/");
    }
    for (const auto& record : service->levelsData)
        if (record && !listed.contains(record->LevelNumber)) {
            out << fmt::format("level {}: in the catalog but not in the manifest", record->LevelNumber) << '\n';
            ++missing;
        }
    out << fmt::format("{} levels, {} missing pieces, {} too small for a thumb, {} pictures against their logic",
                       manifest->size(), missing, small, contradicting)
        << '\n'
        << std::flush;
    return missing + small + contradicting;
}

std::string ResultFileName(int level, int screenWidth, int screenHeight) {
    return fmt::format("level{}_{}x{}.txt", level, screenWidth, screenHeight);
}

namespace {

/// The screens a run plays at: the listed ones, else the single one of the options.
std::vector<Screen> ScreensOf(const Options& options) {
    if (!options.screens.empty()) return options.screens;
    return {Screen{options.screenWidth, options.screenHeight, options.dpi, options.desktopWindow}};
}

/// The options of a run at one screen.
Options AtScreen(const Options& options, const Screen& screen) {
    Options one = options;
    one.screenWidth = screen.width;
    one.screenHeight = screen.height;
    one.dpi = screen.dpi;
    one.desktopWindow = screen.window;
    return one;
}

/// Makes a folder the run writes into; false (after one logged error) when it cannot.
bool MakeFolder(const std::filesystem::path& folder, const char* what) {
    if (folder.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec) return true;
    engine::LogError("levelcheck: cannot make the {} folder '{}': {}", what, folder.string(), ec.message());
    return false;
}

/// Writes a level's result at one screen; false (after one logged error) when it cannot.
bool WriteResult(const std::filesystem::path& file, const Result& r) {
    std::string text = ToJsonLine(r) + '\n';
    for (const std::string& line : r.errorLines) text += "error: " + line + '\n';
    text += fmt::format("level {} at {}x{}: {}\n", r.level, r.screenWidth, r.screenHeight,
                        r.passed() ? "passed" : "failed");
    std::FILE* f = std::fopen(file.c_str(), "wb");
    bool written = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f && std::fclose(f) != 0) written = false;
    if (!written) engine::LogError("levelcheck: cannot write the result file '{}'", file.string());
    return written;
}

}  // namespace

int Run(const Options& options, std::ostream& out) {
    if (!MakeFolder(options.shotsDir, "shots") || !MakeFolder(options.resultsDir, "results")) return 2;
    const std::vector<Screen> screens = ScreensOf(options);
    const std::vector<int> levels = options.level ? std::vector<int>{*options.level} : CatalogLevels(options);
    int passed = 0, failed = 0;
    bool allWritten = true;
    for (int level : levels) {
        std::vector<std::filesystem::path> files;
        for (const Screen& screen : screens) {
            // Named by the screen the harness plays at (its phone when the size is left open).
            const harness::GameplayConfig config = MakeConfig(AtScreen(options, screen));
            files.push_back(options.resultsDir /
                            ResultFileName(level, config.harness.screenWidth, config.harness.screenHeight));
            std::error_code ec;
            if (!options.resultsDir.empty()) std::filesystem::remove(files.back(), ec);
        }
        for (size_t i = 0; i < screens.size(); ++i) {
            Options one = AtScreen(options, screens[i]);
            if (i > 0) one.shotsDir.clear();
            const Result result = CheckLevel(level, one);
            out << ToJsonLine(result) << '\n' << std::flush;
            ++(result.passed() ? passed : failed);
            if (!options.resultsDir.empty()) allWritten = WriteResult(files[i], result) && allWritten;
        }
    }
    out << fmt::format("{} passed, {} failed", passed, failed) << '\n' << std::flush;
    if (!options.resultsDir.empty()) return allWritten ? 0 : 1;
    return failed == 0 ? 0 : 1;
}

namespace {

/// "WIDTHxHEIGHT" in pixels, 64 to 8192 each.
bool ParseSize(const std::string& v, int& width, int& height) {
    char x = 0, rest = 0;
    return std::sscanf(v.c_str(), "%d%c%d%c", &width, &x, &height, &rest) == 3 && x == 'x' && width >= 64 &&
           height >= 64 && width <= 8192 && height <= 8192;
}

/// Pixels per inch, 20 to 2000.
bool ParseDpi(const std::string& v, float& dpi) {
    char* end = nullptr;
    dpi = std::strtof(v.c_str(), &end);
    return end != v.c_str() && *end == '\0' && dpi >= 20.0f && dpi <= 2000.0f;
}

}  // namespace

std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::string& error) {
    Options options;
    bool sized = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--level" && hasValue) {
            const std::string& v = args[++i];
            int n = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || end != v.data() + v.size() || n < 1) {
                error = fmt::format("--level wants a level number from 1, not '{}'", v);
                return std::nullopt;
            }
            options.level = n;
        } else if (arg == "--shots" && hasValue && !args[i + 1].empty()) {
            options.shotsDir = args[++i];
        } else if (arg == "--results" && hasValue && !args[i + 1].empty()) {
            options.resultsDir = args[++i];
        } else if (arg == "--size" && hasValue) {
            const std::string& v = args[++i];
            if (!ParseSize(v, options.screenWidth, options.screenHeight)) {
                error = fmt::format("--size wants WIDTHxHEIGHT in pixels (64 to 8192), not '{}'", v);
                return std::nullopt;
            }
            sized = true;
        } else if (arg == "--dpi" && hasValue) {
            const std::string& v = args[++i];
            if (!ParseDpi(v, options.dpi)) {
                error = fmt::format("--dpi wants pixels per inch from 20 to 2000, not '{}'", v);
                return std::nullopt;
            }
            sized = true;
        } else if (arg == "--screen" && hasValue) {
            const std::string& v = args[++i];
            const size_t at = v.find('@');
            Screen screen;
            const std::string density = at == std::string::npos ? std::string() : v.substr(at + 1);
            if (density == "window") {
                screen.dpi = engine::Screen::kDefaultDpi;
                screen.window = true;
            }
            if (!ParseSize(v.substr(0, at), screen.width, screen.height) ||
                (at != std::string::npos && !screen.window && !ParseDpi(density, screen.dpi))) {
                error = fmt::format("--screen wants WIDTHxHEIGHT[@DPI|@window] (pixels 64 to 8192, dpi 20 to 2000), not '{}'", v);
                return std::nullopt;
            }
            options.screens.push_back(screen);
        } else if (arg == "--lint") {
            options.lint = true;
        } else if (arg == "--reward") {
            options.reward = true;
        } else if (arg == "--layout") {
            options.layout = true;
        } else if (arg == "--level" || arg == "--shots" || arg == "--results" || arg == "--size" || arg == "--dpi" ||
                   arg == "--screen") {
            error = fmt::format("{} wants a value", arg);
            return std::nullopt;
        } else {
            error = fmt::format("unknown argument '{}'", arg);
            return std::nullopt;
        }
    }
    if (sized && !options.screens.empty()) {
        error = "give the screens with --screen or one screen with --size and --dpi, not both";
        return std::nullopt;
    }
    return options;
}

}  // namespace levelcheck
