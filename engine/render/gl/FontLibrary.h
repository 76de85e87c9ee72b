#pragma once
#include <map>
#include <string>
#include <utility>

#include "engine/render/gl/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::gl {

/// Opens fonts through SDL_ttf once per (file, size) and renders UTF-8 into pictures. Owns its
/// SDL_ttf initialisation (reference counted by SDL_ttf).
class FontLibrary {
public:
    /// Starts SDL_ttf (a failure shows in Open's error).
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font, opened on first use; null with `error` set when it cannot be opened.
    TTF_Font* Open(const std::string& path, int size, std::string* error);
    /// Renders UTF-8 (newlines start new lines) blended in `color` as a premultiplied picture;
    /// empty with `error` set on failure.
    Image Render(TTF_Font* font, const std::string& utf8, Color color, std::string* error);
    /// `utf8` with each line cut after the last character that still fits in `maxWidthPx`;
    /// `cut` tells whether any line was cut.
    static std::string CutToWidth(TTF_Font* font, const std::string& utf8, int maxWidthPx, bool* cut);
    /// True when the font has a glyph for the code point.
    static bool HasGlyph(TTF_Font* font, char32_t codePoint);
    /// Lets go of the glyphs SDL_ttf keeps from the font's renders (up to 256 a font; a colour
    /// emoji at its strike is about 50 KB), for fonts whose renders are kept as art anyway.
    static void ForgetRenderedGlyphs(TTF_Font* font);

private:
    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace engine::gl
