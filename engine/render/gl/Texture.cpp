/*
 * Creates a GL texture on demand and rebuilds it when the device generation changes. Uploads and
 * placements are checked first, then go to the GPU if the object exists; otherwise they wait in
 * `cpu_` or `placed_` until handle() calls CreateGlObject, except that an upload with no CPU copy
 * to hold it creates the object at once. resident() decides between these paths. Sampling changes
 * are only flagged, and handle() applies them. The upload and sampling code binds this texture to
 * GL_TEXTURE_2D and leaves it bound.
 */
#include "engine/render/gl/Texture.h"

#include "engine/core/FrameChanges.h"
#include "engine/core/Log.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {
namespace {

GLenum InternalFormat(PixelFormat f) { return f == PixelFormat::R8 ? GL_R8 : GL_RGBA8; }
GLenum DataFormat(PixelFormat f) { return f == PixelFormat::R8 ? GL_RED : GL_RGBA; }
const char* FormatName(PixelFormat f) { return f == PixelFormat::R8 ? "R8" : "RGBA8"; }

}  // namespace

Texture::Texture(int width, int height, PixelFormat format, TextureOptions options, bool keepsPixels)
    : width_(width), height_(height), format_(format), options_(options), keepsPixels_(keepsPixels) {}

std::shared_ptr<Texture> Texture::FromImage(Image pixels, TextureOptions options) {
    // The constructor is private, so make_shared cannot reach it. Size and format are read here,
    // before `pixels` is moved from.
    auto t = std::shared_ptr<Texture>(new Texture(pixels.width(), pixels.height(), pixels.format(), options, true));
    t->cpu_ = std::move(pixels);
    return t;
}

std::shared_ptr<Texture> Texture::CreateGpuOnly(int width, int height, PixelFormat format, TextureOptions options) {
    return std::shared_ptr<Texture>(new Texture(std::max(width, 1), std::max(height, 1), format, options, false));
}

std::shared_ptr<Texture> Texture::CreatePaged(int width, int height, TextureOptions options) {
    auto t = std::shared_ptr<Texture>(
        new Texture(std::max(width, 1), std::max(height, 1), PixelFormat::RGBA8, options, false));
    t->paged_ = true;
    return t;
}

Texture::~Texture() {
    // A name from an earlier generation is left alone: in the current context the same number
    // could belong to another texture.
    if (resident()) glDeleteTextures(1, &id_);
}

bool Texture::resident() const { return id_ != 0 && generation_ != 0 && generation_ == Device::generation(); }

GLuint Texture::handle() {
    if (Device::generation() == 0) return 0;
    if (!resident()) CreateGlObject();
    if (samplingDirty_) {
        glBindTexture(GL_TEXTURE_2D, id_);
        ApplySampling();
    }
    return id_;
}

void Texture::CreateGlObject() {
    // Reached only when resident() is false, so an old name belongs to another generation and is
    // dropped without a delete call.
    id_ = 0;
    glGenTextures(1, &id_);
    generation_ = Device::generation();
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are handed over without padding. Under GL's default alignment of 4, a 5-texel R8 row
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const void* data = keepsPixels_ && !cpu_.empty() ? cpu_.data() : nullptr;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(InternalFormat(format_)), width_, height_, 0,
                 DataFormat(format_), GL_UNSIGNED_BYTE, data);
    // A plain GL_R8 texture samples as (r, 0, 0, 1); the swizzle copies red into the other three
    // channels.
    if (format_ == PixelFormat::R8) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    // Entries without a picture were uploaded and let go earlier, so their texels cannot be
    // restored here. An entry not marked `keep` loses its picture after this upload but stays in
    // the list and still counts in placedCount().
    for (Placed& p : placed_) {
        if (!p.picture) continue;
        glTexSubImage2D(GL_TEXTURE_2D, 0, p.area.x, p.area.y, p.area.width, p.area.height, DataFormat(format_),
                        GL_UNSIGNED_BYTE, p.picture->data());
        if (!p.keep) p.picture.reset();
    }
    ApplySampling();
    CheckError("creating a texture");
}

void Texture::ApplySampling() {
    const GLint filter = options_.filter == FilterMode::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = options_.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 is allocated, while GL's default minifying filter expects mipmaps; without this
    // call the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    samplingDirty_ = false;
}

void Texture::SetFilter(FilterMode filter) {
    if (options_.filter != filter) {
        // GL is not touched here: handle() binds the texture and applies the new filter. Setting
        // the current value again marks nothing.
        samplingDirty_ = true;
        FrameChanges::MarkCurrent();
    }
    options_.filter = filter;
}

