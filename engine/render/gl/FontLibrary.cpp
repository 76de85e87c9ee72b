/*
 * Strings become pictures here: Open hands out fonts from a cache keyed by path and size,
 * CutToWidth can shorten lines beforehand, and Render draws a string and tints the result. The
 * cached font pointers belong to the library and are closed in its destructor, so a caller must
 * not close them or use them afterwards. Open and Render report failure through the error string
 * instead of the log.
 */
#include "engine/render/gl/FontLibrary.h"

#include <algorithm>

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include "engine/render/gl/ImageFile.h"

namespace engine::gl {

FontLibrary::FontLibrary() { ready_ = TTF_Init() == 0; }

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit shuts SDL_ttf down. A null entry is a remembered
    // failure with nothing to close.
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
        // A repeated failure leaves out TTF_GetError, which by now may describe some unrelated
        // call.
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
    // Wrap length 0 breaks at newlines alone; the plain call does not break lines at all.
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
            // Colour is scaled by the tint's alpha as well, which keeps the picture premultiplied:
            // with r = 0.5 and a = 0.5 a byte of 200 becomes 50. Nothing clamps here, so tint
            // components must lie in 0..1.
            p[0] = static_cast<std::uint8_t>(p[0] * color.r * color.a + 0.5f);
            p[1] = static_cast<std::uint8_t>(p[1] * color.g * color.a + 0.5f);
            p[2] = static_cast<std::uint8_t>(p[2] * color.b * color.a + 0.5f);
            p[3] = static_cast<std::uint8_t>(p[3] * color.a + 0.5f);
        }
    }
    return img;
}

void FontLibrary::ForgetRenderedGlyphs(TTF_Font* font) {
    // SDL_ttf empties a font's glyph cache whenever its hinting is set, even to the same value.
    if (font) TTF_SetFontHinting(font, TTF_GetFontHinting(font));
}

namespace {

// Byte length of the first `count` code points of a UTF-8 line (continuation bytes are 10xxxxxx).
std::size_t CodePointBytes(const std::string& line, int count) {
    // Stops on the lead byte of the code point after the last one kept, so a character is never
    // split. For "aéb" (4 bytes) and count 2 it stops at 'b' and returns 3.
    std::size_t i = 0;
    for (int n = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;
        if (n++ == count) break;
    }
    return i;
}

}  // namespace

std::string FontLibrary::CutToWidth(TTF_Font* font, const std::string& utf8, int maxWidthPx, bool* cut) {
    *cut = false;
    if (!font) return utf8;
    std::string out;
    std::size_t from = 0;
    while (true) {
        // On the last line find gives npos, which min turns into the string's end.
        const std::size_t end = std::min(utf8.find('\n', from), utf8.size());
        std::string line = utf8.substr(from, end - from);
        int extent = 0, count = 0;
        // If measuring fails, the line is kept whole.
        if (TTF_MeasureUTF8(font, line.c_str(), maxWidthPx, &extent, &count) == 0) {
            const std::size_t keep = CodePointBytes(line, count);
            if (keep < line.size()) {
                line.resize(keep);
                *cut = true;
            }
        }
        out += line;
        if (end == utf8.size()) break;
        out += '\n';
        from = end + 1;
    }
    return out;
}

bool FontLibrary::HasGlyph(TTF_Font* font, char32_t codePoint) {
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

}  // namespace engine::gl
