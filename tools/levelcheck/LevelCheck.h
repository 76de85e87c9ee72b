#pragma once
// The level checker: plays every catalogued level in the real gameplay scene, headless, through
// its registered solution, and reports one JSON line per level.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine { class GameObject; }

namespace levelcheck {

/// A screen to play at: pixels, and pixels per inch (zero keeps the harness's phone density).
struct Screen {
    int width = 0, height = 0;
    float dpi = 0.0f;
    /// A desktop window at that density (its configured one) rather than a device.
    bool window = false;
};

/// What to check and how.
struct Options {
    /// Only this catalog number; every catalogued level when empty.
    std::optional<int> level;
    /// Folder for each level's first and solved frames as PNG; none written when empty.
    std::filesystem::path shotsDir;
    /// Game seconds from the level being placed within which it must complete.
    float timeLimit = 60.0f;
    /// Assets laid over the project's (a catalog and levels of its own); empty for none.
    std::filesystem::path overlayRoot;
    /// Project asset files left out, as if deleted (see GameplayConfig::removedAssets).
    std::vector<std::string> removedAssets;
    /// Screen size in pixels and density in pixels per inch; zero keeps the harness's phone
    /// (1080 x 1920 at a density that makes it 6 inches).
    int screenWidth = 0, screenHeight = 0;
    float dpi = 0.0f;
    /// The screen is a desktop window (Screen::window).
    bool desktopWindow = false;
    /// Screens each level is played at in turn, in this one process (a fresh gameplay world for
    /// each); empty: the one screen of screenWidth, screenHeight and dpi. Shots are taken at the
    /// first only.
    std::vector<Screen> screens;
    /// Folder for one result file per level and screen, "level{N}_{W}x{H}.txt": its JSON line, its
    /// error lines, then "level N at WxH: passed" (or "failed"). A level's files are removed before
    /// it is played, so a run that dies leaves none behind. None written when empty.
    std::filesystem::path resultsDir;
    /// Run the lint over the manifest instead of playing levels.
    bool lint = false;
    /// Play the reward-level set's entries through the reward scene instead (RewardCheck.h).
    bool reward = false;
    /// Load and measure the levels' layout at each screen instead of playing them (LayoutCheck.h).
    bool layout = false;
    /// The layout faults known and not yet mended, one report line each; empty for none.
    std::filesystem::path openLayoutFaults;
    /// The level manifest, whose entry for a catalog number names its solution (its own, else its
    /// family's).
    std::filesystem::path manifest;
};

/// The outcome of one level.
struct Result {
    /// Catalog number.
    int level = 0;
    /// The placed level's name as its object gives it: the <Level> of the first component on the
    /// root whose type is named "Velmora.Trickset.<Level>.<Class>", else the root object's name.
    /// Empty when nothing was placed. (The solution is picked by the manifest entry.)
    std::string name;
    /// A level object was placed.
    bool loaded = false;
    /// The level announced its completion within the time limit.
    bool completed = false;
    /// Game seconds from placement to completion (only when completed).
    std::optional<double> seconds;
    /// Error log lines from entering the level to the end of its run, and their texts.
    int errors = 0;
    std::vector<std::string> errorLines;
    /// CPU milliseconds of the frames in which the level object was instantiated and started
    /// (only when loaded).
    std::optional<double> loadMs;
    /// Mean and largest CPU microseconds of the frames the solution played (only when it ran).
    std::optional<double> frameUsMean, frameUsMax;
    /// The screen it was played on, pixels.
    int screenWidth = 0, screenHeight = 0;
    /// The clips the level started, by name, in play order, from entering it to the end of its run.
    std::vector<std::string> clips;

    /// Loaded, completed and without errors.
    bool passed() const { return loaded && completed && errors == 0; }
};

/// The name a placed level object gives itself: the <Level> of the first component on `root`
/// whose type is named "Velmora.Trickset.<Level>.<Class>", else the root's name.
std::string LevelName(const engine::GameObject& root);

/// The result as one line of JSON (no newline): level, name (null when empty), screen ("1080x1920"),
/// loaded, completed, seconds (null when not completed), errors, load_ms, frame_us_mean and
/// frame_us_max (each null when not measured), clips (names in play order). The figures are the
/// machine's, for reading, not for judging a run.
std::string ToJsonLine(const Result& result);

/// Catalog numbers of the levels in the service object's table, in table order.
std::vector<int> CatalogLevels(const Options& options);

/// Plays one level in a fresh gameplay world and reports it.
Result CheckLevel(int level, const Options& options);

/// The name of a level's result file at a screen: "level{N}_{W}x{H}.txt".
std::string ResultFileName(int level, int screenWidth, int screenHeight);

/// Checks the chosen levels at each screen, writes a JSON line for each and then "N passed,
/// M failed" to `out`; returns the exit status: 0 when none failed, 1 otherwise, 2 when the shots
/// or results folder cannot be made. With a results folder the verdicts are in the files, and
/// the status is 0 once every file is written (1 when one could not be).
int Run(const Options& options, std::ostream& out);

/// What the lint checks against.
struct LintOptions {
    /// The level manifest.
    std::filesystem::path manifest;
    /// The source tree its folders are relative to.
    std::filesystem::path sourceRoot;
    /// Assets laid over the project's; empty for none.
    std::filesystem::path overlayRoot;
};

/// Checks the family table beside the manifest (families.txt: each row's kit folder, family test
/// and thumb rule exist, its model is a level of the family) and that every level of the manifest
/// has each of its pieces: a row of its family in that table, its code folder and type list,
/// a catalog entry, a level object that loads, a component of its own namespace on the object's
/// root, its hint and grid pictures, a solution and a clip for each member of its sound enumeration;
/// that the catalog lists no level the manifest lacks; and that its pieces, their places and its
/// drop tolerance are big enough for a thumb by its family's rule (ThumbSize.h), and that its
/// pictures say what its pairs do (Meaning.h). Writes one line per missing piece, size or meaning
/// fault ("level N (Name): piece: what is wrong", "family F: what is wrong"), then "N levels, M
/// missing pieces, K too small for a thumb, J pictures against their logic"; returns M + K + J, or
/// -1 (with one line) when the manifest or the family table is unreadable.
int Lint(const LintOptions& options, std::ostream& out);

/// Reads `--level N`, `--shots DIR`, `--size WxH`, `--dpi N`, `--screen WxH[@DPI]` (repeated, not
/// with --size or --dpi; `@window` for a desktop window at the default density), `--results DIR`,
/// `--lint`, `--reward` and `--layout`; nothing (with `error` set) for anything else.
std::optional<Options> ParseArguments(const std::vector<std::string>& args, std::string& error);

}  // namespace levelcheck
