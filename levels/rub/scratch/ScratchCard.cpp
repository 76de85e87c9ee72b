/*
 * Carries a scratch from the pointer to the mask's texture. Initialize measures the surface, then
 * builds the input stage, which calls back into the card, and the renderer, which provides the
 * mask. Update runs the input stage at most once a frame; its screen points are mapped by
 * GetScratchPosition, its holes and lines go to the renderer, and LateUpdate uploads the result.
 * Both stages are null until Initialize has succeeded, so code that uses them tests for that.
 * IsScratched signals a changed mask to the progress meter, and isFirstFrame holds a clear that is
 * still due.
 */
#include "levels/rub/scratch/ScratchCard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScratchBrush.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/scratch/MaskBinding.h"
#include "levels/rub/scratch/ScratchSources.h"
#include "levels/rub/scratch/SurfaceMapping.h"

ScratchCard::ScratchCard() = default;
ScratchCard::~ScratchCard() = default;

bool ScratchCard::IsScratching() const { return cardInput && cardInput->IsScratching(); }

bool ScratchCard::IsScratched() const { return cardRenderer && cardRenderer->IsScratched; }

void ScratchCard::SetIsScratched(bool value) {
    if (cardRenderer) cardRenderer->IsScratched = value;
}

// Builds the brush on first use and again when Eraser points to another sprite. Sprites are
// compared by address, so a change to the pixels of the same sprite is not noticed. An empty brush
// is reported as null but stays cached, which avoids rebuilding it on each call.
const engine::ScratchBrush* ScratchCard::brush() const {
    const engine::Sprite* sprite = Eraser.get();
    if (!sprite) return nullptr;
    if (sprite != brushSprite_ || !brush_) {
        brush_ = std::make_shared<engine::ScratchBrush>(engine::ScratchBrush::FromSprite(*sprite));
        brushSprite_ = sprite;
    }
    return brush_->empty() ? nullptr : brush_.get();
}

void ScratchCard::Start() {
    if (!Initialize()) return;
    if (isFirstFrame) {
        cardRenderer->FillRenderTextureWithColor(0);
        isFirstFrame = false;
    }
}

bool ScratchCard::MeasureSurface() {
    engine::Transform* surface = Surface.get();
    engine::GameObject* go = surface ? surface->gameObject() : nullptr;
    // Initialize can run more than once, so earlier findings are dropped first. SurfacePicture
    // takes the first component that is set, and a stale one would hide the current one.
    surfaceSpriteRenderer = nullptr;
    surfaceMeshRenderer = nullptr;
    surfaceMeshFilter = nullptr;
    surfaceRectTransform = nullptr;
    surfaceImage = nullptr;
    isCanvasOverlay = false;
    const engine::Camera* camera = ViewCamera();
    const bool perspective = camera && !camera->orthographic;
    const auto xy = [](engine::Vector3 v) { return engine::Vector2(v.x, v.y); };

    engine::SpriteRenderer* sprite = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    engine::MeshRenderer* mesh = go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
    // The order decides when an object has several components: sprite, then mesh, then rectangle.
    // A renderer without a picture does not count, and the search moves on.
    if (sprite && sprite->sprite.get()) {
        surfaceSpriteRenderer = sprite;
        imageSize = sprite->sprite.get()->frame().pixelSize();
        boundsSize = xy(perspective ? sprite->localBounds().size() : sprite->bounds().size());
        return true;
    }
    if (mesh && mesh->texture.get() && mesh->mesh()) {
        surfaceMeshRenderer = mesh;
        surfaceMeshFilter = go->GetComponent<engine::MeshFilter>();
        imageSize = mesh->texture.get()->frame().pixelSize();
        boundsSize = xy(perspective ? mesh->mesh()->bounds().size() : mesh->bounds().size());
        return true;
    }
    if (engine::RectTransform* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr) {
        surfaceRectTransform = rt;
        surfaceImage = go->GetComponent<engine::Image>();
        const engine::Rect r = rt->rect();
        imageSize = {r.width, r.height};
        const engine::Vector3 scale = surface->lossyScale();
        // A 200 x 100 rectangle at scale 0.01 gives 2 x 1 in an orthographic view and stays 200 x
        // 100 under a perspective camera.
        boundsSize = perspective ? imageSize : engine::Vector2(r.width * scale.x, r.height * scale.y);
        const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>(true);
        isCanvasOverlay = canvas && canvas->drawsAsOverlay();
        return true;
    }
    engine::LogError("Can't find Renderer or RectTransform Component!");
    return false;
}

