#pragma once
// What a player sees through a camera, so that gestures touch only what a player could: the
// topmost thing drawn at a screen point, and the point a player would touch to aim at an object.
//
// Layers from the top: the bottom banner while the game wants one (the ad network draws it over
// the whole game), then overlay canvases, then the camera's draw order as the renderer sorts it:
// sprites, and screen-space-camera and world canvases among them. A canvas shows its interface
// elements that block raycasts; one counts where its drawn alpha (colour, tint, fade and canvas
// groups) is at least kSeenAlpha, and a fainter one is looked through. A sprite counts where its
// pixel is seen (texel alpha times tint alpha at least kSeenAlpha) and its sprite masks let it
// show (inside a mask, or outside every mask, as its mask interaction asks). Other renderers
// (lines, trails, particles, text meshes) are effects a touch goes through: they neither hide a
// sprite nor count as one. Mask textures (scratch cards) are not applied.
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Graphic;
class SpriteRenderer;
}  // namespace engine

namespace harness {

/// The topmost drawn thing at a screen point.
struct Seen {
    /// Its object; null when nothing is drawn there, or for the banner.
    engine::GameObject* object = nullptr;
    /// An interface element or the banner (true), or a sprite (false).
    bool interface = false;
    /// The bottom banner the game asks for.
    bool banner = false;
};

/// Where a player would touch to aim at an object, or why they could not.
struct Aim {
    /// Screen point (pixels, origin bottom-left); nothing when refused.
    std::optional<engine::Vector2> screen;
    /// Why not, naming the object and what is wrong ("'Shoe1' is covered by the sprite 'Tray'").
    std::string refusal;
};

/// A snapshot of what one camera shows now; make a new one after anything moves.
class PlayerView {
public:
    /// The least a player must see of what they touch to aim a thumb at it, millimetres across.
    static constexpr float kThumbMm = 7.0f;
    /// A pixel fainter than this (texel alpha times tint alpha; an interface element's drawn
    /// alpha) is not seen.
    static constexpr float kSeenAlpha = 0.2f;
    /// Samples per side of an object's drawn area when its position is not seen.
    static constexpr int kSamplesPerSide = 16;
    /// The least height of the bottom banner, screen pixels: the simulated network's banner.
    static constexpr float kLeastBannerPx = 60.0f;
    /// How near a piece's position must be to a place's to lie on it, screen pixels.
    static constexpr float kLyingPx = 2.0f;

    explicit PlayerView(engine::Camera& camera);
    ~PlayerView();
    PlayerView(const PlayerView&) = delete;
    PlayerView& operator=(const PlayerView&) = delete;

    /// The screen box (pixels, origin bottom-left) the bottom banner covers while the game wants
    /// one: the screen's width, an adaptive banner's height (at least kLeastBannerPx); nothing
    /// while it wants none.
    static std::optional<engine::Rect> BannerRect();

    /// A world point on the screen (pixels; z ignored).
    engine::Vector2 ToScreen(engine::Vector3 world) const;
    /// True when the screen point lies on the camera's part of the screen.
    bool OnScreen(engine::Vector2 screen) const;
    /// The topmost drawn thing at a screen point, looking through `ignored` and its children.
    Seen TopmostAt(engine::Vector2 screen, const engine::GameObject* ignored = nullptr) const;
    /// True when the point is on the screen and the topmost thing there (looking through
    /// `ignored`) is `object` or one of its children.
    bool Shows(const engine::GameObject& object, engine::Vector2 screen,
               const engine::GameObject* ignored = nullptr) const;
    /// The point a player would touch on `object`, looking through `ignored` (the piece they
    /// hold): its position (an interface element's middle) when it is seen there, else the seen
    /// point of its drawn area (its and its children's sprites, its interface rectangle) closest
    /// to that; refused when it is not drawn, off the screen or covered wherever it is drawn.
    Aim AimAt(const engine::GameObject& object, const engine::GameObject* ignored = nullptr) const;
    /// The longer side of the part of `object` (its and its children's sprites) that shows,
    /// looking through `ignored`: the box around its seen samples and a sample's width beyond
    /// them (the most it can measure between samples), screen pixels; 0 when none is seen. An
    /// interface element drawn by no sprite counts by its rectangle on the screen; nothing when
    /// it is neither. A flat thing (a sandal, a spoon) is made out by its
    /// length; where a thumb lands is its collider's, which the lint measures.
    std::optional<float> SeenExtent(const engine::GameObject& object, const engine::GameObject* ignored = nullptr) const;
    /// The point a player drops on `place`, looking through `held` (the piece they carry over
    /// it): as AimAt when the place draws something. A place drawn by nothing of its own (a drop
    /// zone, a picture shown only once something lands) takes the drop at its position, which
    /// must show its marker, the nearest object it lies in below the level's root that draws
    /// (objects not shown yet passed over), or the held piece over it. Two things a player also
    /// sees as the place: a piece lying on it (its position there) drawn over the marker, and the
    /// bare backdrop beside a marker seen elsewhere (a hand held out from its owner). A place that
    /// lies in nothing drawn is marked by the backdrop: only the interface or the banner hides it.
    /// Refused when an object it lies in is hidden, or the marker is not seen there.
    Aim DropAt(const engine::GameObject& place, const engine::GameObject* held) const;
    /// Why `object` is not seen at `screen`: off the screen, covered (naming what covers it) or
    /// not drawn there.
    std::string WhyNotSeen(const engine::GameObject& object, engine::Vector2 screen,
                           const engine::GameObject* ignored = nullptr) const;

