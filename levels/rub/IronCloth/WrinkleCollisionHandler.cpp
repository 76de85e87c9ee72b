/*
 * Wears a wrinkle picture away under the iron and destroys its object when little is left. Start
 * makes a private pixel copy and a texture from it; Press lowers alpha in that copy, uploads it
 * and keeps alphaSum_ in step, then hands over to Smoothed at the limit. Press is reached both
 * from Update and from the trigger callback, and does nothing until Start has succeeded. It also
 * drives the iron's steam through IronDraManager's static flag.
 */
#include "levels/rub/IronCloth/WrinkleCollisionHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/platform/Haptics.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Texture.h"
#include "engine/tween/TweenHandle.h"
#include "levels/rub/IronCloth/IronDraManager.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::IronCloth {

namespace {
constexpr float kGoneAt = 0.125f;     // mean opacity at which a wrinkle goes
constexpr float kGoneSeconds = 0.5f;  // its fade before it is destroyed
}  // namespace

// Fills two of the references; ironRenderer is not found here and has to be set separately, or
// Press returns early.
void WrinkleCollisionHandler::getSprite() {
    wrinkleRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (engine::Transform* root = transform()->root()) ironDraManager = root->gameObject()->GetComponent<IronDraManager>();
}

void WrinkleCollisionHandler::Start() {
    engine::SpriteRenderer* renderer = wrinkleRenderer.get();
    const engine::Sprite* sprite = renderer ? renderer->sprite.get() : nullptr;
    // Leaving early keeps isInitialized false, which turns Press into a no-op for this wrinkle.
    if (!sprite) return;
    wrinklePixels_ = sprite->CopyPixels();
    if (wrinklePixels_.empty()) return;
    alphaSum_ = 0;
    // Alpha is the fourth byte of each texel, at 3, 7, 11 and so on. This is the one full count;
    // Press afterwards only adds differences.
    for (size_t i = 3; i < wrinklePixels_.byteSize(); i += 4) alphaSum_ += wrinklePixels_.data()[i];
    wrinkleTexture_ = engine::gl::Texture::FromImage(wrinklePixels_);
    // The same pivot and pixels per unit keep the picture's size and place unchanged. The old
    // sprite is read for the arguments before SetSprite replaces it.
    renderer->SetSprite(engine::Sprite::Create(wrinkleTexture_, engine::gl::RectInt{0, 0, wrinklePixels_.width(), wrinklePixels_.height()},
                                               sprite->pivot(), sprite->pixelsPerUnit(), engine::Vector4(0.0f), sprite->name));
    isInitialized = true;
}

void WrinkleCollisionHandler::Update() {
    if (IronDraManager::IronDragging) Press();
}

void WrinkleCollisionHandler::OnTriggerStay2D(engine::Collider2D*) { Press(); }

