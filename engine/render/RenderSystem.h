#pragma once
// The per-engine render system (Engine::current()->GetSystem<RenderSystem>(), or
// RenderSystem::current()). Renderers, sprite masks and sorting groups register themselves while
// enabled; UI canvas drawers register through AddCanvasDrawer (see ICanvasDrawer.h).
//
// Each frame, in EngineSystem::Render:
//  1. every enabled camera, by depth (ties in enabling order), clears its viewport of its target
//     (the screen or its RenderTexture) per clearFlags / backgroundColor;
//  2. it takes the renderers whose object layer is in its cullingMask, which DrawsIn() it, and
//     whose bounds meet its view; sorts them (DrawOrder below); draws them, writing sprite masks
//     into the stencil for renderers with a mask interaction; then calls each canvas drawer's
//     DrawCamera;
//  3. after every camera, each canvas drawer's DrawOverlay draws onto the screen;
//  4. renderers whose visibility changed get OnBecameVisible / OnBecameInvisible sent to the
//     IVisibilityHandler behaviours on their object.
// Without a gl::Device (headless tests) steps 1-3 make no GL call, but visibility, culling and
// sorting still run, so DrawOrder and the callbacks work with no GPU.
//
// A frame whose picture cannot differ from the last drawn one is not drawn again (steps 1-3 are
// skipped, culling and visibility still run, and drewLastFrame() tells the platform not to present):
// nothing raised the engine's FrameChanges since that frame (poses, enabling, objects made or
// destroyed, tweens, routines started or ended, delayed calls, input, animators, particles, new
// texture pixels), and the fields code sets directly (renderers', graphics', cameras', canvas
// drawers' — see DrawFingerprint) hash as they did. ForceFrame and a new GL device draw the next
// frame anyway.
//
// Sorting rule: items at one level are renderers and sorting groups; they compare by sorting layer
// rank (ProjectSettings), then sorting order, then distance from the camera along its forward
// (farther first), then the order in which they were enabled. A sorting group's renderers sort as
// one item at the group's layer and order (and position), and among themselves by their own
// keys; groups nest.
//
// Masks: a SpriteMask in a sorting group acts only on renderers inside that group; a mask in no
// group acts on every renderer whose innermost mask-holding group is none. A mask with a custom
// range acts only on renderers whose (layer, order) at the mask's level lies in (back, front].
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/ICanvasDrawer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/gl/SpriteBatch.h"

namespace engine {

class Camera;
class Renderer;
class SortingGroup;
class SpriteMask;

/// Cameras, renderers, sorting, masks and the frame's drawing for one engine.
class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// The current engine's render system (created on first use); null without an engine.
    static RenderSystem* current();

    /// Draws the frame (see the file comment).
    void Render() override;
    /// False: each frame is still culled and its visibility sent, but nothing is drawn until a
    /// screenshot asks (a tool that looks only at chosen frames, under a software GL driver where a
    /// full-screen frame costs tens of milliseconds of CPU). True, the default, draws every frame.
    bool drawEveryFrame = true;
    /// True, the default: a frame that would show the same picture as the last drawn one is not
    /// drawn (see the file comment). False draws every frame.
    bool drawOnlyChanges = true;
    /// The next frame is drawn whatever changed (the window was resized or exposed, the device
    /// was reset).
    void ForceFrame() { forced_ = true; }
    /// Whether the last Render drew a frame, which the platform then presents.
    bool drewLastFrame() const { return drewLastFrame_; }
    /// Frames Render has drawn so far (screenshots not counted).
    unsigned long long framesDrawn() const { return framesDrawn_; }

    // ---- registration (done by the components themselves) ----
    /// A renderer (or sprite mask) joins the frame; called from Renderer::OnEnable.
    void Add(Renderer* renderer);
    /// A renderer leaves the frame; called from Renderer::OnDisable.
    void Remove(Renderer* renderer);
    /// A sorting group starts / stops counting; called from SortingGroup::OnEnable / OnDisable.
    void AddGroup(SortingGroup* group);
    void RemoveGroup(SortingGroup* group);
    /// Canvas drawers are called in the order added; a drawer must remove itself before it dies.
    void AddCanvasDrawer(ICanvasDrawer* drawer);
    void RemoveCanvasDrawer(ICanvasDrawer* drawer);

    // ---- queries ----
    /// The renderers `camera` would draw now, culled and in draw order (masks excluded).
    std::vector<Renderer*> DrawOrder(Camera& camera);
    /// A renderer in draw order and the sprite masks whose shapes it is drawn through.
    struct MaskedRenderer {
        Renderer* renderer;
        /// The masks in its stencil as it is drawn (scope, custom range and culling applied);
        /// empty for a renderer without a mask interaction, or when no mask acts on it.
        std::vector<SpriteMask*> masks;
    };
    /// DrawOrder with the masks each renderer is drawn through.
    std::vector<MaskedRenderer> DrawOrderWithMasks(Camera& camera);
    /// The sorting groups enclosing a renderer, outermost first (enabled groups only).
    std::vector<SortingGroup*> GroupsOf(const Renderer& renderer);
    /// Draw calls and quads of the last frame (zero headless, and for a frame not drawn).
    const gl::BatchStats& lastFrameStats() const { return lastStats_; }
    /// The batch every pass records into.
    gl::SpriteBatch& batch() { return *batch_; }

    /// Renders the current frame again and writes the screen to a PNG file. False with one
    /// logged error without a GL device or when the file cannot be written.
    bool CaptureScreenshot(const std::string& path);

    /// What shows on the screen wherever no camera draws (a window's backdrop): the screen is
    /// cleared to it once a frame, and only when no screen camera clears the whole screen itself.
    /// Unset (the default) leaves such parts alone. With no screen camera at all the screen shows
    /// black either way.
    void SetBackdrop(std::optional<Color> colour);

    /// Quality level 0..2 (see QualitySettings); out-of-range values are clamped with an error.
    int qualityLevel() const { return quality_; }
    void SetQualityLevel(int level);

private:
    struct Frame;
    void BuildFrame(Frame& f);
    void Cull(Frame& f, Camera& camera);
    void DrawCamera(Frame& f, Camera& camera, gl::Framebuffer& target);
    void DrawOverlay(gl::Framebuffer& screen);
    /// The masks (indices into f.masks) that act on the renderer of `item` with a mask interaction.
    static void MasksActingOn(const Frame& f, int item, std::vector<int>& out);
    void SendVisibility(Frame& f);
    void RenderFrame(bool sendVisibility, bool draw, bool presented);
    /// Whether this frame may differ from the last drawn one (and notes its print).
    bool FrameChanged();
    int RankOf(const std::string& layerName);

    std::optional<Color> backdrop_;
    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<SpriteMask>> masks_;
    std::vector<Ref<SortingGroup>> groups_;
    std::vector<ICanvasDrawer*> drawers_;
    std::unique_ptr<gl::SpriteBatch> batch_;
    std::unique_ptr<Frame> frame_;
    gl::BatchStats lastStats_;
    std::vector<std::string> reportedLayers_;
    unsigned long long nextSeq_ = 0;
    int quality_ = 2;
    bool forced_ = false;
    bool drewLastFrame_ = false;
    unsigned long long framesDrawn_ = 0;
    unsigned long long drawnChanges_ = 0;  // FrameChanges::count() when the last frame was drawn
    std::uint64_t drawnPrint_ = 0;         // DrawFingerprint of the last frame drawn
};

}  // namespace engine
