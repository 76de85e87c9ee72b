#include "engine/platform/KeyValueStore.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/FiniteFloat.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/JsonNumbers.h"
#include "engine/platform/JsonUtf8.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// File layout: {"format": 1, "int": {...}, "float": {...}, "string": {...}}; one section per
// kind keeps the kind of every key explicit. Non-finite floats are written as these strings.
constexpr int kFormat = 1;
constexpr const char* kNaN = "nan";
constexpr const char* kInf = "inf";
constexpr const char* kNegInf = "-inf";

// The float's shortest round-trip decimal form as a double, so the file reads "0.1", not
// "0.10000000149011612", and still loads back to the same float.
json FloatToJson(float f) {
    if (std::isnan(f)) return kNaN;
    if (std::isinf(f)) return f > 0 ? kInf : kNegInf;
    std::string text = fmt::format("{}", f);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

bool FloatFromJson(const json& j, float& out) {
    // Shortest forms such as 3.4028235e38 (just above FLT_MAX) still read back as FLT_MAX.
    if (j.is_number()) return math::ToFiniteFloat(j.get<double>(), out);
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == kNaN) { out = NAN; return true; }
        if (s == kInf) { out = INFINITY; return true; }
        if (s == kNegInf) { out = -INFINITY; return true; }
    }
    return false;
}

bool IntFromJson(const json& j, int& out) {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto i = j.get<std::int64_t>();
        if (i < INT_MIN || i > INT_MAX) return false;
        out = static_cast<int>(i);
        return true;
    }
    return false;
}

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& text) { return WriteAllBytes(fd, text.data(), text.size()); }
}  // namespace

KeyValueStore::KeyValueStore(fs::path folder) : folder_(std::move(folder)) {}

// Named for the process: two games (or test runs) saving into one folder at once must not remove
// or rename each other's half-written files.
fs::path KeyValueStore::tempPath() const {
    return folder_ / (std::string(kFileName) + "." + std::to_string(::getpid()) + ".tmp");
}
fs::path KeyValueStore::backupPath() const { return folder_ / (std::string(kFileName) + ".bak"); }

void KeyValueStore::EnsureLoaded() const {
    if (loaded_) return;
    loaded_ = true;
    Load();
}

namespace {
fs::path CopyName(const fs::path& path, int n) {
    fs::path aside = path;
    aside += n == 1 ? std::string(".corrupt") : fmt::format(".corrupt.{}", n);
    return aside;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// A free name for a copy of a damaged store: "<file>.corrupt", "<file>.corrupt.2", ...; when all
// are taken the oldest copy is dropped and the others move down one. Empty, with `why`, on failure.
fs::path AsideName(const fs::path& path, std::string& why) {
    for (int n = 1; n <= KeyValueStore::kMaxDamagedCopies; ++n)
        if (!Exists(CopyName(path, n))) return CopyName(path, n);
    std::error_code ec;
    fs::remove(CopyName(path, 1), ec);
    if (ec) {
        why = fmt::format("the oldest of {} copies cannot be removed: {}", KeyValueStore::kMaxDamagedCopies, ec.message());
        return {};
    }
    for (int n = 2; n <= KeyValueStore::kMaxDamagedCopies; ++n) fs::rename(CopyName(path, n), CopyName(path, n - 1), ec);
    return CopyName(path, KeyValueStore::kMaxDamagedCopies);
}

// Creates `path` afresh (never through a link or over anything) holding `text`.
bool WriteNewFile(const fs::path& path, const std::string& text, std::string& why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = ErrnoText();
        return false;
    }
    bool ok = WriteAll(fd, text);
    if (!ok) why = ErrnoText();
    ::close(fd);
    return ok;
}

// Bytes of `j` in the compact file.
std::uintmax_t JsonBytes(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace).size(); }

