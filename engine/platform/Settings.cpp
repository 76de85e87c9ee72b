/*
 * Answers typed lookups by asking the environment, then the user file, then the defaults file, and
 * taking the first value that converts to the requested type. Both files are read into one
 * mutex-guarded state on first access and stay there until Reload. An Access object holds the lock
 * during a lookup; problems found meanwhile are queued and logged when it is destroyed, after
 * unlocking. Lookups such as GetInt and HasKey take the lock themselves, so code already holding
 * an Access has to use the internal helpers.
 */
#include "engine/platform/Settings.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/JsonNumbers.h"
#include "engine/platform/JsonUtf8.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// One settings file as read.
struct FileSource {
    std::string name;  // for messages: "defaults file '...'"
    std::map<std::string, json, std::less<>> values;
    std::set<std::string, std::less<>> secrets;
};

struct State {
    std::mutex mutex;
    bool loaded = false;
    FileSource user;
    FileSource defaults;
    // (source, key, kind) already reported as unreadable, so a per-frame lookup logs once.
    std::set<std::string, std::less<>> reported;
    // Error lines found under the lock, written once it is released (a log hook may read settings).
    std::vector<std::string> errors;
};

State& TheState() {
    static State s;
    return s;
}

// Only queues the line, so the caller must hold the lock; the destructor of the current Access
// writes it out.
template <typename... A>
void Report(fmt::format_string<A...> f, A&&... a) {
    TheState().errors.push_back(fmt::format(f, std::forward<A>(a)...));
}

// Holds the lock with the files loaded; on release writes the errors found meanwhile.
class Access {
public:
    Access() : lock_(TheState().mutex) { EnsureLoaded(); }
    ~Access() {
        // Emptied while the lock is still held, so no other thread can write the same lines again.
        std::vector<std::string> errors = std::exchange(TheState().errors, {});
        lock_.unlock();
        for (const auto& e : errors) Log::Error(e);
    }
    Access(const Access&) = delete;
    Access& operator=(const Access&) = delete;
    State& state() { return TheState(); }

private:
    static void EnsureLoaded();
    std::unique_lock<std::mutex> lock_;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, hence the cast for bytes from 0x80
    // up.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Reads one file into `out`; missing is fine (quietly empty) unless `required`.
void LoadFile(const fs::path& path, const std::string& label, bool required, FileSource& out) {
    // Starts from an empty source, so each early return below leaves no values from an earlier
    // load.
    out = FileSource{};
    out.name = fmt::format("{} '{}'", label, path.string());
    DataFile file = DataFile::Read(path, Settings::kMaxFileBytes);
    if (file.status == DataFile::Status::Missing) {
        if (required) Report("Settings: the {} is missing; built-in defaults apply", out.name);
        return;
    }
    if (file.status == DataFile::Status::Refused) {
        Report("Settings: the {} {}; it is ignored", out.name, file.why);
        return;
    }
    std::string bytes = std::move(file.text);
    NullOverflowingNumbers(bytes);  // 1e400 then reads as null: that one value is reported below
    RepairInvalidUtf8(bytes);       // and a text with bytes that are not UTF-8 reads as null
    json doc;
    try {
        doc = json::parse(bytes);
    } catch (const json::parse_error& e) {
        // Only the position: the parser's message quotes the file's text, which may be a secret.
        Report("Settings: the {} is not valid JSON (near byte {}); it is ignored", out.name, e.byte);
        return;
    } catch (const json::exception&) {
        // A number beyond a double (1e400) and the like; the message would quote the text too.
        Report("Settings: the {} holds a number out of range; it is ignored", out.name);
        return;
    }
    if (!doc.is_object()) {
        Report("Settings: the {} must hold a JSON object; it is ignored", out.name);
        return;
    }
    // Read before "values", because the returns further down would otherwise lose the names that
    // must be masked.
    if (auto it = doc.find("secretKeys"); it != doc.end()) {
        if (!it->is_array()) {
            Report("Settings: \"secretKeys\" in the {} must be a list of names; it is ignored", out.name);
        } else {
            for (const auto& k : *it) {
                if (k.is_string()) out.secrets.insert(k.get<std::string>());
                else Report("Settings: \"secretKeys\" in the {} holds something that is not a name", out.name);
            }
        }
    }
    auto values = doc.find("values");
    if (values == doc.end()) return;
    if (!values->is_object()) {
        Report("Settings: \"values\" in the {} must be an object; it is ignored", out.name);
        return;
    }
    for (auto& [key, value] : values->items()) {
        // Null, lists and objects are left out here, so a lookup of that key falls through to the
        // other file.
        if (value.is_string() || value.is_number() || value.is_boolean()) {
            out.values.emplace(key, value);
        } else {
            Report("Settings: '{}' in the {} must be text, a number or a bool; it is ignored", key, out.name);
        }
    }
}

void Access::EnsureLoaded() {
    State& s = TheState();
    if (s.loaded) return;
    // Set before reading, so a missing or damaged file is reported once and not read again on
    // every lookup; Reload clears it.
    s.loaded = true;
    LoadFile(Settings::defaultsPath(), "defaults file", true, s.defaults);
    LoadFile(Settings::userPath(), "user settings file", false, s.user);
}

// Takes the State directly because Lookup calls it with the mutex already held, and that mutex is
// not recursive. Besides the listed names, the ending decides in any letter case: "apiKey" and
// "CLIENT_SECRET" are secret without being listed.
bool IsSecretLocked(const State& s, std::string_view key) {
    if (s.defaults.secrets.count(key) || s.user.secrets.count(key)) return true;
    const std::string lower = Lower(key);
    return EndsWith(lower, "key") || EndsWith(lower, "secret");
}

// A raw value from one source: JSON from a file, or text from the environment.
struct Raw {
    // Variable name or file label; it appears in messages and in the key that keeps a message from
    // repeating.
    std::string source;
    std::optional<json> fromFile;
    std::string fromEnv;
};

// Fixes the precedence by the order of the list: environment, user file, defaults. An environment
// variable set to empty text counts as unset. The environment is asked on every call, so a change
// there shows without Reload, unlike a change in a file.
std::vector<Raw> Candidates(const State& s, std::string_view key) {
    std::vector<Raw> out;
    const std::string env = Settings::EnvironmentName(key);
    if (const char* v = std::getenv(env.c_str()); v && *v) out.push_back({env, std::nullopt, v});
    for (const FileSource* f : {&s.user, &s.defaults}) {
        if (auto it = f->values.find(key); it != f->values.end()) out.push_back({f->name, it->second, {}});
    }
    return out;
}

std::string TextOf(const Raw& r) {
    if (!r.fromFile) return r.fromEnv;
    // dump() would put quotes around a string, so text is taken out directly; numbers and bools
    // dump as 5 or true.
    return r.fromFile->is_string() ? r.fromFile->get<std::string>() : r.fromFile->dump();
}

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "12px" parses as 12 but stops before the end, so it is
    // refused. Empty text fails as well.
    return ec == std::errc() && p == end;
}

