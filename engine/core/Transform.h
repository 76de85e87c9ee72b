#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TransformObserver.h"

namespace engine {

/// Position, rotation and scale of a game object, and its place in the hierarchy.
/// Local values are relative to the parent; world values are computed (and cached) from them.
class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // --- local pose ---
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    /// Local Euler angles in degrees, each read back in [0, 360).
    Vector3 localEulerAngles() const { return math::ToEuler(localRotation_); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(math::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // --- world pose ---
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    /// World Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const { return math::ToEuler(rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(math::Euler(degrees)); }
    /// World scale, ignoring any shear from rotated non-uniform parents.
    Vector3 lossyScale() const;

    /// Local axes in world space.
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }

    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    /// Local point to world space (scale, rotation and position of every ancestor applied).
    Vector3 TransformPoint(Vector3 p) const;
    /// World point to local space.
    Vector3 InverseTransformPoint(Vector3 p) const;
    /// Local direction to world space (rotation only).
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return glm::inverse(rotation()) * d; }
    /// Moves by a world (or, with self = true, local-axes) offset.
    void Translate(Vector3 delta, bool relativeToSelf = false);
    /// Turns by Euler degrees about the local axes (self) or world axes.
    void Rotate(Vector3 degrees, bool relativeToSelf = true);
    void SetPositionAndRotation(Vector3 p, Quaternion q) { SetPosition(p); SetRotation(q); }

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world pose is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// Direct child by name, or a path "A/B/C" below this transform; null when absent.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Children and their children, depth first, in sibling order (this one first).
    void CollectSubtree(std::vector<Transform*>& out) const;

    // --- watching ---
    /// Starts telling `observer` about pose changes (see TransformObserver); once per observer.
    void AddObserver(TransformObserver* observer);
    void RemoveObserver(TransformObserver* observer);

private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty();
    void MarkDirtyAll();
    void DetachFromParent();

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4 localToWorld_{1.0f};
    mutable bool dirty_ = true;
    /// Watchers of this transform; never copied with the component.
    struct Observers : std::vector<TransformObserver*> {
        Observers() = default;
        Observers(const Observers&) : std::vector<TransformObserver*>() {}
        Observers& operator=(const Observers&) { return *this; }
    };
    Observers observers_;
};

}  // namespace engine
