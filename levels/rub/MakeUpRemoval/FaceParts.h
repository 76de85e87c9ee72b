#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class CircleCollider2D;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::MakeUpRemoval {

/// A pimple under the make-up: faded in by the cotton, covered by the cream.
class Pimple : public engine::Behaviour {
public:
    /// Transparent at start.
    engine::Ref<engine::SpriteRenderer> pimpleRenderer;
    engine::Ref<engine::CircleCollider2D> _circleCollider2D;
    /// Cream lies on it.
    bool isOn = false;

    static void Describe(engine::Schema<Pimple>& s);
};

/// A foam spot: shown by the soap, rinsed off by the shower.
class SoapBubble : public engine::Behaviour {
public:
    bool isOn = false;
    bool isRemoved = false;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::BoxCollider2D> _boxCollider;

    /// Fades in (0.4 s) while it grows to 1.05 (1 s); then isOn and the callback. Nothing, and
    /// no callback, when already shown.
    void FadingInTheBubble(std::function<void()> callback);
    /// Fades out (0.15 s) while it shrinks to 0 (0.2 s); then isRemoved and the callback.
    void FadingOutTheBubble(std::function<void()> callback);

    static void Describe(engine::Schema<SoapBubble>& s);

protected:
    void OnEnable() override;
};

/// A drop of cream, grown in when it appears.
class CreamDrop : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> creamDropRenderer;

    /// Scales to 1 in 0.25 s.
    void ScaleTheCream();

    static void Describe(engine::Schema<CreamDrop>& s);

protected:
    void OnEnable() override;
};

/// A water drop the towel dries.
class WaterDropRemover : public engine::Behaviour {
public:
    bool isActive = true;
    engine::Ref<engine::SpriteRenderer> _dropRenderer;
    engine::Ref<engine::CircleCollider2D> _circleCollider2D;

    /// Wiped: fades out in 0.35 s, then its collider and object go off.
    void RemoverWaterDrop();

    static void Describe(engine::Schema<WaterDropRemover>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::MakeUpRemoval