bool ParseBool(std::string_view text, bool& out) {
    const std::string t = Lower(text);
    if (t == "true" || t == "1" || t == "yes" || t == "on") { out = true; return true; }
    if (t == "false" || t == "0" || t == "no" || t == "off") { out = false; return true; }
    return false;
}

// Each Convert reads one raw value as the requested type; false when it does not read.
bool Convert(const Raw& r, std::string& out) {
    out = TextOf(r);
    return true;
}

bool Convert(const Raw& r, int& out) {
    if (!r.fromFile || r.fromFile->is_string()) return ParseNumber(TextOf(r), out);
    const json& j = *r.fromFile;
    // Tested first because is_number_integer() is also true for unsigned numbers. Read as int64_t,
    // 18446744073709551615 would turn into -1 and pass the range check.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) return false;
    } else if (j.is_number_integer()) {
        if (j.get<std::int64_t>() < INT_MIN || j.get<std::int64_t>() > INT_MAX) return false;
    } else {
        return false;  // 4.5, true: not an integer
    }
    out = j.get<int>();
    return true;
}

bool Convert(const Raw& r, float& out) {
    // from_chars accepts "inf" and "nan", so the finite check is what turns them away.
    if (!r.fromFile || r.fromFile->is_string()) return ParseNumber(TextOf(r), out) && std::isfinite(out);
    if (!r.fromFile->is_number()) return false;
    out = static_cast<float>(r.fromFile->get<double>());
    return std::isfinite(out);
}

bool Convert(const Raw& r, bool& out) {
    if (!r.fromFile || r.fromFile->is_string()) return ParseBool(TextOf(r), out);
    const json& j = *r.fromFile;
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    // Only the integers 0 and 1 stand for a bool; 2 and 1.0 do not read.
    if (j.is_number_integer() && (j == 0 || j == 1)) {
        out = j == 1;
        return true;
    }
    return false;
}

