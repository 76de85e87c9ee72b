// What the render system puts on the screen (headless GL under SDL_VIDEODRIVER=offscreen): draw
// order, masks, render textures, masked sprites, 9-slice, flips and composite sprites. Opaque
// colours, checked away from edges, with a tolerance.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <unistd.h>

#include "engine/data/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/gl/ImageFile.h"
#include "tests/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// ---- draw order: two overlapping squares, which one ends on top ----

struct OrderCase {
    const char* what;
    const char* redLayer;
    int redOrder;
    float redZ;
    std::optional<int> redGroupOrder;  // red sits in a Default-layer sorting group of this order
    int blueOrder;
    Color top;
};

std::ostream& operator<<(std::ostream& os, const OrderCase& c) { return os << c.what; }

class DrawOrderPixelTest : public GpuRenderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderPixelTest, TheLaterSortedSquareCoversTheOther) {
    const OrderCase& c = GetParam();
    Transform* parent = nullptr;
    if (c.redGroupOrder) {
        GameObject* g = GameObject::Create("Group");
        g->AddComponent<SortingGroup>()->sortingOrder = *c.redGroupOrder;
        parent = g->transform();
    }
    SpriteRenderer* red = Square("Red", kRed, {0, 0, c.redZ}, 2, parent);
    red->sortingLayerName = c.redLayer;
    red->sortingOrder = c.redOrder;
    Square("Blue", kBlue, {0.5f, 0, 0})->sortingOrder = c.blueOrder;
    const gl::Image img = Frame();
    EXPECT_TRUE(WorldIs(img, 0.2f, 0.2f, c.top));
    EXPECT_TRUE(WorldIs(img, -0.8f, 0, kRed));  // red alone
    EXPECT_TRUE(WorldIs(img, 1.3f, 0, kBlue));  // blue alone
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawOrderPixelTest,
    ::testing::Values(OrderCase{"higher order on top", "Default", 1, 0, std::nullopt, 0, kRed},
                      OrderCase{"lower order below", "Default", -1, 0, std::nullopt, 0, kBlue},
                      OrderCase{"a higher layer beats any order", "Picked", -5, 0, std::nullopt, 10, kRed},
                      OrderCase{"the nearer of equal keys on top", "Default", 0, -1, std::nullopt, 0, kRed},
                      OrderCase{"the group's order, not the member's", "Default", -100, 0, 5, 1, kRed},
                      OrderCase{"a low group keeps a high member below", "Default", 100, 0, 0, 1, kBlue}));

// ---- sprite masks through the stencil ----

struct MaskCase {
    const char* what;
    SpriteMaskInteraction interaction;
    bool maskInOtherGroup;  // the mask sits in a sorting group the masked square is not in
    Color insideMask, outsideMask;
};

std::ostream& operator<<(std::ostream& os, const MaskCase& c) { return os << c.what; }

class MaskPixelTest : public GpuRenderTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskPixelTest, MaskInteractionClipsToTheMaskShape) {
    const MaskCase& c = GetParam();
    Square("Ground", kGreen, {0, 0, 0}, 10)->sortingOrder = -1;
    Square("Masked", kBlue, {0, 0, 0}, 8)->maskInteraction = c.interaction;
    Transform* parent = nullptr;
    if (c.maskInOtherGroup) {
        GameObject* g = GameObject::Create("OtherGroup");
        g->AddComponent<SortingGroup>();
        parent = g->transform();
    }
    GameObject* maskObject = GameObject::Create("Mask", parent);
    maskObject->transform()->SetPosition({-2.5f, 0, 0});
    maskObject->transform()->SetLocalScale({4, 4, 1});  // covers x -4.5..-0.5
    maskObject->AddComponent<SpriteMask>()->SetSprite(Sprite::White());
    const gl::Image img = Frame();
    EXPECT_TRUE(WorldIs(img, -2.5f, 0, c.insideMask));
    EXPECT_TRUE(WorldIs(img, 2.5f, 0, c.outsideMask));
    EXPECT_TRUE(WorldIs(img, -2.5f, 3.5f, c.outsideMask));  // above the mask
}

