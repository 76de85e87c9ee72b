#pragma once
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/data/AssetRef.h"
#include "engine/data/Resources.h"
#include "engine/data/ValueOps.h"

namespace engine {

/// How a LazyAssetRef<T> checks the path it reads and loads it: as Resources does by default; a
/// type whose fields take other spellings too (a sprite's art ids) specialises it.
template <typename T>
struct LazyAssetLoad {
    static bool Accepts(const std::string& path, std::string* reason) { return Resources::IsSafePath(path, reason); }
    static AssetRef<T> Load(const std::string& path) { return Resources::Load<T>(path); }
};

/// An asset named by resource path and loaded on first use, not when the data holding it is read:
/// a data record can name a whole prefab (a level and its art) that only one screen instantiates,
/// and the others that read the record make none of it. Main thread only.
template <typename T>
class LazyAssetRef {
public:
    /// An empty reference.
    LazyAssetRef() = default;
    /// Names `path` ("Prefabs/Level3") without loading it.
    explicit LazyAssetRef(std::string path) : path_(std::move(path)) {}

    /// The asset, loaded on the first call; null for an empty path or a failed load (logged on
    /// the call that tried; a later call tries again, as the file may have been mended).
    T* get() const {
        if (T* asset = asset_.get()) return asset;
        if (path_.empty()) return nullptr;
        asset_ = LazyAssetLoad<T>::Load(path_);  // logs why it failed
        return asset_.get();
    }
    /// The asset as a shared reference, loaded as get() loads it (empty when get() is null).
    const AssetRef<T>& ref() const {
        get();
        return asset_;
    }
    /// True once the asset has been loaded (and is still alive).
    bool loaded() const { return asset_.get() != nullptr; }
    /// Resource path without extension; empty when unset.
    const std::string& path() const { return path_; }
    /// Forgets the path and lets go of the asset.
    void reset() {
        path_.clear();
        asset_.reset();
    }

private:
    std::string path_;
    mutable AssetRef<T> asset_;
};

/// Read as a resource path, checked for safety but not loaded.
template <typename T>
struct ValueOps<LazyAssetRef<T>> : PlainValueOps {
    static void Read(LazyAssetRef<T>& v, const Json& j, ReadContext& ctx) {
        const std::optional<std::string> path = detail::ReadAssetPath(j, ctx);
        if (!path) return;
        std::string reason;
        if (path->empty()) v.reset();
        else if (LazyAssetLoad<T>::Accepts(*path, &reason)) v = LazyAssetRef<T>(*path);
        else ctx.Error(reason);
    }
    static void Write(const LazyAssetRef<T>& v, Json& out, WriteContext&) {
        if (v.path().empty()) out = nullptr;
        else out = v.path();
    }
};

}  // namespace engine
