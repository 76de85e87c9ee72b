#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/gl/Image.h"

namespace engine {
class SpriteRenderer;
template <typename T> class Schema;
namespace gl { class Texture; }
}  // namespace engine

namespace Velmora::Trickset::IronCloth {

class IronDraManager;

/// A wrinkle picture that fades texel by texel wherever the iron's bounds cover it, in a readable
/// copy of its texture, and goes once its mean opacity is down to 12.5 %. It presses while the
/// iron is dragged, and while the iron's collider rests in its trigger.
class WrinkleCollisionHandler : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<engine::SpriteRenderer> wrinkleRenderer;
    /// The iron's picture: its bounds are the pressing area.
    engine::Ref<engine::SpriteRenderer> ironRenderer;
    engine::Ref<IronDraManager> ironDraManager;
    /// Opacity removed per second, in units of full opacity.
    float fadeSpeed = 2.0f;
    /// The last mean opacity (0..1).
    float previousTransparency = 1.0f;
    bool isInitialized = false;
    int lastProcessedFrame = -1;

    /// Authoring: the object's own renderer and the controller on the root.
    void getSprite();
    /// The readable copy (null before start).
    const std::shared_ptr<engine::gl::Texture>& wrinkleTexture() const { return wrinkleTexture_; }

    static void Describe(engine::Schema<WrinkleCollisionHandler>& s);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    void Press();
    void Smoothed();

    std::shared_ptr<engine::gl::Texture> wrinkleTexture_;
    engine::gl::Image wrinklePixels_;
    std::int64_t alphaSum_ = 0;  // running sum of the copy's alpha, for the mean in constant time
    bool smoothed_ = false;       // the wrinkle has reached 12.5 % and is going
};

}  // namespace Velmora::Trickset::IronCloth