INSTANTIATE_TEST_SUITE_P(
    Table, MaskPixelTest,
    ::testing::Values(MaskCase{"visible inside", SpriteMaskInteraction::VisibleInsideMask, false, kBlue, kGreen},
                      MaskCase{"visible outside", SpriteMaskInteraction::VisibleOutsideMask, false, kGreen, kBlue},
                      MaskCase{"no interaction ignores masks", SpriteMaskInteraction::None, false, kBlue, kBlue},
                      MaskCase{"a grouped mask does not reach outside its group",
                               SpriteMaskInteraction::VisibleInsideMask, true, kGreen, kGreen}));

TEST_F(GpuRenderTest, MasksInDifferentGroupsClipOnlyTheirOwnMembers) {
    // Two groups side by side, each with its own mask and a masked member; the stencil is rebuilt
    // between them, so each member shows only inside its own group's mask.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -2.5f : 2.5f;
        GameObject* g = GameObject::Create(i == 0 ? "Left" : "Right");
        g->AddComponent<SortingGroup>()->sortingOrder = i;
        Square("Member", i == 0 ? kRed : kBlue, {0, 0, 0}, 10, g->transform())->maskInteraction =
            SpriteMaskInteraction::VisibleInsideMask;
        GameObject* m = GameObject::Create("Mask", g->transform());
        m->transform()->SetPosition({x, 0, 0});
        m->transform()->SetLocalScale({2, 2, 1});
        m->AddComponent<SpriteMask>()->SetSprite(Sprite::White());
    }
    const gl::Image img = Frame();
    EXPECT_TRUE(WorldIs(img, -2.5f, 0, kRed));
    EXPECT_TRUE(WorldIs(img, 2.5f, 0, kBlue));
    EXPECT_TRUE(WorldIs(img, 0, 0, kBlack));
}

TEST_F(GpuRenderTest, ACustomRangeMaskActsOnlyOnRenderersInsideItsRange) {
    SpriteRenderer* inRange = Square("InRange", kBlue, {-2.5f, 0, 0}, 4);
    inRange->sortingOrder = 3;
    SpriteRenderer* above = Square("Above", kRed, {2.5f, 0, 0}, 4);
    above->sortingOrder = 7;
    for (SpriteRenderer* r : {inRange, above}) r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    GameObject* m = GameObject::Create("Mask");
    m->transform()->SetLocalScale({10, 10, 1});  // covers the whole view
    auto* mask = m->AddComponent<SpriteMask>();
    mask->SetSprite(Sprite::White());
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = 0;   // above (Default, 0)
    mask->frontSortingOrder = 5;  // up to (Default, 5)
    const gl::Image img = Frame();
    EXPECT_TRUE(WorldIs(img, -2.5f, 0, kBlue));
    EXPECT_TRUE(WorldIs(img, 2.5f, 0, kBlack));  // no mask applies to it, so it shows nowhere
}

// ---- cameras: viewports, render textures ----

TEST_F(GpuRenderTest, CamerasClearTheirOwnViewportsInDepthOrder) {
    camera->rect = {0, 0, 0.5f, 1};
    camera->backgroundColor = kRed;
    Camera* right = MakeCamera("Right", {0, 0, -10});
    right->rect = {0.5f, 0, 0.5f, 1};
    right->backgroundColor = kBlue;
    right->depth = 1;
    const gl::Image img = Frame();
    EXPECT_TRUE(PixelIs(img, 10, 50, kRed));
    EXPECT_TRUE(PixelIs(img, 90, 50, kBlue));
}

// The backdrop shows wherever no camera clears (and the screen is cleared to it once, by the
// render system); with no screen camera the screen is black.
TEST_F(GpuRenderTest, TheBackdropShowsWhereNoCameraClears) {
    renders().SetBackdrop(kGreen);
    camera->rect = {0, 0, 0.5f, 1};
    camera->backgroundColor = kRed;
    gl::Image img = Frame();
    EXPECT_TRUE(PixelIs(img, 10, 50, kRed));
    EXPECT_TRUE(PixelIs(img, 90, 50, kGreen));
    camera->rect = {0, 0, 1, 1};
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 90, 50, kRed));
    camera->SetEnabled(false);
    img = Frame();
    EXPECT_TRUE(PixelIs(img, 90, 50, kBlack));
}

