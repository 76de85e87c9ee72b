#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The game's settings (addresses, probe URL, SDK ids and keys, dpi, ...), one of the design's
/// named globals. Each key is looked up in three sources; the first that holds a usable value
/// wins:
///   1. the environment variable EnvironmentName(key), when set and not empty;
///   2. `settings.json` in the user data folder (Paths::userDataPath());
///   3. `Data/settings.json` under the assets root (the defaults shipped with the game).
/// Both files have the shape {"secretKeys": ["name", ...], "values": {"name": value, ...}};
/// values are strings, numbers or bools. A file that is missing (the user file usually is) is
/// skipped; a file that is not a regular file or is over kMaxFileBytes, a malformed file, or a
/// malformed part of one, gets one logged error and is skipped
/// while the other sources still apply. A value that does not read as the requested type gets
/// one logged error (per key and source) and the next source is tried, then the default.
///
/// Secrets are the keys named in any file's "secretKeys" and every key whose name ends in
/// "Key" or "Secret" (any case). No log line carries a secret's value: messages about a value
/// use Printable(), which masks secrets. Files are read on first use; Reload() reads them again.
/// Thread-safe.
class Settings {
public:
    /// Name of the settings file, both in the assets' Data folder and in the user data folder.
    static constexpr const char* kFileName = "settings.json";
    /// Largest settings file read (bytes); only regular files are read, a larger one is ignored.
    static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
    /// Prefix of the environment variables that override settings.
    static constexpr const char* kEnvironmentPrefix = "TRICKSET_SETTING_";
    /// What Printable shows in place of a secret.
    static constexpr const char* kMask = "********";

    /// The value as text (numbers and bools in their JSON spelling), or `def`.
    static std::string GetString(std::string_view key, std::string_view def = {});
    /// The value as an integer ("42" and 42 both read; 4.5 does not), or `def`.
    static int GetInt(std::string_view key, int def = 0);
    /// The value as a finite float, or `def`.
    static float GetFloat(std::string_view key, float def = 0.0f);
    /// The value as a bool: true/false, 1/0, yes/no, on/off (any case), or `def`.
    static bool GetBool(std::string_view key, bool def = false);
    /// True when some source holds the key.
    static bool HasKey(std::string_view key);

    /// True when the key's value must never be logged.
    static bool IsSecret(std::string_view key);
    /// The value as it may appear in a log line: the text for ordinary keys, kMask for secrets,
    /// "(unset)" when no source holds the key.
    static std::string Printable(std::string_view key);
    /// The environment variable for a key: kEnvironmentPrefix followed by the key with "_"
    /// before each upper-case letter that follows a lower-case letter or digit, other
    /// characters that are not letters or digits turned into "_", and everything upper-cased:
    /// "probeUrl" -> "TRICKSET_SETTING_PROBE_URL", "mediationSdkKey" ->
    /// "TRICKSET_SETTING_MEDIATION_SDK_KEY". Keys are camelCase, so no two map to one name.
    static std::string EnvironmentName(std::string_view key);

    /// Forgets the files read so far; the next lookup reads them again from the folders of that
    /// moment (tests that point TRICKSET_ASSETS_DIR or TRICKSET_DATA_DIR elsewhere).
    static void Reload();

    /// The shipped defaults file and the user's override file.
    static std::filesystem::path defaultsPath();
    static std::filesystem::path userPath();

    /// Applies the "dpi" setting to Screen (TRICKSET_DPI still wins, see Screen).
    static void ApplyToScreen();
};

}  // namespace engine
