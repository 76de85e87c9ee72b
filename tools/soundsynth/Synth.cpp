/*
 * Turns JSON sound recipes into 16-bit mono WAV files and rewrites a clip only when its recipe
 * stamp no longer matches. Main passes the file names to Run, which parses every recipe, compares
 * stamps and gathers the outdated clips into one work list. Speech comes next: espeak-ng processes
 * fill in samples for clips with text, and a clip whose samples stay empty is rendered from its
 * tones. Each result is then encoded with its stamp and renamed into place. The stamp is the only
 * state kept between runs, so anything that changes the sound has to change the stamp too.
 */
#include "tools/soundsynth/Synth.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/soundsynth/Json.h"

// POSIX leaves it to the program to declare this; SpawnSpeech passes it on so that the child runs
// with the tool's own environment.
extern char** environ;

namespace soundsynth {

namespace fs = std::filesystem;

namespace {

// Bump when the synthesis changes, so every clip is made again.
constexpr const char* kSynthVersion = "soundsynth 2";
// Chunk id of the recipe stamp inside a clip file.
constexpr char kStampChunk[4] = {'t', 's', 'y', 'n'};
// Limits that keep a typo from writing a huge file (seconds, Hz).
constexpr double kMaxClipSeconds = 60;
// Half the sample rate is the highest pitch the samples can represent. It also keeps the phase
// step in RenderSegments at or below half a cycle per sample.
constexpr double kMaxFrequency = kSampleRate / 2.0;
constexpr int kMaxRepeat = 64;
// Counted in bytes, so a non-ASCII UTF-8 letter uses up two or more. The error text in ReadClip
// spells out 200, so change both together.
constexpr size_t kMaxSayLength = 200;
// Speech is brought to this peak level so voice clips sound alike.
constexpr float kSpeechPeak = 0.7f;
// espeak-ng processes run at once.
constexpr size_t kMaxParallelSpeech = 8;

constexpr double kTwoPi = 6.283185307179586;

// Folds each byte in by XOR and then multiplies, with unsigned wrap-around modulo 2^64. The result
// feeds both the stamps and the noise seeds, so changing either constant rebuilds every clip and
// alters its noise.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Declared ahead of its definition because StampOf calls it first.
std::string Hex64(std::uint64_t v);

// The stamp of a clip made from `canonical`, by speech or by its tones.
std::string StampOf(const std::string& canonical, bool speech) {
    // Newlines keep the three parts apart. The last part makes a clip's spoken and tone versions
    // differ, so gaining or losing espeak-ng between runs rebuilds the clips that have text.
    return Hex64(Fnv1a(std::string(kSynthVersion) + "\n" + canonical + "\n" + (speech ? "speech" : "tones")));
}

// Sixteen digits plus the terminating null fill the 17 bytes. Zero padding keeps the width fixed:
// 255 becomes 00000000000000ff. The length is therefore even, and EncodeWav adds no padding to
// such a stamp.
std::string Hex64(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// An empty file counts as read and gives empty text: inserting nothing sets the fail bit on `s`,
// which is not consulted, while `in` stays good.
bool ReadWhole(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = std::move(s).str();
    return !in.bad();
}

// ---- recipes ----

bool WaveFromName(const std::string& name, Wave& out) {
    // Names match exactly, including case. The error text in ReadSegment lists them again by hand,
    // so a new wave has to be added there and in the switch in RenderSegments as well.
    static const std::pair<const char*, Wave> kNames[] = {{"sine", Wave::Sine},
                                                          {"square", Wave::Square},
                                                          {"saw", Wave::Saw},
                                                          {"triangle", Wave::Triangle},
                                                          {"noise", Wave::Noise}};
    for (const auto& [n, w] : kNames)
        if (name == n) {
            out = w;
            return true;
        }
    return false;
}

// An absent key is a success that leaves `out` alone, so the caller's initial value acts as the
// default. Callers that require a key check for it themselves. Both bounds are inclusive, and
// `out` is written only after the value has passed.
bool ReadNumber(const JsonValue& obj, const char* key, double& out, double min, double max, std::string& error) {
    const JsonValue* v = obj.Find(key);
    if (!v) return true;
    if (!v->isNumber()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    if (v->number < min || v->number > max) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "\"%s\" is %g; it must be between %g and %g", key, v->number, min, max);
        error = buf;
        return false;
    }
    out = v->number;
    return true;
}

bool ReadSegment(const JsonValue& j, Segment& s, std::string& error) {
    if (!j.isObject()) {
        error = "a segment must be an object";
        return false;
    }
    // Unknown keys are refused so that a misspelt optional key, such as "decai", is reported
    // instead of silently falling back to its default.
    static const char* kKeys[] = {"wave", "from", "to", "duration", "attack", "decay", "volume", "at"};
    for (const auto& [key, value] : j.object)
        if (std::none_of(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; })) {
            error = "unknown key \"" + key + "\"";
            return false;
        }
    const JsonValue* wave = j.Find("wave");
    if (!wave || !wave->isString() || !WaveFromName(wave->string, s.wave)) {
        error = "\"wave\" must be one of sine, square, saw, triangle, noise";
        return false;
    }
    if (!j.Find("from") || !j.Find("duration")) {
        error = "a segment needs \"from\" (Hz) and \"duration\" (s)";
        return false;
    }
    if (!ReadNumber(j, "from", s.from, 0, kMaxFrequency, error)) return false;
    // Must come after "from" is read and before "to": a segment without "to" then holds one steady
    // pitch, since ReadNumber leaves the copied value in place.
    s.to = s.from;
    if (!ReadNumber(j, "to", s.to, 0, kMaxFrequency, error)) return false;
    if (!ReadNumber(j, "duration", s.duration, 0.001, kMaxClipSeconds, error)) return false;
    if (!ReadNumber(j, "attack", s.attack, 0, kMaxClipSeconds, error)) return false;
    if (!ReadNumber(j, "decay", s.decay, 0, kMaxClipSeconds, error)) return false;
    if (!ReadNumber(j, "volume", s.volume, 0, 1, error)) return false;
    // The allowed range starts at 0, so a recipe can't ask for a negative start. The timing code
    // takes a negative `at` to mean "right after the previous segment".
    if (!ReadNumber(j, "at", s.at, 0, kMaxClipSeconds, error)) return false;
    return true;
}

// A clip name is a path inside the recipe's folder.
bool SafeClipName(const std::string& name) {
    // Run appends the name to the recipe's folder with the path operator, where a leading '/'
    // would replace the folder altogether. A trailing '/' would leave no file name before ".wav".
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    // Compares whole path components, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : fs::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

// Finds when the last segment to end is over, which need not be the last one listed. With a 0.5 s
// segment followed by a 0.2 s one at 0.1, the cursor falls back to 0.3 but the length stays 0.5; a
// third segment without "at" would start at 0.3. RenderSegments repeats this cursor rule, and the
// two must agree or sounds would be cut off.
double SegmentsLength(const std::vector<Segment>& segments) {
    double cursor = 0, end = 0;
    for (const Segment& s : segments) {
        const double start = s.at >= 0 ? s.at : cursor;
        cursor = start + s.duration;
        end = std::max(end, cursor);
    }
    return end;
}

// Fills `clip` step by step and may leave it half filled on failure, so use it only when the
// result is true. Every failing path sets `error`, which ParseRecipes relies on because it reuses
// one string for all clips.
bool ReadClip(const std::string& name, const JsonValue& j, ClipRecipe& clip, std::string& error) {
    if (!SafeClipName(name)) {
        error = "the name must be a path inside the recipe's folder (no '..', leading '/' or backslash)";
        return false;
    }
    if (!j.isObject()) {
        error = "a clip must be an object";
        return false;
    }
    for (const auto& [key, value] : j.object)
        if (key != "segments" && key != "say" && key != "repeat") {
            error = "unknown key \"" + key + "\"";
            return false;
        }
    clip.name = name;
    // The whole clip object goes into the stamp, with keys sorted. Reordering or re-indenting the
    // recipe keeps the clip, while changing any value in it makes the clip again.
    clip.canonical = j.Serialize();
    if (const JsonValue* say = j.Find("say")) {
        if (!say->isString() || say->string.size() > kMaxSayLength) {
            error = "\"say\" must be a text of at most 200 bytes";
            return false;
        }
        clip.say = say->string;
    }
    // Read as a double because ReadNumber yields one, then checked for a fraction before the cast,
    // which would otherwise turn 2.5 into 2. The range check has already limited it to 1 through
    // kMaxRepeat.
    double repeat = 1;
    if (!ReadNumber(j, "repeat", repeat, 1, kMaxRepeat, error)) return false;
    if (repeat != std::floor(repeat)) {
        error = "\"repeat\" must be a whole number";
        return false;
    }
    clip.repeat = static_cast<int>(repeat);
    const JsonValue* segments = j.Find("segments");
    if (segments && !segments->isArray()) {
        error = "\"segments\" must be a list";
        return false;
    }
    if (segments)
        for (size_t i = 0; i < segments->array.size(); ++i) {
            Segment s;
            if (!ReadSegment(segments->array[i], s, error)) {
                error = "segment " + std::to_string(i + 1) + ": " + error;
                return false;
            }
            clip.segments.push_back(s);
        }
    // Either source is enough. A clip with text but no segments falls back to DefaultChirp when no
    // speech can be made.
    if (clip.segments.empty() && clip.say.empty()) {
        error = "a clip needs \"segments\" or \"say\"";
        return false;
    }
    // Repeats count towards the limit: 20 s of segments passes with a repeat of 3, exactly 60 s,
    // but not with 4. Only tones are measured here, as the length of speech isn't known yet.
    if (SegmentsLength(clip.segments) * clip.repeat > kMaxClipSeconds) {
        error = "the clip is longer than 60 s";
        return false;
    }
    return true;
}

// ---- wav ----

void PutLE(std::string& out, std::uint32_t v, int bytes) {
    // Writes the lowest byte first whatever the machine's byte order: 0x1234 in two bytes comes
    // out as 0x34, 0x12.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint32_t GetLE(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    // Starts from the highest byte and shifts it up, undoing PutLE. The caller has to make sure
    // that `bytes` bytes, at most four, are readable at `p`.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Lays out the chunks as format, stamp, samples. The stamp has to precede the samples because
// ReadStamp gives up when it reaches "data".
std::string EncodeWav(const std::vector<float>& samples, std::string_view stamp) {
    std::string stampBytes(stamp);
    if (stampBytes.size() % 2) stampBytes += ' ';  // chunks are word-aligned
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + stampBytes.size() + 8 + dataBytes);
    out += "RIFF";
    // The RIFF size covers everything after its own 8-byte header. With a 16-byte stamp and 100
    // samples that is 4 + 24 + 24 + 208 = 260, in a file of 268 bytes.
    PutLE(out, 4 + (8 + 16) + (8 + static_cast<std::uint32_t>(stampBytes.size())) + (8 + dataBytes), 4);
    out += "WAVE";
    out += "fmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, 1, 2);  // mono
    PutLE(out, kSampleRate, 4);
    PutLE(out, kSampleRate * 2, 4);  // bytes per second
    PutLE(out, 2, 2);                // bytes per frame
    PutLE(out, 16, 2);               // bits per sample
    out.append(kStampChunk, 4);
    PutLE(out, static_cast<std::uint32_t>(stampBytes.size()), 4);
    out += stampBytes;
    out += "data";
    PutLE(out, dataBytes, 4);
    for (float s : samples) {
        // Non-finite values become silence first, since clamp would let NaN through and lround has
        // no defined result for it. The clamp also flattens peaks where overlapping segments add
        // up past full scale. A sample of 0.5 scales to 16383.5 and is stored as 16384.
        const float clamped = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
        const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        PutLE(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

// ---- speech ----

struct SpeechJob {
    size_t clip;  // index into the work list
    fs::path wav;
    pid_t pid = -1;
};

bool SpawnSpeech(const std::string& espeak, const std::string& text, const fs::path& wav, pid_t& pid) {
    // An argument vector, never a shell: the text is one argument after "--".
    const std::string wavPath = wav.string();
    // `argv` points into these strings, so the vector must stay unchanged until posix_spawn
    // returns. The first entry is the program's own name, as is customary.
    std::vector<std::string> args = {espeak, "-v", "en-us", "-s", "150", "-w", wavPath, "--", text};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The null device for all three streams keeps the child from reading the tool's input or
    // mixing its messages into the tool's output.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Takes a path and does no PATH search, which is why Run looks the program up beforehand. A
    // zero result says only that a child was created; whether it did its work shows in WaitFor.
    const int rc = posix_spawn(&pid, espeak.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0;
}

// Also reaps the child, so call it once per started process. A signal can interrupt waitpid, hence
// the retry on EINTR. Only a normal exit with status 0 counts as success; a child ended by a
// signal does not.
bool WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Cuts the near-silence espeak-ng leaves around a word, keeping short margins (a voice channel
// counts as busy until its clip ends).
void TrimSilence(std::vector<float>& samples) {
    constexpr float kThreshold = 0.01f;
    constexpr size_t kBefore = kSampleRate / 100;  // 10 ms
    constexpr size_t kAfter = kSampleRate * 3 / 100;  // 30 ms
    auto loud = [&](float s) { return std::abs(s) > kThreshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    // Nothing rises above the threshold, so there is no sound to trim around and the samples stay
    // as they are.
    if (first == samples.end()) return;
    // The base of a reverse iterator points one past the element found, so `last` is already an
    // exclusive end.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const size_t begin = static_cast<size_t>(first - samples.begin());
    const size_t end = static_cast<size_t>(last - samples.begin());
    // The comparison comes before the subtraction because these are unsigned: speech starting
    // within the first 10 ms would otherwise wrap to a huge offset.
    const size_t from = begin > kBefore ? begin - kBefore : 0;
    const size_t to = std::min(samples.size(), end + kAfter);
    samples = std::vector<float>(samples.begin() + static_cast<std::ptrdiff_t>(from),
                                 samples.begin() + static_cast<std::ptrdiff_t>(to));
}

std::vector<float> DefaultChirp(std::uint32_t seed) {
    // Two gliding tones, like a two-syllable word, when there is neither speech nor segments.
    Segment a;
    a.wave = Wave::Triangle;
    a.from = 380;
    a.to = 520;
    a.duration = 0.14;
    a.volume = 0.5;
    Segment b = a;
    b.from = 560;
    b.to = 340;
    b.duration = 0.18;
    return RenderSegments({a, b}, 1, seed);
}

// One clip to be written. `recipe` points into the recipe lists held by Run and doesn't own
// anything. Empty `samples` after the speech stage means the tones are still to be rendered, and
// `stamp` must describe the version that ends up in the file.
struct Work {
    fs::path file;
    std::string label;
    const ClipRecipe* recipe;
    std::string stamp;
    bool speech;
    std::vector<float> samples;
};

}  // namespace

// False means the file as a whole is unusable. A bad clip only adds an error and the rest still
// load, so `errors` can be filled on a true result too. Run counts every entry, including those
// for unknown top-level keys.
bool ParseRecipes(std::string_view text, std::vector<ClipRecipe>& clips, std::vector<std::string>& errors) {
    JsonValue root;
    std::string error;
    if (!ParseJson(text, root, error)) {
        errors.push_back(error);
        return false;
    }
    const JsonValue* list = root.Find("clips");
    if (!root.isObject() || !list || !list->isObject()) {
        errors.push_back("a recipe file is an object with a \"clips\" object (clip name -> recipe)");
        return false;
    }
    for (const auto& [key, value] : root.object)
        if (key != "clips" && key != "comment") errors.push_back("unknown key \"" + key + "\" ignored");
    for (const auto& [name, value] : list->object) {
        ClipRecipe clip;
        if (ReadClip(name, value, clip, error)) clips.push_back(std::move(clip));
        else errors.push_back("clip \"" + name + "\": " + error);
    }
    return true;
}

// Mixes the segments into one buffer by adding, so segments that overlap in time sound together.
// The result depends only on the arguments; a change to the arithmetic calls for a new
// kSynthVersion, or existing clips keep their old sound.
std::vector<float> RenderSegments(const std::vector<Segment>& segments, int repeat, std::uint32_t seed) {
    const double cycle = SegmentsLength(segments);
    repeat = std::max(repeat, 1);
    std::vector<float> out(static_cast<size_t>(std::lround(cycle * repeat * kSampleRate)), 0.0f);
    // The shift-and-XOR generator would stay at zero forever if started there, so a zero seed is
    // replaced. The state runs on across segments and repeats, so each repeat gets fresh noise.
    std::uint32_t noise = seed ? seed : 0x9E3779B9u;
    auto nextNoise = [&noise] {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    };
    for (int r = 0; r < repeat; ++r) {
        double cursor = 0;
        for (const Segment& s : segments) {
            const double start = s.at >= 0 ? s.at : cursor;
            cursor = start + s.duration;
            // Each start is computed from the repeat number instead of being summed up, so
            // rounding errors don't build up over the repeats.
            const auto first = static_cast<size_t>(std::lround((r * cycle + start) * kSampleRate));
            const auto n = static_cast<size_t>(std::lround(s.duration * kSampleRate));
            // Exponential glide when both ends are pitched (even steps in pitch), linear otherwise.
            const bool exponential = s.from > 0 && s.to > 0;
            // The per-sample factor that reaches `to` after n steps. From 200 to 800 Hz the
            // midpoint is 400, one octave from each end, where a linear glide would give 500. The
            // max avoids dividing by zero when the duration rounds to no samples.
            const double ratio = exponential ? std::pow(s.to / s.from, 1.0 / std::max<size_t>(n, 1)) : 1.0;
            double freq = s.from;
            double phase = 0;
            float held = nextNoise();
            // Start and length are rounded separately and may together pass the end of the buffer
            // by a sample, hence the second condition.
            for (size_t i = 0; i < n && first + i < out.size(); ++i) {
                const double t = static_cast<double>(i) / kSampleRate;
                if (!exponential) freq = s.from + (s.to - s.from) * (static_cast<double>(i) / std::max<size_t>(n, 1));
                double value = 0;
                switch (s.wave) {
                    case Wave::Sine: value = std::sin(kTwoPi * phase); break;
                    case Wave::Square: value = phase < 0.5 ? 1.0 : -1.0; break;
                    case Wave::Saw: value = 2.0 * phase - 1.0; break;
                    case Wave::Triangle: value = 1.0 - 4.0 * std::abs(phase - 0.5); break;
                    // Pitched noise holds one random value per cycle, so the frequency sets how
                    // coarse it sounds. At 0 Hz the phase never advances, and a new value is drawn
                    // for each sample instead.
                    case Wave::Noise: value = freq > 0 ? held : nextNoise(); break;
                }
                double env = 1.0;
                // Attack and decay multiply where they overlap. With a 0.2 s attack the factor at
                // 0.1 s is 0.5; with a 0.5 s decay it is again 0.5 when 0.25 s are left.
                if (s.attack > 0 && t < s.attack) env *= t / s.attack;
                const double left = s.duration - t;
                if (s.decay > 0 && left < s.decay) env *= std::max(left, 0.0) / s.decay;
                out[first + i] += static_cast<float>(s.volume * env * value);
                // Adding up the phase step by step, not computing it from time, keeps the waveform
                // continuous while the frequency glides.
                phase += freq / kSampleRate;
                if (phase >= 1.0) {
                    phase -= std::floor(phase);
                    if (s.wave == Wave::Noise) held = nextNoise();
                }
                if (exponential) freq *= ratio;
            }
        }
    }
    return out;
}

// Walks the chunks until "data" and mixes the channels down to one. `out.channels` still reports
// the file's count afterwards, though `out.samples` holds one value per frame.
bool ReadWav(const fs::path& file, WavData& out, std::string& error) {
    std::string bytes;
    if (!ReadWhole(file, bytes)) {
        error = "cannot read " + file.string();
        return false;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = file.string() + " is not a WAV file";
        return false;
    }
    int bits = 0;
    size_t pos = 12;
    bool haveFormat = false;
    while (pos + 8 <= bytes.size()) {
        const std::string id = bytes.substr(pos, 4);
        size_t size = GetLE(p + pos + 4, 4);
        pos += 8;
        if (id == "data") {
            // Without the format the frame size is unknown, so samples that come before it can't
            // be decoded.
            if (!haveFormat) break;
            size = std::min(size, bytes.size() - pos);  // streamed files may carry a placeholder size
            const size_t frames = size / (2 * static_cast<size_t>(out.channels));
            out.samples.resize(frames);
            for (size_t f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < out.channels; ++c) {
                    const auto v = static_cast<std::int16_t>(GetLE(p + pos + (f * out.channels + c) * 2, 2));
                    sum += static_cast<float>(v) / 32768.0f;
                }
                // Averages the channels: stereo values 16384 and 0 become 0.5 and 0, giving 0.25.
                out.samples[f] = sum / static_cast<float>(out.channels);
            }
            return true;
        }
        if (id == "fmt " && size >= 16 && pos + 16 <= bytes.size()) {
            const std::uint32_t format = GetLE(p + pos, 2);
            out.channels = static_cast<int>(GetLE(p + pos + 2, 2));
            out.rate = static_cast<int>(GetLE(p + pos + 4, 4));
            bits = static_cast<int>(GetLE(p + pos + 14, 2));
            if (format != 1 || bits != 16 || out.channels < 1 || out.channels > 2 || out.rate <= 0) {
                error = file.string() + " is not 16-bit PCM with one or two channels";
                return false;
            }
            haveFormat = true;
        }
        // Chunks with an odd size are followed by one padding byte that the size leaves out: 5
        // bytes of content take up 6.
        pos += size + (size & 1);
    }
    error = file.string() + " has no format or data chunk";
    return false;
}

// Writes a hidden temporary file in the target's own folder and renames it over the target.
// Staying in one folder lets the rename replace the old clip in one step, so a reader finds either
// the old clip or the complete new one.
bool WriteWavAtomically(const fs::path& file, const std::vector<float>& samples, std::string_view stamp,
                        std::string& error) {
    std::error_code ec;
    // The result isn't checked here: if the folder can't be made, opening the temporary file fails
    // and is reported below.
    fs::create_directories(file.parent_path(), ec);
    // A name of our own per process, so parallel builds never write into each other's file.
    const fs::path temp = file.parent_path() /
                          ("." + file.filename().string() + ".tmp." + std::to_string(static_cast<long>(getpid())));
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        const std::string bytes = EncodeWav(samples, stamp);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes out buffered bytes before the check, so that a full disk shows up here and not in
        // the destructor, where it would go unnoticed. The enclosing block closes the file before
        // the rename.
        f.flush();
        if (!f) {
            error = "cannot write " + temp.string();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        error = "cannot rename " + temp.string() + " to " + file.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// Returns an empty string for a file that is absent, cut short or has no stamp. That never equals
// a stamp from StampOf, so Run makes the clip again.
std::string ReadStamp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return {};
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return {};
    // The stamp chunk sits before the samples, so only the header is read.
    for (int chunks = 0; chunks < 16; ++chunks) {
        unsigned char h[8];
        if (!in.read(reinterpret_cast<char*>(h), 8)) return {};
        const std::uint32_t size = GetLE(h + 4, 4);
        if (std::memcmp(h, "data", 4) == 0) return {};
        if (std::memcmp(h, kStampChunk, 4) == 0) {
            if (size > 256) return {};
            std::string stamp(size, '\0');
            if (!in.read(stamp.data(), size)) return {};
            while (!stamp.empty() && stamp.back() == ' ') stamp.pop_back();
            return stamp;
        }
        in.seekg(size + (size & 1), std::ios::cur);
    }
    return {};
}

// Linear interpolation between neighbouring samples. When the rate doubles, output 3 falls at
// source position 1.5 and becomes the mean of samples 1 and 2. Past the last sample the index is
// held, so the final value repeats.
std::vector<float> Resample(const std::vector<float>& samples, int fromRate, int toRate) {
    if (fromRate == toRate || samples.empty() || fromRate <= 0 || toRate <= 0) return samples;
    const auto frames = static_cast<size_t>(static_cast<double>(samples.size()) * toRate / fromRate);
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double src = static_cast<double>(i) * fromRate / toRate;
        const auto k = static_cast<size_t>(src);
        const double frac = src - static_cast<double>(k);
        const float a = samples[std::min(k, samples.size() - 1)];
        const float b = samples[std::min(k + 1, samples.size() - 1)];
        out[i] = static_cast<float>(a + (b - a) * frac);
    }
    return out;
}

// Returns the first match in PATH order, or an empty string, which Run takes as "no speech". Empty
// PATH entries are skipped. The regular-file test matters because directories commonly carry the
// execute bit too.
std::string FindOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string_view rest(path);
    while (true) {
        const size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty()) {
            const fs::path candidate = fs::path(std::string(dir)) / std::string(program);
            struct stat st {};
            if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
                return candidate.string();
        }
        if (colon == std::string_view::npos) return {};
        rest.remove_prefix(colon + 1);
    }
}

Summary Run(const std::vector<fs::path>& recipeFiles, const Options& options, std::ostream& out, std::ostream& err) {
    Summary summary;
    const std::string espeak =
        !options.speech ? std::string() : !options.espeakPath.empty() ? options.espeakPath : FindOnPath("espeak-ng");

    // Every file's recipes are kept alive while the work list points into them.
    std::vector<std::vector<ClipRecipe>> recipes(recipeFiles.size());
    std::vector<Work> work;
    // A folder's clips may come from several recipe files (a level's own beside the shared one);
    // two recipes for one clip would overwrite each other on every build.
    std::map<fs::path, std::string> madeBy;
    for (size_t f = 0; f < recipeFiles.size(); ++f) {
        const fs::path& file = recipeFiles[f];
        std::string text;
        if (!ReadWhole(file, text)) {
            err << file.string() << ": cannot read the recipe file\n";
            ++summary.errors;
            continue;
        }
        std::vector<std::string> errors;
        ParseRecipes(text, recipes[f], errors);
        for (const auto& e : errors) err << file.string() << ": " << e << "\n";
        summary.errors += static_cast<int>(errors.size());
        for (const ClipRecipe& clip : recipes[f]) {
            const fs::path wav = file.parent_path() / (clip.name + ".wav");
            // Normalising makes "a//b" and "a/b" count as the same clip. The recipe met first
            // keeps the clip, and a later one is reported and skipped.
            const auto [first, isNew] = madeBy.emplace(wav.lexically_normal(), file.string());
            if (!isNew) {
                err << file.string() << ": clip \"" << clip.name << "\" is already made by " << first->second << "\n";
                ++summary.errors;
                continue;
            }
            // Counted before the stamp check, so the total in the closing message includes clips
            // that are already up to date.
            ++summary.clips;
            const bool speech = !clip.say.empty() && !espeak.empty();
            const std::string stamp = StampOf(clip.canonical, speech);
            if (!options.force && ReadStamp(wav) == stamp) continue;
            // Storing &clip is sound because the outer list was sized up front and this file's
            // inner list no longer grows.
            work.push_back({wav, file.string() + ": clip \"" + clip.name + "\"", &clip, stamp, speech, {}});
        }
    }

    // Speech first, a few espeak-ng processes at a time.
    std::vector<SpeechJob> running;
    // Waits for one job, takes over its audio and deletes its temporary file whether or not it
    // succeeded. On failure the samples stay empty, which sends the clip to the tone renderer.
    auto finish = [&](SpeechJob& job) {
        Work& w = work[job.clip];
        const bool ok = WaitFor(job.pid);
        WavData data;
        std::string error;
        if (ok && ReadWav(job.wav, data, error) && !data.samples.empty()) {
            w.samples = Resample(data.samples, data.rate, kSampleRate);
            float peak = 0;
            for (float s : w.samples) peak = std::max(peak, std::abs(s));
            // The check avoids dividing by zero on pure silence. A peak of 0.35 gives a factor of
            // 2. Scaling comes before trimming so that the trim threshold relates to the same
            // loudness in every clip.
            if (peak > 0)
                for (float& s : w.samples) s *= kSpeechPeak / peak;
            TrimSilence(w.samples);
        } else {
            err << w.label << ": espeak-ng failed; using its tones instead\n";
            w.stamp = StampOf(w.recipe->canonical, false);  // tried again next time
        }
        std::error_code ec;
        fs::remove(job.wav, ec);
    };
    for (size_t i = 0; i < work.size(); ++i) {
        if (!work[i].speech) continue;
        // Waits for the oldest job even if a later one has already ended, which keeps the
        // bookkeeping simple and the number of processes within the limit.
        if (running.size() >= kMaxParallelSpeech) {
            finish(running.front());
            running.erase(running.begin());
        }
        SpeechJob job{i, work[i].file.parent_path() /
                             ("." + work[i].file.filename().string() + ".say." + std::to_string(static_cast<long>(getpid())) +
                              ".wav"),
                      -1};
        std::error_code ec;
        fs::create_directories(job.wav.parent_path(), ec);
        if (SpawnSpeech(espeak, work[i].recipe->say, job.wav, job.pid)) running.push_back(job);
        else {
            err << work[i].label << ": cannot start espeak-ng; using its tones instead\n";
            // The file will hold tones, so it gets the tones stamp. While espeak-ng can still be
            // found, the next run expects the speech stamp, sees a mismatch and tries again.
            work[i].stamp = StampOf(work[i].recipe->canonical, false);
        }
    }
    // All speech has to be collected before the next loop, which reads empty samples as a request
    // for tones.
    for (SpeechJob& job : running) finish(job);

    for (Work& w : work) {
        // Seeding from the clip's name gives the same noise on every build, whatever the order of
        // the clips, and normally different noise for each clip.
        const std::uint32_t seed = static_cast<std::uint32_t>(Fnv1a(w.recipe->name));
        if (w.samples.empty())
            w.samples = w.recipe->segments.empty() ? DefaultChirp(seed)
                                                   : RenderSegments(w.recipe->segments, w.recipe->repeat, seed);
        std::string error;
        if (WriteWavAtomically(w.file, w.samples, w.stamp, error)) {
            ++summary.written;
        } else {
            err << w.label << ": " << error << "\n";
            ++summary.errors;
        }
    }
    if (summary.written > 0)
        out << "soundsynth: wrote " << summary.written << " of " << summary.clips << " clips"
            << (espeak.empty() ? "" : " (speech by espeak-ng)") << "\n";
    return summary;
}

// Exits with 0 on success, 1 if Run counted errors and 2 for an unknown option. Options are all
// read before any work begins, so their position among the files doesn't matter. An argument with
// a single dash other than -h is taken as a file name.
int Main(int argc, char** argv) {
    Options options;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--force") options.force = true;
        else if (arg == "--no-speech") options.speech = false;
        else if (arg == "--help" || arg == "-h") {
            std::cout << "usage: soundsynth [--force] [--no-speech] RECIPES.json...\n"
                         "Writes each clip as NAME.wav beside its recipe file when the recipe changed.\n";
            return 0;
        } else if (arg.rfind("--", 0) == 0) {
            std::cerr << "soundsynth: unknown option " << arg << "\n";
            return 2;
        } else {
            files.emplace_back(arg);
        }
    }
    const Summary summary = Run(files, options, std::cout, std::cerr);
    return summary.errors > 0 ? 1 : 0;
}

}  // namespace soundsynth