TEST_F(GpuRenderTest, ACameraDrawsIntoARenderTextureThatASpriteThenShows) {
    auto rt = RenderTexture::Create(20, 20);
    Camera* offscreen = MakeCamera("Offscreen", {100, 0, -10}, 1.0f);  // 2 x 2 units over 20 px
    offscreen->targetTexture = rt;
    offscreen->backgroundColor = kGreen;
    offscreen->depth = -1;
    offscreen->cullingMask = 1 << 8;
    camera->cullingMask = ~(1 << 8);
    SpriteRenderer* subject = Square("Subject", kRed, {100, 0, 0}, 1);
    subject->gameObject()->SetLayer(8);
    // The render texture on screen: 20 px at 4 px per unit = 5 units, centred.
    GameObject* shown = GameObject::Create("Shown");
    shown->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(rt->texture(), gl::RectInt{0, 0, 20, 20}, {0.5f, 0.5f}, 4));

    const gl::Image screen = Frame();
    const gl::Image texels = rt->ReadPixels();
    ASSERT_EQ(texels.width(), 20);
    EXPECT_TRUE(PixelIs(texels, 10, 10, kRed));
    EXPECT_TRUE(PixelIs(texels, 1, 1, kGreen));
    EXPECT_TRUE(WorldIs(screen, 0, 0, kRed));
    EXPECT_TRUE(WorldIs(screen, 2, 2, kGreen));
    EXPECT_TRUE(WorldIs(screen, 4, 4, kBlack));  // outside the shown sprite
    EXPECT_TRUE(subject->isVisible());             // seen by the offscreen camera only
}

TEST_F(GpuRenderTest, APreservedRenderTextureComesBackAfterTheContextIsReplaced) {
    auto kept = RenderTexture::Create(4, 4);
    kept->SetPreserveContents(true);
    auto plain = RenderTexture::Create(4, 4);
    gl::Image red(4, 4);
    red.Fill(kRed);
    ASSERT_TRUE(kept->Upload(red));
    ASSERT_TRUE(plain->Upload(red));
    kept->Clear(kGreen);  // later changes reach the copy too
    ASSERT_TRUE(kept->Upload({0, 0, 2, 4}, gl::Image(red.Crop({0, 0, 2, 4}))));

    // A new context: every GL object of the old one is gone.
    device_.reset();
    device_ = gl::Device::CreateHeadless(kSize, kSize);
    ASSERT_NE(device_, nullptr);

    const gl::Image back = kept->ReadPixels();
    EXPECT_TRUE(PixelIs(back, 0, 0, kRed));
    EXPECT_TRUE(PixelIs(back, 3, 3, kGreen));
    EXPECT_TRUE(PixelIs(plain->ReadPixels(), 0, 0, Color::clear()));
}

// ---- sprite appearance ----

struct MaskTextureCase {
    const char* what;
    bool invert;
    Color left, right;
    bool mesh;  // drawn by a mesh renderer (the mask read through the mesh's texture coordinates)
};

std::ostream& operator<<(std::ostream& os, const MaskTextureCase& c) { return os << c.what; }

class MaskTexturePixelTest : public GpuRenderTest, public ::testing::WithParamInterface<MaskTextureCase> {};

TEST_P(MaskTexturePixelTest, ASpriteIsShownThroughItsMaskTexture) {
    // A scratch-surface mask: an R8 render texture, full on the left half, empty on the right.
    auto mask = RenderTexture::Create(2, 1, gl::PixelFormat::R8, false);
    gl::Image texels(2, 1, gl::PixelFormat::R8);
    texels.data()[0] = 255;
    texels.data()[1] = 0;
    ASSERT_TRUE(mask->Upload(texels));
    if (GetParam().mesh) {
        GameObject* go = GameObject::Create("Surface");
        go->AddComponent<MeshFilter>()->quadSize = {6, 6};
        auto* r = go->AddComponent<MeshRenderer>();
        r->texture = AssetRef<Sprite>(Sprite::White(), {});
        r->color = kBlue;
        r->maskTexture = mask->texture();
        r->invertMask = GetParam().invert;
    } else {
        SpriteRenderer* surface = Square("Surface", kBlue, {0, 0, 0}, 6);
        surface->SetMaskTexture(mask);
        surface->invertMask = GetParam().invert;
    }
    const gl::Image img = Frame();
    EXPECT_TRUE(WorldIs(img, -2.7f, 0, GetParam().left));
    EXPECT_TRUE(WorldIs(img, 2.7f, 0, GetParam().right));
}