// The argument only selects the overload. The words complete the "is not ..." message and also
// tell the types apart in State::reported.
const char* KindName(const std::string&) { return "text"; }
const char* KindName(const int&) { return "an integer"; }
const char* KindName(const float&) { return "a finite number"; }
const char* KindName(const bool&) { return "a bool"; }

// The first source's value that reads as T, or nothing. An unreadable value is logged once per
// source, key and type, masked when the key is a secret.
template <typename T>
std::optional<T> Lookup(std::string_view key) {
    Access access;
    State& st = access.state();
    for (const Raw& r : Candidates(st, key)) {
        // Fresh for each source, since a refused conversion can leave something behind, such as
        // the 12 from "12px".
        T value{};
        if (Convert(r, value)) return value;
        const char* kind = KindName(value);
        // insert() reports true only the first time, which limits the log to one line. The loop
        // then goes on: with "abc" in the environment and 5 in the user file, an int lookup logs
        // once and returns 5.
        if (st.reported.insert(fmt::format("{}\n{}\n{}", r.source, key, kind)).second) {
            const std::string shown = IsSecretLocked(st, key) ? std::string(Settings::kMask) : TextOf(r);
            Report("Settings: '{}' from {} is not {} ('{}'); ignored", key, r.source, kind, shown);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view def) {
    // Every raw value converts to text, so `def` is returned only when no source holds the key.
    return Lookup<std::string>(key).value_or(std::string(def));
}

int Settings::GetInt(std::string_view key, int def) { return Lookup<int>(key).value_or(def); }
float Settings::GetFloat(std::string_view key, float def) { return Lookup<float>(key).value_or(def); }
bool Settings::GetBool(std::string_view key, bool def) { return Lookup<bool>(key).value_or(def); }

bool Settings::HasKey(std::string_view key) {
    Access access;
    // Presence alone counts: a key holding "abc" is present even though GetInt would return its
    // default.
    return !Candidates(access.state(), key).empty();
}

bool Settings::IsSecret(std::string_view key) {
    Access access;
    return IsSecretLocked(access.state(), key);
}

std::string Settings::Printable(std::string_view key) {
    // Checked before the mask, so a secret with no value prints as unset, and one with a value
    // shows only that it has one.
    if (!HasKey(key)) return "(unset)";
    if (IsSecret(key)) return kMask;
    return GetString(key);
}

std::string Settings::EnvironmentName(std::string_view key) {
    std::string out = kEnvironmentPrefix;
    auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t n = 0; n < key.size(); ++n) {
        const char c = key[n];
        // An underscore goes in where a capital follows a lowercase letter or digit. After the
        // prefix, "audioVolume2Max" gives AUDIO_VOLUME2_MAX, while "UIScale" gives UISCALE because
        // its S follows a capital. Other characters become '_', so "audio.volume" and
        // "audioVolume" share one variable.
        if (isUpper(c) && n > 0 && (isLower(key[n - 1]) || isDigit(key[n - 1]))) out += '_';
        if (isLower(c)) out += static_cast<char>(c - 'a' + 'A');
        else if (isUpper(c) || isDigit(c)) out += c;
        else out += '_';
    }
    return out;
}

void Settings::Reload() {
    State& st = TheState();
    // Locks the mutex directly because an Access would load the files first. Nothing is read here;
    // the next Access does that.
    std::lock_guard lock(st.mutex);
    st.loaded = false;
    st.user = {};
    st.defaults = {};
    // Forgotten too, so a value that is still unreadable after the reload is logged again.
    st.reported.clear();
}

fs::path Settings::defaultsPath() { return Paths::assetsRoot() / "Data" / kFileName; }
fs::path Settings::userPath() { return Paths::userDataPath() / kFileName; }

void Settings::ApplyToScreen() {
    const float dpi = GetFloat("dpi", Screen::kDefaultDpi);
    if (!(dpi > 0.0f)) {
        // "dpi" may itself be listed under secretKeys, so even this message respects the mask.
        const std::string shown = IsSecret("dpi") ? std::string(kMask) : fmt::format("{}", dpi);
        LogError("Settings: 'dpi' must be positive (got {}); the default applies", shown);
    }
    Screen::ApplyDpiSetting(dpi);
}

}  // namespace engine
