// Pixels of a screen-space canvas: images in hierarchy order, a partly filled image, tinted text,
// canvases sorted by their order, and graphics under a clip mask (a page curl's fold among
// them). Runs on the offscreen GL driver.
#include <memory>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/Device.h"
#include "engine/ui/PageCurl.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiClipMask.h"

namespace uitest {
namespace {

// Draws small scenes into a headless GL device and checks the colour of single pixels read back
// from the screen. The fixture opens a device for a test, Render runs one frame and copies the
// screen, and At turns canvas units into a pixel for Near to compare. Scene changes show up only
// in an image taken by a later Render, so tests that change something render again before
// sampling. Sample points lie well inside the regions they probe, away from blended edges. Two
// tests also read counters, for text rasterisation and draw calls.
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

// Alpha is not compared. The tolerance of 0.03 is about 7 steps of an 8-bit channel, enough for a
// half blend stored as 127 or 128.
bool Near(Color a, Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

/// A 216 x 384 screen: a fifth of the reference, so 5 canvas units make one pixel.
class CanvasPixelTest : public UiTest {
protected:
    static constexpr int kW = 216, kH = 384;
    // ASSERT_NE returns from SetUp when no context could be made; GoogleTest then skips the test
    // body but still runs TearDown. The resolution must match the device size, since At assumes
    // 216 / 1080 = 0.2 pixels per unit.
    void SetUp() override {
        UiTest::SetUp();
        device = gl::Device::CreateHeadless(kW, kH);
        ASSERT_NE(device, nullptr) << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen";
        Screen::SetResolution(kW, kH);
    }
    // Scene objects go first. The device is a fixture member and lives until after TearDown, so
    // objects that release GL resources here still have their context.
    void TearDown() override {
        engine.DestroyAll();
        UiTest::TearDown();
    }
    gl::Image Render() {
        Frame();
        return device->screen().ReadPixels();
    }
    // Pixel of the canvas point (x, y) in canvas units from the bottom-left.
    static Color At(const gl::Image& img, float x, float y) {
        // The cast drops the fraction: the canvas centre (540, 960) reads pixel (108, 192).
        // Coordinates must stay inside the 1080 x 1920 canvas.
        return img.GetPixel(static_cast<int>(x / 5.0f), static_cast<int>(y / 5.0f));
    }
    std::unique_ptr<gl::Device> device;
};

TEST_F(CanvasPixelTest, ImagesAndTextDrawInHierarchyOrder) {
    Canvas* canvas = MakeCanvas();
    // Positions are offsets from the canvas centre. Red covers x from 240 to 640 and Green from
    // 440 to 840, so x = 290 sees red alone and x = 590 lies in the overlap.
    Image* red = MakeImage(canvas->transform(), "Red", {-100, 400}, {400, 400});
    red->color = kRed;
    Image* green = MakeImage(canvas->transform(), "Green", {100, 400}, {400, 400});
    green->color = kGreen;
    Image* fill = MakeImage(canvas->transform(), "Fill", {0, -100}, {600, 200});
    fill->color = kBlue;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    // The bar covers x from 240 to 840 and is filled up to 540. The samples at 340 and 740 fall on
    // either side of that edge.
    fill->fillAmount = 0.5f;
    RectTransform* label = MakeRect(canvas->transform(), "Label", {0, 0}, {1, 0}, {0, 100}, {0, 400}, {0.5f, 0});
    Text* text = label->gameObject()->AddComponent<Text>();
    text->text = "MMMM";
    text->fontSize = 200;
    text->fontStyle = UiFontStyle::Bold;
    text->alignment = UiAnchor::MiddleCenter;
    text->color = {1, 1, 0, 1};

    const gl::Image img = Render();
    EXPECT_TRUE(Near(At(img, 540 - 250, 960 + 400), kRed));
    EXPECT_TRUE(Near(At(img, 540 + 50, 960 + 400), kGreen)) << "the later sibling covers the earlier one";
    EXPECT_TRUE(Near(At(img, 540 - 200, 960 - 100), kBlue));
    EXPECT_TRUE(Near(At(img, 540 + 200, 960 - 100), kBlack)) << "the unfilled half";
    EXPECT_TRUE(Near(At(img, 20, 1900), kBlack));

    // The text: yellow strokes inside its box, nothing beside it.
    int yellow = 0;
    // These rows are the label's box, 100 to 500 units high. The blue bar starts at 760, so blue
    // in these rows would be a stray pixel.
    for (int y = 100 / 5; y < 500 / 5; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color c = img.GetPixel(x, y);
            // The thresholds count almost fully covered pixels and leave out the dimmer
            // antialiased edges. A minimum count is used because exact glyph shapes depend on the
            // font.
            if (c.r > 0.8f && c.g > 0.8f && c.b < 0.2f) ++yellow;
            EXPECT_LT(c.b, 0.2f);
        }
    EXPECT_GT(yellow, 100);
    EXPECT_EQ(text->rasterisations(), 1);
    // The rasterisation count must stay at 1 for a new colour and rise to 2 for a new string, so
    // the colour cannot be baked into the glyph raster.
    text->color = kRed;  // a colour change tints the same raster
    Render();
    EXPECT_EQ(text->rasterisations(), 1);
    text->text = "W";
    Render();
    EXPECT_EQ(text->rasterisations(), 2);
}

TEST_F(CanvasPixelTest, CanvasesSortByOrderAndGroupsFade) {
    Canvas* front = MakeCanvas("Front");
    // Front is created first, so creation order alone would let Back cover it. The sample at x =
    // 840 is outside Front, which ends at 740, but inside Back, which ends at 940.
    front->sortingOrder = 1;
    MakeImage(front->transform(), "F", {0, 0}, {400, 400})->color = kGreen;
    Canvas* back = MakeCanvas("Back");
    MakeImage(back->transform(), "B", {0, 0}, {800, 800})->color = kRed;
    gl::Image img = Render();
    EXPECT_TRUE(Near(At(img, 540, 960), kGreen));
    EXPECT_TRUE(Near(At(img, 540 + 300, 960), kRed));

    front->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    img = Render();
    // Half of green over red gives 0.5 in both channels, so the group's alpha blends with the
    // canvas below, not with the black background.
    EXPECT_TRUE(Near(At(img, 540, 960), {0.5f, 0.5f, 0, 1}));
    front->SetEnabled(false);
    img = Render();
    EXPECT_TRUE(Near(At(img, 540, 960), kRed));
}

TEST_F(CanvasPixelTest, RadialFillAndShadow) {
    Canvas* canvas = MakeCanvas();
    Image* dial = MakeImage(canvas->transform(), "Dial", {0, 400}, {400, 400});
    dial->color = kGreen;
    dial->type = Image::Type::Filled;
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
    // The dial is centred on (540, 1360). The samples test three quadrants, and the top-right one
    // alone may be green.
    dial->fillAmount = 0.25f;
    Image* boxed = MakeImage(canvas->transform(), "Boxed", {-200, -400}, {200, 200});
    boxed->color = kRed;
    Shadow* shadow = boxed->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = kBlue;
    // The box covers x 240 to 440 and y 460 to 660, and its shadow x 340 to 540 and y 360 to 560.
    // The point (390, 510) lies in both, so it shows which is drawn on top.
    shadow->effectDistance = {100, -100};

    const gl::Image img = Render();
    EXPECT_TRUE(Near(At(img, 540 + 100, 960 + 500), kGreen));
    EXPECT_TRUE(Near(At(img, 540 - 100, 960 + 500), kBlack));
    EXPECT_TRUE(Near(At(img, 540 + 100, 960 + 300), kBlack));
    EXPECT_TRUE(Near(At(img, 340 - 50, 560 + 50), kRed));
    EXPECT_TRUE(Near(At(img, 340 + 50, 560 - 50), kRed)) << "the graphic covers its shadow";
    EXPECT_TRUE(Near(At(img, 340 + 150, 560 - 150), kBlue));
}

TEST_F(CanvasPixelTest, CameraCanvasesSortAmongSprites) {
    GameObject* camGo = GameObject::Create("Camera");
    Camera* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = kBlack;
    camGo->transform()->SetPosition({0, 0, -10});
    GameObject* spriteGo = GameObject::Create("Sprite");
    auto* sprite = spriteGo->AddComponent<SpriteRenderer>();
    sprite->SetSprite(SpriteLibrary::current()->White());
    sprite->color = kRed;
    spriteGo->transform()->SetLocalScale({100, 100, 1});  // covers the whole view
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    // This puts the canvas at z = -5, nearer to the camera than the sprite at z = 0. Red at order
    // -1 therefore shows that sorting order outranks distance.
    canvas->planeDistance = 5.0f;
    MakeImage(canvas->transform(), "Panel", {0, 0}, {400, 400})->color = kGreen;

    canvas->sortingOrder = 1;
    EXPECT_TRUE(Near(At(Render(), 540, 960), kGreen));
    canvas->sortingOrder = -1;
    EXPECT_TRUE(Near(At(Render(), 540, 960), kRed));
}

TEST_F(CanvasPixelTest, AnImageIsShownThroughItsInvertedMask) {
    // A scratch-surface mask over the image: full (surface hidden) on the left, empty on the right.
    auto mask = RenderTexture::Create(2, 1, gl::PixelFormat::R8, false);
    gl::Image texels(2, 1, gl::PixelFormat::R8);
    // R8 holds one byte per texel, so index 0 is the left half. Inverted, 255 hides and 0 shows.
    // The samples sit 1/8 and 7/8 across the surface, away from the middle where filtering could
    // mix the texels.
    texels.data()[0] = 255;
    texels.data()[1] = 0;
    ASSERT_TRUE(mask->Upload(texels));
    Canvas* canvas = MakeCanvas();
    Image* surface = MakeImage(canvas->transform(), "Surface", {0, 0}, {800, 400});
    surface->color = kBlue;
    surface->maskTexture = mask->texture();
    surface->invertMask = true;
    const gl::Image img = Render();
    EXPECT_TRUE(Near(At(img, 540 - 300, 960), kBlack));
    EXPECT_TRUE(Near(At(img, 540 + 300, 960), kBlue));
}

TEST_F(CanvasPixelTest, AMaskShowsItsSubtreeOnlyInsideItsRectangleAndCut) {
    Canvas* canvas = MakeCanvas();
    RectTransform* window = MakeRect(canvas->transform(), "Window", Vector2(0.5f), Vector2(0.5f), {0, 0}, {400, 400});
    UiClipMask* mask = window->gameObject()->AddComponent<UiClipMask>();
    // The child covers 140 to 940 across, twice the window's 340 to 740, so the point at x = 840
    // is on the child but past the mask.
    MakeImage(window->transform(), "Big", {0, 0}, {800, 800})->color = kRed;
    Image* outside = MakeImage(canvas->transform(), "Beside", {0, 600}, {200, 200});
    outside->color = kGreen;

    gl::Image img = Render();
    EXPECT_TRUE(Near(At(img, 540, 960), kRed));
    EXPECT_TRUE(Near(At(img, 540 + 180, 960 - 180), kRed));
    EXPECT_TRUE(Near(At(img, 540 + 300, 960), kBlack)) << "the child past the mask's edge";
    EXPECT_TRUE(Near(At(img, 540, 960 - 300), kBlack));
    EXPECT_TRUE(Near(At(img, 540, 960 + 600), kGreen)) << "a graphic outside the mask's tree is not clipped";

    mask->SetCut({-1, 0}, 0);  // keeps x <= 0 of the window
    img = Render();
    EXPECT_TRUE(Near(At(img, 540 - 100, 960), kRed));
    EXPECT_TRUE(Near(At(img, 540 + 100, 960), kBlack));

    // A quarter turn carries the kept side from local left to screen bottom. The window is square,
    // so its outline looks the same and the cut is what changes the samples.
    window->gameObject()->transform()->SetLocalEulerAngles({0, 0, 90});  // the cut turns with it
    img = Render();
    EXPECT_TRUE(Near(At(img, 540, 960 - 100), kRed));
    EXPECT_TRUE(Near(At(img, 540, 960 + 100), kBlack));

    mask->SetEnabled(false);
    img = Render();
    EXPECT_TRUE(Near(At(img, 540 + 300, 960), kRed)) << "a switched-off mask clips nothing";
}

TEST_F(CanvasPixelTest, APulledCornerFoldsTheFrontAndMirrorsTheBackOverIt) {
    Canvas* canvas = MakeCanvas();
    RectTransform* book = MakeRect(canvas->transform(), "Book", Vector2(0.5f), Vector2(0.5f), {0, 0}, {400, 400});
    PageCurl* curl = book->gameObject()->AddComponent<PageCurl>();
    Image* front = MakeFullImage(book->transform(), "Front");
    front->color = kRed;
    Image* back = MakeFullImage(book->transform(), "Back");
    back->color = kGreen;
    // Back is the later sibling and would cover Front if both were simply drawn. Listing them as
    // the two sides is what lets the flat page show red.
    curl->fronts = {Ref<GameObject>(front->gameObject())};
    curl->backs = {Ref<GameObject>(back->gameObject())};

    gl::Image img = Render();
    EXPECT_TRUE(Near(At(img, 540 + 150, 960 - 150), kRed)) << "flat: the front whole, the back hidden";

    // The fold is midway between the corner's old x of 200 and new x of 0. The strip from 100 to
    // 200 is lifted and lands mirrored on 0 to 100, and the expected progress of 0.25 equals that
    // 100 out of the page's width of 400.
    curl->PullTo({0, -200});  // the bottom-right corner halfway left: the fold at x = 100
    img = Render();
    EXPECT_TRUE(Near(At(img, 540 - 100, 960), kRed));
    EXPECT_TRUE(Near(At(img, 540 + 50, 960), kGreen)) << "the flap lies mirrored left of the fold";
    EXPECT_TRUE(Near(At(img, 540 + 150, 960), kBlack)) << "what the flap lifted shows what is beneath";
    EXPECT_NEAR(curl->progress(), 0.25f, 1e-4f);
}

TEST_F(CanvasPixelTest, ClippedQuadsStayInOneBatch) {
    Canvas* canvas = MakeCanvas();
    RectTransform* window = MakeRect(canvas->transform(), "Window", Vector2(0.5f), Vector2(0.5f), {0, 0}, {400, 400});
    UiClipMask* mask = window->gameObject()->AddComponent<UiClipMask>();
    mask->SetCut({-1, -1}, -100);
    // Tiles are 600 high in a 400-high window, so all six are clipped at top and bottom, and the
    // slanted cut adds edges that are not axis-aligned.
    for (int i = 0; i < 6; ++i) MakeImage(window->transform(), "Tile", {i * 60.0f - 150, 0}, {100, 600})->color = kRed;
    Render();
    // The statistics describe the last frame, so this count must be saved before the second Render
    // replaces it. The two counts are compared with each other, which keeps the test independent
    // of the actual number.
    const int clipped = RenderSystem::current()->lastFrameStats().drawCalls;
    mask->SetEnabled(false);
    Render();
    EXPECT_EQ(clipped, RenderSystem::current()->lastFrameStats().drawCalls) << "clipping adds no draw call";
}

}  // namespace
}  // namespace uitest