INSTANTIATE_TEST_SUITE_P(Table, MaskTexturePixelTest,
                         ::testing::Values(MaskTextureCase{"shown where the mask is full", false, kBlue, kBlack, false},
                                           MaskTextureCase{"hidden where the mask is full", true, kBlack, kBlue, false},
                                           MaskTextureCase{"a mesh shown where the mask is full", false, kBlue, kBlack, true},
                                           MaskTextureCase{"a mesh hidden where the mask is full", true, kBlack, kBlue, true}));

TEST_F(GpuRenderTest, SlicedSpriteCornersKeepTheirPixelSize) {
    // 30 x 30 texels: 10-texel red corners, blue elsewhere; 10 texels per unit = 1 texel per pixel.
    gl::Image img(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            img.SetPixel(x, y, (x < 10 || x >= 20) && (y < 10 || y >= 20) ? kRed : kBlue);
    auto sprite = Sprite::Create(gl::Texture::FromImage(img), gl::RectInt{0, 0, 30, 30}, {0, 0}, 10,
                                 Vector4(10, 10, 10, 10));
    GameObject* go = GameObject::Create("Door");
    go->transform()->SetPosition({-4, -2, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {8, 4};  // pixels 10..90 x 30..70
    const gl::Image frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 15, 35, kRed));   // bottom-left corner
    EXPECT_TRUE(PixelIs(frame, 85, 65, kRed));   // top-right corner
    EXPECT_TRUE(PixelIs(frame, 18, 38, kRed));   // still inside the 10 px corner
    EXPECT_TRUE(PixelIs(frame, 26, 35, kBlue));  // bottom edge, past the corner
    EXPECT_TRUE(PixelIs(frame, 15, 42, kBlue));  // left edge
    EXPECT_TRUE(PixelIs(frame, 50, 50, kBlue));  // centre
    EXPECT_TRUE(PixelIs(frame, 5, 50, kBlack));  // outside
    EXPECT_NEAR(r->bounds().size().x, 8.0f, 1e-4f);
}

TEST_F(GpuRenderTest, TiledSpritesRepeatAndCutTheLastTile) {
    gl::Image img(2, 1);
    img.SetPixel(0, 0, kRed);
    img.SetPixel(1, 0, kBlue);
    auto sprite = Sprite::Create(gl::Texture::FromImage(img, {gl::FilterMode::Nearest, gl::WrapMode::Clamp}),
                                 gl::RectInt{0, 0, 2, 1}, {0.5f, 0.5f}, 0.5f);  // 4 x 2 units
    auto* r = GameObject::Create("Tiles")->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->drawMode = SpriteDrawMode::Tiled;
    r->size = {6, 2};  // x -3..3: one whole tile, then half of one
    const gl::Image frame = Frame();
    EXPECT_TRUE(WorldIs(frame, -2, 0, kRed));
    EXPECT_TRUE(WorldIs(frame, 0, 0, kBlue));
    EXPECT_TRUE(WorldIs(frame, 2, 0, kRed));
    EXPECT_TRUE(WorldIs(frame, 3.5f, 0, kBlack));
    EXPECT_EQ(renders().lastFrameStats().quads, 2);
}

struct FlipCase {
    bool flipX, flipY;
    Color bottomLeft, bottomRight, topLeft, topRight;
};

std::ostream& operator<<(std::ostream& os, const FlipCase& c) {
    return os << "flipX " << c.flipX << " flipY " << c.flipY;
}

class FlipPixelTest : public GpuRenderTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipPixelTest, FlipsMirrorThePictureAboutThePivot) {
    const FlipCase& c = GetParam();
    gl::Image img(2, 2);
    img.SetPixel(0, 0, kRed);
    img.SetPixel(1, 0, kGreen);
    img.SetPixel(0, 1, kBlue);
    img.SetPixel(1, 1, kWhite);
    auto sprite = Sprite::Create(gl::Texture::FromImage(img, {gl::FilterMode::Nearest, gl::WrapMode::Clamp}),
                                 gl::RectInt{0, 0, 2, 2}, {0.5f, 0.5f}, 0.25f);  // 8 x 8 units
    auto* r = GameObject::Create("Quads")->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->flipX = c.flipX;
    r->flipY = c.flipY;
    const gl::Image frame = Frame();
    EXPECT_TRUE(WorldIs(frame, -2, -2, c.bottomLeft));
    EXPECT_TRUE(WorldIs(frame, 2, -2, c.bottomRight));
    EXPECT_TRUE(WorldIs(frame, -2, 2, c.topLeft));
    EXPECT_TRUE(WorldIs(frame, 2, 2, c.topRight));
}

