#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
/// Shared between an object and every weak reference to it; cleared when the object is destroyed.
struct LifeToken {
    Object* object = nullptr;
};
}  // namespace detail

/// Base of everything that lives in a scene: game objects and components.
/// Carries the instance id and the life token that weak references watch.
class Object {
public:
    virtual ~Object();
    /// Process-unique id, never reused; negative like the ids games are used to seeing.
    int GetInstanceID() const { return id_; }
    /// True until the object is really destroyed (end of the frame after Destroy()).
    bool alive() const { return token_->object != nullptr; }
    const std::shared_ptr<detail::LifeToken>& lifeToken() const { return token_; }

protected:
    Object();
    /// A copy is a new object: fresh id and token.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }

    /// Called by the owner just before deletion so references read null from here on.
    void Kill() { token_->object = nullptr; }
    friend class Engine;
    friend class GameObject;

private:
    int id_;
    std::shared_ptr<detail::LifeToken> token_;
};

/// Weak reference: reads as null once its target is destroyed. Never dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), token_(p ? static_cast<const Object*>(p)->lifeToken() : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.rawUnchecked()), token_(other.token()) {}

    /// The target, or null when unset or destroyed.
    T* get() const { return token_ && token_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    /// True when the reference was set to something (alive or not).
    bool assigned() const { return token_ != nullptr; }
    void reset() { ptr_ = nullptr; token_.reset(); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // For conversions between Ref types.
    T* rawUnchecked() const { return ptr_; }
    const std::shared_ptr<detail::LifeToken>& token() const { return token_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::LifeToken> token_;
};

/// Null-safe liveness test for raw pointers that came from a Ref this frame.
inline bool IsAlive(const Object* o) { return o && o->alive(); }

}  // namespace engine
