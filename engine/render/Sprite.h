#pragma once
// Sprites: a picture (gl::SpriteFrame: texture rectangle, pivot, pixels per unit, 9-slice border)
// with a name. Shared by pointer; equal sprites are the same object.
//
// Where sprites come from:
//  - resource paths: Resources::Load<Sprite>("Sprites/hints/Hint3") finds Hint3.png or
//    Hint3.sprite.json under assets/ (RegisterRenderTypes() installs the loader);
//  - art ids (gl/ArtDescriptor.cpp gives the grammar): "emoji:🐱@256", "shape:circle;r=64;fill=#f80",
//    "text:Hi;size=48", "white", or a file with its extension and options, e.g.
//    "Sprites/door.png;border=22,42,22,42". Sprite::Load takes either form, and so does every
//    AssetRef<Sprite> field in data. One extra option, "name=Foo", names the sprite (levels that
//    read a type from the sprite's name); it is not part of the art.
//  - code: Sprite::Create(texture, rect, pivot, pixelsPerUnit, border), Sprite::White().
// Art is rasterised once per engine (SpriteLibrary) into atlas pages that keep CPU pixels, so
// GetPixel / AlphaAtUV work for alpha picks.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/data/AssetRef.h"
#include "engine/data/LazyAssetRef.h"
#include "engine/data/ValueOps.h"
#include "engine/core/Bounds.h"
#include "engine/render/gl/SpriteFrame.h"

namespace engine {

/// A named picture to draw.
class Sprite {
public:
    /// The sprite's name: the file name for loaded files, the "name=" option or the id for art.
    std::string name;

    /// A sprite showing `frame` (see Create for sprites cut from a texture).
    explicit Sprite(gl::SpriteFrame frame, std::string name = {}) : name(std::move(name)), frame_(std::move(frame)) {}

    /// What the batch draws.
    const gl::SpriteFrame& frame() const { return frame_; }
    /// The texture it reads (an atlas page, its own texture, a render texture's colour).
    const std::shared_ptr<gl::Texture>& texture() const { return frame_.texture; }
    /// Its texels inside the texture (pixels, origin bottom-left).
    gl::RectInt rect() const { return frame_.rect; }
    /// Pivot as a fraction of the rectangle (0.5, 0.5 is the centre).
    Vector2 pivot() const { return frame_.pivot; }
    /// Texels per world unit.
    float pixelsPerUnit() const { return frame_.pixelsPerUnit; }
    /// 9-slice border in pixels: left, bottom, right, top.
    Vector4 border() const { return frame_.border; }
    /// Size in world units at scale 1.
    Vector2 size() const { return frame_.worldSize(); }
    /// Local bounds (world units, relative to the pivot), z extent 0.
    Bounds bounds() const;

    /// Straight colour of sprite pixel (x, y), origin bottom-left of the sprite; clear outside.
    Color GetPixel(int x, int y) const { return frame_.GetPixel(x, y); }
    /// True when its texels can be read on the CPU (false for a render target's colour).
    bool HasPixels() const { return frame_.hasPixels(); }
    /// A copy of its texels as stored (premultiplied RGBA), origin bottom-left; empty when they
    /// cannot be read on the CPU.
    gl::Image CopyPixels() const { return frame_.CopyPixels(); }
    /// Alpha at a UV over the sprite (0..1), nearest texel; 0 outside.
    float AlphaAtUV(Vector2 uv) const { return frame_.AlphaAtUV(uv); }

    /// A sprite from a texture rectangle (pixels, clipped to the texture). Null texture: null.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<gl::Texture> texture, gl::RectInt rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = Vector4(0.0f), std::string name = {});
    /// The same with a float rectangle in pixels (rounded to whole pixels).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<gl::Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = Vector4(0.0f), std::string name = {});
    /// The engine's 1x1 white sprite (pivot centre, 1 pixel per unit; in the atlas, so it batches).
    static std::shared_ptr<Sprite> White();
    /// A sprite by resource path or art id (see the file comment); null with one logged error (or
    /// the reason in `error`) when it cannot be found. Art that cannot be made gives a visible
    /// placeholder sprite and an error.
    static AssetRef<Sprite> Load(std::string_view pathOrArtId, std::string* error = nullptr);
    /// True when the text is an art id rather than an extensionless resource path.
    static bool IsArtId(std::string_view text);

private:
    gl::SpriteFrame frame_;
};

/// LazyAssetRef<Sprite> fields take what AssetRef<Sprite> fields take (art ids are checked when
/// made).
template <>
struct LazyAssetLoad<Sprite> {
    static bool Accepts(const std::string& path, std::string* reason) {
        return Sprite::IsArtId(path) || Resources::IsSafePath(path, reason);
    }
    static AssetRef<Sprite> Load(const std::string& path) { return Sprite::Load(path); }
};

/// AssetRef<Sprite> fields read a resource path or an art id, and write back what they read.
template <>
struct ValueOps<AssetRef<Sprite>> : PlainValueOps {
    static void Read(AssetRef<Sprite>& v, const Json& j, ReadContext& ctx);
    static void Write(const AssetRef<Sprite>& v, Json& out, WriteContext&) {
        if (v.path().empty()) out = nullptr;
        else out = v.path();
    }
};

}  // namespace engine