void WrinkleCollisionHandler::Press() {
    const int frame = engine::Time::frameCount();
    // Update and the trigger callback can both arrive in one frame; without the frame check the
    // wrinkle would fade at twice the speed.
    if (!isInitialized || lastProcessedFrame == frame) return;
    engine::SpriteRenderer* wrinkle = wrinkleRenderer.get();
    engine::SpriteRenderer* iron = ironRenderer.get();
    if (!wrinkle || !iron || !wrinkle->sprite.get()) return;
    lastProcessedFrame = frame;
    const engine::Bounds a = wrinkle->bounds(), b = iron->bounds();
    const engine::Vector3 lo = glm::max(a.min(), b.min()), hi = glm::min(a.max(), b.max());
    if (hi.x < lo.x || hi.y < lo.y) return;
    const engine::Vector3 size = hi - lo;
    // Drops a mere corner contact. An edge contact of size (0, 1) gives 1 and goes on.
    if (size.x * size.x + size.y * size.y < 1e-10f) return;

    IronDraManager::isParticlePlay = true;
    // The clip starts only when the channel is silent, otherwise it would restart on each pressed
    // frame.
    if (!Rub::ChannelPlaying(Velmora::Core::AudioSources::gameplaySounds2))
        Rub::PlayClip(Velmora::Core::AudioSources::gameplaySounds2, "ironPress");

    const engine::Sprite* sprite = wrinkle->sprite.get();
    const int w = wrinklePixels_.width(), h = wrinklePixels_.height();
    // Goes from world to local units to pixels counted from the pivot: at 100 pixels per unit, a
    // width of 200 and a pivot of 0.5, local x = 0.5 gives 50 + 100 = 150.
    const auto toPixel = [&](engine::Vector3 world) {
        const engine::Vector3 local = transform()->InverseTransformPoint(world);
        return engine::Vector2(std::nearbyint(local.x * sprite->pixelsPerUnit() + sprite->pivot().x * static_cast<float>(w)),
                               std::nearbyint(local.y * sprite->pixelsPerUnit() + sprite->pivot().y * static_cast<float>(h)));
    };
    const engine::Vector2 p0 = toPixel(lo), p1 = toPixel(hi);
    // A mirrored object swaps the corners, so they are sorted first. Both ends are inclusive and
    // clamped to the image; an area wholly outside gives a start past the end, and the loops do
    // not run.
    const int x0 = std::max(0, static_cast<int>(std::min(p0.x, p1.x))), x1 = std::min(w - 1, static_cast<int>(std::max(p0.x, p1.x)));
    const int y0 = std::max(0, static_cast<int>(std::min(p0.y, p1.y))), y1 = std::min(h - 1, static_cast<int>(std::max(p0.y, p1.y)));
    // Alpha levels to remove this frame: a speed of 2 over 0.02 s gives 10.2, so 255 becomes 244.8
    // and is cut to 244.
    const float fade = fadeSpeed * 255.0f * engine::Time::deltaTime();
    for (int y = y0; y <= y1; ++y) {
        std::uint8_t* row = wrinklePixels_.row(y);
        for (int x = x0; x <= x1; ++x) {
            std::uint8_t* px = row + x * 4;
            const int alpha = px[3];
            // Skips texels already clear, which also keeps the division by alpha below from
            // dividing by zero.
            if (alpha <= 0) continue;
            const int lowered = static_cast<int>(std::max(0.0f, static_cast<float>(alpha) - fade));
            // Colour shrinks in step with alpha: a channel of 100 at alpha 200 becomes 50 at alpha
            // 100.
            for (int c = 0; c < 3; ++c) px[c] = static_cast<std::uint8_t>(px[c] * lowered / alpha);  // premultiplied
            px[3] = static_cast<std::uint8_t>(lowered);
            alphaSum_ += lowered - alpha;
        }
    }
    if (wrinkleTexture_) wrinkleTexture_->Upload(wrinklePixels_);
    const std::int64_t texels = static_cast<std::int64_t>(w) * h;
    // The mean is over the whole image, clear margins included: a picture that is opaque on a
    // quarter of its texels starts at 0.25 and goes once half of that is removed.
    previousTransparency = texels > 0 ? static_cast<float>(alphaSum_) / (255.0f * static_cast<float>(texels)) : 0.0f;
    if (previousTransparency <= kGoneAt) Smoothed();
}

// Once per wrinkle: the pulse, the completion request and the fade out.
void WrinkleCollisionHandler::Smoothed() {
    // Press can still run during the fade, with the mean still under the limit, so this latch
    // prevents a second pulse and fade.
    if (smoothed_) return;
    smoothed_ = true;
    engine::Haptics::Play(engine::HapticType::Soft);
    if (IronDraManager* manager = ironDraManager.get()) manager->Complete();
    if (engine::SpriteRenderer* wrinkle = wrinkleRenderer.get())
        engine::tweens::Fade(wrinkle, 0.0f, kGoneSeconds).SetLink(gameObject()).OnComplete([go = engine::Ref<engine::GameObject>(gameObject())] {
            if (go) engine::Destroy(go.get());
        });
}

// The pixel copy, its texture and the running sum are not registered, as Start builds them from
// the sprite.
void WrinkleCollisionHandler::Describe(engine::Schema<WrinkleCollisionHandler>& s) {
    using C = WrinkleCollisionHandler;
    s.Base<engine::Behaviour>();
    s.Field("wrinkleRenderer", &C::wrinkleRenderer);
    s.Field("ironRenderer", &C::ironRenderer);
    s.Field("ironDraManager", &C::ironDraManager);
    s.Field("fadeSpeed", &C::fadeSpeed);
    s.Method("getSprite", &C::getSprite);
}

}  // namespace Velmora::Trickset::IronCloth
