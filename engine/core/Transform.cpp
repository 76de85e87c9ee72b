/*
 * Keeps an object's local pose and its place in the hierarchy, and derives world values from them.
 * Setters store a local value and mark the subtree dirty; localToWorldMatrix() rebuilds on demand,
 * climbing through the parents, and caches the result. World-space setters convert into the
 * parent's space and then go through the local ones. A node is listed either in its parent's
 * children_ or, as a root, in its scene's root list, and sibling order is changed in whichever
 * holds it.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/FrameChanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform::~Transform() {
    for (auto* o : observers_) o->OnTransformDestroyed();
}

// Observers hear of the first change after a matrix read; further changes before the next read are
// not announced again.
void Transform::MarkDirty() {
    if (dirty_) return;  // a dirty node's descendants are dirty (and their watchers told) already
    dirty_ = true;
    for (auto* o : observers_) o->OnTransformChanged();
    for (auto* c : children_) c->MarkDirty();
}

void Transform::AddObserver(TransformObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void Transform::RemoveObserver(TransformObserver* observer) { std::erase(observers_, observer); }

// Setting a pose it already has changes no picture: layout passes and tweens at rest do it often.
void Transform::SetLocalPosition(Vector3 p) {
    if (p != localPosition_) FrameChanges::MarkCurrent();
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quaternion q) {
    q = glm::normalize(q);
    if (q != localRotation_) FrameChanges::MarkCurrent();
    localRotation_ = q;
    MarkDirty();
}
void Transform::SetLocalScale(Vector3 s) {
    if (s != localScale_) FrameChanges::MarkCurrent();
    localScale_ = s;
    MarkDirty();
}

// Rebuilding asks the parent for its matrix first, so a clean node has only clean ancestors. The
// early return in MarkDirty relies on this.
const Matrix4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Points are scaled, then rotated, then moved: with scale 2 and x position 5, a local x of
        // 3 lands at 11 when unrotated.
        Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                        glm::scale(Matrix4(1.0f), localScale_);
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

// Multiplied up from the rotations alone, not taken from the matrix, so scale can't distort it.
Quaternion Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(p, 1.0f));
}

void Transform::Translate(Vector3 delta, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 degrees, bool relativeToSelf) {
    const Quaternion q = math::Euler(degrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeToSelf)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        LogError("Transform child out of bounds: {} of {} on '{}'", index, childCount(), gameObject()->name);
        return nullptr;
    }
    return children_[index];
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* node = this;
    size_t start = 0;
    // Each pass matches one path part against direct children, the first of equal names winning.
    // The <= lets "Panel/" run a last pass with an empty part, so a trailing slash matches only a
    // child with an empty name.
    while (node && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const Transform* next = nullptr;
        for (auto* c : node->children_)
            if (c->gameObject()->name == part) { next = c; break; }
        node = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<Transform*>(node == this ? nullptr : node);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Returns the parent's child list, or null with roots set to the scene's list for a root object;
// both are null without a scene. The lists are the live ones, so callers can reorder in place.
static std::vector<Transform*>* SiblingList(Transform* t, std::vector<GameObject*>** roots) {
    *roots = nullptr;
    if (t->parent()) return const_cast<std::vector<Transform*>*>(&t->parent()->children());
    if (Scene* s = t->gameObject()->scene()) *roots = const_cast<std::vector<GameObject*>*>(&s->GetRootGameObjects());
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    std::vector<GameObject*>* roots;
    auto* list = SiblingList(const_cast<Transform*>(this), &roots);
    if (list) return static_cast<int>(std::find(list->begin(), list->end(), this) - list->begin());
    if (roots) return static_cast<int>(std::find(roots->begin(), roots->end(), gameObject()) - roots->begin());
    return 0;
}

// The index counts positions after the item is taken out: moving A to 1 in A, B, C leaves B, C and
// gives B, A, C. Clamping makes a huge index mean last, which SetAsLastSibling uses.
template <typename V, typename T>
static void MoveInList(V& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
    FrameChanges::MarkCurrent();  // sibling order is draw order on a canvas
    std::vector<GameObject*>* roots;
    auto* list = SiblingList(this, &roots);
    if (list) MoveInList(*list, this, index);
    else if (roots) MoveInList(*roots, gameObject(), index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Appends parents before their descendants and does not clear out first.
void Transform::CollectSubtree(std::vector<Transform*>& out) const {
    out.push_back(const_cast<Transform*>(this));
    for (auto* c : children_) c->CollectSubtree(out);
}

void Transform::DetachFromParent() {
    FrameChanges::MarkCurrent();
    GameObject* go = gameObject();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    } else if (go->rootScene_) {
        go->rootScene_->RemoveRoot(go);
        go->rootScene_ = nullptr;
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf counts the node itself, so parenting to itself is refused here too.
    if (newParent && newParent->IsChildOf(this)) {
        LogError("Cannot make '{}' a child of its own descendant '{}'", gameObject()->name,
                 newParent->gameObject()->name);
        return;
    }
    // The world pose and the scene must be read before DetachFromParent clears the links they are
    // derived from.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* scene = gameObject()->scene();

    DetachFromParent();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(this);
    } else {
        gameObject()->rootScene_ = scene;
        if (scene) scene->AddRoot(gameObject());
    }
    MarkDirtyAll();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        // A parent scale of almost zero can't be divided out, so the world value is kept as local.
        // Otherwise a world scale of 6 under a parent of 2 becomes 3.
        auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    gameObject()->RefreshActive(gameObject()->ParentActive());
}

// Clearing the flag gets past the early return in MarkDirty, so this node's observers are told of
// the new parent even if it was dirty already.
void Transform::MarkDirtyAll() {
    dirty_ = false;
    MarkDirty();
}

}  // namespace engine
