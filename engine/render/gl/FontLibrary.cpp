#include "engine/render/gl/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include "engine/render/gl/ImageFile.h"

namespace engine::gl {

FontLibrary::FontLibrary() { ready_ = TTF_Init() == 0; }

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Open(const std::string& path, int size, std::string* error) {
    if (!ready_) {
        *error = fmt::format("SDL_ttf does not start: {}", TTF_GetError());
        return nullptr;
    }
    auto key = std::make_pair(path, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        if (!it->second) *error = fmt::format("font '{}' cannot be opened", path);
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) *error = fmt::format("font '{}' cannot be opened: {}", path, TTF_GetError());
    fonts_.emplace(key, font);  // failures are remembered too: one error per font
    return font;
}

Image FontLibrary::Render(TTF_Font* font, const std::string& utf8, Color color, std::string* error) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = utf8.find('\n') != std::string::npos ? TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, 0)
                                                          : TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    if (!s) {
        *error = fmt::format("SDL_ttf cannot render '{}': {}", utf8, TTF_GetError());
        return {};
    }
    Image img = ImageFromSurface(s);
    SDL_FreeSurface(s);
    if (!(color == Color::white())) {
        // Tint: multiply every premultiplied channel.
        for (std::size_t i = 0; i < img.byteSize(); i += 4) {
            std::uint8_t* p = img.data() + i;
            p[0] = static_cast<std::uint8_t>(p[0] * color.r * color.a + 0.5f);
            p[1] = static_cast<std::uint8_t>(p[1] * color.g * color.a + 0.5f);
            p[2] = static_cast<std::uint8_t>(p[2] * color.b * color.a + 0.5f);
            p[3] = static_cast<std::uint8_t>(p[3] * color.a + 0.5f);
        }
    }
    return img;
}

bool FontLibrary::HasGlyph(TTF_Font* font, char32_t codePoint) {
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

}  // namespace engine::gl
