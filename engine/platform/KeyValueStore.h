#pragma once
#include <filesystem>
#include <functional>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Integer, float and text values under string keys, kept in one file in a folder.
/// The file is read on first access, only when it is a regular file of at most kMaxFileBytes.
/// Save() writes it atomically (a fresh temporary file in the same folder, flushed and synced,
/// then renamed over the old one) and only when something changed; the file it replaces is kept
/// first as `<file>.bak`, the last good generation.
/// Whole-file damage (not a regular file, over the bound, not JSON, an unknown layout, or the
/// file missing beside a `.bak`) moves the file aside and reads the last good generation, with
/// one logged error; without one every key reads its default. A bad value inside a good layout
/// (bytes that are not UTF-8 in one string included) loses only itself: one error per bad
/// value, every readable value kept, a copy of the file kept, and the next Save() writes the
/// readable values back. Copies are `<file>.corrupt`, then `<file>.corrupt.2`, ... up to
/// kMaxDamagedCopies, past which the oldest makes way. What loads can be saved: a write that
/// would take the file over kMaxFileBytes is refused at that write, with one error. Main thread
/// only.
class KeyValueStore {
public:
    /// Name of the store's file inside its folder.
    static constexpr const char* kFileName = "keyvalues.json";
    /// Largest store read or written (bytes); a larger file is refused, not loaded, and a write
    /// that would make the store larger is refused.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
    /// Most copies of damaged files kept side by side.
    static constexpr int kMaxDamagedCopies = 20;

    /// A store kept in `folder` (created on first save).
    explicit KeyValueStore(std::filesystem::path folder);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// The value under `key`, or `def` when the key is missing or holds another kind.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;

    /// Stores a value, replacing whatever kind the key held. Not saved until Save() (or the
    /// flusher). Refused, with one logged error and the old value kept, when the saved file
    /// would then be over kMaxFileBytes.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// True when the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file when something changed since the last load or save. Returns false
    /// (with one logged error, changes kept for a later try) when writing fails.
    bool Save();
    /// True when there are changes not yet saved.
    bool dirty() const { return dirty_; }
    /// Asks for the changes to reach the disk at the end of this frame (progress the player
    /// earned); PrefsFlusher writes them. Cleared by the next successful Save().
    void RequestSave() { saveRequested_ = true; }
    bool saveRequested() const { return saveRequested_; }
    /// Files written so far (successful saves that wrote).
    long long writes() const { return writes_; }

    std::filesystem::path folder() const { return folder_; }
    std::filesystem::path filePath() const { return folder_ / kFileName; }
    /// The temporary file a save writes first, named for this process; a save that finds
    /// something there it cannot remove (a directory) writes through a unique name beside it
    /// instead, reported once.
    std::filesystem::path tempPath() const;
    /// The last good generation: the file as it was before the latest save replaced it.
    std::filesystem::path backupPath() const;

    /// Test hook, called after the temporary file is complete and before the rename;
    /// returning false abandons the save there, as a crash at that moment would.
    using BeforeRename = std::function<bool()>;
    void SetBeforeRenameHook(BeforeRename hook) { beforeRename_ = std::move(hook); }

private:
    using Value = std::variant<int, float, std::string>;
    void EnsureLoaded() const;
    void Load() const;
    /// Reads a file's text into values_; the whole-file problem ("is not valid JSON"), or ""
    /// with each bad value's problem added to `problems`.
    std::string Parse(std::string text, std::vector<std::string>& problems) const;
    /// Whole-file damage: moves the file aside (when `present`) and reads the last good copy.
    void Recover(const std::string& problem, bool present) const;
    void SetValue(std::string_view key, Value value);
    /// Bytes one entry takes in the compact file, its comma included.
    static std::uintmax_t EntryBytes(const std::string& key, const Value& value);
    std::string Serialize() const;
    bool WriteAtomically(const std::string& text);
    /// Opens a fresh temporary file for writing; -1 with one logged error when none can be made.
    int OpenTemporary(std::filesystem::path& tmp);
    /// Keeps the file about to be replaced as the last good generation.
    void KeepBackup() const;

    std::filesystem::path folder_;
    mutable std::map<std::string, Value, std::less<>> values_;
    mutable bool loaded_ = false;
    mutable bool dirty_ = false;
    mutable bool saveRequested_ = false;
    mutable bool fileIsGood_ = false;   // the file on disk loaded cleanly or was written by us
    mutable std::uintmax_t bytes_ = 0;  // the values' size in the compact file (an upper bound)
    bool tempBlockedReported_ = false;
    long long writes_ = 0;
    BeforeRename beforeRename_;
};

/// Static access to the process-wide store in Paths::userDataPath() (one of the design's named
/// globals). Application saves it on pause and on quit; PrefsFlusher in between.
class Prefs {
public:
    static int GetInt(std::string_view key, int def = 0) { return store().GetInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0.0f) { return store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = {}) { return store().GetString(key, def); }
    static void SetInt(std::string_view key, int value) { store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return store().HasKey(key); }
    static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
    static void DeleteAll() { store().DeleteAll(); }
    static bool Save() { return store().Save(); }
    static void RequestSave() { store().RequestSave(); }

    /// The process-wide store, created on first use in the user data folder of that moment.
    static KeyValueStore& store();
    /// The process-wide store if something created it, else null (nothing is loaded).
    static KeyValueStore* existing();
    /// Drops the process-wide store without saving; the next access resolves the folder again
    /// and reloads (tests that point TRICKSET_DATA_DIR at a fresh folder).
    static void Reset();
};

}  // namespace engine
