#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetRef.h"
#include "engine/data/NamedEnum.h"
#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Trickset::AntRoad {

/// Which way a walker crosses the road; the value multiplies its speed.
TRICKSET_ENUM(AntRoadWalkDirection, LeftToRight = 1, RightToLeft = -1)

/// A pair of walking legs crossing the road, wrapping round at its ends.
struct AntRoadWalker {
    engine::Ref<engine::Transform> root;
    engine::Ref<engine::SpriteRenderer> legA;
    engine::Ref<engine::SpriteRenderer> legB;
    engine::AssetRef<engine::Sprite> legAStep1;
    engine::AssetRef<engine::Sprite> legAStep2;
    engine::AssetRef<engine::Sprite> legBStep1;
    engine::AssetRef<engine::Sprite> legBStep2;
    /// Points that travel with the legs: where the feet are.
    engine::Ref<engine::Transform> footColliderA;
    engine::Ref<engine::Transform> footColliderB;
    AntRoadWalkDirection direction = AntRoadWalkDirection::LeftToRight;
    /// World units per second.
    float speed = 3.5f;
    /// Seconds per step.
    float stepPeriod = 0.45f;
    /// Seconds before the first step.
    float startDelay = 0.0f;
    float stepTimer = 0.0f;
    bool stepFlag = false;
    engine::Vector3 legAStart{0.0f};
    engine::Vector3 legBStart{0.0f};

    /// Remembers the legs' rest, and waits out the start delay before the first step.
    void Initialize();
    /// Walks `deltaTime` seconds: wraps past the road's ends, steps and lifts a leg.
    void Tick(float deltaTime, float loopLeftX, float loopRightX, float bobAmount);
    /// Whether either foot lies within `radius` of the ant (2D, inclusive).
    bool IsTouching(engine::Vector3 antPosition, float radius) const;
    static bool IsFootTouching(const engine::Transform* foot, engine::Vector3 antPosition, float radius);
    void ApplyStepFrame(bool alternate);
    void ApplyLegBob(float bob);

    static void Describe(engine::Schema<AntRoadWalker>& s) {
        s.Field("root", &AntRoadWalker::root);
        s.Field("legA", &AntRoadWalker::legA);
        s.Field("legB", &AntRoadWalker::legB);
        s.Field("legAStep1", &AntRoadWalker::legAStep1);
        s.Field("legAStep2", &AntRoadWalker::legAStep2);
        s.Field("legBStep1", &AntRoadWalker::legBStep1);
        s.Field("legBStep2", &AntRoadWalker::legBStep2);
        s.Field("footColliderA", &AntRoadWalker::footColliderA);
        s.Field("footColliderB", &AntRoadWalker::footColliderB);
        s.Field("direction", &AntRoadWalker::direction);
        s.Field("speed", &AntRoadWalker::speed);
        s.Field("stepPeriod", &AntRoadWalker::stepPeriod);
        s.Field("startDelay", &AntRoadWalker::startDelay);
        s.Field("stepTimer", &AntRoadWalker::stepTimer);
        s.Field("stepFlag", &AntRoadWalker::stepFlag);
        s.Field("legAStart", &AntRoadWalker::legAStart);
        s.Field("legBStart", &AntRoadWalker::legBStart);
    }
};

}  // namespace Velmora::Trickset::AntRoad
