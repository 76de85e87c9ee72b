#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace harness {

/// Where a gesture goes: an object of the level by path or name, a game object (either touched
/// where a player sees it: see Harness), or a world point.
class Target {
public:
    /// An object by path or name, looked up when the gesture runs (see Harness::Find).
    Target(const char* pathOrName) : name_(pathOrName) {}
    Target(std::string pathOrName) : name_(std::move(pathOrName)) {}
    Target(std::string_view pathOrName) : name_(pathOrName) {}
    /// A game object (null or destroyed counts as missing).
    Target(engine::GameObject* object) : object_(object), isObject_(true) {}
    /// A world point; a 2D point lies at z = 0.
    Target(engine::Vector3 world) : point_(world), isPoint_(true) {}
    Target(engine::Vector2 world) : point_(world, 0.0f), isPoint_(true) {}

    bool isPoint() const { return isPoint_; }
    engine::Vector3 point() const { return point_; }
    /// The path or name (empty for points and objects).
    const std::string& name() const { return name_; }
    /// The object given directly, or null.
    engine::GameObject* object() const { return object_.get(); }
    bool isObject() const { return isObject_; }
    /// For messages: the name, the object's name or the point.
    std::string Describe() const;

private:
    std::string name_;
    engine::Ref<engine::GameObject> object_;
    engine::Vector3 point_{0, 0, 0};
    bool isObject_ = false;
    bool isPoint_ = false;
};

}  // namespace harness
