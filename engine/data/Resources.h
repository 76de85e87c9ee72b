#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/DataText.h"
#include "engine/data/ResourceRequest.h"

namespace engine {

namespace detail {
/// What a type-erased loader returns: the asset and, for engine objects, its life token.
struct LoadedAsset {
    std::shared_ptr<void> asset;
    std::shared_ptr<LifeToken> token;
};
using ErasedLoader = std::function<LoadedAsset(const std::filesystem::path& file, std::string_view path)>;
}  // namespace detail

/// Assets loaded by path under the assets folder: `Resources::Load<T>("Prefabs/Level3")` tries the
/// extensions registered for T, loads once and caches (per engine). A path never escapes the
/// assets folder: "..", absolute paths, backslashes and NULs are rejected with one error.
///
/// Built in: GameObject (prefab templates from .json), TextAsset (.txt, .json) and every record
/// type registered with RegisterRecord (.json). Other layers add their own kinds with
/// RegisterLoader.
class Resources {
public:
    /// Makes an asset from a file; `path` is the resource path (no extension). Returns null on
    /// failure, after logging why.
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file, std::string_view path)>;

    /// The app's assets folder; $TRICKSET_ASSETS_DIR wins over it, and without either the
    /// `assets` folder beside the executable or in the working directory is used.
    static void SetRoot(std::filesystem::path root);
    /// The assets folder in use.
    static std::filesystem::path root();

    /// True when `file` (a path under the assets folder) really lies inside it, or inside a
    /// trusted folder, once symbolic links are followed; otherwise false with `reason` set. A file
    /// that does not exist counts as inside (its read fails on its own).
    static bool IsInsideAssets(const std::filesystem::path& file, std::string* reason = nullptr);
    /// Lets files under `folder` be reached through links in the assets folder (a test's merged
    /// assets link into the project's); ClearTrustedFolders forgets them all.
    static void TrustFolder(const std::filesystem::path& folder);
    static void ClearTrustedFolders();

    /// Registers (or replaces) the loader of T and the extensions it reads, in the order tried.
    template <typename T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> load) {
        RegisterErased(typeid(T), detail::ShortTypeName(detail::DemangledName(typeid(T))), std::move(extensions),
                       [load = std::move(load)](const std::filesystem::path& file, std::string_view path) {
                           detail::LoadedAsset out;
                           std::shared_ptr<T> asset = load(file, path);
                           if constexpr (std::is_base_of_v<Object, T>)
                               if (asset) out.token = static_cast<const Object*>(asset.get())->lifeToken();
                           out.asset = std::move(asset);
                           return out;
                       });
    }
    /// True when some loader reads T.
    template <typename T>
    static bool HasLoader() { return HasLoaderErased(typeid(T)); }

    /// The asset at `path` (no extension), from the cache when it was loaded before. Null when it
    /// is missing or fails to load: one error is logged, or written to `error` when given.
    template <typename T>
    static AssetRef<T> Load(std::string_view path, std::string* error = nullptr) {
        auto asset = std::static_pointer_cast<T>(LoadErased(typeid(T), path, error));
        if (!asset) return {};
        return AssetRef<T>(std::move(asset), std::string(path));
    }

    /// Starts a load whose asset is ready on a later frame (at the start of the next Step).
    template <typename T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>(std::string(path));
        QueueAsync([request] { request->Complete(Load<T>(request->path())); },
                   [request] { request->DropCallbacks(); });
        return request;
    }

    /// Every T under `folder` and its subfolders, in path order. A missing folder is an error.
    template <typename T>
    static std::vector<AssetRef<T>> LoadAll(std::string_view folder) {
        std::vector<AssetRef<T>> out;
        for (const std::string& path : ListErased(typeid(T), folder))
            if (auto asset = Load<T>(path)) out.push_back(std::move(asset));
        return out;
    }

    /// Drops every cached asset that nobody else holds (prefab templates are destroyed).
    /// Returns how many entries were dropped.
    static int UnloadUnusedAssets();

    /// The resource path of a cached asset, or "" when the cache does not hold it.
    static std::string PathOf(const void* asset);
    /// True when `path` stays inside the assets folder; otherwise false with the reason.
    static bool IsSafePath(std::string_view path, std::string* reason = nullptr);
    /// Reads a file (path with extension) under the assets folder; false with the reason when it
    /// is missing or unsafe.
    static bool ReadText(std::string_view pathWithExtension, std::string& text, std::string* error);
    /// Reads a file by absolute or working-directory path; false when it cannot be read.
    static bool ReadFile(const std::filesystem::path& file, std::string& text);

private:
    static void RegisterErased(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                               detail::ErasedLoader load);
    static bool HasLoaderErased(std::type_index type);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path, std::string* error);
    static std::vector<std::string> ListErased(std::type_index type, std::string_view folder);
    static void QueueAsync(std::function<void()> run, std::function<void()> drop);
};

}  // namespace engine
