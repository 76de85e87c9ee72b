#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Renderer.h"

namespace engine { template <typename T> class Schema; }

/// Watches the renderer of its object: `isZooming` is true while some camera sees it.
class CameraZooming : public engine::Behaviour, public engine::IVisibilityHandler {
public:
    /// True while the object's renderer is visible to a camera.
    bool isZooming() const { return isZooming_; }
    void SetIsZooming(bool value) { isZooming_ = value; }

    static void Describe(engine::Schema<CameraZooming>& s);

protected:
    void OnBecameVisible() override { isZooming_ = true; }
    void OnBecameInvisible() override { isZooming_ = false; }

private:
    bool isZooming_ = false;
};
