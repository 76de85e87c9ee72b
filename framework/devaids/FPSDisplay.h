#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ICanvasDrawer.h"
#include "engine/ui/Text.h"

namespace engine { template <typename T> class Schema; }

/// On-screen frame-rate readout for developers: "<fps> FPS | <ms> ms" averaged over
/// refreshInterval of unscaled time, drawn with a shadow in a box placed at one of nine anchors
/// inside the screen's safe area. One per run: a second copy removes itself; the first is kept
/// across scene changes.
class FPSDisplay : public engine::Behaviour, public engine::ICanvasDrawer {
public:
    /// Shortest averaging window (seconds).
    static constexpr float MinRefreshInterval = 0.1f;
    /// Frame times at or below this are ignored (seconds).
    static constexpr float MinDeltaTime = 0.000001f;
    /// Gap between the box and the safe area's edges (pixels).
    static constexpr int EdgePadding = 12;
    /// Offset of the shadow, right and down (pixels).
    static constexpr int ShadowOffset = 1;

    /// How the readout's text is drawn.
    struct TextStyle {
        /// Pixels.
        int fontSize = 14;
        bool bold = false;
        engine::UiAnchor alignment = engine::UiAnchor::UpperLeft;
        engine::Color textColor = engine::Color::black();
    };

    /// The live readout, or null.
    static FPSDisplay* Instance() { return instance_.get(); }

    /// Text colour.
    engine::Color color{1.0f, 0.0f, 0.0f, 1.0f};
    /// Where the box sits in the safe area.
    engine::UiAnchor fpsAnchor = engine::UiAnchor::UpperLeft;
    /// Multiplies the font size before it is clamped to 14..28 pixels.
    float textScale = 1.0f;
    /// Averaging window (seconds; at least MinRefreshInterval).
    float refreshInterval = 0.25f;
    /// Set the engine's target frame rate to max(frameRate, 1) at creation.
    bool setCustomFrames = false;
    int frameRate = 60;
    /// Unscaled seconds and frames counted in the current window.
    float elapsedTime = 0.0f;
    int elapsedFrames = 0;
    /// The text shown.
    std::string displayText = "-- FPS | -- ms";
    TextStyle style;
    TextStyle shadowStyle;
    /// The box, in interface coordinates (pixels, y measured from the top of the screen).
    engine::Rect displayRect;
    /// Safe area and screen size the layout was computed for.
    engine::Rect cachedSafeArea;
    int cachedScreenWidth = 0;
    int cachedScreenHeight = 0;

    /// Bold centred text in `color`, and its copy in black at alpha 0.75 for the shadow.
    void CreateStyles();
    /// Font size and box from the screen size, the safe area and fpsAnchor.
    void UpdateLayout();

    // ---- engine::ICanvasDrawer ----
    void DrawCamera(engine::Camera& camera, engine::RenderContext& ctx) override;
    /// The shadow text, then the text, centred in the box.
    void DrawOverlay(engine::RenderContext& ctx) override;
    void AddDrawState(engine::DrawFingerprint& print) override;

    static void Describe(engine::Schema<FPSDisplay>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DrawText(engine::RenderContext& ctx, const TextStyle& textStyle, engine::Vector2 offset);

    static inline engine::Ref<FPSDisplay> instance_;
    bool stylesCreated_ = false;
    bool duplicate_ = false;
    bool drawing_ = false;
};
