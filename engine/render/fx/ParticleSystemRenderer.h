#pragma once
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem;
template <typename T> class Schema;

/// Draws the particles of the ParticleSystem on its object as sprite quads facing the camera,
/// sorted like other renderers (set sortingOrder / sortingLayerName here).
class ParticleSystemRenderer : public Renderer {
public:
    /// The art id of the picture drawn when `sprite` is unset: a soft white disc.
    static constexpr const char* kDefaultSpriteId = "shape:circle;r=32;fill=#ffffff";

    /// The picture of every particle (width = the particle's size; height keeps its aspect).
    AssetRef<Sprite> sprite;

    /// Sets the picture from code.
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = AssetRef<Sprite>(std::move(s), {}); }
    /// World bounds around every live particle (an empty box at the object without any).
    Bounds bounds() const override;
    /// Records one quad per live particle.
    void Draw(RenderContext& ctx) override;
    void AddDrawState(DrawFingerprint& print) const override;

    /// Data fields: sprite (and the renderer's sorting fields).
    static void Describe(Schema<ParticleSystemRenderer>& s);

private:
    const ParticleSystem* system() const;
    /// Particle centre in world space and its drawn diameter.
    struct Placed {
        Vector3 center;
        float size;
    };
    template <typename F> void ForEachPlaced(F&& f) const;
};

}  // namespace engine