void Texture::SetWrap(WrapMode wrap) {
    if (options_.wrap != wrap) {
        samplingDirty_ = true;
        FrameChanges::MarkCurrent();
    }
    options_.wrap = wrap;
}

bool Texture::Upload(RectInt area, const Image& src) {
    // Both checks come before any write, so a rejected upload leaves the CPU and GPU copies as
    // they were.
    if (src.format() != format_ || src.width() != area.width || src.height() != area.height) {
        LogError("texture upload: {}x{} {} pixels do not match the {}x{} {} area", src.width(), src.height(),
                 FormatName(src.format()), area.width, area.height, FormatName(format_));
        return false;
    }
    if (area.empty() || area.x < 0 || area.y < 0 || area.xMax() > width_ || area.yMax() > height_) {
        LogError("texture upload: area ({}, {}, {}x{}) lies outside the {}x{} texture", area.x, area.y, area.width,
                 area.height, width_, height_);
        return false;
    }
    FrameChanges::MarkCurrent();  // new pixels on a texture some sprite may show
    if (keepsPixels_) cpu_.Blit(src, area.x, area.y);
    if (resident()) {
        glBindTexture(GL_TEXTURE_2D, id_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, DataFormat(format_),
                        GL_UNSIGNED_BYTE, src.data());
        CheckError("uploading texture pixels");
    } else if (!keepsPixels_) {
        // A GPU-only texture has nowhere to keep the pixels: create it now and upload.
        if (handle() == 0) {
            LogError("texture upload: no GL device; the pixels of a GPU-only texture are dropped");
            return false;
        }
        // The object was not resident, so handle() has just created it and left it bound.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, DataFormat(format_),
                        GL_UNSIGNED_BYTE, src.data());
        CheckError("uploading texture pixels");
    }
    return true;
}

bool Texture::Place(RectInt area, std::shared_ptr<const Image> picture, bool keep) {
    if (!paged_ || !picture) {
        LogError("texture place: {}", paged_ ? "no picture" : "the texture is not paged");
        return false;
    }
    if (picture->format() != format_ || picture->width() != area.width || picture->height() != area.height ||
        area.empty() || area.x < 0 || area.y < 0 || area.xMax() > width_ || area.yMax() > height_) {
        LogError("texture place: a {}x{} {} picture does not fill the area ({}, {}, {}x{}) of the {}x{} texture",
                 picture->width(), picture->height(), FormatName(picture->format()), area.x, area.y, area.width,
                 area.height, width_, height_);
        return false;
    }
    if (resident()) {
        glBindTexture(GL_TEXTURE_2D, id_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, DataFormat(format_),
                        GL_UNSIGNED_BYTE, picture->data());
        CheckError("uploading texture pixels");
        // The entry is still added below, with a null picture, so that Unplace can find the area.
        // While there is no GL object the picture is held even with `keep` false, because
        // CreateGlObject needs it.
        if (!keep) picture.reset();
    }
    placed_.push_back({area, std::move(picture), keep});
    FrameChanges::MarkCurrent();
    return true;
}

// Removes the first entry with an equal area and does nothing if none matches. The GPU texels are
// not cleared.
void Texture::Unplace(RectInt area) {
    for (auto it = placed_.begin(); it != placed_.end(); ++it)
        if (it->area == area) {
            placed_.erase(it);
            return;
        }
}

// A full copy leaves the coordinates unchanged. On a paged texture they are shifted into the
// picture: for an area at (10, 20), texel (12, 25) becomes (2, 5). The result is null when no area
// covers the texel or its picture was let go.
const Image* Texture::ImageAt(int& x, int& y) const {
    if (keepsPixels_) return &cpu_;
    for (const Placed& p : placed_)
        if (x >= p.area.x && y >= p.area.y && x < p.area.xMax() && y < p.area.yMax()) {
            x -= p.area.x;
            y -= p.area.y;
            return p.picture.get();
        }
    return nullptr;
}

std::optional<Color> Texture::ReadPixel(int x, int y, bool straight) const {
    // No value means there is no CPU side at all, which SpriteFrame::GetPixel logs; an uncovered
    // texel of a paged texture is an ordinary transparent result.
    if (!keepsPixels_ && !paged_) return std::nullopt;
    const Image* img = ImageAt(x, y);
    if (!img) return Color::clear();
    return straight ? img->GetStraightPixel(x, y) : img->GetPixel(x, y);
}

void Texture::ReportMissingPixelsOnce() const {
    if (reportedMissingPixels_) return;
    reportedMissingPixels_ = true;
    LogError("texture {}x{}: pixel access on a GPU-only texture (no CPU copy); reads give transparent", width_,
             height_);
}

}  // namespace engine::gl
