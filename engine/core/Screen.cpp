#include "engine/core/Screen.h"

namespace engine {

void Screen::SetResolution(int width, int height) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
}

void Screen::SetDpi(float dpi) { dpi_ = dpi < 1.0f ? 1.0f : dpi; }

void Screen::Reset() {
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
    dpi_ = kDefaultDpi;
}

}  // namespace engine
