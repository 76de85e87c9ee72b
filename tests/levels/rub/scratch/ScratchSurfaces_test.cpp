// The three things a scratch card can scratch (a sprite, a mesh, an interface image) under an
// orthographic and a perspective camera: where a screen point lands on the mask and that a press
// stamps there; and the paint-in set-up that scene wiring triggers.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "levels/LevelTypes.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/MeshGenerator.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardManager.h"
#include "levels/rub/scratch/ScratchCardSetupHelper.h"
#include "tools/harness/Harness.h"

namespace {

using Rubwick::Core::ScratchMode;
using RenderType = ScratchCardManager::ScratchCardRenderType;

// A 100 x 40 pixel picture: 1 x 0.4 units, shown at scale 2 (2 x 0.8 units) as a sprite or a mesh,
// and a 200 x 80 image in the middle of an overlay canvas.
constexpr const char* kPrefab = R"({"name": "Card", "children": [
  {"name": "SpriteSurface", "transform": {"scale": [2, 2, 1]}, "components": [{"type": "SpriteRenderer"}]},
  {"name": "MeshSurface", "transform": {"scale": [2, 2, 1]},
   "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay"}], "children": [
    {"name": "ImageSurface", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 80]},
      {"type": "Image"}]}]},
  {"name": "Scratch", "active": false, "components": [
    {"type": "ScratchCardManager", "ScratchSurfaceSprite": "shape:rect;size=100x40", "EraseTexture": "shape:rect;size=2x2",
     "Card": {"ref": "Scratch"}, "Progress": {"ref": "Scratch"}, "SpriteCard": {"ref": "SpriteSurface"},
     "MeshCard": {"ref": "MeshSurface"}, "ImageCard": {"ref": "Canvas/ImageSurface"}},
    {"type": "ScratchCard"},
    {"type": "EraseProgress", "Card": {"ref": "Scratch"}}]},
  {"name": "Helper", "components": [{"type": "ScratchCardSetupHelper", "scratchCardManager": {"ref": "Scratch"},
                                     "scratchSprite": {"ref": "SpriteSurface", "component": "SpriteRenderer"}}]}]})";

// Loading and starting are separate steps so that a test can set the camera, turn a surface or
// change the helper in between, before the card has read any of it.
class ScratchSurfaceTest : public ::testing::Test {
protected:
    // The pointers below are null until this has run. The mesh filter is empty in the prefab and
    // gets its quad here, before the card starts.
    void Load() {
        RegisterLevelTypes();
        engine::RegisterUiTypes();  // the plain harness has no interface
        ASSERT_NE(h.LoadJson(kPrefab, "surfaces.json"), nullptr);
        // The mesh is the picture's centred quad.
        auto quad = std::make_shared<engine::Mesh>(
            Rubwick::Tools::MeshGenerator::GenerateQuad({1.0f, 0.4f, 1.0f}, {0.5f, 0.2f, 0.0f}));
        h.Find("MeshSurface")->GetComponent<engine::MeshFilter>()->SetMesh(quad);
        scratch = h.Find("Scratch");
        manager = scratch->GetComponent<ScratchCardManager>();
        card = scratch->GetComponent<ScratchCard>();
    }
    /// Activates the manager for `type` and lets the card start.
    void Start(RenderType type) {
        manager->RenderType = type;
        scratch->SetActive(true);
        h.Step();
        ASSERT_NE(card->mask(), nullptr);
    }
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 s = h.camera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// The mask texel under a mask position (picture pixels) was stamped.
    bool StampedAt(engine::Vector2 p) const {
        const engine::ScratchMask* m = card->mask();
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        return m->texels()[static_cast<size_t>(y) * static_cast<size_t>(m->width()) + static_cast<size_t>(x)] > 0;
    }

    harness::Harness h;
    engine::GameObject* scratch = nullptr;
    ScratchCardManager* manager = nullptr;
    ScratchCard* card = nullptr;
};

