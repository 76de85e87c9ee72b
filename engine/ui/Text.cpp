/*
 * Draws a string as one tinted textured quad. Draw asks Raster for the art at the pixel size that
 * the root canvas's scale calls for, turns the art's pixel size back into canvas units, and places
 * it in the rectangle by alignment. Raster keeps the last sprite with the words, size and style it
 * was made for, and asks the sprite library again only when one of them differs. ArtId builds its
 * id through the same helpers, so art requested ahead matches what Draw looks up.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/ArtDescriptor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Rasterised at the screen's pixel size, in steps of 1/8 so small scale jitter costs nothing.
float PixelScale(float canvasScale) { return std::clamp(std::round(canvasScale * 8.0f) / 8.0f, 0.125f, 8.0f); }

// Never below one pixel. Font size 14 at canvas scale 1.3: PixelScale gives 1.25, 14 * 1.25 =
// 17.5, and lround makes it 18.
int PixelSize(int fontSize, float pixelScale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelScale)));
}

std::string PixelArtId(const std::string& words, int px, UiFontStyle style) {
    gl::ArtDescriptor desc;
    desc.kind = gl::ArtKind::Text;
    desc.text.text = words;
    desc.text.size = px;
    desc.text.color = Color::white();  // tinted when drawn, so colour changes cost nothing
    desc.text.bold = style == UiFontStyle::Bold;
    return gl::CanonicalArtId(desc);
}

}  // namespace

std::string Text::ArtId(const std::string& words, int fontSize, UiFontStyle style, float canvasScale) {
    return PixelArtId(words, PixelSize(fontSize, PixelScale(canvasScale)), style);
}

const gl::SpriteFrame* Text::Raster(float pixelScale) {
    const int px = PixelSize(fontSize, pixelScale);
    // Taken from the rounded size, not from pixelScale: 18 pixels for font size 14 gives about
    // 1.286 rather than 1.25, so dividing by it in Draw undoes exactly the enlargement the art
    // has.
    rasterScale_ = static_cast<float>(px) / static_cast<float>(std::max(fontSize, 1));
    if (raster_ && rasterText_ == text && rasterSize_ == px && rasterStyle_ == fontStyle) return &raster_->frame();
    SpriteLibrary* lib = SpriteLibrary::current();
    // Leaves the kept raster and its keys as they were, so a later draw tries again.
    if (!lib) return nullptr;
    raster_ = lib->Get(PixelArtId(text, px, fontStyle));
    rasterText_ = text;
    rasterSize_ = px;
    rasterStyle_ = fontStyle;
    ++rasterisations_;
    return raster_ ? &raster_->frame() : nullptr;
}

void Text::Draw(UiDrawContext& dc) {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty() || fontSize <= 0) return;
    const Color c = DrawColor(dc.groupAlpha);
    if (c.a <= 0.0f) return;
    const Canvas* root = dc.canvas.rootCanvas();
    const gl::SpriteFrame* frame = Raster(PixelScale(root ? root->scaleFactor() : 1.0f));
    if (!frame || !frame->valid()) return;
    const Vector2 size = frame->pixelSize() / rasterScale_;
    const Rect r = rt->rect();
    // Relies on UiAnchor's order, three columns per row from the top. LowerCenter is 7: column 1
    // gives fx 0.5, row 2 gives fy 0, the bottom since y points up. Text larger than the rectangle
    // makes the difference negative and spills over the edges instead of shrinking.
    const int a = static_cast<int>(alignment);
    const float fx = static_cast<float>(a % 3) * 0.5f;
    const float fy = 1.0f - static_cast<float>(a / 3) * 0.5f;
    const Rect place{r.x + (r.width - size.x) * fx, r.y + (r.height - size.y) * fy, size.x, size.y};
    SubmitRect(dc, transform()->localToWorldMatrix(), frame->texture, place, frame->uv, c);
}

void Text::Describe(Schema<Text>& s) {
    RegisterEnum<UiAnchor>({{"UpperLeft", UiAnchor::UpperLeft},
                            {"UpperCenter", UiAnchor::UpperCenter},
                            {"UpperRight", UiAnchor::UpperRight},
                            {"MiddleLeft", UiAnchor::MiddleLeft},
                            {"MiddleCenter", UiAnchor::MiddleCenter},
                            {"MiddleRight", UiAnchor::MiddleRight},
                            {"LowerLeft", UiAnchor::LowerLeft},
                            {"LowerCenter", UiAnchor::LowerCenter},
                            {"LowerRight", UiAnchor::LowerRight}});
    RegisterEnum<UiFontStyle>({{"Normal", UiFontStyle::Normal}, {"Bold", UiFontStyle::Bold}});
    s.Base<Graphic>();
    s.Field("text", &Text::text);
    s.Field("fontSize", &Text::fontSize);
    s.Field("fontStyle", &Text::fontStyle);
    s.Field("alignment", &Text::alignment);
}

void Shadow::Describe(Schema<Shadow>& s) {
    s.Base<Behaviour>();
    s.Field("effectColor", &Shadow::effectColor);
    s.Field("effectDistance", &Shadow::effectDistance);
}

void Text::AddDrawState(DrawFingerprint& print) const {
    Graphic::AddDrawState(print);
    print.Add(text, fontSize, fontStyle, alignment);
}

}  // namespace engine
