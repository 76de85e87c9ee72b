/*
 * Turns a type and a resource path into a loaded asset. The path is first checked as text, then
 * looked up in the current engine's cache, then matched to a file whose links are followed, and
 * finally handed to the loader registered for the type. The loader registry and the trusted
 * folders are process-wide, while the cache and the asynchronous queue belong to the running
 * engine. Without an engine, loads still work but nothing is cached.
 */
#include "engine/data/Resources.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/DataTypes.h"
#include "engine/data/ResourceCache.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// The order of the extensions matters: Locate and ListErased both take the first one that matches.
// The type name is used in messages.
struct LoaderEntry {
    std::string typeName;
    std::vector<std::string> extensions;
    detail::ErasedLoader load;
};

// Registry of asset loaders by type.
std::unordered_map<std::type_index, LoaderEntry>& Loaders() {
    static std::unordered_map<std::type_index, LoaderEntry> loaders;
    return loaders;
}

// The returned pointer stays valid while loaders for other types are registered, because
// unordered_map does not move its elements when it grows.
const LoaderEntry* FindLoader(std::type_index type) {
    RegisterDataTypes();  // the built-in kinds are there even when the app forgot to register them
    auto& l = Loaders();
    auto it = l.find(type);
    return it == l.end() ? nullptr : &it->second;
}

// Null when no engine is current, so callers must check before use.
ResourceCache* Cache() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<ResourceCache>() : nullptr;
}

// The error_code overload makes a failed query read as "not a file" instead of throwing.
bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Folders that links in the assets folder may lead into, besides the folder itself.
std::vector<fs::path>& TrustedFolders() {
    static std::vector<fs::path> folders;
    return folders;
}

/// `p` with every link followed, or empty when that cannot be worked out.
fs::path RealPath(const fs::path& p) {
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist: it resolves the part that
    // does and tidies the rest.
    fs::path real = fs::weakly_canonical(p, ec);
    return ec ? fs::path() : real;
}

// Compares whole path components, so "/a/assets2/x" is not within "/a/assets" although the strings
// share a prefix. A folder counts as within itself.
bool IsWithin(const fs::path& file, const fs::path& folder) {
    // RealPath returns an empty path on failure. Without this test the loop would not run and
    // every file would count as inside.
    if (folder.empty()) return false;
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
        if (d->empty()) continue;  // a trailing separator
        if (f == file.end() || *f != *d) return false;
    }
    return true;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string JoinExtensions(const std::vector<std::string>& exts) {
    std::string out;
    for (const auto& e : exts) out += (out.empty() ? "" : ", ") + e;
    return out;
}

// Finds the file of a resource path: path + each extension in order, or the path itself when it
// already ends with one of them.
fs::path Locate(const LoaderEntry& loader, std::string_view path, std::string& refused) {
    // `refused` may be set by one candidate even though a later one is found, so it means
    // something only when the result is empty.
    const fs::path root = Resources::root();
    const auto usable = [&](const fs::path& f) { return IsFile(f) && Resources::IsInsideAssets(f, &refused); };
    for (const auto& ext : loader.extensions) {
        // The extension is appended, not substituted, so "a.b" becomes "a.b.json" and keeps its
        // own dot.
        fs::path f = root / (std::string(path) + ext);
        if (usable(f)) return f;
    }
    // Reached only when no appended form was usable: for "notes.txt", a file "notes.txt.txt" would
    // win over "notes.txt".
    for (const auto& ext : loader.extensions)
        if (EndsWith(path, ext) && usable(root / std::string(path))) return root / std::string(path);
    return {};
}
}  // namespace

void Resources::SetRoot(fs::path root) { Paths::SetAssetsRoot(std::move(root)); }

bool Resources::IsInsideAssets(const fs::path& file, std::string* reason) {
    std::error_code ec;
    // symlink_status looks at a final link itself, so a link whose target is missing still goes
    // through the check below.
    if (!fs::exists(fs::symlink_status(file, ec))) return true;
    const fs::path real = RealPath(file);
    if (!real.empty()) {
        // The root is resolved too, otherwise an assets folder that is itself reached through a
        // link would refuse its own files.
        if (IsWithin(real, RealPath(root()))) return true;
        for (const fs::path& folder : TrustedFolders())
            if (IsWithin(real, RealPath(folder))) return true;
    }
    if (reason)
        *reason = fmt::format("'{}' is refused: a link takes it outside the assets folder (to '{}')",
                              detail::Printable(file.string()), detail::Printable(real.string()));
    return false;
}

void Resources::TrustFolder(const fs::path& folder) { TrustedFolders().push_back(folder); }

void Resources::ClearTrustedFolders() { TrustedFolders().clear(); }

fs::path Resources::root() { return Paths::assetsRoot(); }

// Judges the text of the path only; IsInsideAssets is the check that looks at links on disk.
bool Resources::IsSafePath(std::string_view path, std::string* reason) {
    if (Paths::IsSafeRelative(path)) return true;
    if (reason)
        *reason = fmt::format("path '{}' is rejected: it must stay inside the assets folder "
                              "(no '..', absolute path, backslash or NUL)",
                              detail::Printable(path));
    return false;
}

// Binary mode keeps line endings as they are on disk. `text` is left unchanged on failure.
bool Resources::ReadFile(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    // Tests the input stream, not `ss`: copying an empty file sets the fail bit on `ss`, yet it is
    // a valid read that gives empty text.
    if (in.bad()) return false;
    text = std::move(ss).str();
    return true;
}