// The file's frame without values: {"float":{},"format":1,"int":{},"string":{}}.
std::uintmax_t FrameBytes() {
    static const std::uintmax_t bytes =
        JsonBytes(json{{"format", kFormat}, {"int", json::object()}, {"float", json::object()}, {"string", json::object()}});
    return bytes;
}
}  // namespace

std::uintmax_t KeyValueStore::EntryBytes(const std::string& key, const Value& v) {
    std::uintmax_t value = 0;
    if (const int* i = std::get_if<int>(&v)) value = std::to_string(*i).size();
    else if (const float* f = std::get_if<float>(&v)) value = JsonBytes(FloatToJson(*f));
    else value = JsonBytes(json(std::get<std::string>(v)));
    return JsonBytes(json(key)) + 1 + value + 1;  // "key":value,
}

std::string KeyValueStore::Parse(std::string text, std::vector<std::string>& problems) const {
    values_.clear();
    bytes_ = 0;
    if (text.empty()) return "is empty";
    NullOverflowingNumbers(text);  // 1e400 reads as null: a bad value of its own, not a spoiled file
    const Utf8Repairs repaired = RepairInvalidUtf8(text);  // so do strings with bytes that are not UTF-8
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return "is not valid JSON (truncated?)";
    if (!root.is_object() || root.value("format", json()) != json(kFormat)) return "has an unknown layout";
    if (repaired.keys > 0)
        problems.push_back(fmt::format("{} key names held bytes that are not UTF-8; they were read with U+FFFD in their place",
                                       repaired.keys));

    // Past the layout, a bad entry loses only itself: one error each, the rest is kept.
    auto section = [&](const char* name, auto&& convert) {
        auto s = root.find(name);
        if (s == root.end()) return;
        if (!s->is_object()) {
            problems.push_back(fmt::format("section '{}' is not an object; its keys read their defaults", name));
            return;
        }
        for (const auto& [key, j] : s->items()) {
            Value v;
            if (!convert(j, v)) {
                problems.push_back(fmt::format("bad {} value under '{}'; that key reads its default", name, key));
                continue;
            }
            const std::uintmax_t bytes = EntryBytes(key, v);
            if (!values_.emplace(key, std::move(v)).second)
                problems.push_back(fmt::format("key '{}' appears under two kinds; its {} value is dropped", key, name));
            else bytes_ += bytes;
        }
    };
    section("int", [](const json& j, Value& v) { int i; if (!IntFromJson(j, i)) return false; v = i; return true; });
    section("float", [](const json& j, Value& v) { float f; if (!FloatFromJson(j, f)) return false; v = f; return true; });
    section("string", [](const json& j, Value& v) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    });
    // Short numbers can write out longer ("1e-45" as a float), so the bound is checked as saved.
    if (FrameBytes() + bytes_ > kMaxFileBytes) {
        values_.clear();
        bytes_ = 0;
        return fmt::format("holds more than the {} bytes a save may write", kMaxFileBytes);
    }
    return {};
}

void KeyValueStore::Recover(const std::string& problem, bool present) const {
    const fs::path path = filePath();
    std::string kept;
    if (present) {
        std::string why;
        const fs::path aside = AsideName(path, why);
        std::error_code ec;
        if (!aside.empty()) fs::rename(path, aside, ec);
        if (aside.empty() || ec) kept = fmt::format("; it could not be moved aside: {}", aside.empty() ? why : ec.message());
        else kept = fmt::format("; the file was kept as '{}'", aside.string());
    }
    std::string source = "every key reads its default";
    values_.clear();
    bytes_ = 0;
    const fs::path backup = backupPath();
    DataFile last = DataFile::Read(backup, kMaxFileBytes);
    std::vector<std::string> problems;
    if (last.status == DataFile::Status::Read && Parse(std::move(last.text), problems).empty()) {
        source = fmt::format("progress was read from the last good copy '{}'", backup.string());
        dirty_ = true;  // written back as the store's file at once
        saveRequested_ = true;
    } else {
        values_.clear();
        bytes_ = 0;
        if (last.status != DataFile::Status::Missing) source += fmt::format(" (the last good copy is unreadable too)");
    }
    LogError("Key-value store '{}' {}; {}{}", path.string(), problem, source, kept);
}

