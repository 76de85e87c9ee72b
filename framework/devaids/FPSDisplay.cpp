/*
 * Averages unscaled frame times over a window, turns the mean into a line of text and draws that
 * text twice as a textured quad. Awake settles which copy is the live one and prepares the styles
 * and the box; OnEnable then adds the component to the render system's canvas drawers and
 * OnDisable takes it out again. Update refreshes displayText and displayRect, and the drawing
 * methods only read them. The box stays in interface coordinates (y down) until DrawText converts
 * it to screen pixels (y up).
 */
#include "framework/devaids/FPSDisplay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "engine/platform/Application.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/ArtDescriptor.h"

namespace {

constexpr int kMinFontSize = 14;  // pixels
constexpr int kMaxFontSize = 28;

/// Fixed-point text rounding halves away from zero, as the readout's format expects.
std::string Fixed(double value, int decimals) {
    // Rounding before formatting settles exact ties: 16.25 at one decimal becomes 162.5, then 163,
    // then "16.3", where formatting 16.25 directly would give "16.2".
    const double scale = std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
}

}  // namespace

void FPSDisplay::Awake() {
    if (FPSDisplay* other = instance_.get(); other && other != this) {
        // The flag keeps OnEnable from registering this copy as a drawer. Returning here also
        // leaves the frame rate, the styles and instance_ as the first copy set them.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
    if (setCustomFrames) engine::Application::SetTargetFrameRate(std::max(frameRate, 1));
    CreateStyles();
    UpdateLayout();
}

// Without a render system drawing_ stays false, so a later enable tries again and OnDisable has
// nothing to undo.
void FPSDisplay::OnEnable() {
    if (duplicate_ || drawing_) return;
    if (engine::RenderSystem* render = engine::RenderSystem::current()) {
        render->AddCanvasDrawer(this);
        drawing_ = true;
    }
}

void FPSDisplay::OnDisable() {
    if (!drawing_) return;
    // Cleared before the lookups, so the flag is right even when the engine or its render system
    // is already gone and there is no list to leave.
    drawing_ = false;
    if (engine::Engine* e = engine::Engine::current())
        if (auto* render = e->FindSystem<engine::RenderSystem>()) render->RemoveCanvasDrawer(this);
}

void FPSDisplay::OnDestroy() {
    // Only the copy that holds the static reference clears it; a duplicate being destroyed must
    // not unseat the live readout.
    if (instance_.get() == this) instance_.reset();
}

void FPSDisplay::CreateStyles() {
    style.bold = true;
    style.alignment = engine::UiAnchor::MiddleCenter;
    style.textColor = color;
    // Copied once weight and alignment are set, so the shadow shares them and differs in colour
    // alone. `color` is read only here: changing it later has no effect on the drawn text until
    // this method runs again.
    shadowStyle = style;
    shadowStyle.textColor = engine::Color(0.0f, 0.0f, 0.0f, 0.75f);
    stylesCreated_ = true;
}

void FPSDisplay::UpdateLayout() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const engine::Rect safe = engine::Screen::safeArea();
    // Update compares the screen against these three values to decide when the layout is stale.
    cachedScreenWidth = w;
    cachedScreenHeight = h;
    cachedSafeArea = safe;

    // Nearest integer with halves to even (the default rounding mode).
    const int size = static_cast<int>(std::nearbyint(static_cast<float>(h) / 60.0f * textScale));
    // At textScale 1 a screen 1080 pixels high gives 18; 600 gives 10, raised to 14; 2160 gives
    // 36, cut to 28.
    style.fontSize = std::clamp(size, kMinFontSize, kMaxFontSize);
    shadowStyle.fontSize = style.fontSize;

    const float pad = static_cast<float>(EdgePadding);
    // 24% of the screen width held to 150..230, then no wider than the safe area less both gaps: a
    // width of 800 gives 192, 1920 gives 230. The inner max keeps the limit positive when the safe
    // area is narrower than the gaps.
    const float width =
        std::min(std::clamp(0.24f * static_cast<float>(w), 150.0f, 230.0f), std::max(safe.width - 2.0f * pad, 1.0f));
    const float height = static_cast<float>(style.fontSize) + 10.0f;
    // Interface coordinates measure y from the top of the screen.
    const float safeX = safe.x;
    // The safe area's y counts from the bottom, so its top edge is flipped: height 2000 with a
    // safe area at y 50 and 1850 high gives 100.
    const float safeY = static_cast<float>(h) - (safe.y + safe.height);

    // Relies on UiAnchor being numbered row by row from the upper left. Value 5 gives column 2,
    // row 1: right edge, middle height. The initial x and y below already cover column 0 and row
    // 0.
    const int anchor = static_cast<int>(fpsAnchor);
    const int column = anchor % 3;
    const int row = anchor / 3;
    float x = safeX + pad;
    if (column == 1) x = safeX + safe.width / 2.0f - width / 2.0f;
    if (column == 2) x = safeX + safe.width - pad - width;
    float y = safeY + pad;
    if (row == 1) y = safeY + safe.height / 2.0f - height / 2.0f;
    if (row == 2) y = safeY + safe.height - pad - height;
    displayRect = engine::Rect{x, y, width, height};
}

