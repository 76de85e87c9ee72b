#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HenDance {

/// The hen: at the end her hanging wing swings up into a thumbs-up.
class Hen : public engine::Behaviour {
public:
    /// The hanging wing.
    engine::Ref<engine::Transform> henFrontWing;
    /// The thumbs-up wing, hidden until the end.
    engine::Ref<engine::GameObject> henThumbUpWing;

    /// Moves the wing to the thumbs-up in 0.2 s, shows it and runs `callback`.
    void MoveHenWing(std::function<void()> callback);

    static void Describe(engine::Schema<Hen>& s);
};

/// The bar that ten kicks fill, and the ending: the hen's thumbs-up, the rooster's crow, the
/// completion 2 s later.
class HenManager : public engine::Behaviour {
public:
    engine::Ref<engine::Image> loadingBar;
    float _currentFillAmount = 0.0f;
    engine::Ref<Hen> hen;
    /// 0: the closed beak, 1: the open beak.
    std::vector<engine::Ref<engine::GameObject>> roosterBeeks;
    engine::Ref<engine::Canvas> canvas;

    /// One kick's tenth of the bar; the tenth kick ends the level.
    void FillBar();

    static void Describe(engine::Schema<HenManager>& s);

protected:
    void Start() override;

private:
    void Crow();
    void GameComplete();
};

/// The rooster: every release of the finger anywhere kicks, the front leg and wing and the back
/// ones in turn; releases during a kick are ignored.
class Rooster : public engine::Behaviour {
public:
    engine::Ref<HenManager> manager;
    /// 0: the leg, 1: the wing.
    std::vector<engine::Ref<engine::Transform>> frontLegAndWing;
    std::vector<engine::Ref<engine::Transform>> backLegAndWing;
    /// World Euler angles at start, degrees in [0, 360).
    engine::Vector3 _backLegInitRot{0.0f}, _backWingInitRot{0.0f}, _frontLegInitRot{0.0f}, _frontWingInitRot{0.0f};
    /// The next kick uses the front pair.
    bool _isFrontTurn = true;
    /// A new kick may start.
    bool _isKicked = true;

    static void Describe(engine::Schema<Rooster>& s);

protected:
    void Start() override;
    void Update() override;

private:
    void OnReleased();
    void RotateBoth(engine::Transform* t1, engine::Transform* t2, engine::Vector3 t1RotationValue,
                    engine::Vector3 t2RotationValue, float duration, std::function<void()> onComplete);
};

}  // namespace Velmora::Trickset::HenDance