void KeyValueStore::Load() const {
    const fs::path path = filePath();
    DataFile file = DataFile::Read(path, kMaxFileBytes);
    if (file.status == DataFile::Status::Missing) {
        if (Exists(backupPath())) Recover("is missing", false);
        return;  // otherwise a fresh install: every key reads its default
    }
    if (file.status == DataFile::Status::Refused) return Recover(file.why, true);

    std::vector<std::string> problems;
    const std::string problem = Parse(file.text, problems);
    if (!problem.empty()) return Recover(problem, true);
    if (problems.empty()) {
        fileIsGood_ = true;
        return;
    }
    for (const auto& p : problems)
        LogError("Key-value store '{}': {}", path.string(), p);
    std::string why;
    const fs::path aside = AsideName(path, why);
    if (!aside.empty() && WriteNewFile(aside, file.text, why))
        LogWarning("Key-value store '{}': the damaged file was copied to '{}'", path.string(), aside.string());
    else LogWarning("Key-value store '{}': no copy of the damaged file was kept: {}", path.string(), why);
    dirty_ = true;  // the next save writes the readable values back cleanly
}

int KeyValueStore::GetInt(std::string_view key, int def) const {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view def) const {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

void KeyValueStore::SetValue(std::string_view key, Value value) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;  // unchanged: nothing to save
    const std::string name(key);
    const std::uintmax_t old = it == values_.end() ? 0 : EntryBytes(name, it->second);
    const std::uintmax_t bytes = bytes_ - old + EntryBytes(name, value);
    if (FrameBytes() + bytes > kMaxFileBytes) {
        // Refused here, where it grows, so whatever the store holds can always be saved.
        LogError("Key-value store: '{}' was not stored: the file would be {} bytes, over the {} byte bound; the key keeps "
                 "its old value", name.substr(0, 64), FrameBytes() + bytes, kMaxFileBytes);
        return;
    }
    bytes_ = bytes;
    if (it == values_.end()) values_.emplace(name, std::move(value));
    else it->second = std::move(value);
    dirty_ = true;
}