// For the sprite and the mesh, 2 x 0.8 units wide and high, world (0.5, 0.2) is three quarters
// along both axes and gives (75, 30). For the image the positions run over its 200 x 80 rectangle
// and not the picture's 100 x 40, so an offset of (50, 20) gives (150, 60).
struct MapCase {
    const char* name;
    RenderType type;
    bool perspective;
    engine::Vector3 world;     // for the image: an offset in canvas units from the canvas centre
    engine::Vector2 expected;  // mask position, picture pixels
};

class ScratchSurfaceMapping : public ScratchSurfaceTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(ScratchSurfaceMapping, AScreenPointLandsOnThePictureWhereItIsSeen) {
    const MapCase& c = GetParam();
    Load();
    // Set before the card starts, and the expected position is the same for both cameras: the
    // projection must cancel out between ScreenOf and the card's mapping.
    h.camera()->orthographic = !c.perspective;
    Start(c.type);
    engine::Vector2 screen;
    if (c.type == RenderType::CanvasRenderer) {
        // Overlay canvas: its world units are screen pixels.
        const engine::Vector3 centre = h.Find("ImageSurface")->transform()->position();
        screen = {centre.x + c.world.x, centre.y + c.world.y};
    } else {
        screen = ScreenOf(c.world);
    }
    const engine::Vector2 p = card->GetScratchPosition(screen);
    EXPECT_NEAR(p.x, c.expected.x, 0.5f);
    EXPECT_NEAR(p.y, c.expected.y, 0.5f);
    // The press below takes a world point, whereas an image case holds an offset on the canvas, so
    // only the mapping is checked for it.
    if (c.type == RenderType::CanvasRenderer) return;
    // The real press stamps the same spot.
    ASSERT_TRUE(h.press(c.world));
    // With a brush of 2 x 2 pixels the stamp has to fall within about a pixel of the expected
    // place to reach this texel.
    EXPECT_TRUE(StampedAt(c.expected));
    h.release();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScratchSurfaceMapping,
    ::testing::Values(MapCase{"spriteOrthographic", RenderType::SpriteRenderer, false, {0.5f, 0.2f, 0.0f}, {75, 30}},
                      MapCase{"spritePerspective", RenderType::SpriteRenderer, true, {0.5f, 0.2f, 0.0f}, {75, 30}},
                      MapCase{"meshOrthographic", RenderType::MeshRenderer, false, {-0.5f, -0.2f, 0.0f}, {25, 10}},
                      MapCase{"meshPerspective", RenderType::MeshRenderer, true, {-0.5f, -0.2f, 0.0f}, {25, 10}},
                      MapCase{"imageOverlay", RenderType::CanvasRenderer, false, {50.0f, 20.0f, 0.0f}, {150, 60}},
                      MapCase{"imageOverlayUnderPerspective", RenderType::CanvasRenderer, true, {50.0f, 20.0f, 0.0f},
                              {150, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

// The surface ends at x = 1, and the point lies half a unit further out. The mapping goes on at
// the same scale and is not cut off at the edge: (1.5 / 2 + 0.5) * 100 = 125, with y at mid
// height, 20.
TEST_F(ScratchSurfaceTest, PerspectivePointsBeyondTheSurfaceExtendThePictureMap) {
    Load();
    h.camera()->orthographic = false;
    Start(RenderType::MeshRenderer);
    const engine::Vector2 p = card->GetScratchPosition(ScreenOf({1.5f, 0.0f, 0.0f}));
    EXPECT_NEAR(p.x, 125.0f, 0.5f);
    EXPECT_NEAR(p.y, 20.0f, 0.5f);
}

TEST_F(ScratchSurfaceTest, APerspectiveCameraInTheSurfacesPlaneMapsEveryPointToTheOrigin) {
    Load();
    h.camera()->orthographic = false;
    // A quarter turn about the y axis puts the surface edge-on to the camera, so a ray through a
    // screen point has no single crossing with its plane. The mapping then answers exactly (0, 0),
    // even for the surface's own centre, and not an infinite or undefined number.
    h.Find("SpriteSurface")->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Start(RenderType::SpriteRenderer);
    for (engine::Vector2 s : {engine::Vector2(10, 10), ScreenOf({0, 0, 0}), engine::Vector2(300, 500)}) {
        const engine::Vector2 p = card->GetScratchPosition(s);
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.y, 0.0f);
    }
}

// The prefab leaves all three surfaces active, so the two that are off have been switched off by
// the manager.
TEST_F(ScratchSurfaceTest, TheChosenSurfaceAloneIsShownWithThePictureAndTheMask) {
    Load();
    Start(RenderType::MeshRenderer);
    EXPECT_TRUE(h.Find("MeshSurface")->activeSelf());
    EXPECT_FALSE(h.Find("SpriteSurface")->activeSelf());
    EXPECT_FALSE(h.Find("ImageSurface")->activeSelf());
    auto* mesh = h.Find("MeshSurface")->GetComponent<engine::MeshRenderer>();
    // Pointers are compared: the mesh shows the manager's own picture and not a copy of it.
    EXPECT_EQ(mesh->texture.get(), manager->ScratchSurfaceSprite.get());
    EXPECT_TRUE(mesh->invertMask);
    // The size is in picture pixels and is not affected by the surface's scale of 2.
    EXPECT_EQ(card->imageSize, engine::Vector2(100, 40));
}

// ---- the paint-in helper ----

TEST_F(ScratchSurfaceTest, TheHelperMakesAFullRestoreCardAndShowsTheSpriteAfterATenthOfASecond) {
    Load();
    auto* sprite = h.Find("SpriteSurface")->GetComponent<engine::SpriteRenderer>();
    sprite->SetSprite(manager->ScratchSurfaceSprite.shared());
    // Disabled by hand, so that the sprite showing later can only be the helper's doing.
    sprite->SetEnabled(false);
    manager->RenderType = RenderType::MeshRenderer;  // the helper picks the sprite
    h.Find("Helper")->GetComponent<ScratchCardSetupHelper>()->SetUpScratchCard();
    EXPECT_TRUE(scratch->activeSelf());
    EXPECT_EQ(card->Mode, ScratchMode::Restore);
    EXPECT_EQ(manager->RenderType, RenderType::SpriteRenderer);
    EXPECT_FLOAT_EQ(scratch->GetComponent<EraseProgress>()->currentProgress, 1.0f);
    h.Step();
    ASSERT_NE(card->mask(), nullptr);
    EXPECT_FALSE(sprite->enabled());
    // The step before this is too short for the delay of 0.1 seconds; another 0.12 takes the clock
    // past it.
    h.Advance(0.12f);
    EXPECT_TRUE(sprite->enabled());
    // A restore card begins with a full mask, which the strokes then bring down towards 0.
    for (auto v : card->mask()->texels()) ASSERT_EQ(v, 255);
}

// With its reference empty, the helper looks for a manager among its children and puts that
// object's name at the end of the error. It does not go on to use what it found: the scratch
// object stays inactive.
TEST_F(ScratchSurfaceTest, TheHelperWithoutAManagerNamesTheOneBelowIt) {
    Load();
    auto* helper = h.Find("Helper")->GetComponent<ScratchCardSetupHelper>();
    helper->scratchCardManager = nullptr;
    // In the prefab the scratch object is the helper's sibling, so it has to be moved below it to
    // be found.
    scratch->transform()->SetParent(helper->transform());
    helper->SetUpScratchCard();
    ASSERT_FALSE(h.errors().empty());
    EXPECT_EQ(h.errors().back(), "ScratchCard is null Scratch");
    EXPECT_FALSE(scratch->activeSelf());
}

}  // namespace