const engine::Sprite* ScratchCard::SurfacePicture() const {
    if (const engine::SpriteRenderer* s = surfaceSpriteRenderer.get()) return s->sprite.get();
    if (const engine::MeshRenderer* m = surfaceMeshRenderer.get()) return m->texture.get();
    if (const engine::Image* i = surfaceImage.get()) return i->sprite.get();
    return nullptr;
}

bool ScratchCard::Initialize() {
    // Both checks come before the stages are replaced, so a failed repeat call leaves the earlier
    // input, renderer and mask in place.
    if (!MeasureSurface()) return false;
    if (imageSize.x < 1.0f || imageSize.y < 1.0f) {
        engine::LogError("ScratchCard: the surface '{}' is {} x {} pixels; nothing can be scratched",
                         Surface->name(), imageSize.x, imageSize.y);
        return false;
    }
    triangle = Rubwick::Core::Data::Triangle(boundsSize);

    // The callbacks capture this, which holds because the card owns the input stage.
    cardInput = std::make_unique<Rubwick::Core::ScratchCardInput>(this);
    cardInput->OnScratchStart = [this] { OnScratchStart(); };
    cardInput->OnScratchHole = [this](engine::Vector2 p) { OnScratchHole(p); };
    cardInput->OnScratchLine = [this](engine::Vector2 a, engine::Vector2 b) { OnScratchLine(a, b); };
    cardInput->OnScratch = [this](engine::Vector2 s) { return GetScratchPosition(s); };

    cardRenderer = std::make_unique<Rubwick::Core::ScratchCardRenderer>(this);
    // The order matters: the size is set before the mask is created, and BindMask needs the
    // finished mask.
    cardRenderer->SetImageSize(imageSize);
    cardRenderer->CreateRenderTexture();
    BindMask();
    return true;
}

// Has to follow each CreateRenderTexture, because the surface component refers to the mask's
// texture and the counted texels are stored with the mask.
void ScratchCard::BindMask() {
    engine::ScratchMask* m = mask();
    if (!m) return;
    if (engine::Transform* surface = Surface.get()) Rubwick::Core::HideUnderMask(*surface->gameObject(), *m);
    const engine::Sprite* picture = SurfacePicture();
    if (!ProgressCutOff || !picture) {
        m->SetCounted({});
        return;
    }
    // Texels count where the surface picture is opaque enough, sampled at their centres.
    std::vector<std::uint8_t> counted(static_cast<size_t>(m->width()) * static_cast<size_t>(m->height()), 0);
    for (int y = 0; y < m->height(); ++y)
        for (int x = 0; x < m->width(); ++x) {
            // The added half moves the sample from the texel's edge to its centre: in a mask 4
            // texels wide, x = 0 to 3 samples u = 0.125, 0.375, 0.625 and 0.875.
            const engine::Vector2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(m->width()),
                                     (static_cast<float>(y) + 0.5f) / static_cast<float>(m->height())};
            counted[static_cast<size_t>(y) * static_cast<size_t>(m->width()) + static_cast<size_t>(x)] =
                picture->AlphaAtUV(uv) >= ProgressCutOffValue ? 1 : 0;
        }
    m->SetCounted(std::move(counted));
}

void ScratchCard::Update() {
    if (!cardInput || !cardRenderer) return;
    // Tap mode: only a press frame runs a pass; swipe mode (a source set): every frame.
    if (!Rubwick::Core::ActiveScratchSource() && !engine::Input::PrimaryPointer().down) return;
    const int frame = engine::Time::frameCount();
    if (lastFrameId == frame) return;
    cardInput->Update();
    // A clear that is due runs before the scratching below, or it would wipe this pass's stamps.
    if (isFirstFrame) {
        cardRenderer->FillRenderTextureWithColor(0);
        isFirstFrame = false;
    }
    if (cardInput->IsScratching()) cardInput->Scratch();
    else cardRenderer->IsScratched = false;
    lastFrameId = frame;
}

void ScratchCard::LateUpdate() {
    // Runs after Update, so the stamps of one pass reach the texture together.
    if (engine::ScratchMask* m = mask()) m->Upload();
}

