#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class BoxCollider2D;
class Canvas;
class Image;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DogTail {

/// The spinning dog and its short tail.
class DogRotation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> dogTail;
    /// The tap area.
    engine::Ref<engine::BoxCollider2D> dogCollider;
    /// Degrees per second.
    float rotationSpeed = 200.0f;
    /// Degrees the tail turns per tap.
    float tailRotationRate = 2.5f;
    /// Degrees.
    float minTailRotation = -15.0f;
    float maxTailRotation = 10.0f;
    float currentTailRotation = 10.0f;

    /// Turns the tail one step further (0.3 s, real time).
    void GrowTail();

    static void Describe(engine::Schema<DogRotation>& s);

protected:
    void Start() override;
    void Update() override;
};

/// The bar ten taps on the dog fill; the tenth stops the panting and, 0.5 s later, the dog, and
/// completes the level.
class DogTailManager : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<DogRotation> dog;
    /// Percent.
    float _progressPerTap = 10.0f;
    float _currentProgress = 0.0f;

    /// One tap on the dog.
    void OnDogTapped();

    static void Describe(engine::Schema<DogTailManager>& s);

protected:
    void Start() override;

private:
    void WinGame();
    /// The win is taken once.
    bool won_ = false;
};

/// The dog's tap area: a press on its collider is a tap.
class DogTap : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    engine::Ref<DogTailManager> dogTailManager;

    void OnMouseDown() override;

    static void Describe(engine::Schema<DogTap>& s);
};

}  // namespace Velmora::Trickset::DogTail