bool Resources::ReadText(std::string_view path, std::string& text, std::string* error) {
    std::string reason;
    // Each condition does one step and the first failure ends the chain, so the file is opened
    // only after both checks pass. An empty `reason` afterwards means success.
    if (path.empty()) reason = "empty path";
    else if (!IsSafePath(path, &reason)) {
    } else if (!IsInsideAssets(root() / std::string(path), &reason)) {
    } else if (!ReadFile(root() / std::string(path), text))
        reason = fmt::format("cannot read '{}' under the assets folder '{}'", detail::Printable(path), root().string());
    if (reason.empty()) return true;
    if (error) *error = reason;
    else LogError("Resources: {}", reason);
    return false;
}

void Resources::RegisterErased(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                               detail::ErasedLoader load) {
    // Replacing a loader does not touch the cache: assets made by the earlier loader are still
    // returned until they are dropped.
    Loaders()[type] = LoaderEntry{std::move(typeName), std::move(extensions), std::move(load)};
}

bool Resources::HasLoaderErased(std::type_index type) { return FindLoader(type) != nullptr; }

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path, std::string* error) {
    // Reports to one place: the caller's string when given, otherwise the log.
    auto fail = [&](std::string reason) -> std::shared_ptr<void> {
        if (error) *error = std::move(reason);
        else LogError("Resources: {}", reason);
        return nullptr;
    };
    const LoaderEntry* loader = FindLoader(type);
    if (!loader) return fail(fmt::format("no loader is registered for {}", detail::DemangledName(type.name())));
    if (path.empty()) return fail(fmt::format("empty {} path", loader->typeName));
    std::string reason;
    if (!IsSafePath(path, &reason)) return fail(reason);

    // The key is the path as written, so "Data/x" and "Data/x.json" can both reach the same file
    // yet are cached as two entries.
    const std::string key(path);
    ResourceCache* cache = Cache();
    if (cache)
        if (auto hit = cache->Find(type, key)) return hit;
    std::string refused;
    const fs::path file = Locate(*loader, path, refused);
    // A refused link is reported ahead of "not found", since the file does exist.
    if (file.empty() && !refused.empty()) return fail(refused);
    if (file.empty())
        return fail(fmt::format("no {} at '{}' (tried {})", loader->typeName, detail::Printable(path),
                                JoinExtensions(loader->extensions)));
    // If A's loader loads B and B's loader loads A, the inner request for A fails here instead of
    // recursing without end.
    if (cache && !cache->BeginLoad(type, key))
        return fail(fmt::format("{} '{}' refers to itself while loading", loader->typeName, key));
    detail::LoadedAsset loaded;
    // Exceptions stop here so that EndLoad is reached. A key left marked as loading would make
    // later loads of it fail as a cycle.
    try {
        loaded = loader->load(file, path);
    } catch (const std::exception& e) {
        LogError("Resources: loading {} '{}' threw: {}", loader->typeName, key, e.what());
    } catch (...) {
        LogError("Resources: loading {} '{}' threw", loader->typeName, key);
    }
    if (cache) cache->EndLoad(type, key);
    // Failures are not cached, so the next request tries the file again.
    if (!loaded.asset) {
        // The loader logged the cause; a caller that collects errors still gets a reason.
        if (error) *error = fmt::format("{} '{}' failed to load", loader->typeName, key);
        return nullptr;
    }
    // Copied first, because `loaded` is moved into the cache on the next line.
    std::shared_ptr<void> asset = loaded.asset;
    if (cache) cache->Add(type, key, std::move(loaded));
    return asset;
}

std::vector<std::string> Resources::ListErased(std::type_index type, std::string_view folder) {
    std::vector<std::string> out;
    const LoaderEntry* loader = FindLoader(type);
    std::string reason;
    if (!loader) reason = "no loader is registered for this type";
    else if (!IsSafePath(folder, &reason)) {
    }
    const fs::path dir = root() / std::string(folder);
    std::error_code ec;
    // An unsafe folder already has a reason, so the disk is not queried for it.
    if (reason.empty() && !fs::is_directory(dir, ec))
        reason = fmt::format("no folder '{}' under the assets folder", detail::Printable(folder));
    if (!reason.empty()) {
        LogError("Resources.LoadAll: {}", reason);
        return out;
    }
    const fs::path base = root();
    // The error_code forms end the walk on an error instead of throwing, keeping what was found so
    // far. Linked subfolders are not entered by default.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string rel = it->path().lexically_relative(base).generic_string();
        for (const auto& ext : loader->extensions)
            if (EndsWith(rel, ext)) {
                // Strips the extension to give a path that Load accepts.
                out.push_back(rel.substr(0, rel.size() - ext.size()));
                break;
            }
    }
    // Directory order is unspecified, so sorting makes the result repeatable and puts duplicates
    // side by side for unique. With .txt and .json registered, "a.txt" and "a.json" both give "a",
    // which is listed once.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void Resources::QueueAsync(std::function<void()> run, std::function<void()> drop) {
    ResourceCache* cache = Cache();
    if (!cache) {
        Log::Error("Resources.LoadAsync: no engine is running; the request never completes");
        // The queued closures share ownership of the request, so a callback that captures it would
        // keep it alive; dropping the callbacks breaks that loop.
        drop();
        return;
    }
    cache->Queue(std::move(run), std::move(drop));
}

int Resources::UnloadUnusedAssets() {
    ResourceCache* cache = Cache();
    return cache ? cache->UnloadUnused() : 0;
}

std::string Resources::PathOf(const void* asset) {
    ResourceCache* cache = Cache();
    return cache ? cache->PathOf(asset) : std::string();
}

}  // namespace engine
