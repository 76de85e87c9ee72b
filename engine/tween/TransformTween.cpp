/*
 * Reads a transform's chosen vector once as the start value, then blends from it through value_
 * and writes each result back with the matching setter. Write is static, so a vector can also be
 * written without a tween object.
 */
#include "engine/tween/TransformTween.h"

#include "engine/tween/TweenRecord.h"

namespace engine {

void TransformTween::Write(Transform* t, TransformVector vector, Vector3 v) {
    switch (vector) {
        case TransformVector::Position: t->SetPosition(v); break;
        case TransformVector::LocalPosition: t->SetLocalPosition(v); break;
        case TransformVector::LocalScale: t->SetLocalScale(v); break;
    }
}

void TransformTween::Init() {
    Vector3 start{0};
    switch (vector) {
        case TransformVector::Position: start = transform->position(); break;
        case TransformVector::LocalPosition: start = transform->localPosition(); break;
        case TransformVector::LocalScale: start = transform->localScale(); break;
    }
    value_.Start(start, endValue, relative);
}

// Gives value_'s present ends, which hold for the current loop only, as BeginLoop may move them.
bool TransformTween::DescribeWrite(TweenRecord& record) const {
    record.transform = transform;
    record.vector = vector;
    record.from = value_.from();
    record.to = value_.to();
    return true;
}

}  // namespace engine
