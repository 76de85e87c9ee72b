#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace harness {

/// Where a gesture goes: an object of the level by path or name, a game object (either touched
/// where a player sees it: see Harness), a world point, a point of an object, or "anywhere" for a
/// level that takes a press anywhere on its play area.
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

    /// A press the level takes anywhere, naming the object it changes: the press goes where that
    /// object is seen, which it must be (drawn, on the screen, not covered), at any size.
    static Target Anywhere(Target changed) {
        changed.isAnywhere_ = true;
        return changed;
    }
    /// A world point of an object (a spot the level reacts to, a tool's grip held off its middle):
    /// the gesture goes to the point, which must show the object as any object target must.
    static Target On(Target object, engine::Vector3 world) {
        object.point_ = world;
        object.isPoint_ = true;
        object.isOn_ = true;
        return object;
    }

    /// A world point with no object (false for On).
    bool isPoint() const { return isPoint_ && !isOn_; }
    /// A point that must show an object (On).
    bool isOn() const { return isOn_; }
    /// The world point (points and On).
    engine::Vector3 point() const { return point_; }
    /// True for Anywhere: the target names what the press changes, not what it must hit.
    bool isAnywhere() const { return isAnywhere_; }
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
    bool isOn_ = false;
    bool isAnywhere_ = false;
};

}  // namespace harness
