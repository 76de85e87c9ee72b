/*
 * Places an object at one of the view points held by the current CameraViewportHandler. Start
 * launches two independent routines: one waits for a handler and then calls UpdateAnchor, the
 * other waits out a delay and may remove the component. UpdateAnchor picks the point and SetAnchor
 * adds the offset and moves the transform.
 */
#include "framework/camera/AnchorSceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "framework/camera/CameraViewportHandler.h"

void AnchorSceneObject::Start() {
    // When the routine finishes inside this call, its own clearing of the handle comes first and
    // this assignment then overwrites it, which is why Start has to clear it a second time.
    updateAnchorRoutine = StartCoroutine(UpdateAnchorAsync());
    // With a handler already there the routine has finished inside StartCoroutine.
    if (!updateAnchorRoutine.running()) updateAnchorRoutine = {};
    StartCoroutine(RemoveAfterDelay());
}

engine::Routine AnchorSceneObject::UpdateAnchorAsync() {
    int frames = 0;
    // With a handler present the loop is skipped, `frames` stays 0 and no warning is logged.
    while (!CameraViewportHandler::Instance) {
        co_await engine::WaitForEndOfFrame();
        ++frames;
    }
    if (frames > 0)
        engine::LogWarning(
            "CameraAnchor found CameraFit instance after waiting {0} frame(s). You might want to check that "
            "CameraFit has an earlie execution order.",
            frames);
    UpdateAnchor();
    updateAnchorRoutine = {};
}

engine::Routine AnchorSceneObject::RemoveAfterDelay() {
    // The delay counts from Start, not from the moment of anchoring. The flag is read after the
    // wait, so a change made meanwhile still counts.
    co_await engine::WaitForSecondsRealtime(valueTupe);
    if (disableAfterUpdate) engine::Destroy(this);
}

void AnchorSceneObject::UpdateAnchor() {
    const CameraViewportHandler* h = CameraViewportHandler::Instance.get();
    // The routine has already waited for a handler, but UpdateAnchor is public and can be called
    // before one exists.
    if (!h) return;
    switch (anchorType) {
        case AnchorType::BottomLeft: SetAnchor(h->_bl); break;
        case AnchorType::BottomCenter: SetAnchor(h->_bc); break;
        case AnchorType::BottomRight: SetAnchor(h->_br); break;
        case AnchorType::MiddleLeft: SetAnchor(h->_ml); break;
        case AnchorType::MiddleCenter: SetAnchor(h->_mc); break;
        case AnchorType::MiddleRight: SetAnchor(h->_mr); break;
        case AnchorType::TopLeft: SetAnchor(h->_tl); break;
        case AnchorType::TopCenter: SetAnchor(h->_tc); break;
        case AnchorType::TopRight: SetAnchor(h->_tr); break;
    }
}

void AnchorSceneObject::SetAnchor(engine::Vector3 anchor) {
    // An anchor of (2, 3, 0) with an offset of (0, -1, 0) gives (2, 2, 0).
    const engine::Vector3 target = anchor + anchorOffset;
    if (transform()->position() != target) transform()->SetPosition(target);
}

void AnchorSceneObject::Describe(engine::Schema<AnchorSceneObject>& s) {
    s.Base<engine::Behaviour>();
    s.Field("executeInUpdate", &AnchorSceneObject::executeInUpdate);
    s.Field("disableAfterUpdate", &AnchorSceneObject::disableAfterUpdate);
    s.Field("anchorType", &AnchorSceneObject::anchorType);
    s.Field("anchorOffset", &AnchorSceneObject::anchorOffset);
    s.Field("valueTupe", &AnchorSceneObject::valueTupe);
    s.Method("UpdateAnchor", &AnchorSceneObject::UpdateAnchor);
}
