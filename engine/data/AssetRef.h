#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// A loaded asset and the resource path it came from. Shares the asset with the Resources cache
/// (an asset somebody holds is never unloaded). Engine objects held this way (prefab templates)
/// read as null once destroyed, like Ref<T>.
template <typename T>
class AssetRef {
public:
    /// An empty reference.
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    /// Wraps a loaded asset and its resource path (Resources::Load does this).
    AssetRef(std::shared_ptr<T> asset, std::string path) : asset_(std::move(asset)), path_(std::move(path)) {
        if constexpr (std::is_base_of_v<Object, T>)
            if (asset_) token_ = static_cast<const Object*>(asset_.get())->lifeToken();
    }

    /// The asset, or null when unset (or, for engine objects, destroyed).
    T* get() const {
        if constexpr (std::is_base_of_v<Object, T>) return token_ && token_->object ? asset_.get() : nullptr;
        else return asset_.get();
    }
    /// Pointer-like access to the asset (null-safe as get()).
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Same asset (both null counts as equal).
    bool operator==(const AssetRef& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    /// Resource path without extension ("Prefabs/Level3"); empty when unset.
    const std::string& path() const { return path_; }
    /// The shared asset (keeps it loaded).
    const std::shared_ptr<T>& shared() const { return asset_; }
    /// Plain assets convert to a shared pointer.
    template <typename U = T, typename = std::enable_if_t<!std::is_base_of_v<Object, U>>>
    operator std::shared_ptr<U>() const { return asset_; }
    /// Lets go of the asset.
    void reset() {
        asset_.reset();
        token_.reset();
        path_.clear();
    }

private:
    std::shared_ptr<T> asset_;
    std::string path_;
    std::shared_ptr<detail::LifeToken> token_;  // engine objects only
};

}  // namespace engine
