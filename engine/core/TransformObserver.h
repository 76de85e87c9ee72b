#pragma once

namespace engine {

class Transform;

/// Told when a watched transform's world pose may have changed: it or an ancestor moved, turned,
/// scaled or was re-parented. Told once per change after the world pose was last read (later
/// changes before the next read are not told again), so whoever is told must read the pose back.
class TransformObserver {
public:
    /// The pose may have changed; called from inside the change, so only take note here.
    virtual void OnTransformChanged() = 0;
    /// The transform is being destroyed; it tells nothing more and needs no removal.
    virtual void OnTransformDestroyed() = 0;

protected:
    ~TransformObserver() = default;
};

}  // namespace engine