INSTANTIATE_TEST_SUITE_P(Table, FlipPixelTest,
                         ::testing::Values(FlipCase{false, false, kRed, kGreen, kBlue, kWhite},
                                           FlipCase{true, false, kGreen, kRed, kWhite, kBlue},
                                           FlipCase{false, true, kBlue, kWhite, kRed, kGreen},
                                           FlipCase{true, true, kWhite, kBlue, kGreen, kRed}));

TEST_F(GpuRenderTest, ACompositeSpriteFileIsDrawnByASpriteRenderer) {
    const char* saved = std::getenv("TRICKSET_ASSETS_DIR");
    const std::optional<std::string> env = saved ? std::optional<std::string>(saved) : std::nullopt;
    unsetenv("TRICKSET_ASSETS_DIR");
    Resources::SetRoot(TRICKSET_TEST_DATA_DIR "/data");
    auto* r = GameObject::Create("Card")->AddComponent<SpriteRenderer>();
    r->sprite = Resources::Load<Sprite>("Sprites/Card");  // 40 x 40 px at 10 px per unit
    const gl::Image frame = Frame();
    Resources::SetRoot({});
    if (env) setenv("TRICKSET_ASSETS_DIR", env->c_str(), 1);
    ASSERT_TRUE(r->sprite);
    EXPECT_TRUE(WorldIs(frame, -1, 0, kRed));
    EXPECT_TRUE(WorldIs(frame, 1, 0, kBlue));
    EXPECT_TRUE(WorldIs(frame, 3, 0, kBlack));
}

// A screenshot holds what is there now, also when the frames before it were left undrawn (they
// leave the screen as it was).
TEST_F(GpuRenderTest, AScreenshotHoldsWhatIsThereEvenWhenFramesAreNotDrawn) {
    const auto shot = [this] {
        const std::string path =
            (std::filesystem::temp_directory_path() / fmt::format("trickset-shot-{}.png", getpid())).string();
        const bool taken = renders().CaptureScreenshot(path);
        auto img = gl::LoadImageFile(path);
        std::filesystem::remove(path);
        return taken ? img : std::nullopt;
    };
    SpriteRenderer* red = Square("Red", kRed, {-2, 0, 0});
    auto img = shot();
    ASSERT_TRUE(img);
    EXPECT_TRUE(WorldIs(*img, -2, 0, kRed));
    EXPECT_TRUE(WorldIs(*img, 2, 0, kBlack));

    renders().drawEveryFrame = false;
    red->transform()->SetPosition({2, 0, 0});
    EXPECT_TRUE(WorldIs(Frame(), -2, 0, kRed));  // the frame before, not redrawn
    EXPECT_EQ(renders().lastFrameStats().drawCalls, 0);
    img = shot();
    ASSERT_TRUE(img);
    EXPECT_TRUE(WorldIs(*img, 2, 0, kRed));
    EXPECT_TRUE(WorldIs(*img, -2, 0, kBlack));
}

}  // namespace
