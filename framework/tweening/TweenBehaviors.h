/*
 * Completes the three nested classes that TransformTweenerLocal only forward-declares, so code
 * that creates one needs this header and not just the tweener's. Each class pairs a fixed registry
 * key with the transform property it reads and writes. The methods are const and the classes have
 * no fields, which lets instances be shared between components.
 */
#pragma once
#include "framework/tweening/TransformTweenerLocal.h"

namespace Velmora {

/// Local position (no snapping).
class TransformTweenerLocal::PositionTweenBehavior final : public TransformTweenerLocal::TweenBehavior {
public:
    ::TweenType TweenType() const override { return ::TweenType::Position; }
    // Reads the transform only, with no tweener involved, so a capture does not disturb a running
    // tween.
    engine::Vector3 CaptureCurrentVector(engine::Transform* targetTransform) const override;
    void ResetToInitial(TransformTweenerLocal& tweener, engine::Transform* targetTransform) const override;
    void ResetToTarget(TransformTweenerLocal& tweener, engine::Transform* targetTransform) const override;
};

/// Local Euler angles, tweened as a local rotation with the tweener's rotate mode.
class TransformTweenerLocal::RotationTweenBehavior final : public TransformTweenerLocal::TweenBehavior {
public:
    ::TweenType TweenType() const override { return ::TweenType::Rotation; }
    engine::Vector3 CaptureCurrentVector(engine::Transform* targetTransform) const override;
    // The tweener is passed as a non-const reference because its ApplyTweenSettings is a non-const
    // member.
    void ResetToInitial(TransformTweenerLocal& tweener, engine::Transform* targetTransform) const override;
    void ResetToTarget(TransformTweenerLocal& tweener, engine::Transform* targetTransform) const override;
};

/// Local scale.
class TransformTweenerLocal::ScaleTweenBehavior final : public TransformTweenerLocal::TweenBehavior {
public:
    ::TweenType TweenType() const override { return ::TweenType::Scale; }
    engine::Vector3 CaptureCurrentVector(engine::Transform* targetTransform) const override;
    void ResetToInitial(TransformTweenerLocal& tweener, engine::Transform* targetTransform) const override;
    void ResetToTarget(TransformTweenerLocal& tweener, engine::Transform* targetTransform) const override;
};

}  // namespace Velmora