    /// "Parent/Child" from below the object's root (the root's own name for a root).
    static std::string PathOf(const engine::GameObject& object);

    /// The screen box of an interface element's rectangle, pixels; false when `object` is no
    /// shown graphic on a canvas.
    static bool InterfaceRect(const engine::GameObject& object, engine::Vector2& lo, engine::Vector2& hi);

private:
    struct Sprite;
    struct Mask;
    /// A seen interface element under a point, and the canvas that draws it.
    struct Hit {
        engine::GameObject* object;
        const engine::Canvas* canvas;  // null when the layout lists do not hold it
    };
    /// How a graphic is drawn: the canvas that draws it, and the alpha of the groups above it.
    struct GraphicDraw {
        const engine::Canvas* canvas;
        float groupAlpha;
    };

    /// True when a sprite of `object` or its children shows (active, enabled, not faint).
    static bool DrawsAnything(const engine::GameObject& object);
    /// The longer side of an interface element's rectangle on the screen, pixels; nothing when
    /// `object` is no shown graphic on a canvas.
    static std::optional<float> InterfaceExtent(const engine::GameObject& object);
    /// Calls `visit` with the middle of each of kSamplesPerSide² cells of the screen box lo..hi.
    template <typename F>
    static void ForEachSample(engine::Vector2 lo, engine::Vector2 hi, F visit) {
        const engine::Vector2 cell = (hi - lo) / static_cast<float>(kSamplesPerSide);
        for (int i = 0; i < kSamplesPerSide; ++i)
            for (int j = 0; j < kSamplesPerSide; ++j)
                visit(lo + cell * engine::Vector2(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f));
    }
    /// The alpha `graphic` is drawn with (colour, tint, fade and its canvas groups).
    float DrawnAlpha(const engine::Graphic& graphic) const;
    /// The seen interface elements under a screen point, topmost first, outside `ignored`.
    std::vector<Hit> SeenHits(engine::Vector2 screen, const engine::GameObject* ignored) const;
    /// The world point under a screen point, on the scene plane.
    engine::Vector2 ToWorld(engine::Vector2 screen) const;
    /// The screen box around the drawn areas of `object`'s shown sprites and its interface
    /// rectangle; false when it has neither.
    bool DrawnArea(const engine::GameObject& object, engine::Vector2& lo, engine::Vector2& hi) const;
    /// True when a sprite of `object` or its children, or a seen interface element among them, is
    /// drawn at the point (covered or not).
    bool Draws(const engine::GameObject& object, engine::Vector2 screen) const;
    /// True when `object` or an object it lies in (below the root, not holding `place`) has its
    /// position at the screen point `at`.
    bool LiesAt(const engine::GameObject& object, const engine::GameObject& place, engine::Vector2 at) const;
    /// True when one sprite alone (outside `ignored`) is seen at the point: the bare backdrop.
    bool BareAt(engine::Vector2 screen, const engine::GameObject* ignored) const;
    /// True when a sprite of `object` or its children would be seen at the point but for its masks.
    bool MaskedAt(const engine::GameObject& object, engine::Vector2 screen) const;
    /// Why `object` is seen nowhere although it has a drawn area: a faint interface element, a
    /// sprite hidden by its masks, nothing drawn, or off the screen (`at` its aim point).
    std::string NotSeenAnywhere(const engine::GameObject& object, engine::Vector2 at, bool masked) const;
    std::string Covered(const engine::GameObject& object, Seen cover) const;
    std::string OffScreen(const engine::GameObject& object, engine::Vector2 screen) const;

    engine::Camera& camera_;
    engine::Rect screen_;
    std::optional<engine::Rect> banner_;
    std::vector<Sprite> sprites_;  // draw order, last on top; canvases drawn among them too
    std::unordered_set<const engine::Canvas*> ranked_;  // the canvases among the sprites
    std::unordered_map<const engine::Graphic*, GraphicDraw> graphics_;
};

/// While it lives, a plain rectangle on the screen where the bottom banner the game wants would
/// be, for pictures of runs whose ad network draws none (a headless run, a network not started);
/// nothing while the game wants no banner or a network's banner shows.
class BannerStandIn {
public:
    BannerStandIn();
    ~BannerStandIn();
    BannerStandIn(const BannerStandIn&) = delete;
    BannerStandIn& operator=(const BannerStandIn&) = delete;

private:
    engine::GameObject* object_ = nullptr;
};

}  // namespace harness
