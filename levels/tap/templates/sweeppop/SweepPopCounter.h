#pragma once
// The sweep-pop family: while the finger is held, the object under it pops (its popped look,
// child 0, replaces its unpopped look, child 1), at most one object a frame; the level's target
// count of pops wins. Nothing is wrong: a used-up object just loses its collider.
//
// A copy is a controller under the level's own name that derives from SweepPopCounter, gives its
// row (SweepPopOptions) to the constructor and declares its fields in its own order:
//
//   class PoppitManager : public SweepPopCounter {
//   public:
//       PoppitManager() : SweepPopCounter({.target = 10, .clip = "PoppitPop2", .shake = {...}}) {}
//       engine::Ref<engine::Transform> popItObject;
//       engine::Transform* Frame() const override { return popItObject.get(); }
//       static void Describe(engine::Schema<PoppitManager>& s) {
//           Fields<PoppitManager>().Field("popItObject", &PoppitManager::popItObject)
//               .Declare(s, "componentsLayer counter popItObject");
//       }
//   };
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/data/FieldList.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace Velmora::Trickset {

/// The shake a hit gives the copy's frame object (a shake-position tween, no snapping, fading).
struct SweepPopShake {
    /// Seconds; 0 for no shake.
    float duration = 0.0f;
    /// World units.
    float strength = 0.0f;
    int vibrato = 10;
    /// Degrees.
    float randomness = 90.0f;
};

/// A copy's row.
struct SweepPopOptions {
    /// Pops that win the level.
    int target = 1;
    /// The clip each counted pop plays (under "Sounds/Gameplay/", channel gameplaySounds2).
    const char* clip = "";
    /// The frame's shake on every hit, counted or not.
    SweepPopShake shake{};
    /// Logs "switch clicked: {0}" with each new count.
    bool logCount = false;
    /// At the target the frame moves to the world origin over this many seconds (Linear); 0 for no move.
    float centreFrameSeconds = 0.0f;
};

class SweepPopCounter : public engine::Behaviour {
public:
    explicit SweepPopCounter(SweepPopOptions options) : options(options) {}

    /// Layers of the poppable objects' colliders.
    engine::LayerMask componentsLayer;
    /// Pops counted so far.
    int counter = 0;

    const SweepPopOptions options;

    /// GameManager::instance->mainCamera (null without a gameplay controller).
    engine::Camera* stepCamera() const;
    /// The object shaken at each hit and centred at the end (null: none).
    virtual engine::Transform* Frame() const { return nullptr; }

    /// The objects a touch would still count, in the level object's order: a collider on
    /// componentsLayer, two children and child 1 active.
    std::vector<engine::GameObject*> Countable() const;
    /// True once the target was reached (input then stays off).
    bool Reached() const { return counter >= options.target; }

    /// The fields every copy may declare, under the family's names.
    template <typename Copy>
    static engine::FieldTable<Copy> Fields() {
        engine::FieldTable<Copy> t;
        t.template Base<engine::Behaviour>();
        t.Field("componentsLayer", &Copy::componentsLayer).Field("counter", &Copy::counter);
        return t;
    }

protected:
    void Start() override;
    void Update() override;

private:
    /// One frame's pick under the held pointer.
    void PopAt(engine::Vector2 screen);
    void Shake();
    void Complete();

    engine::Vector3 frameRest_{0.0f};
};

}  // namespace Velmora::Trickset