// From here on mask() returns null, and fills, stamps and uploads do nothing.
void ScratchCard::OnDestroy() {
    cardInput.reset();
    cardRenderer.reset();
}

void ScratchCard::FillInstantly() {
    if (!cardRenderer) return;
    cardRenderer->FillRenderTextureWithColor(255);
    // EraseProgress measures only while this flag is set, so the fill has to raise it.
    cardRenderer->IsScratched = true;
}

void ScratchCard::ClearInstantly() {
    if (!cardRenderer) return;
    cardRenderer->FillRenderTextureWithColor(0);
    cardRenderer->IsScratched = true;
}

// Only marks the clear as due. Update carries it out, which in tap mode means at the next press.
void ScratchCard::Clear() {
    isFirstFrame = true;
    SetIsScratched(true);
}

void ScratchCard::ResetRenderTexture() {
    if (!cardRenderer) return;
    cardRenderer->CreateRenderTexture();
    BindMask();
    Clear();
}

void ScratchCard::ScratchHole(engine::Vector2 position) {
    if (cardRenderer) cardRenderer->ScratchHole(position);
}

void ScratchCard::ScratchLine(engine::Vector2 start, engine::Vector2 end) {
    if (cardRenderer) cardRenderer->ScratchLine(start, end);
}

engine::gl::Image ScratchCard::GetScratchTexture() const {
    const engine::ScratchMask* m = mask();
    return m ? Rubwick::Core::MaskAsRgba(*m) : engine::gl::Image{};
}

void ScratchCard::SetScratchTexture(const engine::gl::Image& image) {
    if (!Initialize()) return;
    engine::ScratchMask* m = mask();
    if (!m || image.width() != m->width() || image.height() != m->height() ||
        image.format() != engine::gl::PixelFormat::RGBA8) {
        engine::LogError("ScratchCard: the texture to copy is {} x {}, the mask {} x {}", image.width(), image.height(),
                         m ? m->width() : 0, m ? m->height() : 0);
        return;
    }
    std::vector<std::uint8_t> values(m->texels().size());
    // Byte i * 4 is the red channel of texel i. GetScratchTexture writes the mask value there, so
    // its picture can be copied back in unchanged.
    for (size_t i = 0; i < values.size(); ++i) values[i] = image.data()[i * 4];
    m->Assign(values);
    // Cancels a clear that is still due, which would otherwise empty the copied mask in the next
    // pass.
    isFirstFrame = false;
    SetIsScratched(true);
}

// The card's own camera wins, then the game manager's, then the engine's main one. It is looked up
// on each call, whereas boundsSize keeps the units chosen for the camera found at Initialize; a
// switch between perspective and orthographic therefore needs a new Initialize.
engine::Camera* ScratchCard::ViewCamera() const {
    if (engine::Camera* c = MainCamera.get()) return c;
    if (auto* gm = Velmora::Trickset::GameManager::instance.get(); gm && gm->mainCamera) return gm->mainCamera.get();
    return engine::Camera::main();
}

engine::Vector2 ScratchCard::GetScratchPosition(engine::Vector2 s) const {
    return Rubwick::Core::SurfaceMapping{ViewCamera(), Surface.get(), boundsSize, imageSize, triangle, isCanvasOverlay}
        .Map(s);
}

void ScratchCard::OnScratchStart() { SetIsScratched(false); }

void ScratchCard::OnScratchHole(engine::Vector2 position) { ScratchHole(position); }

void ScratchCard::OnScratchLine(engine::Vector2 start, engine::Vector2 end) { ScratchLine(start, end); }

void ScratchCard::Describe(engine::Schema<ScratchCard>& s) {
    s.Base<engine::Behaviour>();
    // After the level controllers, which publish this frame's source position in their Update.
    s.ExecutionOrder(100);
    // The cut-off fields are not registered here. BindMask reads them, so a change made in code
    // takes effect at the next Initialize or ResetRenderTexture.
    s.Field("MainCamera", &ScratchCard::MainCamera);
    s.Field("Surface", &ScratchCard::Surface);
    s.Field("RenderTextureQuality", &ScratchCard::RenderTextureQuality);
    s.Field("Eraser", &ScratchCard::Eraser);
    s.Field("BrushScale", &ScratchCard::BrushScale);
    s.Field("InputEnabled", &ScratchCard::InputEnabled);
    s.Field("Mode", &ScratchCard::Mode);
}
