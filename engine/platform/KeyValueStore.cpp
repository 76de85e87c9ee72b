#include "engine/platform/KeyValueStore.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/FiniteFloat.h"
#include "engine/platform/JsonNumbers.h"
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

// Writes all of `text`, retrying short writes and interruptions.
bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

KeyValueStore::KeyValueStore(fs::path folder) : folder_(std::move(folder)) {}

fs::path KeyValueStore::tempPath() const { return folder_ / (std::string(kFileName) + ".tmp"); }

void KeyValueStore::EnsureLoaded() const {
    if (loaded_) return;
    loaded_ = true;
    Load();
}

namespace {
// First free name for a copy of a damaged store: "<file>.corrupt", then "<file>.corrupt.2", ...
std::optional<fs::path> FreeAsideName(const fs::path& path) {
    for (int n = 1; n <= KeyValueStore::kMaxDamagedCopies; ++n) {
        fs::path aside = path;
        aside += n == 1 ? std::string(".corrupt") : fmt::format(".corrupt.{}", n);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(aside, ec))) return aside;
    }
    return std::nullopt;
}

// Copies the damaged file under a free name (never over an earlier copy); "" with `why` on failure.
fs::path KeepDamagedCopy(const fs::path& path, std::string& why) {
    auto aside = FreeAsideName(path);
    if (!aside) {
        why = fmt::format("{} earlier copies are kept already", KeyValueStore::kMaxDamagedCopies);
        return {};
    }
    std::error_code ec;
    fs::copy_file(path, *aside, fs::copy_options::none, ec);
    if (ec) {
        why = ec.message();
        return {};
    }
    return *aside;
}
}  // namespace

void KeyValueStore::Load() const {
    const fs::path path = filePath();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return;  // fresh install: every key reads its default
    if (fs::is_directory(status)) {
        LogError("Key-value store '{}' is a directory, not a file; reading defaults", path.string());
        return;
    }
    if (!fs::is_regular_file(status)) {
        LogError("Key-value store '{}' is not a regular file; reading defaults", path.string());
        return;
    }

    // Whole-file damage: the file is moved aside (as a numbered copy) and every key reads its default.
    auto damaged = [&](const std::string& problem) {
        auto aside = FreeAsideName(path);
        if (aside) fs::rename(path, *aside, ec);
        if (!aside || ec) {
            const std::string why = aside ? ec.message()
                                          : fmt::format("{} earlier copies are kept already", kMaxDamagedCopies);
            LogError("Key-value store '{}' is damaged ({}); reading defaults; it could not be moved aside: {}",
                     path.string(), problem, why);
            return;
        }
        LogError("Key-value store '{}' is damaged ({}); reading defaults; the file was kept as '{}'", path.string(),
                 problem, aside->string());
    };

    const auto size = fs::file_size(path, ec);
    if (!ec && size > kMaxFileBytes) {
        damaged(fmt::format("{} bytes, over the {} byte bound", size, kMaxFileBytes));
        return;
    }

    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream buffer;
        if (in) buffer << in.rdbuf();
        if (!in || in.bad()) {
            LogError("Could not read the key-value store '{}'; reading defaults", path.string());
            return;
        }
        text = std::move(buffer).str();
    }

    NullOverflowingNumbers(text);  // 1e400 reads as null: a bad value of its own, not a spoiled file
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return damaged(text.empty() ? "the file is empty" : "the file is not valid JSON (truncated?)");
    if (!root.is_object() || root.value("format", json()) != json(kFormat)) return damaged("unknown layout");

    // Past the layout, a bad entry loses only itself: one error each, the rest is kept.
    std::vector<std::string> problems;
    auto section = [&](const char* name, auto&& convert) {
        auto s = root.find(name);
        if (s == root.end()) return;
        if (!s->is_object()) {
            problems.push_back(fmt::format("section '{}' is not an object; its keys read their defaults", name));
            return;
        }
        for (const auto& [key, j] : s->items()) {
            Value v;
            if (!convert(j, v))
                problems.push_back(fmt::format("bad {} value under '{}'; that key reads its default", name, key));
            else if (!values_.emplace(key, std::move(v)).second)
                problems.push_back(fmt::format("key '{}' appears under two kinds; its {} value is dropped", key, name));
        }
    };
    section("int", [](const json& j, Value& v) { int i; if (!IntFromJson(j, i)) return false; v = i; return true; });
    section("float", [](const json& j, Value& v) { float f; if (!FloatFromJson(j, f)) return false; v = f; return true; });
    section("string", [](const json& j, Value& v) {
        if (!j.is_string()) return false;
        v = j.get<std::string>();
        return true;
    });
    if (problems.empty()) return;

    for (const auto& p : problems)
        LogError("Key-value store '{}': {}", path.string(), p);
    std::string why;
    const fs::path aside = KeepDamagedCopy(path, why);
    if (aside.empty()) LogWarning("Key-value store '{}': no copy of the damaged file was kept: {}", path.string(), why);
    else LogWarning("Key-value store '{}': the damaged file was copied to '{}'", path.string(), aside.string());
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
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        if (it->second == value) return;  // unchanged: nothing to save
        it->second = std::move(value);
    }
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
    values_.erase(it);
    dirty_ = true;
}

void KeyValueStore::DeleteAll() {
    EnsureLoaded();
    if (values_.empty()) return;
    values_.clear();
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
    // Invalid UTF-8 in a key or text is replaced rather than failing the whole save.
    return root.dump(2, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + "\n";
}

bool KeyValueStore::Save() {
    if (!dirty_) {
        saveRequested_ = false;
        return true;
    }
    const std::string text = Serialize();
    if (text.size() > kMaxFileBytes) {
        // A file this large would be refused at the next load; keep the last good one instead.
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

bool KeyValueStore::WriteAtomically(const std::string& text) {
    const fs::path tmp = tempPath(), path = filePath();
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        LogError("Could not save the key-value store: cannot create '{}': {}", folder_.string(), ec.message());
        return false;
    }

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogError("Could not save the key-value store: cannot open '{}': {}", tmp.string(), ErrnoText());
        return false;
    }
    // Flush to the device before the rename, or a power cut could leave an empty file behind.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    std::string why = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
    }
    if (!ok) {
        LogError("Could not save the key-value store: writing '{}' failed: {}", tmp.string(), why);
        fs::remove(tmp, ec);
        return false;
    }
    if (beforeRename_ && !beforeRename_()) {
        LogError("Saving the key-value store was abandoned before the rename; '{}' is unchanged", path.string());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        LogError("Could not save the key-value store: renaming onto '{}' failed: {}", path.string(), ErrnoText());
        fs::remove(tmp, ec);
        return false;
    }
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
