/*
 * Draws a sprite, or a white one when none is set, into the element's rectangle. Draw settles the
 * colour, frame and target rectangle, then takes one of three paths: filled images go to
 * DrawFilled, sliced ones with a border are submitted to the render context directly, and the rest
 * become a single rectangle. drawnRect supplies the aspect-fitted area to all of them.
 * AddDrawState feeds the fields behind the picture into a fingerprint, so it has to keep step with
 * what Draw reads.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The point where a ray from the centre at `degrees` leaves the square [-1, 1]^2.
Vector2 OnSquare(float degrees) {
    // Dividing by the larger component pushes the unit vector out to the square's edge: 0 degrees
    // gives (1, 0) and 45 degrees gives the corner (1, 1). Sine and cosine are never both zero, so
    // the divisor is positive.
    const float rad = degrees * math::Deg2Rad;
    const Vector2 d{std::cos(rad), std::sin(rad)};
    return d / std::max(std::fabs(d.x), std::fabs(d.y));
}
}  // namespace

Rect Image::drawnRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    const Sprite* sp = sprite.get();
    // Sliced images keep the full rectangle, and the size checks guard the divisions below.
    if (!preserveAspect || type == Type::Sliced || !sp || sp->rect().width <= 0 || sp->rect().height <= 0 ||
        r.width <= 0 || r.height <= 0)
        return r;
    const float aspect = static_cast<float>(sp->rect().width) / static_cast<float>(sp->rect().height);
    const Vector2 pivot = rt->pivot();
    // The rectangle is wider than the sprite, so the width shrinks and the pivot decides how the
    // spare space is split. A square sprite in a 200 x 100 rectangle becomes 100 wide, moved right
    // by 100 * pivot.x, which is 50 for a central pivot.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Sprite* sp = sprite.get();
    if (!rt || !sp) return;
    const Canvas* c = canvas();
    const float refPpu = c ? c->referencePixelsPerUnit : 100.0f;
    // A sprite without a positive pixels-per-unit value counts as 100. With a reference of 100, a
    // sprite 64 pixels wide at 200 pixels per unit becomes 32 canvas units wide.
    const float ppu = sp->pixelsPerUnit() > 0 ? sp->pixelsPerUnit() : 100.0f;
    const Vector2 size = Vector2(static_cast<float>(sp->rect().width), static_cast<float>(sp->rect().height)) * refPpu / ppu;
    // Both anchors are brought to one point first, so that the size delta is the size itself and
    // not an addition to a stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
}

void Image::Draw(UiDrawContext& dc) {
    if (!rectTransform()) return;
    const Color c = DrawColor(dc.groupAlpha);
    if (c.a <= 0.0f) return;
    // The shared pointer keeps the sprite alive for the whole draw, since `frame` below is a
    // reference into it.
    std::shared_ptr<Sprite> keep = sprite.shared();
    if (!keep) {
        SpriteLibrary* lib = SpriteLibrary::current();
        if (!lib) return;
        keep = lib->White();
    }
    if (!keep) return;
    const gl::SpriteFrame& frame = keep->frame();
    if (!frame.valid()) return;
    const Matrix4& m = transform()->localToWorldMatrix();
    const Rect r = drawnRect();
    if (r.width <= 0 || r.height <= 0) return;

    if (type == Type::Filled) return DrawFilled(dc, frame, m, r, c);
    // A sliced image whose sprite has no border falls through to the plain rectangle at the end.
    if (type == Type::Sliced && frame.hasBorder()) {
        // The batch slices in the frame's units: borders become canvas units through the canvas's
        // reference pixels per unit.
        gl::SpriteFrame f = frame;
        // A zero pivot places the frame by its lower-left corner, matching the translation to r.x,
        // r.y below.
        f.pivot = {0.0f, 0.0f};
        // A frame at 200 pixels per unit on a canvas with reference 100 gets 2, so a border of 20
        // pixels becomes 10 canvas units. The lower limit prevents division by zero.
        f.pixelsPerUnit = (frame.pixelsPerUnit > 0 ? frame.pixelsPerUnit : 100.0f) /
                          std::max(dc.canvas.referencePixelsPerUnit, 0.0001f);
        gl::SpriteDraw d;
        Vector2 offset{0.0f};
        Color color = c;
        // This path does not go through SubmitRect, so it applies the shadow offset and colour
        // itself. Multiplying the alphas makes the shadow fade with the image and its group.
        if (dc.shadow) {
            offset = dc.shadowOffset;
            color = {dc.shadowColor.r, dc.shadowColor.g, dc.shadowColor.b, dc.shadowColor.a * c.a};
        }
        d.world = glm::translate(m, Vector3(r.x + offset.x, r.y + offset.y, 0.0f));
        d.size = {r.width, r.height};
        d.color = color;
        d.mode = gl::SpriteDrawMode::Sliced;
        dc.ctx.Submit(f, d);
        return;
    }
    SubmitRect(dc, m, frame.texture, r, frame.uv, c, gl::Material::Masked(maskTexture, invertMask));
}

void Image::DrawFilled(UiDrawContext& dc, const gl::SpriteFrame& frame, const Matrix4& m, Rect r, Color c) {
    const float amount = math::Clamp01(fillAmount);
    if (amount <= 0.0f) return;
    const Rect uv = frame.uv;
    // A full picture needs no cutting, so the radial code below only handles sweeps of less than
    // 360 degrees.
    if (amount >= 1.0f) return SubmitRect(dc, m, frame.texture, r, uv, c);
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        // The rectangle and its texture area are cut by the same share, so the picture is cropped
        // and not squeezed. With amount 0.25 and fillOrigin 1, the last quarter of both is kept.
        Rect part = r, partUv = uv;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * amount;
            partUv.width = uv.width * amount;
            if (fillOrigin == 1) {
                part.x = r.x + r.width - part.width;
                partUv.x = uv.x + uv.width - partUv.width;
            }
        } else {
            part.height = r.height * amount;
            partUv.height = uv.height * amount;
            if (fillOrigin == 1) {
                part.y = r.y + r.height - part.height;
                partUv.y = uv.y + uv.height - partUv.height;
            }
        }
        return SubmitRect(dc, m, frame.texture, part, partUv, c);
    }
    // Radial: a fan of triangles from the centre along the rectangle's edge, with angles measured
    // on the rectangle squashed to a square (so a quarter fill is one whole quadrant).
    static constexpr float kStart[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    // An origin outside 0..3 is clamped, because it indexes the table.
    const float start = kStart[std::clamp(fillOrigin, 0, 3)];
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;
    std::vector<float> cuts{0.0f};
    // Cuts are sweep angles from the start, and one must fall on each corner passed, or a triangle
    // would slice the corner off. Starting at 270 clockwise, (45 - 270) * -1 = 225, and 225 mod 90
    // = 45. fmod keeps the sign of its first argument, hence the correction for negative results.
    float firstCorner = std::fmod((45.0f - start) * dir, 90.0f);
    if (firstCorner < 0) firstCorner += 90.0f;
    for (float s = firstCorner; s < sweep; s += 90.0f)
        if (s > 0.0f) cuts.push_back(s);
    // The end of the sweep closes the list. An amount of 0.6 sweeps 216 degrees, giving cuts 0,
    // 45, 135 and 216, which make three triangles.
    cuts.push_back(sweep);
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    auto local = [&](float s) {
        // The point on the square is scaled by half the width and height, so the fan reaches the
        // edge of rectangles that are not square.
        const Vector2 p = OnSquare(start + dir * s);
        return Vector2(centre.x + p.x * r.width * 0.5f, centre.y + p.y * r.height * 0.5f);
    };
    auto uvOf = [&](Vector2 p) {
        // Draw has already returned for an empty rectangle, so these divisions are by positive
        // sizes.
        return Vector2(uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height);
    };
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const Vector2 a = local(cuts[i]), b = local(cuts[i + 1]);
        // One triangle as a quad whose last two corners coincide.
        const Vector2 pts[4] = {centre, a, b, b};
        const Vector2 uvs[4] = {uvOf(centre), uvOf(a), uvOf(b), uvOf(b)};
        SubmitQuad(dc, m, frame.texture, pts, uvs, c);
    }
}

void Image::Describe(Schema<Image>& s) {
    RegisterEnum<Type>({{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Filled", Type::Filled}});
    RegisterEnum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                              {"Vertical", FillMethod::Vertical},
                              {"Radial360", FillMethod::Radial360}});
    s.Base<Graphic>();
    s.Field("sprite", &Image::sprite);
    // "type" names the component in data, so the image type is "imageType" there.
    s.Field("imageType", &Image::type);
    s.Field("preserveAspect", &Image::preserveAspect);
    s.Field("fillMethod", &Image::fillMethod);
    s.Field("fillAmount", &Image::fillAmount);
    s.Field("fillClockwise", &Image::fillClockwise);
    // maskTexture and invertMask are not registered as data fields; they are set from code.
    s.Field("fillOrigin", &Image::fillOrigin);
}

void Image::AddDrawState(DrawFingerprint& print) const {
    Graphic::AddDrawState(print);
    // The sprite is added by address, so its identity counts here, not its pixels. A new field
    // that changes what Draw produces needs adding to this list.
    print.Add(static_cast<const void*>(sprite.get()), type, preserveAspect, fillMethod, fillAmount, fillClockwise,
              fillOrigin, maskTexture, invertMask);
}

}  // namespace engine
