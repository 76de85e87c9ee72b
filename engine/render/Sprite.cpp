/*
 * Builds sprites from textures or from text, and answers what a sprite covers in world units. Load
 * is the way in for text: IsArtId decides whether the text goes to the SpriteLibrary as art or to
 * Resources as a path, and ValueOps::Read sends string data through the same route. Art and White
 * need a running engine, since both ask for its library.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace {

// Only `s` is folded to lower case, so `tail` must be passed in lower case: "Door.PNG" matches
// ".png", but nothing with letters would match ".PNG".
bool EndsWithNoCase(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
    return true;
}

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

}  // namespace

Bounds Sprite::bounds() const {
    const Vector2 s = size();
    // The pivot sits at local zero. A 2 x 1 sprite with pivot (0, 0.5) runs from (0, -0.5) to (2,
    // 0.5), so its centre is (1, 0).
    const Vector2 lo = -frame_.pivot * s, hi = lo + s;
    return Bounds(Vector3((lo + hi) * 0.5f, 0.0f), Vector3(s, 0.0f));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<gl::Texture> texture, gl::RectInt rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border, std::string name) {
    if (!texture) {
        LogError("Sprite.Create: no texture");
        return nullptr;
    }
    return std::make_shared<Sprite>(gl::SpriteFrame::FromTexture(std::move(texture), rect, pivot, pixelsPerUnit, border),
                                    std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<gl::Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border, std::string name) {
    // The edges are rounded, not the width, so rectangles that share an edge still meet after
    // rounding. With x 10.4 and width 5.2 the edges become 10 and 16, giving width 6.
    const int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
    const int x1 = static_cast<int>(std::lround(rect.x + rect.width)), y1 = static_cast<int>(std::lround(rect.y + rect.height));
    return Create(std::move(texture), gl::RectInt{x0, y0, x1 - x0, y1 - y0}, pivot, pixelsPerUnit, border,
                  std::move(name));
}

std::shared_ptr<Sprite> Sprite::White() {
    SpriteLibrary* lib = SpriteLibrary::current();
    if (!lib) {
        LogError("Sprite.White: no engine is running");
        return nullptr;
    }
    return lib->White();
}

bool Sprite::IsArtId(std::string_view text) {
    if (StartsWith(text, "emoji:") || StartsWith(text, "shape:") || StartsWith(text, "text:")) return true;
    if (text == "white" || StartsWith(text, "white;")) return true;
    // A semicolon starts the options of an art id, so a resource path containing one is taken as
    // art.
    if (text.find(';') != std::string_view::npos) return true;
    return EndsWithNoCase(text, ".png") || EndsWithNoCase(text, ".jpg") || EndsWithNoCase(text, ".sprite.json");
}

AssetRef<Sprite> Sprite::Load(std::string_view pathOrArtId, std::string* error) {
    if (!IsArtId(pathOrArtId)) return Resources::Load<Sprite>(pathOrArtId, error);
    SpriteLibrary* lib = SpriteLibrary::current();
    std::string reason;
    std::shared_ptr<Sprite> sprite;
    if (!lib) reason = fmt::format("sprite '{}': no engine is running", pathOrArtId);
    else sprite = lib->Get(pathOrArtId, &reason);
    // The reference keeps the text exactly as asked for, options included, which is what
    // ValueOps::Write puts back into data.
    if (sprite) return AssetRef<Sprite>(std::move(sprite), std::string(pathOrArtId));
    if (error) *error = reason;
    else Log::Error(reason);
    return {};
}

void ValueOps<AssetRef<Sprite>>::Read(AssetRef<Sprite>& v, const Json& j, ReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
        v.reset();
        return;
    }
    if (!j.is_string()) {
        ctx.Error(fmt::format("expected a sprite path or art id, got {}", detail::JsonKindName(j)));
        return;
    }
    std::string error;
    auto sprite = Sprite::Load(j.get_ref<const std::string&>(), &error);
    // A failed load leaves the value `v` already had, unlike null or an empty string, which clear
    // it.
    if (sprite) v = std::move(sprite);
    else ctx.Error(error);
}

}  // namespace engine