void KeyValueStore::SetInt(std::string_view key, int value) { SetValue(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { SetValue(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { SetValue(key, std::string(value)); }

bool KeyValueStore::HasKey(std::string_view key) const {
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return;
    bytes_ -= EntryBytes(it->first, it->second);
    values_.erase(it);
    dirty_ = true;
}

void KeyValueStore::DeleteAll() {
    EnsureLoaded();
    if (values_.empty()) return;
    values_.clear();
    bytes_ = 0;
    dirty_ = true;
}

std::string KeyValueStore::Serialize() const {
    json ints = json::object(), floats = json::object(), strings = json::object();
    for (const auto& [key, v] : values_) {
        if (const int* i = std::get_if<int>(&v)) ints[key] = *i;
        else if (const float* f = std::get_if<float>(&v)) floats[key] = FloatToJson(*f);
        else strings[key] = std::get<std::string>(v);
    }
    json root = {{"format", kFormat}, {"int", ints}, {"float", floats}, {"string", strings}};
    // Invalid UTF-8 in a key or text is replaced rather than failing the whole save. Indented
    // while that fits the bound, compact otherwise: whatever the store holds fits that way.
    std::string text = root.dump(2, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + "\n";
    if (text.size() > kMaxFileBytes) text = root.dump(-1, ' ', false, json::error_handler_t::replace);
    return text;
}

bool KeyValueStore::Save() {
    if (!dirty_) {
        saveRequested_ = false;
        return true;
    }
    const std::string text = Serialize();
    if (text.size() > kMaxFileBytes) {
        // Writes are bounded as they come, so this is a guard only: never write what would not load.
        LogError("Could not save the key-value store: {} bytes is over the {} byte bound; changes kept in memory",
                 text.size(), kMaxFileBytes);
        return false;
    }
    if (!WriteAtomically(text)) return false;
    dirty_ = false;
    saveRequested_ = false;
    ++writes_;
    return true;
}

int KeyValueStore::OpenTemporary(fs::path& tmp) {
    // Created afresh: whatever stands at the name (a link, a stale file) is removed first, and
    // O_EXCL with O_NOFOLLOW never writes through a link planted in between.
    tmp = tempPath();
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) {
        if (fd < 0) LogError("Could not save the key-value store: cannot create '{}': {}", tmp.string(), ErrnoText());
        return fd;
    }
    // Something that cannot be unlinked (a directory) holds the name: write through a unique one.
    std::string pattern = tmp.string() + ".XXXXXX";
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        LogError("Could not save the key-value store: '{}' is blocked and no other temporary file can be made: {}",
                 tmp.string(), ErrnoText());
        return -1;
    }
    ::fchmod(fd, 0644);
    if (!tempBlockedReported_) {
        tempBlockedReported_ = true;
        LogError("Key-value store: '{}' {}; saving through unique temporary names beside it", tmp.string(),
                 DataFile::NotRegularReason(tmp).empty() ? "cannot be removed" : DataFile::NotRegularReason(tmp));
    }
    tmp = pattern;
    return fd;
}

void KeyValueStore::KeepBackup() const {
    // Only a file that loaded cleanly or that we wrote: a damaged one never replaces the last good one.
    if (!fileIsGood_) return;
    const fs::path path = filePath(), backup = backupPath();
    fs::path staged = backup;
    staged += "." + std::to_string(::getpid()) + ".tmp";
    ::unlink(staged.c_str());
    // A hard link costs no copy; where links are not supported the file is copied.
    bool ok = ::link(path.c_str(), staged.c_str()) == 0;
    std::string why = ok ? std::string() : ErrnoText();
    if (!ok) {
        DataFile current = DataFile::Read(path, kMaxFileBytes);
        ok = current.status == DataFile::Status::Read && WriteNewFile(staged, current.text, why);
    }
    if (ok && ::rename(staged.c_str(), backup.c_str()) != 0) {
        ok = false;
        why = ErrnoText();
    }
    if (!ok) {
        ::unlink(staged.c_str());
        LogWarning("Key-value store: the last good copy '{}' was not updated: {}", backup.string(), why);
    }
}

bool KeyValueStore::WriteAtomically(const std::string& text) {
    const fs::path path = filePath();
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        LogError("Could not save the key-value store: cannot create '{}': {}", folder_.string(), ec.message());
        return false;
    }

    fs::path tmp;
    const int fd = OpenTemporary(tmp);
    if (fd < 0) return false;
    // Flush to the device before the rename, or a power cut could leave an empty file behind.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    std::string why = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
    }
    if (!ok) {
        LogError("Could not save the key-value store: writing '{}' failed: {}", tmp.string(), why);
        ::unlink(tmp.c_str());
        return false;
    }
    if (beforeRename_ && !beforeRename_()) {
        LogError("Saving the key-value store was abandoned before the rename; '{}' is unchanged", path.string());
        return false;
    }
    KeepBackup();
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        LogError("Could not save the key-value store: renaming onto '{}' failed: {}", path.string(), ErrnoText());
        ::unlink(tmp.c_str());
        return false;
    }
    fileIsGood_ = true;
    // Make the rename itself durable; a failure here leaves a complete file either way.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

namespace {
std::unique_ptr<KeyValueStore>& GlobalStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}
}  // namespace

KeyValueStore& Prefs::store() {
    auto& store = GlobalStore();
    if (!store) store = std::make_unique<KeyValueStore>(Paths::userDataPath());
    return *store;
}

KeyValueStore* Prefs::existing() { return GlobalStore().get(); }

void Prefs::Reset() { GlobalStore().reset(); }

}  // namespace engine