void FPSDisplay::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // A skipped frame adds to neither the sum nor the count, so it can't distort the mean.
    if (dt > MinDeltaTime) {
        elapsedTime += dt;
        ++elapsedFrames;
    }
    // The frame count check keeps the division below defined, and the max stops a zero or negative
    // refreshInterval from rewriting the text every frame.
    if (elapsedFrames > 0 && elapsedTime >= std::max(refreshInterval, MinRefreshInterval)) {
        // The rate is the inverse of the mean frame time, not a mean of per-frame rates: 15 frames
        // in 0.25 s give "60 FPS | 16.7 ms".
        const float mean = elapsedTime / static_cast<float>(elapsedFrames);
        displayText = Fixed(1.0f / std::max(mean, MinDeltaTime), 0) + " FPS | " + Fixed(mean * 1000.0f, 1) + " ms";
        elapsedTime = 0.0f;
        elapsedFrames = 0;
    }
    // Only the screen size and safe area are watched; a change to textScale or fpsAnchor alone
    // does not trigger a new layout here.
    if (engine::Screen::width() != cachedScreenWidth || engine::Screen::height() != cachedScreenHeight ||
        engine::Screen::safeArea() != cachedSafeArea)
        UpdateLayout();
}

// Empty because the readout belongs to the overlay, not to any camera's picture.
void FPSDisplay::DrawCamera(engine::Camera&, engine::RenderContext&) {}

void FPSDisplay::DrawOverlay(engine::RenderContext& ctx) {
    // Styles are missing on a copy that left Awake early as a duplicate.
    if (!stylesCreated_ || displayText.empty()) return;
    const float shift = static_cast<float>(ShadowOffset);
    DrawText(ctx, shadowStyle, engine::Vector2(shift, shift));
    DrawText(ctx, style, engine::Vector2(0.0f, 0.0f));
}

// Covers the members that DrawOverlay and DrawText read. A new member that changes the picture has
// to be added here as well.
void FPSDisplay::AddDrawState(engine::DrawFingerprint& print) {
    print.Add(stylesCreated_, displayText, displayRect);
    for (const TextStyle* t : {&style, &shadowStyle}) {
        print.Add(t->fontSize, t->bold, t->alignment, t->textColor);
    }
}

void FPSDisplay::DrawText(engine::RenderContext& ctx, const TextStyle& textStyle, engine::Vector2 offset) {
    engine::SpriteLibrary* library = engine::SpriteLibrary::current();
    if (!library) return;
    // Size and weight match for shadow and text and the colour stays white, so both passes ask for
    // the same art and differ only in offset and tint.
    engine::gl::ArtDescriptor desc;
    desc.kind = engine::gl::ArtKind::Text;
    desc.text.text = displayText;
    desc.text.size = textStyle.fontSize;
    desc.text.color = engine::Color::white();  // tinted when drawn
    desc.text.bold = textStyle.bold;
    const engine::gl::SpriteFrame& frame = library->art().Get(engine::gl::CanonicalArtId(desc));
    if (!frame.valid()) return;
    const engine::Vector2 size = frame.pixelSize();
    // The box in screen pixels (origin bottom-left); the offset is in interface coordinates.
    const engine::Rect& r = displayRect;
    const float left = r.x + offset.x;
    // Flips the box to y up: on a screen 1080 high, a box at y 12 and 28 high has its bottom at
    // 1040. The shadow's offset of 1 makes that 1039, one pixel lower.
    const float bottom = static_cast<float>(engine::Screen::height()) - (r.y + offset.y + r.height);
    const int anchor = static_cast<int>(textStyle.alignment);
    // Turns the anchor into the share of spare room left of and below the text: 0 (upper left)
    // gives 0 and 1, 4 gives 0.5 and 0.5.
    const float fx = static_cast<float>(anchor % 3) * 0.5f;
    const float fy = 1.0f - static_cast<float>(anchor / 3) * 0.5f;
    // Whole pixels keep the text's texels lined up with the screen; centring an odd amount of
    // spare room would otherwise land on a half pixel.
    const float x = std::round(left + (r.width - size.x) * fx);
    const float y = std::round(bottom + (r.height - size.y) * fy);
    // Corners and uvs must keep the same order, counter-clockwise from the bottom left, or the
    // text is drawn twisted or mirrored.
    const engine::Vector2 corners[4] = {{x, y}, {x + size.x, y}, {x + size.x, y + size.y}, {x, y + size.y}};
    const engine::Rect& uv = frame.uv;
    const engine::Vector2 uvs[4] = {
        {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
    ctx.SubmitQuad(frame.texture, corners, uvs, textStyle.textColor);
}

void FPSDisplay::Describe(engine::Schema<FPSDisplay>& s) {
    s.Base<engine::Behaviour>();
    s.Field("color", &FPSDisplay::color);
    s.Field("fpsAnchor", &FPSDisplay::fpsAnchor);
    s.Field("textScale", &FPSDisplay::textScale);
    s.Field("refreshInterval", &FPSDisplay::refreshInterval);
    s.Field("setCustomFrames", &FPSDisplay::setCustomFrames);
    s.Field("frameRate", &FPSDisplay::frameRate);
    // As a data field this can replace the placeholder text, which shows until the first averaging
    // window ends.
    s.Field("displayText", &FPSDisplay::displayText);
}
