#pragma once
// What a player sees through a camera, so that gestures touch only what a player could: the
// topmost thing drawn at a screen point, and the point a player would touch to aim at an object.
//
// The topmost thing at a point is an interface element that blocks raycasts (canvases draw over
// the camera's sprites), else the last sprite in the camera's draw order (sorting layer, order,
// depth) whose pixel there is seen: texel alpha times tint alpha at least kSeenAlpha. Other
// renderers (lines, trails, particles, text meshes) are effects a touch goes through: they
// neither hide a sprite nor count as one. Sprite masks and mask textures are not applied.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace harness {

/// The topmost drawn thing at a screen point.
struct Seen {
    /// Its object; null when nothing is drawn there.
    engine::GameObject* object = nullptr;
    /// An interface element (true) or a sprite (false).
    bool interface = false;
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
    /// A pixel fainter than this (texel alpha times tint alpha) is not seen.
    static constexpr float kSeenAlpha = 0.2f;
    /// Samples per side of an object's drawn area when its position is not seen.
    static constexpr int kSamplesPerSide = 16;

    explicit PlayerView(engine::Camera& camera);
    ~PlayerView();
    PlayerView(const PlayerView&) = delete;
    PlayerView& operator=(const PlayerView&) = delete;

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
    /// hold): its position when it is seen there, else the seen point of its drawn area (its and
    /// its children's sprites) closest to its position; refused when it is not drawn, off the
    /// screen or covered wherever it is drawn.
    Aim AimAt(const engine::GameObject& object, const engine::GameObject* ignored = nullptr) const;
    /// The longer side of the part of `object` (its and its children's sprites) that shows,
    /// looking through `ignored`: the box around its seen samples and a sample's width beyond
    /// them (the most it can measure between samples), screen pixels; 0 when none is seen. An
    /// interface element drawn by no sprite counts by its rectangle on the screen; nothing when
    /// it is neither. A flat thing (a sandal, a spoon) is made out by its
    /// length; where a thumb lands is its collider's, which the lint measures.
    std::optional<float> SeenExtent(const engine::GameObject& object, const engine::GameObject* ignored = nullptr) const;
    /// The point a player drops on `place`, looking through `held` (the piece they carry over
    /// it): as AimAt when the place draws something; else (a drop zone drawn by nothing of its
    /// own, or a picture shown only once something lands) its position, which must be on the screen.
    Aim DropAt(const engine::GameObject& place, const engine::GameObject* held) const;
    /// Why `object` is not seen at `screen`: off the screen, covered (naming what covers it) or
    /// not drawn there.
    std::string WhyNotSeen(const engine::GameObject& object, engine::Vector2 screen,
                           const engine::GameObject* ignored = nullptr) const;

    /// "Parent/Child" from below the object's root (the root's own name for a root).
    static std::string PathOf(const engine::GameObject& object);

private:
    struct Sprite;
    /// True when a sprite of `object` or its children shows (active, enabled, not faint).
    static bool DrawsAnything(const engine::GameObject& object);
    /// The longer side of an interface element's rectangle on the screen, pixels; nothing when
    /// `object` is no shown graphic on a canvas.
    static std::optional<float> InterfaceExtent(const engine::GameObject& object);
    /// The screen box of an interface element's rectangle, pixels; false when `object` is no
    /// shown graphic on a canvas.
    static bool InterfaceRect(const engine::GameObject& object, engine::Vector2& lo, engine::Vector2& hi);
    /// Calls `visit` with the middle of each of kSamplesPerSide² cells of the screen box lo..hi.
    template <typename F>
    static void ForEachSample(engine::Vector2 lo, engine::Vector2 hi, F visit) {
        const engine::Vector2 cell = (hi - lo) / static_cast<float>(kSamplesPerSide);
        for (int i = 0; i < kSamplesPerSide; ++i)
            for (int j = 0; j < kSamplesPerSide; ++j)
                visit(lo + cell * engine::Vector2(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f));
    }
    /// The screen box around the drawn areas of `object`'s shown sprites; false when none shows.
    bool DrawnArea(const engine::GameObject& object, engine::Vector2& lo, engine::Vector2& hi) const;
    /// True when a sprite of `object` or its children is seen at the point (covered or not).
    bool Draws(const engine::GameObject& object, engine::Vector2 screen) const;
    std::string Covered(const engine::GameObject& object, Seen cover) const;
    std::string OffScreen(const engine::GameObject& object, engine::Vector2 screen) const;

    engine::Camera& camera_;
    engine::Rect screen_;
    std::vector<Sprite> sprites_;  // draw order, last on top
};

}  // namespace harness
