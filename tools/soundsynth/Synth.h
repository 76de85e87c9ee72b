#pragma once
// Build-time clip synthesiser: short recipes (JSON) become 16-bit mono 44.1 kHz WAV files beside
// their recipe file. A clip is rewritten only when its recipe changed: each file carries a stamp
// of the recipe it was made from.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace soundsynth {

/// Sample rate of every clip written (Hz).
constexpr int kSampleRate = 44100;

/// Waveform of one segment.
enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// One tone of a clip.
struct Segment {
    Wave wave = Wave::Sine;
    /// Start and end frequency (Hz); the pitch glides between them. For noise, the rate at which
    /// a new random value is drawn (0: every sample).
    double from = 440;
    double to = 440;
    /// Length (seconds).
    double duration = 0.1;
    /// Linear fade-in at the start and fade-out at the end (seconds).
    double attack = 0.005;
    double decay = 0.02;
    /// Peak level, 0..1.
    double volume = 0.5;
    /// Start time from the clip's start (seconds); negative: right after the previous segment.
    double at = -1;
};

/// One clip of a recipe file.
struct ClipRecipe {
    /// File name without ".wav", relative to the recipe file's folder.
    std::string name;
    std::vector<Segment> segments;
    /// Text spoken by espeak-ng when it is installed (the segments are the fallback).
    std::string say;
    /// Times the segment list is played back to back.
    int repeat = 1;
    /// The clip's recipe as canonical JSON text (the stamp is made from it).
    std::string canonical;
};

/// Reads a recipe file: {"clips": {"Name": {"segments": [...], "say": "...", "repeat": n}}}.
/// Each bad clip adds one message to `errors` and is left out; returns false when the file
/// itself is unreadable as recipes.
bool ParseRecipes(std::string_view text, std::vector<ClipRecipe>& clips, std::vector<std::string>& errors);

/// Mixes the segments (played `repeat` times) into float samples at kSampleRate, -1..1.
/// `seed` drives the noise, so the same recipe always gives the same sound.
std::vector<float> RenderSegments(const std::vector<Segment>& segments, int repeat, std::uint32_t seed);

/// A WAV file read back (any channel count mixed down to mono, 16-bit PCM only).
struct WavData {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;
};
/// Reads a 16-bit PCM WAV file; false with the reason otherwise.
bool ReadWav(const std::filesystem::path& file, WavData& out, std::string& error);
/// Writes 16-bit mono samples at kSampleRate with `stamp` in a chunk of its own: to a temporary
/// name in the same folder, then renamed over `file`, so readers never see half a file.
bool WriteWavAtomically(const std::filesystem::path& file, const std::vector<float>& samples, std::string_view stamp,
                        std::string& error);
/// The stamp a clip file carries, or "" when it has none or is not a clip file.
std::string ReadStamp(const std::filesystem::path& file);

/// Linear resampling (for speech, which espeak-ng writes at its own rate).
std::vector<float> Resample(const std::vector<float>& samples, int fromRate, int toRate);

/// The full path of an executable found on $PATH, or "".
std::string FindOnPath(std::string_view program);

struct Options {
    /// Rewrite every clip even when its stamp matches.
    bool force = false;
    /// Use espeak-ng for clips that have "say" text, when it is found.
    bool speech = true;
    /// espeak-ng's path; empty: looked up on $PATH.
    std::string espeakPath;
};

struct Summary {
    int clips = 0;
    int written = 0;
    int errors = 0;
};

/// Makes every clip of the recipe files that is missing or out of date. Errors go to `err`, one
/// line each; the other clips are still made.
Summary Run(const std::vector<std::filesystem::path>& recipeFiles, const Options& options, std::ostream& out,
            std::ostream& err);

/// Command line: soundsynth [--force] [--no-speech] RECIPES.json...; exit status 1 after errors.
int Main(int argc, char** argv);

}  // namespace soundsynth
