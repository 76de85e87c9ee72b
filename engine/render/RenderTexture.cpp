/*
 * An offscreen render target paired with an optional CPU copy of its texels. The calls that reach
 * the GPU storage go through RestoreIfLost first, which compares the device generation with the
 * one last seen and uploads the copy when they differ. Clear and Upload write the copy before they
 * look for a device, so a preserved texture accepts both without one and shows the result on first
 * use. Drawing reaches the copy only through SaveContents.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/FrameChanges.h"
#include "engine/core/Log.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/ImageFile.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, gl::PixelFormat format, bool stencil,
                                                     gl::TextureOptions options) {
    return std::shared_ptr<RenderTexture>(
        new RenderTexture(gl::RenderTarget::Create(width, height, format, stencil, options)));
}

// Generation 0 means there is no context to restore into, so nothing is recorded and the next call
// tries again. generation_ starts at 0, so the first use in any context also takes this path and
// sends up what was cleared or uploaded earlier.
void RenderTexture::RestoreIfLost() {
    const std::uint64_t now = gl::Device::generation();
    if (now == 0 || now == generation_) return;
    generation_ = now;
    FrameChanges::MarkCurrent();
    // A new context: the GPU texels are gone (fresh storage is transparent); bring back the copy.
    if (preserve_ && !cpu_.empty()) target_->texture()->Upload(cpu_);
}

const std::shared_ptr<gl::Texture>& RenderTexture::texture() {
    RestoreIfLost();
    return target_->texture();
}

gl::RenderTarget& RenderTexture::target() {
    RestoreIfLost();
    return *target_;
}

void RenderTexture::Clear(Color color) {
    FrameChanges::MarkCurrent();
    if (preserve_) {
        if (cpu_.empty()) cpu_ = gl::Image(width(), height(), format());
        cpu_.Fill(color);
    }
    if (!gl::Device::current()) return;
    // Runs before binding so that generation_ is current; otherwise the next access would upload
    // the copy over whatever was drawn after this clear.
    RestoreIfLost();
    target_->Bind();
    target_->Clear(color, true);
}

bool RenderTexture::Upload(gl::RectInt area, const gl::Image& pixels) {
    // The area must lie wholly inside, nothing is clipped: on a 64 wide texture, x = 60 with width
    // 8 ends at 68 and is refused.
    if (pixels.format() != format() || pixels.width() != area.width || pixels.height() != area.height ||
        area.empty() || area.x < 0 || area.y < 0 || area.xMax() > width() || area.yMax() > height()) {
        LogError("RenderTexture.Upload: {}x{} pixels do not fit the area ({}, {}, {}x{}) of the {}x{} texture",
                 pixels.width(), pixels.height(), area.x, area.y, area.width, area.height, width(), height());
        return false;
    }
    if (preserve_) {
        if (cpu_.empty()) cpu_ = gl::Image(width(), height(), format());
        cpu_.Blit(pixels, area.x, area.y);
    }
    // Without a device the pixels are kept only if there is a copy, and the result says which.
    if (!gl::Device::current()) return preserve_;
    RestoreIfLost();
    return target_->texture()->Upload(area, pixels);
}

gl::Image RenderTexture::ReadPixels(gl::RectInt area) {
    if (!gl::Device::current()) {
        LogError("RenderTexture.ReadPixels: no GL device");
        return {};
    }
    RestoreIfLost();
    return target_->ReadPixels(area);
}

std::shared_ptr<gl::AsyncReadback> RenderTexture::ReadPixelsAsync(gl::RectInt area) {
    if (!gl::Device::current()) {
        LogError("RenderTexture.ReadPixelsAsync: no GL device");
        return nullptr;
    }
    RestoreIfLost();
    return target_->ReadPixelsAsync(area);
}

bool RenderTexture::WritePng(const std::string& path) {
    if (!gl::Device::current()) {
        // The copy stands in for the GPU texels here, so drawing done since the last SaveContents
        // is not in the file.
        if (preserve_ && !cpu_.empty()) return gl::SavePng(cpu_, path);
        LogError("RenderTexture.WritePng('{}'): no GL device", path);
        return false;
    }
    RestoreIfLost();
    return target_->WritePng(path);
}

void RenderTexture::SetPreserveContents(bool preserve) {
    // Set before SaveContents runs, since that returns at once while preserve_ is false.
    preserve_ = preserve;
    if (!preserve) cpu_ = gl::Image();
    else if (cpu_.empty()) SaveContents();
}

void RenderTexture::SaveContents() {
    if (!preserve_) return;
    // After a context change the storage no longer holds this texture's content, so reading it
    // would overwrite a good copy. In that case an existing copy stays, and an empty one becomes a
    // blank image of full size.
    if (gl::Device::current() && generation_ == gl::Device::generation()) cpu_ = target_->ReadPixels();
    else if (cpu_.empty()) cpu_ = gl::Image(width(), height(), format());
}

}  // namespace engine
