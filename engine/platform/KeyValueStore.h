#pragma once
#include <filesystem>
#include <functional>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Integer, float and text values under string keys, kept in one file in a folder.
/// The file is read on first access; Save() writes it atomically (temporary file in the same
/// folder, flushed and synced, then renamed over the old one) and only when something changed.
/// A file that does not parse, has an unknown layout or is over kMaxFileBytes reads as an empty
/// store with one logged error and is moved aside. A bad value inside a good layout loses only
/// itself: one error per bad value, every readable value kept, a copy of the file kept, and the
/// next Save() writes the readable values back. Copies are `<file>.corrupt`, then
/// `<file>.corrupt.2`, ... (an earlier copy is never overwritten). Main thread only.
class KeyValueStore {
public:
    /// Name of the store's file inside its folder.
    static constexpr const char* kFileName = "keyvalues.json";
    /// Largest store read or written (bytes); a larger file is refused, not loaded.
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

    /// Stores a value, replacing whatever kind the key held. Not saved until Save().
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// True when the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file when something changed since the last load or save. Returns false
    /// (with one logged error, changes kept for a later try) when writing fails or the file
    /// would be over kMaxFileBytes.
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
    std::filesystem::path tempPath() const;

    /// Test hook, called after the temporary file is complete and before the rename;
    /// returning false abandons the save there, as a crash at that moment would.
    using BeforeRename = std::function<bool()>;
    void SetBeforeRenameHook(BeforeRename hook) { beforeRename_ = std::move(hook); }

private:
    using Value = std::variant<int, float, std::string>;
    void EnsureLoaded() const;
    void Load() const;
    void SetValue(std::string_view key, Value value);
    std::string Serialize() const;
    bool WriteAtomically(const std::string& text);

    std::filesystem::path folder_;
    mutable std::map<std::string, Value, std::less<>> values_;
    mutable bool loaded_ = false;
    mutable bool dirty_ = false;
    bool saveRequested_ = false;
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
