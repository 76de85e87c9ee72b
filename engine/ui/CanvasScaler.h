#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
template <typename T> class Schema;

/// Sets the scale factor of the root canvas on its object, so one layout serves every screen.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode {
        /// A fixed `scaleFactor`: one canvas unit is scaleFactor screen pixels.
        ConstantPixelSize,
        /// Scales with the screen against `referenceResolution`.
        ScaleWithScreenSize,
    };
    enum class ScreenMatchMode {
        /// Blends (in log space) between matching the width (0) and the height (1).
        MatchWidthOrHeight,
        /// Fits the whole reference on screen (the smaller scale).
        Expand,
        /// Fills the screen with the reference (the larger scale).
        Shrink,
    };

    /// How the scale factor is chosen.
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// ConstantPixelSize: screen pixels per canvas unit.
    float scaleFactor = 1.0f;
    /// ScaleWithScreenSize: the resolution the layout is made for (portrait phone).
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 matches the width, 1 the height, in between blends.
    float matchWidthOrHeight = 0.0f;
    /// Copied to the canvas: sprite pixels per canvas unit.
    float referencePixelsPerUnit = 100.0f;

    /// The scale factor for a screen (or camera view) of `screenSize` pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;

    /// Data fields: every field above.
    static void Describe(Schema<CanvasScaler>& s);
};

/// Fades, locks or lets clicks through a whole subtree: its alpha multiplies every graphic
/// below, `interactable` false makes the widgets below non-interactable and `blocksRaycasts` false
/// makes the graphics below invisible to pointer ray casts. Groups nest (multiplying) unless
/// `ignoreParentGroups` is set.
class CanvasGroup : public Behaviour {
public:
    /// Multiplies the alpha of every graphic below.
    float alpha = 1.0f;
    /// False: the widgets below are not interactable.
    bool interactable = true;
    /// False: ray casts pass through the graphics below.
    bool blocksRaycasts = true;
    /// The groups above have no effect below this one.
    bool ignoreParentGroups = false;

    /// The combined effect of the enabled groups on `go` and its parents.
    static float AlphaOf(const GameObject* go);
    static bool InteractableOf(const GameObject* go);
    static bool BlocksRaycastsOf(const GameObject* go);

    /// Data fields: every field above.
    static void Describe(Schema<CanvasGroup>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
